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
# Runs COMMAND under Wine's locale LANG alone, as a Windows system of that language: no other
# locale variable of the caller's overrides it. mit LANG COMMAND...
mit() {
    local sprache=$1
    shift
    env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE LANG="$sprache" "$@"
}
