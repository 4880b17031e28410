# Sourced by every check under Wine: a work folder that goes with the check, and `falsch`, which
# reports a failure and lets the check go on, so one run shows every fault; the check ends with
# `exit $fehler`.
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() {
    echo "FAIL: $*"
    fehler=1
}
