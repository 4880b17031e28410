#!/usr/bin/env bash
# The console companion under Wine, as a batch file and cmd use it:
#   tests/windows/konsole.sh PROGRAM_FOLDER TRK_SAMPLE
# PROGRAM_FOLDER holds brevanto-editor.exe and brevanto-editor.com. "brevanto-editor" typed in
# cmd runs the companion: a redirected --dump reaches its file, %ERRORLEVEL% is the editor's
# exit status without "start /wait", and without an option the window starts and the console
# is free at once. Runs on many files expand cmd's wildcards and give their status too.
set -uo pipefail
programme=$1
probe=$2
source "$(dirname "$0")/laufend.sh"
source "$(dirname "$0")/pruefung.sh"
w() { winepath -w "$1"; }
# Runs the lines as one batch file in the work folder, with the program folder on PATH.
batch() {
    {
        echo '@echo off'
        echo "set PATH=$(w "$programme");%PATH%"
        echo "cd /d $(w "$arbeit")"
        printf '%s\n' "$@"
    } | sed 's/$/\r/' >"$arbeit/lauf.bat"
    wine cmd /c "$(w "$arbeit/lauf.bat")" >"$arbeit/lauf.aus" 2>&1
}
status() { tr -d '\r' <"$arbeit/status.txt" | sed -n "s/^$1=//p"; }

cp "$probe" "$arbeit/probe.trk"
printf '%s' '{"kind": "trk", "colour": 1}' >"$arbeit/schlecht.json"
batch 'brevanto-editor --dump probe.trk > dump.json' \
    'echo dump=%ERRORLEVEL%> status.txt' \
    'brevanto-editor --version > version.txt' \
    'echo version=%ERRORLEVEL%>> status.txt' \
    'brevanto-editor --apply schlecht.json probe.trk 2> apply.txt' \
    'echo apply=%ERRORLEVEL%>> status.txt' \
    'brevanto-editor --unbekannt 2> nutzung.txt' \
    'echo nutzung=%ERRORLEVEL%>> status.txt'

wine "$programme/brevanto-editor.exe" --dump "$(w "$arbeit/probe.trk")" >"$arbeit/dump.exe.json"
[ "$(status dump)" = 0 ] || falsch "--dump through the companion: %ERRORLEVEL% is '$(status dump)'"
[ -s "$arbeit/dump.json" ] || falsch "--dump > dump.json through the companion left it empty"
cmp -s "$arbeit/dump.json" "$arbeit/dump.exe.json" || falsch "--dump through the companion differs from the program's own"
[ "$(status version)" = 0 ] || falsch "--version: %ERRORLEVEL% is '$(status version)'"
[ "$(tr -d '\r' <"$arbeit/version.txt")" = "Brevanto File-Editor 1.1" ] || falsch "--version printed '$(cat "$arbeit/version.txt")'"
[ "$(status apply)" = 1 ] || falsch "a bad --apply: %ERRORLEVEL% is '$(status apply)', not 1"
grep -q "colour: unknown key" "$arbeit/apply.txt" || falsch "a bad --apply's reason does not reach 2>: $(cat "$arbeit/apply.txt")"
[ "$(status nutzung)" = 2 ] || falsch "a usage error: %ERRORLEVEL% is '$(status nutzung)', not 2"
grep -q "Try 'brevanto-editor --help'" "$arbeit/nutzung.txt" || falsch "the usage error names the program oddly: $(cat "$arbeit/nutzung.txt")"

# In a console, which reads bytes in its OEM code page: the editor writes wide characters,
# through the companion and from the program itself, to standard output and error. Wine's
# console on a terminal of its own (script gives one) shows the console's characters in the
# terminal's UTF-8: what the editor wrote as UTF-8 bytes would come out as "╨û╤â╨║".
konsole() { # PROGRAM FILE: what the console shows of PROGRAM --dump FILE, started from cmd
    printf "wine cmd /c '%s' --dump '%s'\n" "$(w "$programme/$1")" "$(w "$arbeit")\\$2" >"$arbeit/konsole.sh"
    script -qec "sh '$arbeit/konsole.sh'" "$arbeit/konsole.txt" >/dev/null 2>&1
    tr -d '\r' <"$arbeit/konsole.txt"
}
printf '%s' '{"kind": "trk", "tracks": [{"records": [{"holder": "Müller"}]}]}' >"$arbeit/mueller.json"
cp "$probe" "$arbeit/müller.trk"
wine "$programme/brevanto-editor.exe" --apply "$(w "$arbeit/mueller.json")" "$(w "$arbeit/müller.trk")" >/dev/null 2>&1 ||
    falsch "--apply of the holder Müller failed"
for programm in brevanto-editor.com brevanto-editor.exe; do
    gezeigt=$(konsole "$programm" müller.trk)
    grep -q '"holder": "Müller"' <<<"$gezeigt" ||
        falsch "$programm in a console does not show the dump's Müller: $(grep -a -m1 holder <<<"$gezeigt")"
    gezeigt=$(konsole "$programm" "Жук трек.trk")
    grep -q 'Жук трек.trk: Can not open the File!' <<<"$gezeigt" ||
        falsch "$programm in a console does not show the file name Жук трек.trk: $gezeigt"
done
# Many files from cmd, which hands the wildcards over as typed: the editor expands them, and
# %ERRORLEVEL% is the run's status.
mkdir -p "$arbeit/viele/alt"
for name in a b c; do cp "$probe" "$arbeit/viele/$name.trk"; cp "$probe" "$arbeit/viele/alt/$name.trk"; done
printf '%s' '{"tracks": [{"records": [{"holder": "Kim"}]}]}' >"$arbeit/halter.json"
batch 'cd viele' \
    'brevanto-editor --dump *.trk > ..\viele.jsonl' \
    'echo viele=%ERRORLEVEL%> ..\status.txt' \
    'brevanto-editor --dump ?.trk fehlt*.trk > ..\teils.jsonl 2> ..\teils.txt' \
    'echo teils=%ERRORLEVEL%>> ..\status.txt' \
    'brevanto-editor --apply ..\halter.json --dry-run *.trk > ..\probe.txt' \
    'echo probe=%ERRORLEVEL%>> ..\status.txt' \
    'copy c.trk ..\nach-probe.trk > nul' \
    'type ..\halter.json | brevanto-editor --apply - a.trk b.trk' \
    'echo eingabe=%ERRORLEVEL%>> ..\status.txt' \
    'brevanto-editor --apply ..\halter.json *.trk fehlt.trk 2> ..\refused.txt' \
    'echo refused=%ERRORLEVEL%>> ..\status.txt' \
    'brevanto-editor --apply ..\halter.json --dry-run *.trk' \
    'echo danach=%ERRORLEVEL%>> ..\status.txt' \
    'brevanto-editor --diff alt . > ..\ordner.txt' \
    'echo ordner=%ERRORLEVEL%>> ..\status.txt'
[ "$(status viele)" = 0 ] || falsch "--dump *.trk: %ERRORLEVEL% is '$(status viele)'"
[ "$(grep -c '"file":"[abc]\.trk"' "$arbeit/viele.jsonl")" = 3 ] && [ "$(wc -l <"$arbeit/viele.jsonl")" = 3 ] ||
    falsch "--dump *.trk gave no line for each of a, b and c: $(cut -c1-80 "$arbeit/viele.jsonl")"
[ "$(status teils)" = 1 ] || falsch "--dump with a wildcard that matches nothing: %ERRORLEVEL% is '$(status teils)', not 1"
[ "$(wc -l <"$arbeit/teils.jsonl")" = 3 ] || falsch "--dump ?.trk printed $(wc -l <"$arbeit/teils.jsonl") lines, not 3"
grep -q '^refused: fehlt\*\.trk' "$arbeit/teils.txt" || falsch "the unmatched wildcard is not named as typed: $(cat "$arbeit/teils.txt")"
[ "$(status probe)" = 1 ] || falsch "--dry-run of a change: %ERRORLEVEL% is '$(status probe)', not 1"
[ "$(grep -c '^[abc]\.trk:' "$arbeit/probe.txt")" = 3 ] || falsch "--dry-run names not every file: $(cat "$arbeit/probe.txt")"
cmp -s "$probe" "$arbeit/nach-probe.trk" || falsch "--dry-run changed c.trk"
cmp -s "$probe" "$arbeit/viele/c.trk" && falsch "--apply to *.trk left c.trk as it was"
[ "$(status eingabe)" = 0 ] || falsch "--apply - from a pipe: %ERRORLEVEL% is '$(status eingabe)'"
[ "$(status refused)" = 1 ] || falsch "--apply with a missing file among good ones: %ERRORLEVEL% is '$(status refused)', not 1"
grep -q '^refused: fehlt\.trk' "$arbeit/refused.txt" || falsch "the missing file is not named at the end: $(cat "$arbeit/refused.txt")"
[ "$(status danach)" = 0 ] || falsch "--dry-run after the change was saved: %ERRORLEVEL% is '$(status danach)', not 0"
[ "$(status ordner)" = 1 ] || falsch "--diff of two folders: %ERRORLEVEL% is '$(status ordner)', not 1"
[ "$(tr -d '\r' <"$arbeit/ordner.txt" | grep -c '^[abc]\.trk:$')" = 3 ] || falsch "--diff of two folders: $(cat "$arbeit/ordner.txt")"

# Without an option: the window opens and the batch goes on at once.
anfang=$SECONDS
batch 'brevanto-editor probe.trk' 'echo fenster=%ERRORLEVEL%> status.txt'
[ "$(status fenster)" = 0 ] || falsch "starting the window: %ERRORLEVEL% is '$(status fenster)'"
[ $((SECONDS - anfang)) -lt 30 ] || falsch "the companion waited for the window"
if laeuft=$(auf_editor_warten); then
    wine taskkill /pid "$laeuft" /f >/dev/null 2>&1
else
    falsch "without an option the companion started no window"
fi

[ $fehler -eq 0 ] && echo "PASS: the console companion redirects, waits and returns the editor's status"
exit $fehler
