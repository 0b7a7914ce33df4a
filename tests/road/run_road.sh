#!/bin/sh
# run_road.sh DRIVER SCENARIO PROGRAM: runs the scenario through the desktop
# driver, or exits 77 (skipped) when the driver or what it needs is missing.
driver="$1"
shift
if [ ! -x "$driver" ]; then
    echo "skipped: no desktop driver at $driver"
    exit 77
fi
for tool in xvfb-run dbus-run-session xdotool import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
exec "$driver" "$@"
