#!/usr/bin/env bash
# Many files in one run against a shell loop that starts the editor once per file, side by side
# in one run: --dump of FILES profiles, --apply of one change to them (each save still locks,
# keeps its backup, syncs and reads back), and --diff of two folders of FILES profiles. Then
# the peak memory of a run on a tenth of the files against a run on all of them: a run keeps
# no file's image once the file is done, so it must not grow with their number.
# Usage: tools/stapelmessung.sh [FILES]    (1000 if not given)
# Prints the seconds of each loop and each run, the ratios and the peaks in kilobytes.
# Exit status: 0 when --dump and --diff are at least 10 times and --apply at least 5 times
# faster than their loops and the memory is flat; 1 when not; 2 when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
dateien=${1:-1000}
[[ $dateien =~ ^[1-9][0-9]*$ ]] && [ "$dateien" -ge 10 ] || { echo "Usage: $0 [FILES (10 or more)]" >&2; exit 2; }

source scripts/grundpakete.sh
# Measures the peak memory of the runs.
PAKETE+=(python3)
source scripts/pakete.sh
source tools/releasebau.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

editor_bereitstellen

# FILES profiles in a folder, named as the profile rule names them, so a save keeps the name.
profile_anlegen() { # FOLDER COUNT
  mkdir -p "$1"
  for ((i = 0; i < $2; i++)); do
    cp samples/3Ace.sav "$(printf '%s/3P%05d.sav' "$1" "$i")"
  done
}
profile_anlegen "$tmp/a" "$dateien"
cp -r "$tmp/a" "$tmp/schleife"
cp -r "$tmp/a" "$tmp/lauf"
echo '{"money": 777}' >"$tmp/geld.json"
echo "Files: $dateien profiles of $(stat -c %s samples/3Ace.sav) bytes" >&2

# Seconds of a command; its exit status must be the one given. Each backs up into a data
# folder of its own, so neither pays for the other's copies.
sekunden() { # EXPECTED DATA_FOLDER COMMAND...
  local erwartet=$1 daten=$2 start ende code=0
  shift 2
  start=${EPOCHREALTIME/[.,]/}
  XDG_DATA_HOME=$daten "$@" >/dev/null 2>"$tmp/fehler.log" || code=$?
  ende=${EPOCHREALTIME/[.,]/}
  if [ "$code" != "$erwartet" ]; then
    echo "$* ended with $code:" >&2
    head -n 20 "$tmp/fehler.log" >&2
    exit 2
  fi
  awk -v t=$((ende - start)) 'BEGIN { printf "%.2f", t / 1e6 }'
}

# The loops a script would write today: the editor once per file, its failures counted.
schleife_auszug() {
  local code=0
  for f in "$tmp"/a/*.sav; do "$editor" --dump "$f" || code=1; done
  return $code
}
schleife_anwenden() {
  local code=0
  for f in "$tmp"/schleife/*.sav; do "$editor" --apply "$tmp/geld.json" "$f" || code=1; done
  return $code
}
schleife_vergleich() {
  local code=0 c
  for f in "$tmp"/a/*.sav; do
    c=0
    "$editor" --diff "$f" "$tmp/lauf/$(basename "$f")" || c=$?
    [ $c -le 1 ] || code=2
  done
  return $code
}

ergebnis=0
zeile() { # NAME LOOP RUN AT_LEAST
  local verhaeltnis
  verhaeltnis=$(awk -v s="$2" -v l="$3" 'BEGIN { printf "%.1f", s / l }')
  printf '%-34s loop %8s s   one run %7s s   %6s x faster (at least %s x)\n' "$1" "$2" "$3" \
    "$verhaeltnis" "$4"
  awk -v v="$verhaeltnis" -v m="$4" 'BEGIN { exit !(v >= m) }' || ergebnis=1
}

s=$(sekunden 0 "$tmp/daten-schleife" schleife_auszug)
l=$(sekunden 0 "$tmp/daten-lauf" "$editor" --dump "$tmp"/a/*.sav)
zeile "--dump of $dateien files" "$s" "$l" 10
s=$(sekunden 0 "$tmp/daten-schleife" schleife_anwenden)
l=$(sekunden 0 "$tmp/daten-lauf" "$editor" --apply "$tmp/geld.json" "$tmp"/lauf/*.sav)
zeile "--apply of one change to $dateien" "$s" "$l" 5
cmp -s "$tmp/schleife/3P00000.sav" "$tmp/lauf/3P00000.sav" || { echo "the loop and the run saved other bytes" >&2; exit 2; }
s=$(sekunden 0 "$tmp/daten-schleife" schleife_vergleich)
l=$(sekunden 1 "$tmp/daten-lauf" "$editor" --diff "$tmp/a" "$tmp/lauf")
zeile "--diff of two folders of $dateien" "$s" "$l" 10

# Peak memory (kilobytes of resident set) of one run of the command.
spitze() {
  XDG_DATA_HOME=$tmp/daten-speicher python3 -c '
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}
zehntel=$((dateien / 10))
profile_anlegen "$tmp/wenige" "$zehntel"
cp -r "$tmp/a" "$tmp/viele"
speicher() { # NAME FEW_KB MANY_KB
  printf '%-34s %6s kB with %s files, %6s kB with %s\n' "$1" "$2" "$zehntel" "$3" "$dateien"
  # Flat: the allocator's rounding aside, no more than 5 % and 2 MB above the smaller run.
  awk -v w="$2" -v v="$3" 'BEGIN { exit !(v <= w * 1.05 + 2048) }' || ergebnis=1
}
speicher "peak memory of --dump" "$(spitze "$editor" --dump "$tmp"/wenige/*.sav)" \
  "$(spitze "$editor" --dump "$tmp"/viele/*.sav)"
speicher "peak memory of --apply" "$(spitze "$editor" --apply "$tmp/geld.json" "$tmp"/wenige/*.sav)" \
  "$(spitze "$editor" --apply "$tmp/geld.json" "$tmp"/viele/*.sav)"
speicher "peak memory of --diff" "$(spitze "$editor" --diff "$tmp/a" "$tmp/wenige")" \
  "$(spitze "$editor" --diff "$tmp/a" "$tmp/viele")"
[ $ergebnis -eq 0 ] || echo "a goal was missed" >&2
exit $ergebnis
