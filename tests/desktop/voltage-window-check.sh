#!/usr/bin/env bash
# The lesson on the biprism voltage in a real X11 window under Xvfb with a window manager, by
# real keys and clicks: at flux 10000 two Steps at the standard voltage, Keep as reference
# (Ctrl+R) in the profile window, Clear, then Ctrl+E, Alt+V and Up (the voltage ×1 to ×0.75,
# three fringes) and two Steps. The profile's title must name the three fringes. With
# SCREENSHOT_TO=FILE it then saves the profile window with its frame, the three fringes against
# the four kept, their bright zero orders both in the middle.
# Usage: voltage-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare "$window_manager"

desktop_screen=1600x900x24
start_program_window "$window_manager" "$program"
main=$window

title_of() { xdotool getwindowname "$1" 2>/dev/null; }
title_matches() { [[ "$(title_of "$1")" == $2 ]]; } # WINDOW GLOB
wait_title() { wait_until 20 title_matches "$@"; } # WINDOW GLOB: up to 20 s
press_in() { activate "$1"; xdotool key --clearmodifiers "$2"; } # WINDOW KEYS
click() { activate "$main"; xdotool mousemove --window "$main" "$1" "$2" click 1; }
step() { click 509 480; }
left_of() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}'; }
top_of() { xwininfo -id "$1" | awk '/Absolute upper-left Y:/ {print $4}'; }
width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }
height_of() { xwininfo -id "$1" | awk '/Height:/ {print $2}'; }
fail() { echo "FAIL: $*"; status=1; }

status=0
for _ in $(seq 19); do click 330 468; done # the spin button's upper half, up to 10000
press_in "$main" ctrl+i
profile=$(find_window "$program_pid" 'intensity profile' 20) || abort "Ctrl+I opened no profile window within 20 s"
wait_until 30 window_framed "$profile" || abort "$window_manager did not frame the profile window in 30 s"
step
step
wait_title "$profile" "* — 20000 electrons" || fail "after two Steps at flux 10000 the profile title is '$(title_of "$profile")'"
press_in "$profile" ctrl+r
click 749 480 # Clear
wait_title "$profile" "* — 0 electrons" || fail "after Clear the profile title is '$(title_of "$profile")'"

press_in "$main" ctrl+e
panel=$(find_window "$program_pid" 'experiment setup' 20) || abort "Ctrl+E opened no setup panel within 20 s"
wait_until 30 window_framed "$panel" || abort "$window_manager did not frame the setup panel in 30 s"
press_in "$panel" alt+v
xdotool key --clearmodifiers Up
wait_title "$profile" "* — 0 electrons — 3 fringes" || fail "×0.75 left the profile title at '$(title_of "$profile")'"
step
step
wait_title "$profile" "* — 20000 electrons — 3 fringes" || fail "after two Steps at ×0.75 the title is '$(title_of "$profile")'"
echo "profile window: $(title_of "$profile")"

if [ -n "${SCREENSHOT_TO:-}" ]; then
  press_in "$panel" Escape
  wait_until 10 sh -c "! xwininfo -id $panel 2>/dev/null | grep -q IsViewable" || fail "Esc did not close the setup panel"
  activate "$profile"
  xdotool mousemove 0 899
  await_still_window "$profile" || true
  left=$(left_of "$profile")
  top=$(top_of "$profile")
  # The whole frame: the title bar above the client area, the borders around it.
  import -window root -crop "$(( $(width_of "$profile") + 16 ))x$(( $(height_of "$profile") + 46 ))+$(( left - 8 ))+$(( top - 32 ))" "$work/shot.png"
  convert "$work/shot.png" +repage -colors 128 -strip "$SCREENSHOT_TO"
fi
exit $status
