#!/usr/bin/env bash
# The game's texts in Windows' ANSI code page, under Wine with LANG choosing it:
#   tests/windows/codepage.sh WINDOWS_EXE TRK_SAMPLE
# Needs the locales en_US.UTF-8 (code page 1252) and ru_RU.UTF-8 (1251) where LOCPATH says.
set -uo pipefail
windows=$1
probe=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() {
    echo "FAIL: $*"
    fehler=1
}
mit() { # LANG COMMAND...
    local sprache=$1
    shift
    env -u LC_ALL -u LC_CTYPE LANG="$sprache" "$@"
}
enthaelt() { LC_ALL=C grep -q -F -- "$2" "$1"; }

printf '%s' '{"kind": "trk", "tracks": [{"records": [{"holder": "Жук"}]}]}' >"$arbeit/name.json"
for sprache in ru_RU.UTF-8 en_US.UTF-8; do
    cp "$probe" "$arbeit/$sprache.trk"
    mit "$sprache" wine "$windows" --apply "$(winepath -w "$arbeit/name.json")" \
        "$(winepath -w "$arbeit/$sprache.trk")" >/dev/null 2>&1 ||
        falsch "--apply with LANG=$sprache exits $?"
done

# Windows-1251: one byte per letter; Windows-1252 lacks them.
enthaelt "$arbeit/ru_RU.UTF-8.trk" $'\xC6\xF3\xEA\x00' || falsch "1251: Жук is not stored as C6 F3 EA"
enthaelt "$arbeit/en_US.UTF-8.trk" $'???\x00' || falsch "1252: Жук is not stored as ???"
enthaelt "$arbeit/en_US.UTF-8.trk" $'\xC6\xF3\xEA' && falsch "1252 stored the letters of 1251"

# Read back in each code page.
mit ru_RU.UTF-8 wine "$windows" --dump "$(winepath -w "$arbeit/ru_RU.UTF-8.trk")" >"$arbeit/ru.json"
enthaelt "$arbeit/ru.json" '"holder": "Жук"' || falsch "1251 does not read Жук back: $(grep -m1 holder "$arbeit/ru.json")"
mit en_US.UTF-8 wine "$windows" --dump "$(winepath -w "$arbeit/ru_RU.UTF-8.trk")" >"$arbeit/en.json"
enthaelt "$arbeit/en.json" '"holder": "Æóê"' || falsch "1252 does not read C6 F3 EA as Æóê: $(grep -m1 holder "$arbeit/en.json")"

[ $fehler -eq 0 ] && echo "PASS: texts in code page 1251 and 1252 as Wine's LANG chooses"
exit $fehler
