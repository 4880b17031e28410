#!/usr/bin/env bash
# The game's texts in Windows' ANSI code page, under Wine with LANG choosing it:
#   tests/windows/codepage.sh WINDOWS_EXE TRK_SAMPLE SAV_SAMPLE
# Needs the locales en_US.UTF-8 (code page 1252) and ru_RU.UTF-8 (1251) where LOCPATH says.
set -uo pipefail
windows=$1
probe=$2
profil=$3
source "$(dirname "$0")/pruefung.sh"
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

# A profile name lives in the file and in its file name: under 1252 nothing of "Жук" is left,
# so it is refused and nothing is written; 1251 stores it and names the file by it.
printf '%s' '{"kind": "sav", "name": "Жук"}' >"$arbeit/profilname.json"
for sprache in ru_RU.UTF-8 en_US.UTF-8; do
    mkdir -p "$arbeit/profil-$sprache"
    cp "$profil" "$arbeit/profil-$sprache/0Ace.sav"
    mit "$sprache" wine "$windows" --apply "$(winepath -w "$arbeit/profilname.json")" \
        "$(winepath -w "$arbeit/profil-$sprache/0Ace.sav")" >/dev/null 2>"$arbeit/profil-$sprache.fehler"
    echo $? >"$arbeit/profil-$sprache.code"
done
[ "$(cat "$arbeit/profil-en_US.UTF-8.code")" = 1 ] || falsch "1252: --apply of the name Жук exits $(cat "$arbeit/profil-en_US.UTF-8.code"), not 1"
grep -q 'the profile name "Жук" would be stored empty' "$arbeit/profil-en_US.UTF-8.fehler" ||
    falsch "1252: the name Жук is not refused: $(cat "$arbeit/profil-en_US.UTF-8.fehler")"
[ "$(ls "$arbeit/profil-en_US.UTF-8")" = 0Ace.sav ] || falsch "1252: the refused name left $(ls "$arbeit/profil-en_US.UTF-8")"
cmp -s "$profil" "$arbeit/profil-en_US.UTF-8/0Ace.sav" || falsch "1252: the refused name changed the profile"
[ "$(cat "$arbeit/profil-ru_RU.UTF-8.code")" = 0 ] || falsch "1251: --apply of the name Жук exits $(cat "$arbeit/profil-ru_RU.UTF-8.code"): $(cat "$arbeit/profil-ru_RU.UTF-8.fehler")"
[ -f "$arbeit/profil-ru_RU.UTF-8/3Жук.sav" ] || falsch "1251: the profile is not saved as 3Жук.sav: $(ls "$arbeit/profil-ru_RU.UTF-8")"
enthaelt "$arbeit/profil-ru_RU.UTF-8/3Жук.sav" $'\xC6\xF3\xEA\x00' || falsch "1251: the profile name is not stored as C6 F3 EA"

[ $fehler -eq 0 ] && echo "PASS: texts in code page 1251 and 1252 as Wine's LANG chooses"
exit $fehler
