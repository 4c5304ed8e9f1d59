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
start_desktop "$window_manager" 1600x900x24
start_program "$program"
main=$(find_window "$program_pid" '^Velmora$' 30) || abort "no window titled Velmora appeared in 30 s"
wait_until 30 window_framed "$main" || abort "$window_manager did not frame the window in 30 s"
await_still_window "$main" || abort "the window's picture did not settle in 30 s"

# Real key and button events (XTEST) on the active main window, as a person gives them.
activate_main() { activate "$main"; }
press() { activate_main; xdotool key --clearmodifiers "$1"; }
click() { activate_main; xdotool mousemove --window "$main" "$1" "$2" click 1; }
title_of() { xdotool getwindowname "$1" 2>/dev/null; }
title_ends() { [[ "$(title_of "$1")" == *"$2" ]]; }
wait_title() { wait_until 20 title_ends "$@"; } # WINDOW TEXT: up to 20 s for the title to end in TEXT
left_of() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}'; }
width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }
profile_windows() { windows_of "$program_pid" 'intensity profile' | wc -l; }

status=0
press ctrl+i
profile=$(find_window "$program_pid" 'intensity profile' 20) || abort "Ctrl+I opened no profile window within 20 s"
wait_title "$profile" " — 0 electrons" || { echo "FAIL: profile title '$(title_of "$profile")' lacks the empty count"; status=1; }
wait_until 30 window_framed "$profile" || abort "$window_manager did not frame the profile window in 30 s"

click 509 480 # Step, at flux 100
wait_title "$profile" " — 100 electrons" || { echo "FAIL: after a Step the profile title is '$(title_of "$profile")'"; status=1; }
echo "profile window: $(title_of "$profile")"

main_right=$(( $(left_of "$main") + $(width_of "$main") ))
[ "$(left_of "$profile")" -ge "$main_right" ] || { echo "FAIL: the profile window covers the main window"; status=1; }

# A second Ctrl+I raises the same window: the program has handled the key once the profile
# window is active again; then there is still exactly one.
press ctrl+i
wait_until 10 active_is "$profile" || { echo "FAIL: a second Ctrl+I did not bring the profile window to the front"; status=1; }
count=$(profile_windows)
[ "$count" = 1 ] || { echo "FAIL: $count profile windows after a second Ctrl+I"; status=1; }

if [ -n "${SCREENSHOT_TO:-}" ]; then
  for _ in $(seq 19); do click 330 468; done # the spin button's upper half, up to 10000
  click 509 480
  click 509 480
  wait_title "$profile" " — 20100 electrons" || { echo "FAIL: screenshot run has '$(title_of "$profile")'"; status=1; }
  xdotool mousemove 0 899
  await_still_window "$profile" || true
  top=$(xwininfo -id "$main" | awk '/Absolute upper-left Y:/ {print $4}')
  left=$(left_of "$main")
  right=$(( $(left_of "$profile") + $(width_of "$profile") ))
  height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
  # The whole frames: title bars above the client areas, borders around them.
  import -window root -crop "$(( right - left + 16 ))x$(( height + 46 ))+$(( left - 8 ))+$(( top - 32 ))" "$work/shot.png"
  convert "$work/shot.png" +repage -resize 75% -colors 128 -strip "$SCREENSHOT_TO"
fi
exit $status
