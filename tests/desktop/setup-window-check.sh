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

step() { click "$main" 509 480; }
# Whether two windows' client areas overlap.
overlap() {
  local a_left a_top b_left b_top
  a_left=$(left_of "$1"); a_top=$(top_of "$1"); b_left=$(left_of "$2"); b_top=$(top_of "$2")
  [ "$a_left" -lt $((b_left + $(width_of "$2"))) ] && [ "$b_left" -lt $((a_left + $(width_of "$1"))) ] &&
    [ "$a_top" -lt $((b_top + $(height_of "$2"))) ] && [ "$b_top" -lt $((a_top + $(height_of "$1"))) ]
}
for _ in $(seq 19); do click "$main" 330 468; done # the spin button's upper half, up to 10000
press "$main" ctrl+i
profile=$(find_window "$program_pid" 'intensity profile' 20) || abort "Ctrl+I opened no profile window within 20 s"
wait_until 30 window_framed "$profile" || abort "$window_manager did not frame the profile window in 30 s"
step
step
wait_title "$profile" "* — 20000 electrons" || fail "after two Steps at flux 10000 the profile title is '$(title_of "$profile")'"
press "$profile" ctrl+r
click "$main" 749 480 # Clear
wait_title "$profile" "* — 0 electrons" || fail "after Clear the profile title is '$(title_of "$profile")'"

press "$main" ctrl+e
panel=$(find_window "$program_pid" 'experiment setup' 20) || abort "Ctrl+E opened no setup panel within 20 s"
wait_until 30 window_framed "$panel" || abort "$window_manager did not frame the setup panel in 30 s"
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

if [ -n "${SCREENSHOT_TO:-}" ]; then
  press "$panel" Escape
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
