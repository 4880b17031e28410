#!/usr/bin/env bash
# The Windows program under Wine against the Linux build of the same sources:
#   tests/windows/kommandozeile.sh WINDOWS_EXE LINUX_PROGRAM SAMPLES_FOLDER
# --version, --dump of every sample, --dump then --apply of the same JSON, an edit by --apply
# with --diff of it and --schema of its kind, a bad --apply, and runs on many files with the
# wildcards the program expands itself must give what the Linux build gives, byte for byte.
set -uo pipefail
windows=$1
linux=$2
proben=$3
source "$(dirname "$0")/pruefung.sh"
# The Linux runs keep their settings and backups here too, not in the user's folders.
export XDG_CONFIG_HOME=$arbeit/config XDG_DATA_HOME=$arbeit/data XDG_RUNTIME_DIR=$arbeit \
    QT_QPA_PLATFORM=offscreen
gleich() { # NAME A B
    cmp -s "$2" "$3" || {
        falsch "$1"
        diff <(od -c "$2") <(od -c "$3") | head -n 10
    }
}

wine "$windows" --version >"$arbeit/version.win"
code=$?
"$linux" --version >"$arbeit/version.linux"
[ $code -eq 0 ] || falsch "--version exits $code"
gleich "--version prints what the Linux build prints" "$arbeit/version.linux" "$arbeit/version.win"
grep -q '^Brevanto File-Editor 1\.1$' "$arbeit/version.win" || falsch "--version: $(cat "$arbeit/version.win")"

wine "$windows" --help >"$arbeit/hilfe.win"
code=$?
[ $code -eq 0 ] && grep -q -- '--apply' "$arbeit/hilfe.win" || falsch "--help exits $code or lacks --apply"
wine "$windows" --unbekannt >/dev/null 2>"$arbeit/nutzung.win"
code=$?
[ $code -eq 2 ] && [ -s "$arbeit/nutzung.win" ] || falsch "a usage error exits $code, not 2 with a reason"

for probe in "$proben"/*; do
    name=$(basename "$probe")
    art=${name##*.}
    mkdir -p "$arbeit/$art/win" "$arbeit/$art/linux"
    cp "$probe" "$arbeit/$art/win/" && cp "$probe" "$arbeit/$art/linux/"
    kopie=$arbeit/$art/win/$name
    wine "$windows" --dump "$(winepath -w "$kopie")" >"$arbeit/$art/dump.win"
    code=$?
    "$linux" --dump "$arbeit/$art/linux/$name" >"$arbeit/$art/dump.linux"
    [ $code -eq 0 ] || falsch "--dump $name exits $code"
    gleich "--dump $name equals the Linux build's" "$arbeit/$art/dump.linux" "$arbeit/$art/dump.win"

    wine "$windows" --apply "$(winepath -w "$arbeit/$art/dump.win")" "$(winepath -w "$kopie")" \
        >/dev/null 2>"$arbeit/$art/gleich.fehler"
    code=$?
    [ $code -eq 0 ] || falsch "--apply of its own dump to $name exits $code: $(cat "$arbeit/$art/gleich.fehler")"
    gleich "--apply of $name's own dump changes no byte" "$probe" "$kopie"

    # A bad --apply: nothing written, status 1.
    printf '{"kind": "%s", "gibt es nicht": 1}' "$art" >"$arbeit/$art/schlecht.json"
    wine "$windows" --apply "$(winepath -w "$arbeit/$art/schlecht.json")" "$(winepath -w "$kopie")" \
        >/dev/null 2>"$arbeit/$art/schlecht.fehler"
    code=$?
    [ $code -eq 1 ] && [ -s "$arbeit/$art/schlecht.fehler" ] || falsch "a bad --apply to $name exits $code, not 1 with a reason"
    gleich "a bad --apply leaves $name alone" "$probe" "$kopie"
    [ "$(ls "$arbeit/$art/win")" = "$name" ] || falsch "a bad --apply left files: $(ls "$arbeit/$art/win")"
done

# One edit per kind, as the README shows them, applied by both builds.
declare -A aenderung=(
    [trk]='{"kind": "trk", "tracks": [{}, {}, {"records": [{"holder": "Mika Häkkinen-Junior der Zweite"}]}]}'
    [rpl]='{"kind": "rpl", "laps": 5, "direction": "rewind", "records": [{}, {"car": "Vesper 2000"}]}'
    [sav]='{"kind": "sav", "money": 25000, "progress": 6}'
    [sim]='{"kind": "sim", "mass": 1234.5, "acceleration": [220, 308, 400]}'
)
for art in "${!aenderung[@]}"; do
    probe=$(ls "$proben"/*."$art")
    name=$(basename "$probe")
    mkdir -p "$arbeit/edit-$art/win" "$arbeit/edit-$art/linux"
    cp "$probe" "$arbeit/edit-$art/win/" && cp "$probe" "$arbeit/edit-$art/linux/"
    printf '%s' "${aenderung[$art]}" >"$arbeit/edit-$art/aenderung.json"
    wine "$windows" --apply "$(winepath -w "$arbeit/edit-$art/aenderung.json")" \
        "$(winepath -w "$arbeit/edit-$art/win/$name")" >/dev/null 2>"$arbeit/edit-$art/win.fehler"
    code=$?
    "$linux" --apply "$arbeit/edit-$art/aenderung.json" "$arbeit/edit-$art/linux/$name" \
        >/dev/null 2>"$arbeit/edit-$art/linux.fehler"
    [ $code -eq 0 ] || falsch "--apply of an edit to $name exits $code: $(cat "$arbeit/edit-$art/win.fehler")"
    cmp -s "$probe" "$arbeit/edit-$art/win/$name" && falsch "--apply of an edit left $name as it was"
    # A profile may be saved under a new name: the same names and the same bytes.
    [ "$(ls "$arbeit/edit-$art/win")" = "$(ls "$arbeit/edit-$art/linux")" ] ||
        falsch "an edit of $name leaves $(ls "$arbeit/edit-$art/win"), the Linux build $(ls "$arbeit/edit-$art/linux")"
    for datei in "$arbeit/edit-$art/linux"/*; do
        gleich "an edit of $name gives the Linux build's bytes in $(basename "$datei")" "$datei" \
            "$arbeit/edit-$art/win/$(basename "$datei")"
    done
    gleich "an edit of $name reports what the Linux build reports" "$arbeit/edit-$art/linux.fehler" "$arbeit/edit-$art/win.fehler"

    # What the edit changed, as text and as JSON, and the kind's schema.
    bearbeitet=$(ls "$arbeit/edit-$art/win"/*)
    wine "$windows" --diff "$(winepath -w "$probe")" "$(winepath -w "$bearbeitet")" \
        >"$arbeit/edit-$art/diff.win"
    code=$?
    "$linux" --diff "$probe" "$(ls "$arbeit/edit-$art/linux"/*)" >"$arbeit/edit-$art/diff.linux"
    [ $code -eq 1 ] || falsch "--diff of $name and its edit exits $code, not 1"
    gleich "--diff of $name and its edit equals the Linux build's" "$arbeit/edit-$art/diff.linux" "$arbeit/edit-$art/diff.win"
    wine "$windows" --diff --json "$(winepath -w "$probe")" "$(winepath -w "$probe")" \
        >"$arbeit/edit-$art/gleich.win"
    code=$?
    [ $code -eq 0 ] && [ "$(tr -d ' \n' <"$arbeit/edit-$art/gleich.win")" = "[]" ] ||
        falsch "--diff --json of $name with itself exits $code: $(cat "$arbeit/edit-$art/gleich.win")"
    wine "$windows" --schema "$art" >"$arbeit/edit-$art/schema.win"
    "$linux" --schema "$art" >"$arbeit/edit-$art/schema.linux"
    gleich "--schema $art equals the Linux build's" "$arbeit/edit-$art/schema.linux" "$arbeit/edit-$art/schema.win"
done

# Output that cannot be written (a full disk) fails the run there too, with its reason.
for option in --version "--dump $(winepath -w "$proben/brevanto.trk")" "--schema trk"; do
    # shellcheck disable=SC2086
    wine "$windows" $option >/dev/full 2>"$arbeit/voll.win"
    code=$?
    [ $code -eq 1 ] || falsch "$option > /dev/full exits $code, not 1"
    grep -q "standard output cannot be written" "$arbeit/voll.win" ||
        falsch "$option > /dev/full says nothing: $(cat "$arbeit/voll.win")"
done
# Many files in one run (as JSON Lines, one change to each, a dry run, two folders compared).
# The program itself expands the wildcards here (they reach it quoted,
# as cmd hands them over), the Linux build gets them from the shell: the same files in the same
# order, so the same output byte for byte.
stapel=$arbeit/stapel
mkdir -p "$stapel/win" "$stapel/linux"
for ort in win linux; do
    for name in 3Ace 3Bob 3Cid; do cp "$proben/3Ace.sav" "$stapel/$ort/$name.sav"; done
    printf 'kurz' >"$stapel/$ort/3Kap.sav"
    mkdir -p "$stapel/$ort/alt" && cp "$stapel/$ort"/3[ABC]*.sav "$stapel/$ort/alt/"
done
printf '%s' '{"money": 777, "file": "anywhere.sav"}' >"$stapel/geld.json"
beide() { # NAME EXPECTED_STATUS WINDOWS_ARGS... -- LINUX_ARGS...
    local name=$1 erwartet=$2 code_win code_linux
    shift 2
    local fuer_windows=()
    while [ "$1" != -- ]; do fuer_windows+=("$1"); shift; done
    shift
    (cd "$stapel/win" && wine "$windows" "${fuer_windows[@]}" >"$stapel/$name.aus.win" 2>"$stapel/$name.fehler.win")
    code_win=$?
    "$linux" "$@" >"$stapel/$name.aus.linux" 2>"$stapel/$name.fehler.linux"
    code_linux=$?
    [ $code_win -eq "$erwartet" ] && [ $code_linux -eq "$erwartet" ] ||
        falsch "$name exits $code_win under Windows and $code_linux on Linux, not $erwartet: $(cat "$stapel/$name.fehler.win")"
    gleich "$name prints what the Linux build prints" "$stapel/$name.aus.linux" "$stapel/$name.aus.win"
    gleich "$name reports what the Linux build reports" "$stapel/$name.fehler.linux" "$stapel/$name.fehler.win"
}
geld=$(winepath -w "$stapel/geld.json")
# The Linux build's wildcards are expanded by this shell, in its folder.
cd "$stapel/linux"
beide "--dump of two wildcards" 0 --dump '3A*.sav' '3B*' -- --dump 3A*.sav 3B*
# A bracket is a letter in a Windows name, and a wildcard that matches nothing stays as typed.
beide "--dump of a bracket" 1 --dump '3[AB]*.sav' -- --dump '3[AB]*.sav'
beide "--dump of ? names" 1 --dump '3???.sav' -- --dump 3Ace.sav 3Bob.sav 3Cid.sav 3Kap.sav
beide "--dump of a wildcard that matches nothing" 1 --dump '*.trk' -- --dump '*.trk'
beide "--apply --dry-run to a wildcard" 2 --apply "$geld" --dry-run '*.sav' -- \
    --apply "$stapel/geld.json" --dry-run *.sav
beide "--apply to a wildcard, one refused" 1 --apply "$geld" '*.sav' -- --apply "$stapel/geld.json" *.sav
for name in 3Ace 3Bob 3Cid; do
    gleich "--apply to a wildcard saves $name.sav as the Linux build does" "$stapel/linux/$name.sav" \
        "$stapel/win/$name.sav"
    cmp -s "$proben/3Ace.sav" "$stapel/win/$name.sav" && falsch "--apply to a wildcard left $name.sav as it was"
done
cmp -s "$stapel/win/3Kap.sav" <(printf 'kurz') || falsch "--apply to a wildcard changed the refused 3Kap.sav"
beide "--diff of two folders" 1 --diff alt . -- --diff alt .
beide "--diff --json of two folders" 1 --diff --json alt . -- --diff --json alt .
cd - >/dev/null

[ $fehler -eq 0 ] && echo "PASS: the Windows program's command line matches the Linux build's"
exit $fehler
