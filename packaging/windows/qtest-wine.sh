#!/usr/bin/env bash
# Runs one Qt Test program under Wine: packaging/windows/qtest-wine.sh PROGRAM.exe [ARGS...]
# Under Wine a Qt Test report does not reach a redirected standard output, so each test class
# writes it to a file of its own (Testumgebung numbers them), printed afterwards in order; the
# exit status is the program's.
set -uo pipefail
programm=$1
shift
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
wine "$programm" "$@" -o "$(winepath -w "$ordner/bericht")",txt
status=$?
for nummer in $(seq 100); do
    [ -f "$ordner/bericht.$nummer" ] || break
    tr -d '\r' <"$ordner/bericht.$nummer"
done
exit $status
