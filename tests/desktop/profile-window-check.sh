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
for tool in Xvfb xdotool xwininfo xprop import convert "$window_manager"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/xvfb-session.sh"
# Wide enough for the profile window to the right of the main one.
start_xvfb 1600x900x24

start_program_window "$window_manager" "$program"
main=$window
sleep 1 # the first paint and the window manager's frame

# Real key and button events (XTEST) on the active main window, as a person gives them.
press() { xdotool windowactivate --sync "$main" >/dev/null; xdotool key --clearmodifiers "$1"; }
click() { xdotool windowactivate --sync "$main" >/dev/null; xdotool mousemove --window "$main" "$1" "$2" click 1; }
title_of() { xdotool getwindowname "$1"; }
wait_title() { # WINDOW TEXT: up to 10 s for the title to end in TEXT
  for _ in $(seq 100); do [[ "$(title_of "$1")" == *"$2" ]] && return 0; sleep 0.1; done
  return 1
}
left_of() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}'; }
width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }

status=0
press ctrl+i
profile=$(timeout 10 xdotool search --sync --onlyvisible --name 'intensity profile' | head -n 1) || true
if [ -z "$profile" ]; then
  echo "FAIL: Ctrl+I opened no profile window"; cat "$work/program.log"; exit 1
fi
wait_title "$profile" " — 0 electrons" || { echo "FAIL: profile title '$(title_of "$profile")' lacks the empty count"; status=1; }

click 509 480 # Step, at flux 100
wait_title "$profile" " — 100 electrons" || { echo "FAIL: after a Step the profile title is '$(title_of "$profile")'"; status=1; }
echo "profile window: $(title_of "$profile")"

main_right=$(( $(left_of "$main") + $(width_of "$main") ))
[ "$(left_of "$profile")" -ge "$main_right" ] || { echo "FAIL: the profile window covers the main window"; status=1; }

press ctrl+i # a second Ctrl+I raises the same window
sleep 0.5
count=$(xdotool search --onlyvisible --name 'intensity profile' | wc -l)
[ "$count" = 1 ] || { echo "FAIL: $count profile windows after a second Ctrl+I"; status=1; }

if [ -n "${SCREENSHOT_TO:-}" ]; then
  for _ in $(seq 19); do click 330 468; done # the spin button's upper half, up to 10000
  click 509 480
  click 509 480
  wait_title "$profile" " — 20100 electrons" || { echo "FAIL: screenshot run has '$(title_of "$profile")'"; status=1; }
  xdotool mousemove 0 899
  sleep 0.3
  top=$(xwininfo -id "$main" | awk '/Absolute upper-left Y:/ {print $4}')
  left=$(left_of "$main")
  right=$(( $(left_of "$profile") + $(width_of "$profile") ))
  height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
  # The whole frames: title bars above the client areas, borders around them.
  import -window root -crop "$(( right - left + 16 ))x$(( height + 46 ))+$(( left - 8 ))+$(( top - 32 ))" "$work/shot.png"
  convert "$work/shot.png" +repage -resize 75% -colors 128 -strip "$SCREENSHOT_TO"
fi
exit $status
