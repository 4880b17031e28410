#!/usr/bin/env bash
# The cost of one save as the backups grow: a --apply run on a copy of the sample .sim, with a
# backups index that holds 1 and then 10,000 entries of other files (and their copies), each
# timed RUNS times; printed is the median in milliseconds for each.
# Usage: tools/sicherungsmessung.sh [EDITOR [RUNS]]
#   EDITOR: the program to measure (default: a release build made here); RUNS: 20 if not given.
# Exit status: 0 when measured, 2 when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/releasebau.sh
editor=${1:-}
runden=${2:-20}
[[ $runden =~ ^[1-9][0-9]*$ ]] || { echo "Usage: $0 [EDITOR [RUNS]]" >&2; exit 2; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if [ -z "$editor" ]; then
  release_bauen brevanto-editor
  editor=build/release/brevanto-editor
fi

# A home with `eintraege` index entries of other files, each with its copy.
heim_anlegen() {
  local heim=$1 eintraege=$2
  local ordner="$heim/data/Brevanto-Editor/Brevanto-Editor/backups"
  mkdir -p "$ordner" "$heim/config" "$heim/spiel"
  {
    printf '{'
    for ((i = 0; i < eintraege; i++)); do
      local name
      name=$(printf 'anderer%05d.20260101-000000-000.sim' "$i")
      : >"$ordner/$name"
      [ "$i" -gt 0 ] && printf ','
      printf '"%s":"/spiel/ordner%d/anderer%05d.sim"' "$name" $((i % 50)) "$i"
    done
    printf '}'
  } >"$ordner/index.json"
  cp samples/roadster.sim "$heim/spiel/a.sim"
  printf '{"mass": 1111}' >"$heim/a.json"
  printf '{"mass": 2222}' >"$heim/b.json"
}

# The median of RUNS saves, in milliseconds; each run changes the value, so each one writes.
messen() {
  local heim=$1 zeiten=()
  for ((r = 0; r < runden; r++)); do
    local json="$heim/a.json"
    [ $((r % 2)) -eq 1 ] && json="$heim/b.json"
    local anfang ende
    anfang=$(date +%s%N)
    if ! HOME="$heim" XDG_CONFIG_HOME="$heim/config" XDG_DATA_HOME="$heim/data" \
      XDG_RUNTIME_DIR="$heim" "$editor" --apply "$json" "$heim/spiel/a.sim" 2>"$tmp/fehler"; then
      cat "$tmp/fehler" >&2
      exit 2
    fi
    ende=$(date +%s%N)
    zeiten+=($(((ende - anfang) / 1000)))
  done
  printf '%s\n' "${zeiten[@]}" | sort -n | awk '{ z[NR] = $1 } END {
    m = (NR % 2) ? z[(NR + 1) / 2] : (z[NR / 2] + z[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'
}

for eintraege in 1 10000; do
  heim="$tmp/heim$eintraege"
  heim_anlegen "$heim" "$eintraege"
  printf '%s\t%6d index entries of other files\t%s ms (median of %d)\n' \
    "$(basename "$editor")" "$eintraege" "$(messen "$heim")" "$runden"
done
