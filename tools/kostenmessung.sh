#!/usr/bin/env bash
# What a command costs against an earlier version of the editor, side by side: `--dump` of each
# kind's sample, of a profile of 100 cars, of the largest (117 cars of its own, 201 in the list
# with the catalogue's) and of one of 10 MB, and `--apply` of one change to the largest. The
# earlier version (commit 13de130 unless given) is built in release form from its files under
# build/referenz/; both programs run in turn, the order changing every round, each `--apply` on
# a fresh copy with an empty backups folder.
# Usage: tools/kostenmessung.sh [RUNS [COMMIT]]    (21 runs if not given)
# Prints the median milliseconds of both and their ratio for every case.
# Exit status: 0 when every ratio is at most 1.05, 1 when one is above, 2 when a run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-21}
referenz=${2:-13de130}
grenze=1.05
[[ $runden =~ ^[1-9][0-9]*$ ]] || { echo "Usage: $0 [RUNS [COMMIT]]" >&2; exit 2; }

source scripts/grundpakete.sh
source scripts/pakete.sh
source tools/releasebau.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

editor_bereitstellen
neu=$editor
release_bauen brevanto-messprofil
# The earlier version's files as that commit holds them, kept with its build for the next run.
baum=build/referenz/$(git rev-parse --short "$referenz^{commit}")
echo "Building $referenz in $baum ..." >&2
if [ ! -f "$baum/quelle/CMakeLists.txt" ]; then
  rm -rf "$baum/quelle"
  mkdir -p "$baum/quelle"
  git archive "$referenz" | tar -x -C "$baum/quelle"
fi
if ! { cmake -S "$baum/quelle" -B "$baum/bau" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBREVANTO_TESTS=OFF && cmake --build "$baum/bau" --target brevanto-editor; } \
  >"$tmp/referenzbau.log" 2>&1; then
  cat "$tmp/referenzbau.log" >&2
  exit 2
fi
alt=$PWD/$baum/bau/brevanto-editor

mkdir -p "$tmp/dateien"
cp samples/* "$tmp/dateien/"
mkdir -p "$tmp/dateien/100cars" "$tmp/dateien/201cars" "$tmp/dateien/10mb"
profil=build/release/brevanto-messprofil
"$profil" autos 100 "$tmp/dateien/100cars/3Ace.sav"
"$profil" autos 117 "$tmp/dateien/201cars/3Ace.sav"
"$profil" bytes 10000000 "$tmp/dateien/10mb/3Ace.sav"
echo '{"money": 777}' >"$tmp/changes.json"

# Microseconds of one run; its exit status must be 0.
lauf() {
  local start ende
  start=${EPOCHREALTIME/[.,]/}
  "$@" >/dev/null 2>"$tmp/fehler.log" || { echo "$* failed:" >&2; cat "$tmp/fehler.log" >&2; exit 2; }
  ende=${EPOCHREALTIME/[.,]/}
  echo $((ende - start))
}

# One run of `--apply` on a fresh copy, with no backups of earlier runs to prune.
anwenden() {
  local editor=$1
  rm -rf "$tmp/data" "$tmp/anwenden"
  mkdir -p "$tmp/anwenden"
  cp "$tmp/dateien/201cars/3Ace.sav" "$tmp/anwenden/"
  lauf "$editor" --apply "$tmp/changes.json" "$tmp/anwenden/3Ace.sav"
}

median() { sort -n | awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }

ueber=0
# Times both programs on one case, given as the command after the program.
vergleichen() {
  local name=$1 a=() n=() runde
  shift
  for ((runde = 1; runde <= runden; runde++)); do
    if ((runde % 2)); then
      a+=("$("$@" "$alt")") n+=("$("$@" "$neu")")
    else
      n+=("$("$@" "$neu")") a+=("$("$@" "$alt")")
    fi
  done
  local ma mn
  ma=$(printf '%s\n' "${a[@]}" | median)
  mn=$(printf '%s\n' "${n[@]}" | median)
  awk -v name="$name" -v a="$ma" -v n="$mn" -v g="$grenze" 'BEGIN {
    printf "%-28s %9.2f ms %9.2f ms %6.3f x%s\n", name, a / 1000, n / 1000, n / a, (n / a > g ? "  ABOVE" : "")
    exit !(n / a <= g) }' || ueber=1
}
auszug() { lauf "$2" --dump "$1"; }
anwendung() { anwenden "$1"; }

echo "Medians of $runden runs each, interleaved:"
printf '%-28s %12s %12s %8s\n' "case" "$referenz" "now" "ratio"
for datei in brevanto.trk replay.rpl roadster.sim 3Ace.sav 100cars/3Ace.sav 201cars/3Ace.sav 10mb/3Ace.sav; do
  vergleichen "--dump $datei" auszug "$tmp/dateien/$datei"
done
vergleichen "--apply 201cars/3Ace.sav" anwendung
exit "$ueber"
