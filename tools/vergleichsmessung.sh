#!/usr/bin/env bash
# Comparing two files against dumping them: `--diff A B` must take no longer than `--dump A` and
# `--dump B` together. The files are profiles, the kind with the most to compare (cars in
# sections of their own), as large as the editor opens: the sample profile with its rest grown
# to nearly the image's 10,000,001 bytes; B has other money, a car less and changed bytes.
# Usage: tools/vergleichsmessung.sh [RUNS]    (15 if not given)
# Prints the median times in milliseconds and the ratio diff / (dump + dump).
# Exit status: 0 within, 1 when the diff took longer, 2 when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-15}
[[ $runden =~ ^[1-9][0-9]*$ ]] || { echo "Usage: $0 [RUNS]" >&2; exit 2; }

source scripts/grundpakete.sh
source scripts/pakete.sh
source tools/releasebau.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

editor_bereitstellen
mkdir -p "$tmp/a" "$tmp/b"

a=$tmp/a/3Ace.sav
b=$tmp/b/3Ace.sav
cp samples/3Ace.sav "$a"
rest=$((10000000 - $(stat -c %s "$a")))
head -c "$rest" /dev/urandom >>"$a"
cp "$a" "$b"
echo '{"money": 777, "cars": [{}, {"owned": false}]}' >"$tmp/changes.json"
"$editor" --apply "$tmp/changes.json" "$b" >/dev/null 2>&1 || { echo "--apply failed" >&2; exit 2; }
printf 'XYZ' | dd of="$b" bs=1 seek=$(($(stat -c %s "$b") - 100)) conv=notrunc status=none
echo "Files: $(stat -c %s "$a") and $(stat -c %s "$b") bytes"

# Milliseconds of one run of the editor with the arguments; its exit status must be the one given.
lauf() {
  local erwartet=$1 start ende code=0
  shift
  start=${EPOCHREALTIME/[.,]/}
  "$editor" "$@" >/dev/null 2>"$tmp/fehler.log" || code=$?
  ende=${EPOCHREALTIME/[.,]/}
  if [ "$code" != "$erwartet" ]; then
    echo "$* ended with $code:" >&2
    cat "$tmp/fehler.log" >&2
    exit 2
  fi
  echo $(((ende - start) / 1000))
}

median() { sort -n | awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }

vergleich=()
auszuege=()
for _ in $(seq "$runden"); do
  vergleich+=("$(lauf 1 --diff "$a" "$b")")
  auszuege+=($(($(lauf 0 --dump "$a") + $(lauf 0 --dump "$b"))))
done
v=$(printf '%s\n' "${vergleich[@]}" | median)
d=$(printf '%s\n' "${auszuege[@]}" | median)
verhaeltnis=$(awk -v v="$v" -v d="$d" 'BEGIN { printf "%.2f", v / d }')
printf '%-28s %8s ms\n' "--diff A B" "$v" "--dump A + --dump B" "$d"
echo "ratio diff / two dumps: $verhaeltnis ($runden runs each, medians)"
awk -v v="$v" -v d="$d" 'BEGIN { exit !(v <= d) }' || { echo "the diff took longer" >&2; exit 1; }
