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
source "$(dirname "$0")/lesson-lib.sh"

reference_then_clear "$main"
open_setup_panel "$main"
press "$panel" alt+v
xdotool key --clearmodifiers Up
wait_title "$profile" "* — 0 electrons — 3 fringes" || fail "×0.75 left the profile title at '$(title_of "$profile")'"
step_in "$main"
step_in "$main"
wait_title "$profile" "* — 20000 electrons — 3 fringes" || fail "after two Steps at ×0.75 the title is '$(title_of "$profile")'"
echo "profile window: $(title_of "$profile")"

if [ -n "${SCREENSHOT_TO:-}" ]; then save_profile_with_frame "$SCREENSHOT_TO"; fi
exit $status
