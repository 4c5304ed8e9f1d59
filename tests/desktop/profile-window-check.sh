#!/usr/bin/env bash
# Opens the intensity profile in a real X11 window under Xvfb with a window manager and checks
# what a person would see: Ctrl+I on the main window brings up the profile window beside it,
# and after a Step its title shows the electron count of the picture.
# With SCREENSHOT_TO=FILE it then raises the flux to 10000, steps twice (20100 electrons) and
# saves both windows side by side, as the README shows them.
# Usage: profile-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare "$window_manager"

# Wide enough for the profile window to the right of the main one.
desktop_screen=1600x900x24
start_program_window "$window_manager" "$program"
main=$window

profile_windows() { windows_of "$program_pid" 'intensity profile' | wc -l; }

press "$main" ctrl+i
profile=$(find_window "$program_pid" 'intensity profile' 20) || abort "Ctrl+I opened no profile window within 20 s"
wait_title "$profile" "* — 0 electrons" || fail "profile title '$(title_of "$profile")' lacks the empty count"
wait_until 30 window_framed "$profile" || abort "$window_manager did not frame the profile window in 30 s"

click "$main" 509 480 # Step, at flux 100
wait_title "$profile" "* — 100 electrons" || fail "after a Step the profile title is '$(title_of "$profile")'"
echo "profile window: $(title_of "$profile")"

main_right=$(( $(left_of "$main") + $(width_of "$main") ))
[ "$(left_of "$profile")" -ge "$main_right" ] || fail "the profile window covers the main window"

# A second Ctrl+I raises the same window: the program has handled the key once the profile
# window is active again; then there is still exactly one.
press "$main" ctrl+i
wait_until 10 active_is "$profile" || fail "a second Ctrl+I did not bring the profile window to the front"
count=$(profile_windows)
[ "$count" = 1 ] || fail "$count profile windows after a second Ctrl+I"

if [ -n "${SCREENSHOT_TO:-}" ]; then
  for _ in $(seq 19); do click "$main" 330 468; done # the spin button's upper half, up to 10000
  click "$main" 509 480
  click "$main" 509 480
  wait_title "$profile" "* — 20100 electrons" || fail "screenshot run has '$(title_of "$profile")'"
  xdotool mousemove 0 899
  await_still_window "$profile" || true
  top=$(top_of "$main")
  left=$(left_of "$main")
  right=$(( $(left_of "$profile") + $(width_of "$profile") ))
  height=$(height_of "$main")
  # The whole frames: title bars above the client areas, borders around them.
  import -window root -crop "$(( right - left + 16 ))x$(( height + 46 ))+$(( left - 8 ))+$(( top - 32 ))" "$work/shot.png"
  convert "$work/shot.png" +repage -resize 75% -colors 128 -strip "$SCREENSHOT_TO"
fi
exit $status
