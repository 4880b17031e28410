#!/usr/bin/env bash
# The history's cost on the largest profile, side by side with the same actions without a
# history: the resident memory 1,000 steps add, and the median time of a step, an Undo and a Redo.
# Usage: tools/messen-verlauf.sh [RUNS]    (RUNS per program, 5 if not given)
# Exit status: 0 when the history adds less than 1 MB over the reference and no step, Undo or
# Redo takes 50 ms or more; 1 when it does; 2 when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-5}
grenze_kb=1024
grenze_us=50000
[[ $runden =~ ^[1-9][0-9]*$ ]] || { echo "Usage: $0 [RUNS]" >&2; exit 2; }

source scripts/grundpakete.sh
PAKETE+=(qt6-qpa-plugins)
source scripts/pakete.sh
source tools/releasebau.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
release_bauen brevanto-verlaufmessung
programm=build/release/brevanto-verlaufmessung
# The settings of a run stay out of the user's.
mkdir -p "$tmp/config" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime"

declare -A werte
messen() {
  local art=$1 aus
  if ! aus=$("$programm" "$art" 2>"$tmp/fehler.log"); then
    echo "$programm $art failed:" >&2
    cat "$tmp/fehler.log" >&2
    exit 2
  fi
  [[ $aus =~ steps=([0-9]+)\ growth_kb=(-?[0-9]+)\ step_us=([0-9.]+)\ undo_us=([0-9.]+)\ redo_us=([0-9.]+) ]] ||
    { echo "$programm $art printed no measurement: $aus" >&2; exit 2; }
  werte[$art steps]+=" ${BASH_REMATCH[1]}"
  werte[$art growth]+=" ${BASH_REMATCH[2]}"
  werte[$art step]+=" ${BASH_REMATCH[3]}"
  werte[$art undo]+=" ${BASH_REMATCH[4]}"
  werte[$art redo]+=" ${BASH_REMATCH[5]}"
}

median() {
  printf '%s\n' "$@" | sort -g | awk '{ w[NR] = $1 }
    END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}

echo "Measuring: $runden runs with the history and $runden without, in turn ..."
for ((runde = 1; runde <= runden; runde++)); do
  if ((runde % 2)); then messen mit; messen ohne; else messen ohne; messen mit; fi
done

# shellcheck disable=SC2086 # the lists are space-separated numbers
awk -v schritte="$(median ${werte[mit steps]})" \
  -v gm="$(median ${werte[mit growth]})" -v go="$(median ${werte[ohne growth]})" \
  -v sm="$(median ${werte[mit step]})" -v so="$(median ${werte[ohne step]})" \
  -v um="$(median ${werte[mit undo]})" -v rm="$(median ${werte[mit redo]})" \
  -v gk="$grenze_kb" -v gu="$grenze_us" '
  BEGIN {
    printf "Median of the runs, the largest profile (201 cars), %d steps kept:\n", schritte
    printf "%-26s %12s %12s %12s\n", "", "history", "reference", "difference"
    printf "%-26s %9d kB %9d kB %9d kB\n", "resident memory growth", gm, go, gm - go
    printf "%-26s %9.1f us %9.1f us\n", "one step", sm, so
    printf "%-26s %9.1f us\n", "one Undo", um
    printf "%-26s %9.1f us\n", "one Redo", rm
    ueber = (gm - go >= gk) || sm >= gu || um >= gu || rm >= gu
    if (ueber) print "over: 1 MB more memory or 50 ms for a step"
    exit ueber
  }'
