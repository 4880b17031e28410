#!/usr/bin/env bash
# The third-party notices of the Windows packages, made from the attribution data as Debian
# keeps it for Qt and for mingw-w64:
#   packaging/windows/hinweise.sh QT_COPYRIGHT MINGW_COPYRIGHT OUTPUT
# The static Qt brings its bundled libraries into the executable (zlib, libpng, libjpeg-turbo,
# PCRE2, FreeType, HarfBuzz and Qt Core's and Gui's smaller pieces), and the static link brings
# mingw-w64's runtime and its winpthreads into both executables; their licences ask for their
# notices in a binary distribution. (GCC's own runtime libraries, libstdc++ and libgcc, are
# under the GCC Runtime Library Exception, which asks for none.) Each library's copyright
# holders and licence, and every licence's text once.
set -euo pipefail
quelle=$1
mingw=$2
ausgabe=$3
bibliotheken="zlib libpng libjpeg pcre2 freetype harfbuzz-ng double-conversion easing tinycbor md4c md4 md5 sha1 sha3 rfc6234 icc"
awk -v bibliotheken="$bibliotheken" '
BEGIN {
    RS = ""; FS = "\n"
    n = split(bibliotheken, liste, " ")
    for (i = 1; i <= n; i++) gewollt[liste[i]] = 1
}
# The first paragraph is the header; "Files:" paragraphs say who holds what, "License:"
# paragraphs alone hold the texts.
function feld(absatz, name,    zeilen, k, anzahl, wert, drin) {
    anzahl = split(absatz, zeilen, "\n"); wert = ""; drin = 0
    for (k = 1; k <= anzahl; k++) {
        if (zeilen[k] ~ "^" name ":") { wert = substr(zeilen[k], length(name) + 2); drin = 1; continue }
        if (drin && zeilen[k] ~ /^[ \t]/) { wert = wert "\n" zeilen[k]; continue }
        drin = 0
    }
    return wert
}
# The wanted libraries a paragraph covers, by their folders in the Qt source.
function bibliotheken_von(dateien,    teile, k, anzahl, name, namen, schon) {
    anzahl = split(dateien, teile, /[ \t\n]+/); namen = ""
    for (k = 1; k <= anzahl; k++)
        if (teile[k] ~ /^src\/3rdparty\//) {
            name = teile[k]; sub(/^src\/3rdparty\//, "", name); sub(/\/.*/, "", name)
            if ((name in gewollt) && !((name) in schon)) {
                schon[name] = 1; namen = namen (namen == "" ? "" : ", ") name
            }
        }
    return namen
}
# What of mingw-w64 the executables carry: its runtime (the paragraph of every file, and the
# number conversions and formatted printing that the C++ library calls) and winpthreads,
# without its tests.
function mingw_teil(dateien) {
    if (dateien ~ /^ *\*$/ || dateien ~ /mingw-w64-crt\/gdtoa\// || dateien ~ /mingw_pformat/)
        return "runtime"
    if (dateien ~ /mingw-w64-libraries\/winpthreads\// && dateien !~ /tests_pthread/) return "winpthreads"
    return ""
}
/^Files:/ {
    dateien = feld($0, "Files"); sub(/^ +/, "", dateien)
    if (herkunft == "mingw") {
        name = mingw_teil(dateien)
        if (name == "") next
        titel = "mingw-w64'"'"'s " name
    } else {
        name = bibliotheken_von(dateien)
        if (name == "" || dateien ~ /import_from/) next
        titel = "Qt'"'"'s bundled " name
    }
    lizenz = feld($0, "License")
    # A licence whose text stands in the paragraph itself, as mingw-w64 keeps some.
    if (lizenz ~ /\n/) {
        text = lizenz; sub(/^[^\n]*\n/, "", text)
        kurz = lizenz; sub(/\n.*/, "", kurz); sub(/^ +/, "", kurz)
        if (!(kurz in texte)) texte[kurz] = text
    }
    sub(/\n.*/, "", lizenz)
    sub(/^ +/, "", lizenz)
    # The paragraph of every file names no files.
    wo = dateien ~ /^\*$/ ? "" : " (" dateien ")"
    eintrag[++eintraege] = titel wo ":\nCopyright:" feld($0, "Copyright") "\nLicence: " lizenz
    m = split(lizenz, namen, / (or|and) /)
    for (k = 1; k <= m; k++) {
        sub(/ with .*/, "", namen[k])
        if (!(namen[k] in benutzt)) { benutzt[namen[k]] = 1; reihe[++lizenzen] = namen[k] }
    }
    next
}
/^License:/ {
    name = $1; sub(/^License: */, "", name)
    text = $0; sub(/^[^\n]*\n?/, "", text)
    # The text read first for a name stays: that of Qt where both name a licence.
    if (text != "" && !(name in texte)) texte[name] = text
}
END {
    print "Third-party notices of Brevanto File-Editor for Windows"
    print ""
    print "brevanto-editor.exe links Qt statically, and with it these libraries that Qt bundles;"
    print "brevanto-editor.exe and brevanto-editor.com both link mingw-w64'"'"'s runtime and its"
    print "winpthreads statically. Each is listed with its copyright holders and its licence; the"
    print "texts of the licences follow. Qt itself: see Qt-LGPL-NOTICE.txt and LICENSE-LGPL-3.0.txt."
    for (i = 1; i <= eintraege; i++) print "\n" eintrag[i]
    for (i = 1; i <= lizenzen; i++) {
        name = reihe[i]
        if (!(name in texte)) continue
        text = texte[name]
        gsub(/\n \.\n/, "\n\n", text); gsub(/\n \./, "\n", text)
        gsub(/(^|\n) /, "&", text); gsub(/\n /, "\n", text); sub(/^ /, "", text)
        print "\n\n==== Licence: " name " ====\n"
        print text
    }
}' herkunft=qt "$quelle" herkunft=mingw "$mingw" | sed 's/$/\r/' >"$ausgabe" # Windows line ends, for Notepad
# Every library the executable is known to carry has its entry.
for name in zlib libpng libjpeg pcre2 freetype harfbuzz-ng; do
    grep -q "^Qt's bundled \(.*, \)\?$name[ ,]" "$ausgabe" || { echo "$quelle names no $name" >&2; exit 1; }
done
for name in runtime winpthreads; do
    grep -q "^mingw-w64's $name[ :]" "$ausgabe" || { echo "$mingw names no $name" >&2; exit 1; }
done
