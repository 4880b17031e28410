#!/usr/bin/env bash
# Runs one Qt Test program under Wine: packaging/windows/qtest-wine.sh PROGRAM.exe [ARGS...]
# Under Wine a Qt Test report does not reach a redirected standard output, so it goes to a file
# that is printed afterwards; the exit status is the program's.
set -uo pipefail
programm=$1
shift
bericht=$(mktemp --suffix=.txt)
trap 'rm -f "$bericht"' EXIT
wine "$programm" "$@" -o "$(winepath -w "$bericht")",txt
status=$?
cat "$bericht"
exit $status
