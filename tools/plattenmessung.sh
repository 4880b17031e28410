#!/usr/bin/env bash
# What watching the open file costs, side by side with a bare Qt MDI program in the same run:
#  - idle: four editors, each with one sample open (one per kind), left alone for SECONDS,
#    against four editors with no file open and four bare programs; the processor time each
#    group used meanwhile;
#  - notice: a second process writes the open file as the game does (replace, rewrite in place,
#    three pieces with pauses), RUNS times each; the time from its last write to the notice;
#  - merge: the time Merge takes on the largest profile with every field edited.
# Usage: tools/plattenmessung.sh [SECONDS [RUNS]]    (60 and 10 if not given)
# With BREVANTO_WINE=1 the Windows build (tools/windows.sh) is measured under Wine instead.
# Exit status: 0 when the editors' idle time stays within 1 % of a processor and every notice
# came within 1000 ms, 1 when not, 2 when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
runden=${2:-10}
[[ $sekunden =~ ^[1-9][0-9]*$ && $runden =~ ^[1-9][0-9]*$ ]] ||
  { echo "Usage: $0 [SECONDS [RUNS]]" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/config" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime"

if [ "${BREVANTO_WINE:-}" = 1 ]; then
  # windows.sh has built the programs and set up its Wine and display.
  messung() { wine build/windows/cmake/brevanto-plattenmessung.exe "$@" | tr -d '\r'; }
  pfad() { winepath -w "$1"; }
  ort="under Wine"
else
  source scripts/grundpakete.sh
  source scripts/pakete.sh
  source tools/releasebau.sh
  release_bauen brevanto-plattenmessung brevanto-spielschreiber
  export QT_QPA_PLATFORM=offscreen
  messung() { build/release/brevanto-plattenmessung "$@"; }
  pfad() { printf '%s\n' "$1"; }
  ort="on Linux"
fi

dateien=()
for datei in samples/*; do [ -f "$datei" ] && dateien+=("$datei"); done
[ ${#dateien[@]} -eq 4 ] || { echo "Expected the four samples in samples/" >&2; exit 2; }

echo "Idle $ort for $sekunden s: four editors with ${dateien[*]}, four without a file, four bare programs ..."
pids=()
for i in "${!dateien[@]}"; do
  messung idle "$sekunden" "$(pfad "${dateien[$i]}")" >"$tmp/editor$i" 2>"$tmp/editor$i.err" &
  pids+=($!)
  messung idle "$sekunden" >"$tmp/leer$i" 2>"$tmp/leer$i.err" &
  pids+=($!)
  messung bare "$sekunden" >"$tmp/bare$i" 2>"$tmp/bare$i.err" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || { cat "$tmp"/*.err >&2; exit 2; }
done
summe() { # FILES...: the sum of their cpu_ms
  cat "$@" | sed -n 's/.*cpu_ms=\([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }'
}
editor_ms=$(summe "$tmp"/editor?)
leer_ms=$(summe "$tmp"/leer?)
bare_ms=$(summe "$tmp"/bare?)
printf '  editors: %s ms of processor time in %s s (%s)\n' "$editor_ms" "$sekunden" \
  "$(awk -v m="$editor_ms" -v s="$sekunden" 'BEGIN { printf "%.3f %% of one processor", m / (s * 10) }')"
printf '  editors without a file: %s ms\n' "$leer_ms"
printf '  bare programs:          %s ms\n' "$bare_ms"

status=0
awk -v m="$editor_ms" -v s="$sekunden" 'BEGIN { exit !(m / (s * 10) > 1) }' && status=1

echo "Notice $ort, $runden runs each, from the writer's last write:"
for art in replace rewrite pieces held; do
  for datei in "${dateien[@]}"; do
    if ! messung notice "$art" "$runden" "$(pfad "$datei")" >"$tmp/notice" 2>"$tmp/notice.err"; then
      cat "$tmp/notice" "$tmp/notice.err" >&2
      status=2
      continue
    fi
    werte=$(sed -n 's/^notice_ms=\([0-9]*\)$/\1/p' "$tmp/notice" | sort -n)
    median=$(printf '%s\n' "$werte" | awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }')
    groesster=$(printf '%s\n' "$werte" | tail -n1)
    printf '  %-8s %-14s median %4s ms, at most %4s ms\n' "$art" "$(basename "$datei")" "$median" "$groesster"
    [ "$groesster" -le 1000 ] || [ "$status" -eq 2 ] || status=1
  done
done
echo "Merge $ort: the largest profile, every field edited:"
if messung merge >"$tmp/merge" 2>"$tmp/merge.err"; then
  printf '  %s\n' "$(cat "$tmp/merge")"
else
  cat "$tmp/merge" "$tmp/merge.err" >&2
  status=2
fi
exit $status
