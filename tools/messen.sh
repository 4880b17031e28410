#!/usr/bin/env bash
# Opening a file, side by side: the editor against a bare Qt MDI program that reads the same file.
# For each sample in samples/ both run in turn under a virtual display; printed per kind are the
# medians of the time from start to a shown window and of the peak memory, and their ratios.
# Usage: tools/messen.sh [RUNS]    (RUNS per program and sample, 15 if not given)
# Exit status: 0 when every kind stays within 1.1 times the bare program, 1 when one does not,
# 2 when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-15}
grenze=1.1
[[ $runden =~ ^[1-9][0-9]*$ ]] || { echo "Usage: $0 [RUNS]" >&2; exit 2; }

source scripts/grundpakete.sh
PAKETE+=(xvfb xauth qt6-qpa-plugins)
source scripts/pakete.sh
source tools/releasebau.sh

tmp=$(mktemp -d)
xvfb_pid=
# shellcheck disable=SC2317 # called by the trap
aufraeumen() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT

release_bauen brevanto-messung brevanto-grundlinie
editor=build/release/brevanto-messung
grundlinie=build/release/brevanto-grundlinie

# Our own display, on the first free number, whatever DISPLAY says: a desktop's would add its noise.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; exit 2; }
  sleep 0.05
done
[ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
# The editor remembers the folder it opened from: keep the user's settings out of it.
mkdir -p "$tmp/config" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime"

# One run: microseconds from just before the start to the shown window, and the peak memory in kB,
# appended to the lists of the program's name and the file's kind.
declare -A zeiten speicher
messen() {
  local programm=$1 datei=$2 start aus schluessel
  start=${EPOCHREALTIME/[.,]/}
  if ! aus=$("$programm" "$datei" 2>"$tmp/fehler.log"); then
    echo "$programm $datei failed:" >&2
    cat "$tmp/fehler.log" >&2
    exit 2
  fi
  [[ $aus =~ shown_us=([0-9]+)\ peak_kb=([0-9]+) ]] ||
    { echo "$programm $datei printed no measurement: $aus" >&2; exit 2; }
  schluessel="$(basename "$programm") ${datei##*.}"
  zeiten[$schluessel]+=" $((BASH_REMATCH[1] - start))"
  speicher[$schluessel]+=" ${BASH_REMATCH[2]}"
}

median() {
  printf '%s\n' "$@" | sort -n | awk '{ w[NR] = $1 }
    END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}

dateien=()
for datei in samples/*; do [ -f "$datei" ] && dateien+=("$datei"); done
[ ${#dateien[@]} -gt 0 ] || { echo "No files in samples/" >&2; exit 2; }

echo "Measuring on $DISPLAY: $runden runs of each program on ${dateien[*]} ..."
# A first run of each warms the disk and font caches; it is not counted.
for datei in "${dateien[@]}"; do
  messen "$editor" "$datei"
  messen "$grundlinie" "$datei"
done
zeiten=() speicher=()
# Rounds over all files, the order of the two programs changing each round, so that a slow spell
# of the machine falls on both.
for ((runde = 1; runde <= runden; runde++)); do
  for datei in "${dateien[@]}"; do
    if ((runde % 2)); then
      messen "$editor" "$datei"
      messen "$grundlinie" "$datei"
    else
      messen "$grundlinie" "$datei"
      messen "$editor" "$datei"
    fi
  done
done

ueber=0
echo
echo "Median of $runden runs under Xvfb; editor against the bare Qt MDI program (floor):"
printf '%-5s %12s %12s %6s   %12s %12s %6s\n' kind "time editor" "time floor" ratio \
  "peak editor" "peak floor" ratio
for datei in "${dateien[@]}"; do
  art=${datei##*.}
  # shellcheck disable=SC2086 # the lists are space-separated numbers
  zeile=$(awk -v ze="$(median ${zeiten[brevanto-messung $art]})" \
    -v zg="$(median ${zeiten[brevanto-grundlinie $art]})" \
    -v se="$(median ${speicher[brevanto-messung $art]})" \
    -v sg="$(median ${speicher[brevanto-grundlinie $art]})" -v art="$art" -v grenze="$grenze" '
    BEGIN {
      rz = ze / zg; rs = se / sg
      printf "%-5s %9.1f ms %9.1f ms %6.3f   %9.1f MB %9.1f MB %6.3f", art, ze / 1000, zg / 1000, rz,
        se / 1024, sg / 1024, rs
      if (rz > grenze || rs > grenze) printf "   over %s", grenze
      print ""
    }')
  echo "$zeile"
  [[ $zeile == *over* ]] && ueber=1
done
exit "$ueber"
