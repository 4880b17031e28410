# Sourced by the checks under Wine: the running editor, as Wine's debugger lists its processes
# (Wine's tasklist lists none).
# The Windows process id of a running brevanto-editor.exe, or nothing.
laufender_editor() {
    local hex
    hex=$(wine winedbg --command "info process" 2>/dev/null | tr -d '\r' |
        sed -n "s/^[ =]*\([0-9a-f]*\) .*'brevanto-editor\.exe'\$/\1/p" | head -n1)
    [ -n "$hex" ] && echo $((16#$hex))
}
# Waits up to 30 s for one and gives its id.
auf_editor_warten() {
    local id
    for _ in $(seq 30); do
        id=$(laufender_editor)
        [ -n "$id" ] && echo "$id" && return 0
        sleep 1
    done
    return 1
}
