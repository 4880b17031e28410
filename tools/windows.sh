#!/usr/bin/env bash
# The Windows program, cross-built on Debian:
#   tools/windows.sh              installs what is missing, gets Qt for Windows (from the cache,
#                                 the prebuilt copy in ../shared/windows or its source), builds the
#                                 editor and its test programs and makes the zip and the installer
#   tools/windows.sh test         ... and runs every check under Wine
#   tools/windows.sh screenshots  ... and renders docs/screenshots/windows-*.png under Wine, at
#                                 100 % and at 125 % (windows-125-*.png)
#   tools/windows.sh plattenmessung [SECONDS [RUNS]]
#                                 ... and runs tools/plattenmessung.sh on the Windows build
#   tools/windows.sh qt-da        exits 0 when Qt for Windows is at hand without building it
# Everything lands in build/windows/; Qt in ~/.cache/brevanto-editor/ (XDG_CACHE_HOME).
set -euo pipefail
cd "$(dirname "$0")/.."
wurzel=$PWD
aufgabe=${1:-bauen}
ziel=$wurzel/build/windows

qt_debversion=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo 6.4.2+dfsg-10)
qt_version=${qt_debversion%%+*}
qt=${XDG_CACHE_HOME:-$HOME/.cache}/brevanto-editor/qt-$qt_version-mingw64
vorgebaut=$wurzel/../shared/windows
vorgebaut_archiv=$vorgebaut/qt-$qt_version-mingw64-static.tar.xz
# What the cached Qt must be; its stamp's first line. The second says where it came from.
stempel="qt6-base $qt_version x86_64-w64-mingw32 static release: Core Gui Widgets Test, bundled zlib pcre2 freetype harfbuzz libpng, no network sql opengl dbus printsupport"

qt_im_cache() { [ "$(head -n1 "$qt/brevanto-stamp" 2>/dev/null)" = "$stempel" ]; }
vorgebaut_passt() {
    [ -f "$vorgebaut_archiv" ] && (cd "$vorgebaut" && grep " qt-$qt_version-mingw64-static.tar.xz\$" SHA256SUMS | sha256sum -c --status -)
}

if [ "$aufgabe" = qt-da ]; then
    qt_im_cache || vorgebaut_passt
    exit
fi

source scripts/grundpakete.sh
PAKETE+=("${WINDOWSPAKETE[@]}")
source scripts/pakete.sh

als_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

qt_auspacken() {
    echo "Qt for Windows: unpacking the prebuilt copy $vorgebaut_archiv"
    local tmp
    tmp=$(mktemp -d "$(dirname "$qt")/auspacken.XXXXXX")
    tar -xJf "$vorgebaut_archiv" -C "$tmp"
    rm -rf "$qt"
    mv "$tmp/qt-$qt_version-mingw64-static" "$qt"
    rmdir "$tmp"
    printf '%s\nprebuilt copy, sha256 %s\n' "$stempel" "$(sha256sum <"$vorgebaut_archiv" | cut -d' ' -f1)" >"$qt/brevanto-stamp"
}

# A deb-src entry for every Debian archive the machine already uses, so apt-get source finds
# the very version of the host's Qt; quellen_austragen takes them away again.
quellen_stanzas=/etc/apt/sources.list.d/brevanto-deb-src.sources
quellen_zeilen=/etc/apt/sources.list.d/brevanto-deb-src.list
quellen_eintragen() {
    local stanzas=$quellen_stanzas zeilen=$quellen_zeilen
    [ -f "$stanzas" ] || [ -f "$zeilen" ] && return
    local neu=""
    for datei in /etc/apt/sources.list.d/*.sources; do
        [ -f "$datei" ] || continue
        neu+=$(awk 'BEGIN { RS=""; ORS="\n\n" }
            /Types: *deb/ && /debian-archive-keyring/ { sub(/Types: *deb[^\n]*/, "Types: deb-src"); print }' "$datei")
        neu+=$'\n\n'
    done
    [ -n "${neu//[$'\n']/}" ] && printf '%s\n' "$neu" | als_root tee "$stanzas" >/dev/null
    neu=""
    if [ -f /etc/apt/sources.list ]; then
        while read -r typ rest; do
            [ "$typ" = deb ] && neu+="deb-src $rest"$'\n'
        done </etc/apt/sources.list
    fi
    [ -n "$neu" ] && printf '%s' "$neu" | als_root tee "$zeilen" >/dev/null
    als_root apt-get update -qq
}

# The machine's apt sources as they were before quellen_eintragen.
quellen_austragen() {
    [ -f "$quellen_stanzas" ] || [ -f "$quellen_zeilen" ] || return 0
    als_root rm -f "$quellen_stanzas" "$quellen_zeilen"
    als_root apt-get update -qq || true
}

# About an hour on two cores; the README says so.
qt_bauen() {
    echo "Qt for Windows: building qt6-base $qt_debversion from Debian's source"
    # dpkg-source unpacks the source package; Qt's build runs syncqt.pl.
    PAKETE=(dpkg-dev perl)
    source scripts/pakete.sh
    local quelle=$ziel/qt-quelle
    rm -rf "$quelle" && mkdir -p "$quelle"
    # The entries go again however the download ends.
    trap quellen_austragen EXIT
    quellen_eintragen
    local geholt=0
    (cd "$quelle" && apt-get source -qq "qt6-base=$qt_debversion") || geholt=$?
    quellen_austragen
    trap - EXIT
    [ "$geholt" -eq 0 ] || exit "$geholt"
    local ordner
    ordner=$(find "$quelle" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    cmake -S "$ordner" -B "$quelle/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$wurzel/packaging/windows/mingw-w64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$qt" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    nice cmake --build "$quelle/build" --parallel 2
    rm -rf "$qt"
    cmake --install "$quelle/build"
    printf '%s\nbuilt from Debian source qt6-base %s\n' "$stempel" "$qt_debversion" >"$qt/brevanto-stamp"
    rm -rf "$quelle"
}

qt_besorgen() {
    qt_im_cache && return
    mkdir -p "$(dirname "$qt")"
    if vorgebaut_passt; then qt_auspacken; else qt_bauen; fi
    qt_im_cache || { echo "Qt for Windows in $qt has no matching stamp" >&2; exit 1; }
}

bauen() {
    qt_besorgen
    # Configured on every call, so a changed option or toolchain takes effect (CMake keeps what
    # it has and is quick about it); the tests are built too, they run under Wine.
    cmake -S . -B "$ziel/cmake" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$wurzel/packaging/windows/mingw-w64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DBREVANTO_WERROR=ON \
        -DBREVANTO_LINUX_EDITOR="$ziel/linux/brevanto-editor" >/dev/null
    nice cmake --build "$ziel/cmake" --parallel 2
    nice cmake --build "$ziel/cmake" --target pakete
    cp "$ziel"/cmake/brevanto-editor-*-windows-x64.zip "$ziel"/cmake/brevanto-editor-*-setup-x64.exe "$ziel/"
    ls -l "$ziel"/brevanto-editor-*
}

# The Linux program the Windows one is compared with: the same sources, built for this machine.
linux_bauen() {
    cmake -S . -B "$ziel/linux" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DBREVANTO_TESTS=OFF >/dev/null
    nice cmake --build "$ziel/linux" --parallel 2 --target brevanto-editor
}

# A Wine of our own below build/windows, with the locales its code pages are chosen by
# (en_US: 1252, ru_RU: 1251) compiled there too: the user's ~/.wine and the system stay as
# they are. One virtual display serves every program. Wine's menu builder stays off: it would
# copy the installer's Start-menu entry and icons into the user's ~/.local/share and
# ~/.config/menus.
wine_einrichten() {
    export WINEPREFIX=$ziel/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LOCPATH=$ziel/locale LANG=en_US.UTF-8 LC_ALL=
    for ort in en_US ru_RU; do
        [ -d "$LOCPATH/$ort.UTF-8" ] || { mkdir -p "$LOCPATH" && localedef -i "$ort" -f UTF-8 "$LOCPATH/$ort.UTF-8"; }
    done
    if [ -z "${DISPLAY:-}" ] || [ -n "${BREVANTO_EIGENE_ANZEIGE:-}" ]; then
        local nummer=90
        while [ -e "/tmp/.X$nummer-lock" ]; do nummer=$((nummer + 1)); done
        Xvfb ":$nummer" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        anzeige_pid=$!
        export DISPLAY=":$nummer"
        trap 'wineserver -k 2>/dev/null || true; kill $anzeige_pid 2>/dev/null || true' EXIT
        sleep 1
    fi
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
}

pruefen() {
    linux_bauen
    wine_einrichten
    local anfang=$SECONDS
    # One at a time: Qt programs running side by side under one Wine slowed each other down.
    ctest --test-dir "$ziel/cmake" --output-on-failure "${@:2}"
    echo "Checks under Wine: $((SECONDS - anfang)) s"
}

# At 100 % in the Wine folder of the checks, and at 125 % (120 dpi, the usual laptop setting,
# where fixed geometry meets Qt's fractional scale) in a Wine folder of its own, so the
# checks keep theirs at 96 dpi.
bildschirmfotos() {
    wine_einrichten
    aufnehmen ""
    export WINEPREFIX=$ziel/wine-125
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f >/dev/null
    aufnehmen 125-
    export WINEPREFIX=$ziel/wine
    ls docs/screenshots/windows-*.png
}

aufnehmen() { # PREFIX of the names after "windows-"
    local ordner=$ziel/screenshots$1
    rm -rf "$ordner" && mkdir -p "$ordner"
    wine "$ziel/cmake/brevanto-screenshots.exe" "$(winepath -w "$ordner")"
    for bild in "$ordner"/*.png; do
        cp "$bild" "docs/screenshots/windows-$1$(basename "$bild")"
    done
}

anfang=$SECONDS
bauen
echo "Cross-build and packages: $((SECONDS - anfang)) s"
case "$aufgabe" in
bauen) ;;
test) pruefen "$@" ;;
screenshots) bildschirmfotos ;;
plattenmessung)
    wine_einrichten
    BREVANTO_WINE=1 tools/plattenmessung.sh "${@:2}"
    ;;
*)
    echo "usage: tools/windows.sh [test|screenshots|plattenmessung [SECONDS [RUNS]]|qt-da]" >&2
    exit 2
    ;;
esac
