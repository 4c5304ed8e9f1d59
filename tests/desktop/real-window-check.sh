#!/usr/bin/env bash
# Starts the program in a real X11 window under Xvfb with a window manager, takes a screenshot
# and checks what a person would see: a 792 x 508 client area titled "Velmora" whose detection
# screen is black inside a one-pixel edge of the window's colour; a click on Step then paints
# one second of dots (100 at the start flux) onto it.
# Usage: real-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) without Xvfb.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare "$window_manager"


start_program_window "$window_manager" "$program"

read -r width height _ _ < <(window_geometry "$window")
cp "$work/still.png" "$work/shot.png"
inside=$(pixel "$work/shot.png" 400 240)
edge=$(pixel "$work/shot.png" 8 240)

echo "client area ${width}x${height}; screen inside: $inside; screen edge: $edge"
[ "$width" = 792 ] && [ "$height" = 508 ] || fail "client area is not 792x508"
is_black "$inside" || fail "the detection screen is not black"
is_black "$edge" && fail "the screen's left edge was blackened"

# Step sits at 472, 464 (75 x 32) in the client area; the screen at 8, 40 (777 x 409).
screen_white() {
  shoot_window "$window" "$work/step.png" || return 1
  convert "$work/step.png" -crop 777x409+8+40 +repage -colorspace gray -threshold 99% \
    -format '%[fx:round(mean*w*h)]' info:
}
stepped() { white=$(screen_white) && [ "$white" -gt 0 ]; }
xdotool mousemove --window "$window" 509 480 click 1
white=0
wait_until 20 stepped || fail "no dot on the screen 20 s after a click on Step"
# The dots of one Step are painted at once; once the first shows, the picture holds still.
await_still_window "$window" || fail "the screen did not settle after a Step"
white=$(screen_white)
echo "white pixels on the screen after a Step: $white"
# 100 dots of at most 12 pixels each; overlaps and edges only take pixels away.
[ "$white" -gt 600 ] && [ "$white" -le 1200 ] || fail "a Step did not paint 100 dots"
if [ -n "${SCREENSHOT_TO:-}" ]; then cp "$work/shot.png" "$SCREENSHOT_TO"; fi
exit $status
