#!/usr/bin/env bash
# Opens the experiment setup panel in a real X11 window under Xvfb with a window manager and
# runs the lesson's comparison as a teacher would, by real keys and clicks: at flux 10000 two
# Steps with both beams, Keep as reference (Ctrl+R) in the profile window, Clear, then Ctrl+E and
# Down (from the checked "Both beams" to the left beam only), two Steps, Down again for the right
# beam only, two Steps. The panel must open beside the main window without covering it, and the
# profile's title must name the setups as they change. (Arrow keys in a group of radio buttons
# choose at once; a mnemonic such as Alt+L clicks a tenth of a second later, after a Step that
# follows it at once.)
# With SCREENSHOT_TO=FILE it then saves the profile window with its frame, as the README shows it.
# Usage: setup-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare "$window_manager"

desktop_screen=1600x900x24
start_program_window "$window_manager" "$program"
main=$window
source "$(dirname "$0")/lesson-lib.sh"

step() { step_in "$main"; }
# Whether two windows' client areas overlap.
overlap() {
  local a_left a_top b_left b_top
  a_left=$(left_of "$1"); a_top=$(top_of "$1"); b_left=$(left_of "$2"); b_top=$(top_of "$2")
  [ "$a_left" -lt $((b_left + $(width_of "$2"))) ] && [ "$b_left" -lt $((a_left + $(width_of "$1"))) ] &&
    [ "$a_top" -lt $((b_top + $(height_of "$2"))) ] && [ "$b_top" -lt $((a_top + $(height_of "$1"))) ]
}
reference_then_clear "$main"

open_setup_panel "$main"
echo "setup panel: $(title_of "$panel")"
if overlap "$panel" "$main"; then fail "the setup panel covers the main window"; fi
press "$panel" Down
wait_title "$profile" "* — 0 electrons — right beam blocked" || fail "Down in the panel left the profile title at '$(title_of "$profile")'"
step
step
wait_title "$profile" "* electrons — right beam blocked" || fail "after two Steps with the left beam only the title is '$(title_of "$profile")'"
press "$panel" Down
step
step
wait_title "$profile" "* — right beam blocked: * + left beam blocked: *" || fail "after the right beam only the title is '$(title_of "$profile")'"
echo "profile window: $(title_of "$profile")"

if [ -n "${SCREENSHOT_TO:-}" ]; then save_profile_with_frame "$SCREENSHOT_TO"; fi
exit $status
