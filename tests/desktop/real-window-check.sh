#!/usr/bin/env bash
# Starts the program in a real X11 window under Xvfb with a window manager, takes a screenshot
# and checks what a person would see: a 792 x 508 client area titled "Velmora" whose detection
# screen is black inside a one-pixel edge of the window's colour; a click on Step then paints
# one second of dots (100 at the start flux) onto it.
# Usage: real-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) without Xvfb.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
for tool in Xvfb xdotool xwininfo xprop import convert "$window_manager"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/xvfb-session.sh"
start_xvfb

start_program_window "$window_manager" "$program"
sleep 1 # the first paint and the window manager's frame

geometry=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
import -window "$window" "$work/shot.png"
pixel() { convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:; }
inside=$(pixel 400 240)
edge=$(pixel 8 240)

echo "client area ${width}x${height}; screen inside: $inside; screen edge: $edge"
status=0
[ "$width" = 792 ] && [ "$height" = 508 ] || { echo "FAIL: client area is not 792x508"; status=1; }
[[ "$inside" =~ ^(black|srgb\(0,0,0\))$ ]] || { echo "FAIL: the detection screen is not black"; status=1; }
[[ "$edge" =~ ^(black|srgb\(0,0,0\))$ ]] && { echo "FAIL: the screen's left edge was blackened"; status=1; }

# Step sits at 472, 464 (75 x 32) in the client area; the screen at 8, 40 (777 x 409).
xdotool mousemove --window "$window" 509 480 click 1
white=0
for _ in $(seq 20); do
  sleep 0.1
  import -window "$window" "$work/step.png"
  white=$(convert "$work/step.png" -crop 777x409+8+40 +repage -colorspace gray -threshold 99% \
    -format '%[fx:round(mean*w*h)]' info:)
  [ "$white" -gt 0 ] && break
done
echo "white pixels on the screen after a Step: $white"
# 100 dots of at most 12 pixels each; overlaps and edges only take pixels away.
[ "$white" -gt 600 ] && [ "$white" -le 1200 ] || { echo "FAIL: a Step did not paint 100 dots"; status=1; }
if [ -n "${SCREENSHOT_TO:-}" ]; then cp "$work/shot.png" "$SCREENSHOT_TO"; fi
exit $status
