#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop gets:
# tests/install/install.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake_programm=$1
build=$2
id=org.example.BrevantoEditor

for werkzeug in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype gio; do
  command -v "$werkzeug" >/dev/null || { echo "missing $werkzeug: ./test installs it" >&2; exit 1; }
done

ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
"$cmake_programm" --install "$build" --prefix "$ziel" >/dev/null
share=$ziel/share

fehler=0
falsch() { echo "FAIL: $*" >&2; fehler=1; }

for datei in bin/brevanto-editor "share/applications/$id.desktop" "share/mime/packages/$id.xml" \
  "share/metainfo/$id.metainfo.xml" share/man/man1/brevanto-editor.1.gz \
  share/man/de/man1/brevanto-editor.1.gz \
  share/doc/brevanto-editor/copyright; do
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
# The German words around the program: the entry's, the metainfo's and the manual page's, its
# FIELDS in the translation's words.
grep -q '^Comment\[de\]=' "$share/applications/$id.desktop" || falsch "the desktop entry has no Comment[de]"
grep -q '<summary xml:lang="de">' "$share/metainfo/$id.metainfo.xml" || falsch "the metainfo has no German summary"
seite=$(gzip -dc "$share/man/de/man1/brevanto-editor.1.gz" 2>/dev/null)
grep -q '^\.SH FELDER' <<<"$seite" || falsch "the German manual page has no section FELDER"
grep -q 'Sekunden der Rekordzeit' <<<"$seite" || falsch "the German manual page's fields are not in German"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || falsch "appstreamcli validate"
# The tree check also finds the desktop entry that the metainfo launches.
appstreamcli validate-tree --no-net "$ziel" || falsch "appstreamcli validate-tree"

# The copyright file in Debian's machine-readable format: the header names the format and the
# program, one paragraph gives every file its licence, and the licence's short text points at
# the full text Debian keeps.
copyright=$ziel/share/doc/brevanto-editor/copyright
if [ -f "$copyright" ]; then
  [ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    falsch "copyright: the first line does not name the format"
  # Paragraphs are separated by empty lines; a field continues on lines that start with a space.
  absaetze=$(awk -v RS= '{gsub(/\n/, "|"); print}' "$copyright")
  grep -q '^Format: [^|]*|Upstream-Name: Brevanto File-Editor|' <<<"$absaetze" ||
    falsch "copyright: no Upstream-Name in the header"
  grep -qx 'Files: \*|Copyright: [^|]*[0-9][^|]*|License: GPL-3.0-or-later' <<<"$absaetze" ||
    falsch "copyright: no paragraph for all files under GPL-3.0-or-later"
  grep -q '^License: GPL-3.0-or-later|.*"/usr/share/common-licenses/GPL-3"' <<<"$absaetze" ||
    falsch "copyright: the licence's text does not point at /usr/share/common-licenses/GPL-3"
  ! grep -qv '^\([A-Z][A-Za-z-]*: \| \|$\)' "$copyright" ||
    falsch "copyright: a line is neither a field nor its continuation"
fi

# The MIME database built from our package alone knows the four extensions; .sav at the
# system's weight, the others below the default.
XDG_DATA_DIRS=$share update-mime-database "$share/mime" || falsch "update-mime-database"
for zeile in 20:records:trk 20:replay:rpl 50:profile:sav 20:driving:sim; do
  IFS=: read -r gewicht art endung <<<"$zeile"
  grep -qx "$gewicht:application/x-brevanto-$art:\*\.$endung" "$share/mime/globs2" ||
    falsch "no glob of weight $gewicht for .$endung"
done

# A .sav file is typed against the system's database with ours beside it: a profile is ours, a
# file with the signature of application/x-spss-sav stays theirs. Neither the user's own
# database nor a desktop session takes part.
quellen=$(cd "$(dirname "$0")/../.." && pwd)
proben=$ziel/proben
mkdir "$proben" "$ziel/heim"
cp "$quellen/samples/3Ace.sav" "$proben/profil.sav"
# As long as a profile, so that our range lies inside it too.
{ printf '$FL2'; head -c 16000 /dev/zero; } >"$proben/fremd.sav"
mime_umgebung=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION
  -u GNOME_DESKTOP_SESSION_ID -u DBUS_SESSION_BUS_ADDRESS
  XDG_DATA_HOME="$ziel/heim" XDG_DATA_DIRS="$share:/usr/share")
grep -qx '50:application/x-spss-sav:\*\.sav' /usr/share/mime/globs2 ||
  falsch "the system's MIME database does not give .sav to application/x-spss-sav"
# Outside a desktop session xdg-mime asks `mimetype` (File::MimeInfo), which reads the globs and
# the magic of the database in XDG_DATA_DIRS; without it xdg-mime would ask `file`, which knows
# neither. File::MimeInfo tries magic of priority 80 and more, then the first glob read for the
# extension (weights aside, the system's folder first), then the rest of the magic.
typ_xdg() { "${mime_umgebung[@]}" XDG_CURRENT_DESKTOP=X-Generic xdg-mime query filetype "$1"; }
# gio reads the shared MIME database through GIO's copy of xdgmime: the globs of the highest
# weight, and magic only to choose among several of them, on the file's first 4096 bytes.
# With a second argument, the database is read from those folders.
typ_gio() {
  "${mime_umgebung[@]}" XDG_DATA_DIRS="${2:-$share:/usr/share}" gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for zeile in profil:application/x-brevanto-profile fremd:application/x-spss-sav; do
  datei=$proben/${zeile%%:*}.sav
  erwartet=${zeile#*:}
  typ=$(typ_xdg "$datei") || falsch "xdg-mime query filetype $datei failed"
  [ "$typ" = "$erwartet" ] || falsch "xdg-mime types ${zeile%%:*}.sav as '$typ', not $erwartet"
done
# gio never sees the marker, which lies past its 4096 bytes: between the two globs of weight 50
# it takes the file's signature, or else the first candidate, which the order of the database
# decides. So it is asked twice: with our folder before the system's, and with one database
# holding the system's types and ours, where the system's come first as on a desktop that
# installed our package. A profile whose missions 13 on are done shows the other sign.
cp "$proben/profil.sav" "$proben/fertig.sav"
printf '\377\377\377\377' | dd of="$proben/fertig.sav" bs=1 seek=2905 conv=notrunc status=none
printf '\001\000\226\016' | dd of="$proben/fertig.sav" bs=1 seek=3125 conv=notrunc status=none
gemeinsam=$ziel/gemeinsam
mkdir -p "$gemeinsam/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/$id.xml" "$gemeinsam/mime/packages/"
XDG_DATA_DIRS=$gemeinsam update-mime-database "$gemeinsam/mime" || falsch "update-mime-database of both"
for daten in "$share:/usr/share" "$gemeinsam"; do
  for zeile in profil:application/x-brevanto-profile fertig:application/x-brevanto-profile \
    fremd:application/x-spss-sav; do
    datei=$proben/${zeile%%:*}.sav
    typ=$(typ_gio "$datei" "$daten") || falsch "gio info $datei failed"
    [ "$typ" = "${zeile#*:}" ] || falsch "gio types ${zeile%%:*}.sav as '$typ' with $daten"
  done
done

# The installed program answers without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ziel/bin/brevanto-editor" --version) ||
  falsch "--version failed"
[ "$version" = "Brevanto File-Editor 1.1" ] || falsch "--version printed '$version'"

[ $fehler -eq 0 ] && echo "installed files checked"
exit $fehler
