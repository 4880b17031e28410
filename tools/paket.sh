#!/usr/bin/env bash
# Builds the release, packs it with `cpack -G DEB` and checks the package's files and
# dependencies: tools/paket.sh. The package is left in build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/grundpakete.sh
PAKETE+=("${PAKETBAUPAKETE[@]}")
source scripts/pakete.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANTO_TESTS=OFF >/dev/null
cmake --build build/release
rm -f build/release/brevanto-editor_*.deb
(cd build/release && cpack -G DEB >/dev/null)
paket=$(ls build/release/brevanto-editor_1.1*.deb)

id=org.example.BrevantoEditor
erwartet=(
  ./usr/bin/brevanto-editor
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/mime/packages/$id.xml"
  ./usr/share/man/man1/brevanto-editor.1.gz
  ./usr/share/man/de/man1/brevanto-editor.1.gz
  ./usr/share/doc/brevanto-editor/copyright
  ./usr/share/doc/brevanto-editor/changelog.gz
  ./usr/share/lintian/overrides/brevanto-editor
)
for n in 16 32 48 64 128 256; do erwartet+=("./usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done

fehler=0
dateien=$(dpkg-deb -c "$paket" | awk '$1 !~ /^d/ {print $6}' | sort)
if [ "$dateien" != "$(printf '%s\n' "${erwartet[@]}" | sort)" ]; then
  echo "FAIL: the package holds other files than expected:" >&2
  diff <(printf '%s\n' "${erwartet[@]}" | sort) <(echo "$dateien") >&2 || true
  fehler=1
fi
abhaengig=$(dpkg-deb -f "$paket" Depends)
namen=$(tr ',' '\n' <<<"$abhaengig" | awk '{print $1}')
for noetig in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-liberation2; do
  grep -qx "$noetig" <<<"$namen" || { echo "FAIL: Depends lacks $noetig: $abhaengig" >&2; fehler=1; }
done
# A window needs the X11 platform plugin: the package that holds it here is a dependency, not
# merely recommended by Qt's libraries.
plugin=$(dpkg -S '*/qt6/plugins/platforms/libqxcb.so' 2>/dev/null | cut -d: -f1 | head -n1) || true
if [ -z "$plugin" ] || ! grep -qx "$plugin" <<<"$namen"; then
  echo "FAIL: Depends lacks the package of the X11 platform plugin (${plugin:-not found}): $abhaengig" >&2
  fehler=1
fi
# Debian's own judge of a package, at its pedantic level: every tag fails, and what is no
# fault is overridden in the package with its reason.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$paket" ||
  { echo "FAIL: lintian reports the tags above" >&2; fehler=1; }
# The metainfo as software centres judge it, without asking the network for the screenshots.
auspack=$(mktemp -d)
trap 'rm -rf "$auspack"' EXIT
dpkg-deb -x "$paket" "$auspack"
appstream-util validate --nonet "$auspack/usr/share/metainfo/$id.metainfo.xml" ||
  { echo "FAIL: appstream-util validate" >&2; fehler=1; }
[ $fehler -eq 0 ] || exit 1
echo "$paket"
echo "Depends: $abhaengig"
