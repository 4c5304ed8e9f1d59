#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real X11 window under Xvfb with a window manager and its own session
# bus and accessibility bus, and walks it as a screen reader does (tests/atspi-check.py).
# Usage: atspi-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
script=${3:-atspi-check.py}
# The pattern's stages take many Steps and their announcements seconds apart.
limit=60
[ "$script" = atspi-check.py ] || limit=100
bus_launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
for tool in Xvfb xdotool xprop dbus-send dbus-run-session "$window_manager" "$bus_launcher" "$python"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is not installed"; exit 77; }

# A session bus of its own, so the check neither needs nor disturbs the user's.
if [ -z "${VELMORA_ATSPI_SESSION:-}" ]; then
  VELMORA_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi

source "$(dirname "$0")/check-lib.sh"
start_desktop "$window_manager"

"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# The accessibility bus is there once its launcher owns its name on the session bus (asked
# without starting one more launcher by D-Bus activation).
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_until 20 a11y_bus_up || abort "the accessibility bus did not start within 20 s"
# As a running screen reader would, without a desktop's settings to switch it on.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program"
window=$(find_window "$program_pid" '^Velmora$' 30) || abort "no window titled Velmora appeared in 30 s"
wait_until 30 window_framed "$window" || abort "$window_manager did not frame the window in 30 s"
VELMORA_WINDOW=$window timeout "$limit" "$python" "$(dirname "$0")/$script"
