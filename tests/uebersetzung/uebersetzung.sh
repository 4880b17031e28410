#!/usr/bin/env bash
# Every text of the interface has its translation: lupdate over the sources finds no text that
# a checked-in .ts lacks or keeps without need, and lrelease reports none unfinished.
#   tests/uebersetzung/uebersetzung.sh LUPDATE LRELEASE SOURCE_DIR
set -uo pipefail
lupdate=$1
lrelease=$2
quelle=$3
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
for ts in "$quelle"/translations/*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$arbeit/$name"
    "$lupdate" -silent -no-obsolete -locations none "$quelle/src" -ts "$arbeit/$name" ||
        { echo "FAIL: lupdate could not read the sources for $name"; fehler=1; continue; }
    bericht=$("$lrelease" "$arbeit/$name" -qm "$arbeit/${name%.ts}.qm")
    if ! grep -q ' 0 unfinished)' <<<"$bericht"; then
        echo "FAIL: $name has texts without a translation:"
        grep -B3 'type="unfinished"' "$arbeit/$name" | grep '<source>' | sed 's/^ *//'
        fehler=1
    fi
    if ! cmp -s "$ts" "$arbeit/$name"; then
        echo "FAIL: $name is not the sources' (build the target update_translations):"
        diff "$ts" "$arbeit/$name" | head -40
        fehler=1
    fi
done
[ $fehler -eq 0 ] && echo "PASS: every text of the sources is translated"
exit $fehler
