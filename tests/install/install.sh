#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop gets:
# tests/install/install.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake_programm=$1
build=$2
id=org.example.BrevantoEditor

for werkzeug in desktop-file-validate appstreamcli update-mime-database; do
  command -v "$werkzeug" >/dev/null || { echo "missing $werkzeug: ./test installs it" >&2; exit 1; }
done

ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
"$cmake_programm" --install "$build" --prefix "$ziel" >/dev/null
share=$ziel/share

fehler=0
falsch() { echo "FAIL: $*" >&2; fehler=1; }

for datei in bin/brevanto-editor "share/applications/$id.desktop" "share/mime/packages/$id.xml" \
  "share/metainfo/$id.metainfo.xml" share/man/man1/brevanto-editor.1.gz; do
  [ -f "$ziel/$datei" ] || falsch "not installed: $datei"
done

# Each icon holds the size its folder names (width and height from the PNG header).
for n in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${n}x${n}/apps/$id.png
  if [ -f "$png" ]; then
    groesse=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$groesse" = "${n}x${n}" ] || falsch "$png is $groesse"
  else
    falsch "not installed: icon ${n}x${n}"
  fi
done

desktop-file-validate "$share/applications/$id.desktop" || falsch "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || falsch "appstreamcli validate"
# The tree check also finds the desktop entry that the metainfo launches.
appstreamcli validate-tree --no-net "$ziel" || falsch "appstreamcli validate-tree"

# The MIME database built from our package alone knows the four extensions, each weighing
# less than the default glob.
XDG_DATA_DIRS=$share update-mime-database "$share/mime" || falsch "update-mime-database"
for zeile in records:trk replay:rpl profile:sav driving:sim; do
  grep -qx "20:application/x-brevanto-${zeile%%:*}:\*\.${zeile#*:}" "$share/mime/globs2" ||
    falsch "no glob for .${zeile#*:}"
done

# The installed program answers without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ziel/bin/brevanto-editor" --version) ||
  falsch "--version failed"
[ "$version" = "Brevanto File-Editor 1.1" ] || falsch "--version printed '$version'"

[ $fehler -eq 0 ] && echo "installed files checked"
exit $fehler
