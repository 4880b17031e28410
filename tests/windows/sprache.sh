#!/usr/bin/env bash
# The program in the language Windows speaks, under Wine with LANG choosing it:
#   tests/windows/sprache.sh WINDOWS_EXE TRK_SAMPLE
# Wine takes its language from LANG. A message on standard error
# and --help are German under a German locale and English under an English one; --dump prints
# the same bytes under both.
set -uo pipefail
windows=$1
probe=$2
source "$(dirname "$0")/pruefung.sh"

fehlt=$(winepath -w "$arbeit/fehlt.trk")
mit de_DE.UTF-8 wine "$windows" --dump "$fehlt" >/dev/null 2>"$arbeit/de.fehler"
grep -q 'Die Datei kann nicht geöffnet werden!' "$arbeit/de.fehler" ||
    falsch "German: the message is not German: $(cat "$arbeit/de.fehler")"
mit en_US.UTF-8 wine "$windows" --dump "$fehlt" >/dev/null 2>"$arbeit/en.fehler"
grep -q 'Can not open the File!' "$arbeit/en.fehler" ||
    falsch "English: the message is not English: $(cat "$arbeit/en.fehler")"

mit de_DE.UTF-8 wine "$windows" --help >"$arbeit/hilfe.de"
grep -q 'Felder, wie --dump sie ausgibt' "$arbeit/hilfe.de" || falsch "German: --help is not German"
grep -q 'tracks\[\]\.records\[\]\.holder' "$arbeit/hilfe.de" || falsch "German: --help lost a key"

cp "$probe" "$arbeit/probe.trk"
mit de_DE.UTF-8 wine "$windows" --dump "$(winepath -w "$arbeit/probe.trk")" >"$arbeit/de.json"
mit en_US.UTF-8 wine "$windows" --dump "$(winepath -w "$arbeit/probe.trk")" >"$arbeit/en.json"
[ -s "$arbeit/en.json" ] || falsch "--dump printed nothing"
cmp -s "$arbeit/de.json" "$arbeit/en.json" || falsch "--dump differs between German and English"

[ $fehler -eq 0 ] && echo "PASS: German under a German locale, English under an English one"
exit $fehler
