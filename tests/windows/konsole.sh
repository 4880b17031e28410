#!/usr/bin/env bash
# The console companion under Wine, as a batch file and cmd use it:
#   tests/windows/konsole.sh PROGRAM_FOLDER TRK_SAMPLE
# PROGRAM_FOLDER holds brevanto-editor.exe and brevanto-editor.com. "brevanto-editor" typed in
# cmd runs the companion: a redirected --dump reaches its file, %ERRORLEVEL% is the editor's
# exit status without "start /wait", and without an option the window starts and the console
# is free at once.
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
