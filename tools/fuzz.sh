#!/usr/bin/env bash
# Builds the fuzz targets with clang in build/fuzz and runs them, as many at a time as there
# are cores: tools/fuzz.sh KIND|index|all SECONDS [TARGET...]
#   KIND     one of the kinds tests/fuzz has a dictionary for (trk, rpl, sav, sim); index
#            runs the target of the backups' index alone; all runs every kind and the index
#   SECONDS  how long each target runs
#   TARGET   lesen (the reading path of --dump), rundlauf (the window's round trip),
#            aenderungen (a changes file of --apply) and/or vergleich (the comparison); all of
#            them when none is given
# BREVANTO_FUZZ_KERNE caps the cores it builds with and the targets it runs at once (all the
# machine's cores if not set), for a machine others share.
# Prints, per target, the inputs run, inputs per second over the whole run and in libFuzzer's
# last job, the coverage reached (covered edges) and the files of its findings
# (build/fuzz/funde/TARGET/, emptied when the target starts). Exit status 1 when anything was
# found.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh KIND|index|all SECONDS [lesen] [rundlauf] [aenderungen] [vergleich]" >&2
  exit 2
fi
kerne=$(nproc)
if [ -n "${BREVANTO_FUZZ_KERNE:-}" ]; then
  if ! [[ $BREVANTO_FUZZ_KERNE =~ ^[1-9][0-9]*$ ]]; then
    echo "BREVANTO_FUZZ_KERNE must be a whole number above 0" >&2
    exit 2
  fi
  [ "$BREVANTO_FUZZ_KERNE" -lt "$kerne" ] && kerne=$BREVANTO_FUZZ_KERNE
fi

source scripts/grundpakete.sh
PAKETE+=(clang libclang-rt-14-dev)
source scripts/pakete.sh

bau=build/fuzz
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBREVANTO_FUZZ=ON -DBREVANTO_TESTS=OFF >/dev/null
# The kinds as tests/fuzz/CMakeLists.txt lists them.
read -r -a bekannt <"$bau/tests/fuzz/arten"
index=0
if [ "$1" = all ]; then
  arten=("${bekannt[@]}")
  index=1
elif [ "$1" = index ]; then
  arten=()
  index=1
elif [[ " ${bekannt[*]} " == *" $1 "* ]]; then
  arten=("$1")
else
  echo "unknown kind: $1 (known: ${bekannt[*]}, index)" >&2
  exit 2
fi
sekunden=$2
shift 2
ziele=("$@")
[ ${#ziele[@]} -gt 0 ] || ziele=(lesen rundlauf aenderungen vergleich)
for ziel in "${ziele[@]}"; do
  case $ziel in
  lesen | rundlauf | aenderungen | vergleich) ;;
  *) echo "unknown target: $ziel" >&2 && exit 2 ;;
  esac
done
programme=()
for art in "${arten[@]}"; do
  for ziel in "${ziele[@]}"; do programme+=("fuzz_${ziel}_${art}"); done
done
[ "$index" -eq 1 ] && programme+=(fuzz_index)
cmake --build "$bau" --parallel "$kerne" --target "${programme[@]}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
# Speed over detail: no allocation stacks, no fill of new memory, a small quarantine. A finding
# replayed without these options reports where its memory came from.
export ASAN_OPTIONS=malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=8

# One target: new inputs go to its own corpus under build/fuzz, seeded from the tree's corpus
# and past findings, which stay as they are. A finding is kept and the run goes on: a crash by
# libFuzzer (crash-*), a violated property by the target, once per kind (verstoss-*, its text
# in verstoss-*.txt).
laufen() {
  local programm=$1 art=${1##*_}
  local korpus=$bau/korpus/$programm funde=$bau/funde/$programm
  # Each run starts with no findings; the corpus it grew stays for the next run.
  rm -rf "$funde"
  mkdir -p "$korpus" "$funde" "$bau/logs"
  # Where the seeds are: a changes file's under the kind in corpus/aenderungen, the index's in
  # corpus/index; the others are files of the kind and keep its dictionary.
  local teil=$art woerter=(-dict=tests/fuzz/"$art".dict)
  case $programm in
  fuzz_aenderungen_*) teil=aenderungen/$art woerter=() ;;
  fuzz_index) teil=index woerter=() ;;
  esac
  local saat=(tests/fuzz/corpus/"$teil")
  [ -d tests/fuzz/findings/"$teil" ] && saat+=(tests/fuzz/findings/"$teil")
  BREVANTO_FUZZ_FUNDE=$funde "$bau/tests/fuzz/$programm" "$korpus" "${saat[@]}" \
    "${woerter[@]}" \
    -max_len=65536 -timeout=10 -rss_limit_mb=4096 -max_total_time="$sekunden" \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$funde/" >"$bau/logs/$programm.log" 2>&1 || true
}

bericht() {
  local programm=$1 log=$bau/logs/$1.log zeile
  zeile=$(grep -E '^#[0-9]+: cov:' "$log" | tail -n 1 || true)
  local inputs=${zeile%%:*} cov exec zeit
  inputs=${inputs#\#}
  cov=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<<"$zeile")
  exec=$(sed -nE 's/.* exec\/s:? ([0-9]+) .*/\1/p' <<<"$zeile")
  zeit=$(sed -nE 's/.* time: ([0-9]+)s.*/\1/p' <<<"$zeile")
  # libFuzzer's rate is that of its last job; over the whole run, restarts and merges count too.
  local gesamt=?
  [[ $inputs =~ ^[0-9]+$ && $zeit =~ ^[1-9][0-9]*$ ]] && gesamt=$((inputs / zeit))
  local anzahl
  anzahl=$(funde "$programm" | wc -l)
  printf '%-20s %12s inputs %8s inputs/s (last job %s)  coverage %6s  findings %s\n' \
    "$programm" "$inputs" "$gesamt" "${exec:-?}" "${cov:-?}" "$anzahl"
  local fund
  for fund in $(funde "$programm"); do
    if [ -f "$fund.txt" ]; then
      echo "    $fund: $(head -n 1 "$fund.txt" | cut -c1-150)"
    else
      echo "    $fund"
    fi
  done
}

# The findings of this run: crash files and kept inputs, not the texts beside them.
funde() {
  find "$bau/funde/$1" -type f ! -name '*.txt' -newer "$bau/logs/$1.start" | sort
}

for programm in "${programme[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$kerne" ]; do wait -n || true; done
  mkdir -p "$bau/logs" && touch "$bau/logs/$programm.start"
  echo "running $programm for ${sekunden}s"
  laufen "$programm" &
done
wait

gefunden=0
for programm in "${programme[@]}"; do
  bericht "$programm"
  if [ -n "$(funde "$programm")" ]; then
    gefunden=1
  fi
done
echo "Logs in $bau/logs/. Replay a finding: QT_QPA_PLATFORM=offscreen $bau/tests/fuzz/TARGET FILE"
exit $gefunden
