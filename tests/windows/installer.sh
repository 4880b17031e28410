#!/usr/bin/env bash
# The installer under Wine, silently, and its uninstaller:
#   tests/windows/installer.sh SETUP_EXE TRK_SAMPLE
# Checks the installed program, the Start-menu entry, the file types and the "Apps" entry; that
# neither the installer nor the uninstaller touches a running editor, and an upgrade over
# itself once it is closed; that uninstalling removes them but leaves the user's settings and
# backups; and that Wine's menu builder writes nothing outside the Wine folder.
set -uo pipefail
setup=$1
probe=$2
source "$(dirname "$0")/laufend.sh"
source "$(dirname "$0")/pruefung.sh"
klassen='HKCU\Software\Classes'
abmeldung='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\BrevantoEditor'
einstellungen='HKCU\Software\Brevanto-Editor\Brevanto-Editor'
wert() { # KEY [VALUE]: the value's data, the default value without VALUE
    local schalter=(/ve)
    [ $# -gt 1 ] && schalter=(/v "$2")
    wine reg query "$1" "${schalter[@]}" 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *[^ ].*REG_[A-Z_]* *//p' | grep -v -x '(value not set)' | head -n 1
}
gibt() { wine reg query "$1" >/dev/null 2>&1; }
windowsordner() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')" 2>/dev/null; }

programme=$(windowsordner LOCALAPPDATA)/Programs/Brevanto\ File-Editor
startmenue=$(windowsordner APPDATA)/Microsoft/Windows/Start\ Menu/Programs/Brevanto\ File-Editor.lnk
sicherungen=$(windowsordner APPDATA)/Brevanto-Editor/Brevanto-Editor/backups

# What the user has: settings and a backup, which uninstalling must leave.
wine reg add "$einstellungen\\Backups" /v Keep /t REG_SZ /d 7 /f >/dev/null 2>&1
mkdir -p "$sicherungen" && echo kopie >"$sicherungen/installertest.trk"

# Wine's menu builder, were it on, would write the Start-menu entry and icons below these:
# folders of this test, so neither the user's nor another run's entries are taken for ours.
export XDG_DATA_HOME=$arbeit/data XDG_CONFIG_HOME=$arbeit/config
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# Sharp at every scale: the installer's manifest says it is DPI-aware.
grep -a -q '<dpiAware[^>]*>true' "$setup" || falsch "the installer is not DPI-aware"

wine "$setup" /S
code=$?
[ $code -eq 0 ] || falsch "the installer exits $code"
exe="$programme/brevanto-editor.exe"
[ -f "$exe" ] || falsch "no $exe"
for datei in brevanto-editor.com README.txt Qt-LGPL-NOTICE.txt THIRD-PARTY-NOTICES.txt \
    LICENSE-GPL-3.0.txt LICENSE-LGPL-3.0.txt uninstall.exe uninstall-core.exe; do
    [ -f "$programme/$datei" ] || falsch "no $datei installed"
done
[ -f "$startmenue" ] || falsch "no Start-menu entry $startmenue"
[ "$(wine "$exe" --version | tr -d '\r')" = "Brevanto File-Editor 1.1" ] || falsch "the installed program does not start"

befehl="\"$(winepath -w "$exe")\" \"%1\""
for paar in "trk:Brevanto track records" "rpl:Brevanto replay" "sim:Brevanto driving properties"; do
    endung=${paar%%:*}
    beschreibung=${paar#*:}
    [ "$(wert "$klassen\\.$endung")" = "BrevantoEditor.$endung" ] || falsch ".$endung is not ours"
    [ "$(wert "$klassen\\BrevantoEditor.$endung")" = "$beschreibung" ] || falsch ".$endung is not described \"$beschreibung\""
    [ "$(wert "$klassen\\BrevantoEditor.$endung\\DefaultIcon")" = "$(winepath -w "$exe"),1" ] || falsch ".$endung has not the file types' icon"
    [ "$(wert "$klassen\\BrevantoEditor.$endung\\shell\\open\\command")" = "$befehl" ] || falsch ".$endung does not open in the editor"
done
# .sav belongs to other programs too: offered, not taken.
[ -z "$(wert "$klassen\\.sav")" ] || falsch ".sav was taken: $(wert "$klassen\\.sav")"
gibt "$klassen\\.sav\\OpenWithProgids" && [ -n "$(wine reg query "$klassen\\.sav\\OpenWithProgids" /v BrevantoEditor.sav 2>/dev/null | grep BrevantoEditor)" ] ||
    falsch ".sav has no Open-with entry"
[ "$(wert "$klassen\\BrevantoEditor.sav\\shell\\open\\command")" = "$befehl" ] || falsch "Open with on .sav does not start the editor"
[ "$(wert "$abmeldung" DisplayName)" = "Brevanto File-Editor" ] || falsch "no Apps entry"
[ "$(wert "$abmeldung" DisplayVersion)" = "1.1" ] || falsch "the Apps entry has not version 1.1"
[ -n "$(wert "$abmeldung" UninstallString)" ] || falsch "the Apps entry has no uninstaller"
# The size in KiB, as the files take it.
groesse=$(wert "$abmeldung" EstimatedSize)
kib=$(du -s -k --apparent-size "$programme" | cut -f1)
[ -n "$groesse" ] && [ $((groesse)) -gt $((kib / 2)) ] && [ $((groesse)) -le $((kib + 64)) ] ||
    falsch "the Apps entry's EstimatedSize is '$groesse', the files take $kib KiB"
for datei in zlib libpng libjpeg pcre2 freetype harfbuzz; do
    grep -q "^Qt's bundled .*$datei" "$programme/THIRD-PARTY-NOTICES.txt" || falsch "the third-party notices lack $datei"
done
# The static link brings mingw-w64's runtime and winpthreads into both executables.
for teil in runtime winpthreads; do
    grep -q "^mingw-w64's $teil[ :]" "$programme/THIRD-PARTY-NOTICES.txt" || falsch "the third-party notices lack mingw-w64's $teil"
done

# While the editor runs, neither the installer nor the uninstaller changes anything, and run
# silently both say so by their status.
cp "$probe" "$arbeit/probe.trk"
wine "$exe" "$(winepath -w "$arbeit/probe.trk")" >/dev/null 2>&1 &
editor=$!
auf_editor_warten >/dev/null || falsch "the installed editor does not start"
# It announces itself first thing; a moment for that.
sleep 2
stand() { find "$programme" -type f -printf '%P %s %T@\n' | sort; }
vorher=$(stand)
wine "$setup" /S
code=$?
[ $code -ne 0 ] || falsch "installing over a running editor exits 0"
[ "$(stand)" = "$vorher" ] || falsch "installing over a running editor changed its files"
# The plain form, as the Apps entry's QuietUninstallString has it and package managers call it.
wine "$programme/uninstall.exe" /S
code=$?
[ $code -eq 2 ] || falsch "the plain silent uninstall of a running editor exits $code, not 2"
[ "$(stand)" = "$vorher" ] || falsch "the plain silent uninstall of a running editor changed its files"
gibt "$abmeldung" || falsch "the plain silent uninstall of a running editor took the Apps entry"
[ "$(wert "$abmeldung" QuietUninstallString)" = "\"$(winepath -w "$programme/uninstall.exe")\" /S" ] ||
    falsch "the Apps entry's QuietUninstallString is '$(wert "$abmeldung" QuietUninstallString)'"
# In place (_?=, unquoted and last, so through cmd), so its status is the uninstaller's own,
# not that of the copy it would start.
printf '"%s" /S _?=%s\r\nexit /b %%ERRORLEVEL%%\r\n' "$(winepath -w "$programme/uninstall.exe")" \
    "$(winepath -w "$programme")" >"$arbeit/entfernen.bat"
wine cmd /c "$(winepath -w "$arbeit/entfernen.bat")" >/dev/null 2>&1
code=$?
[ $code -ne 0 ] || falsch "uninstalling a running editor exits 0"
[ "$(stand)" = "$vorher" ] || falsch "uninstalling a running editor changed its files"
gibt "$abmeldung" || falsch "uninstalling a running editor took the Apps entry"
kill "$editor" 2>/dev/null
wait "$editor" 2>/dev/null

# Closed, it is upgraded in place.
wine "$setup" /S
code=$?
[ $code -eq 0 ] || falsch "installing over the closed editor exits $code"
[ "$(wine "$exe" --version | tr -d '\r')" = "Brevanto File-Editor 1.1" ] || falsch "the upgraded program does not start"

# The uninstaller proper copies itself away and returns at once; its copy does the work.
wine "$programme/uninstall.exe" /S
code=$?
[ $code -eq 0 ] || falsch "the silent uninstall of the closed editor exits $code"
for _ in $(seq 60); do
    [ -e "$programme" ] || gibt "$abmeldung" || break
    sleep 1
done
[ -e "$programme" ] && falsch "uninstalling left $(ls "$programme")"
[ -f "$startmenue" ] && falsch "uninstalling left the Start-menu entry"
gibt "$abmeldung" && falsch "uninstalling left the Apps entry"
for endung in trk rpl sim sav; do
    gibt "$klassen\\BrevantoEditor.$endung" && falsch "uninstalling left the class of .$endung"
    [ -n "$(wert "$klassen\\.$endung")" ] && falsch "uninstalling left .$endung associated"
done
gibt "$klassen\\Applications\\brevanto-editor.exe" && falsch "uninstalling left the Open-with application"
[ "$(wert "$einstellungen\\Backups" Keep)" = 7 ] || falsch "uninstalling took the settings"
[ -f "$sicherungen/installertest.trk" ] || falsch "uninstalling took the backups"
[ -z "$(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -type f)" ] ||
    falsch "Wine's menu builder wrote outside the Wine folder: $(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -type f)"
wine reg delete "$einstellungen\\Backups" /v Keep /f >/dev/null 2>&1
rm -f "$sicherungen/installertest.trk"

[ $fehler -eq 0 ] && echo "PASS: the installer installs and uninstalls as it should"
exit $fehler
