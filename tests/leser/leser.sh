#!/usr/bin/env bash
# Reads every window of the editor through the desktop's accessibility bus, as a screen reader
# does: tests/leser/leser.sh EDITOR SAMPLES. A virtual display, a session bus of its own and
# the accessibility bus on it, so nothing of a desktop the test runs on takes part.
set -euo pipefail
editor=$1
proben=$2
hier=$(cd "$(dirname "$0")" && pwd)
for werkzeug in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$werkzeug" >/dev/null || { echo "missing $werkzeug: ./test installs it" >&2; exit 1; }
done
# Debian's python3 holds pyatspi; another python3 first on PATH would not.
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi: ./test installs it" >&2; exit 1; }
heim=$(mktemp -d)
trap 'rm -rf "$heim"' EXIT
export HOME=$heim XDG_CONFIG_HOME=$heim/config XDG_DATA_HOME=$heim/data XDG_RUNTIME_DIR=$heim/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
  bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & exec /usr/bin/python3 "$@"' \
  leser "$hier/leser.py" "$editor" "$proben" 2> >(grep -v "Failed to set fd limit" >&2)
