#!/usr/bin/env bash
# Starts the program in a translation (German) in a real X11 window under Xvfb with a window
# manager, closes the window as a person does (the manager's close, _NET_CLOSE_WINDOW) and
# checks that the program ends by itself with status 0 and writes nothing at all to its output
# or its standard error on the way out.
# Usage: exit-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop wmctrl import convert compare "$window_manager"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

LANGUAGE=de start_program_window "$window_manager" "$program"
status=0
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wmctrl -i -c "$window"
wait_until 20 program_ended || abort "the program did not end within 20 s of its window's close"
rc=0
wait "$program_pid" || rc=$?
[ "$rc" = 0 ] || { echo "FAIL: the program ended with status $rc"; status=1; }
if [ -s "$work/program.log" ]; then
  echo "FAIL: the program wrote on its way out:"
  sed 's/^/  program: /' "$work/program.log"
  status=1
else
  echo "the program ended with status $rc and wrote nothing"
fi
exit $status
