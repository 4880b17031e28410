#!/usr/bin/env bash
# Saves in a crowd: PROCS processes, each making SAVES --apply runs one after the other, all on
# one copy of the sample .sim, then each on a file of its own; and one lone --apply, timed RUNS
# times. Printed for each program: the lone median, and for each crowd the median, p99 and
# longest run in milliseconds, the runs over one second, and the runs that gave up waiting for
# a lock ("has not finished" or "in use by another save"). A run that is refused because
# another's change came first counts as a run like any other.
# The goal: no run over 1 s, none gave up, the crowd's median within 2 x the lone median.
# Usage: tools/sperrmessung.sh [REFERENCE [PROCS [SAVES [RUNS]]]]
#   REFERENCE: another build of the editor measured beside this tree's release build, such as
#   one of main; PROCS 16, SAVES 50, RUNS 20 if not given.
# Exit status: 0 when measured, 2 when a run failed otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/releasebau.sh
referenz=${1:-}
prozesse=${2:-16}
saves=${3:-50}
runden=${4:-20}
for zahl in "$prozesse" "$saves" "$runden"; do
  [[ $zahl =~ ^[1-9][0-9]*$ ]] || { echo "Usage: $0 [REFERENCE [PROCS [SAVES [RUNS]]]]" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
release_bauen brevanto-editor
programme=(build/release/brevanto-editor)
[ -n "$referenz" ] && programme+=("$referenz")

# One run of EDITOR in the home HEIM on FILE with CHANGES; prints its milliseconds, its exit
# status and whether it gave up on a lock.
lauf() {
  local editor=$1 heim=$2 datei=$3 json=$4 fehler=$5 anfang ende code=0
  anfang=$(date +%s%N)
  HOME="$heim" XDG_CONFIG_HOME="$heim/config" XDG_DATA_HOME="$heim/data" XDG_RUNTIME_DIR="$heim" \
    "$editor" --apply "$json" "$datei" 2>"$fehler" || code=$?
  ende=$(date +%s%N)
  local aufgegeben=0
  grep -qE 'has not finished|in use by another save' "$fehler" && aufgegeben=1
  if [ "$code" -ne 0 ] && [ "$aufgegeben" -eq 0 ] && ! grep -q 'changed by another program' "$fehler"; then
    cat "$fehler" >&2
    echo "unexpected failure (exit $code)" >&2
    return 2
  fi
  echo "$(((ende - anfang) / 1000000)) $code $aufgegeben"
}

heim_anlegen() {
  local heim=$1
  mkdir -p "$heim/config" "$heim/data" "$heim/spiel"
  printf '{"mass": 1111}' >"$heim/a.json"
  printf '{"mass": 2222}' >"$heim/b.json"
}

# SAVES runs one after the other, changing the value each time so that each one writes.
arbeiter() {
  local editor=$1 heim=$2 datei=$3 aus=$4 r
  for ((r = 0; r < saves; r++)); do
    local json="$heim/a.json"
    [ $((r % 2)) -eq 1 ] && json="$heim/b.json"
    lauf "$editor" "$heim" "$datei" "$json" "$aus.fehler" >>"$aus" || return 2
  done
}

median() { sort -n | awk '{ z[NR] = $1 } END { printf "%d", (NR % 2) ? z[(NR + 1) / 2] : (z[NR / 2] + z[NR / 2 + 1]) / 2 }'; }
p99() { sort -n | awk '{ z[NR] = $1 } END { i = int(NR * 0.99 + 0.999); if (i < 1) i = 1; printf "%d", z[i] }'; }

for editor in "${programme[@]}"; do
  name=$editor
  heim="$tmp/allein"
  rm -rf "$heim" && heim_anlegen "$heim"
  cp samples/roadster.sim "$heim/spiel/a.sim"
  : >"$tmp/allein.txt"
  for ((r = 0; r < runden; r++)); do
    json="$heim/a.json"
    [ $((r % 2)) -eq 1 ] && json="$heim/b.json"
    lauf "$editor" "$heim" "$heim/spiel/a.sim" "$json" "$tmp/allein.fehler" >>"$tmp/allein.txt"
  done
  allein=$(cut -d' ' -f1 "$tmp/allein.txt" | median)
  printf '%s\tlone --apply: median %d ms of %d\n' "$name" "$allein" "$runden"
  for art in eine viele; do
    heim="$tmp/menge"
    rm -rf "$heim" && heim_anlegen "$heim"
    pids=()
    for ((p = 0; p < prozesse; p++)); do
      datei="$heim/spiel/a.sim"
      [ "$art" = viele ] && datei="$heim/spiel/a$p.sim"
      [ -f "$datei" ] || cp samples/roadster.sim "$datei"
      : >"$tmp/menge$p.txt"
    done
    for ((p = 0; p < prozesse; p++)); do
      datei="$heim/spiel/a.sim"
      [ "$art" = viele ] && datei="$heim/spiel/a$p.sim"
      arbeiter "$editor" "$heim" "$datei" "$tmp/menge$p.txt" &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || exit 2; done
    cat "$tmp"/menge[0-9]*.txt >"$tmp/alle.txt"
    zeiten=$(cut -d' ' -f1 "$tmp/alle.txt")
    mitte=$(median <<<"$zeiten")
    laengste=$(sort -n <<<"$zeiten" | tail -n 1)
    ueber=$(awk '$1 > 1000' "$tmp/alle.txt" | wc -l)
    aufgegeben=$(awk '$3 == 1' "$tmp/alle.txt" | wc -l)
    abgelehnt=$(awk '$2 == 1 && $3 == 0' "$tmp/alle.txt" | wc -l)
    ziel="goal met"
    if [ "$ueber" -gt 0 ] || [ "$aufgegeben" -gt 0 ] || [ "$mitte" -gt $((2 * allein)) ]; then
      ziel="goal missed"
    fi
    beschreibung="$prozesse x $saves on one file"
    [ "$art" = viele ] && beschreibung="$prozesse x $saves on $prozesse files"
    printf '%s\t%s: median %d ms, p99 %d ms, longest %d ms, over 1 s %d, gave up %d, refused as changed %d; %s\n' \
      "$name" "$beschreibung" "$mitte" "$(p99 <<<"$zeiten")" "$laengste" "$ueber" "$aufgegeben" \
      "$abgelehnt" "$ziel"
  done
done
