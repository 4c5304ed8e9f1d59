#!/usr/bin/env bash
# Starts the program in a real X11 window under Xvfb with a window manager on the screens a
# school has: a projector's 800 x 600, a laptop's 1366 x 768 at QT_SCALE_FACTOR 1.25 and 1.5, and
# 1600 x 1200. On each it checks what a person could reach: every control's rectangle (the
# designed layout, scaled, from the client area's place the X server reports) lies on the screen,
# and a click on Step's centre paints dots. Where the whole frame fits (all but 1366 x 768 at
# 1.5, whose client area alone is 762 of the screen's 768 rows) the frame lies on the screen, and
# at 1600 x 1200 it stands where the window is placed, at 204, 135. The Help (F1) and the
# intensity profile (Ctrl+I) then open with their frames on the screen.
# Usage: screen-fit-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare "$window_manager"

controls=("${main_window_controls[@]}")
placed_left=204 placed_top=135

status=0
fail() { echo "FAIL ($case_name): $*"; status=1; }

# In device pixels, as Qt scales the logical layout: rounded to the nearest pixel.
scaled() { awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s + 0.5}'; }
screen_white() {
  shoot_window "$window" "$work/step.png" || return 1
  convert "$work/step.png" -crop "$(scaled 777)x$(scaled 409)+$(scaled 8)+$(scaled 40)" +repage \
    -colorspace gray -threshold 99% -format '%[fx:round(mean*w*h)]' info:
}
stepped() { white=$(screen_white) && [ "$white" -gt 0 ]; }

# check_tool KEY TITLE_PATTERN: KEY on the main window opens a window titled so, whose frame,
# once it holds still, lies on the screen.
check_tool() {
  local key=$1 title=$2 tool l r t b cw ch cx cy
  activate "$window"
  xdotool key --clearmodifiers "$key"
  tool=$(find_window "$program_pid" "$title" 20) || { fail "$key opened no window titled '$title' in 20 s"; return; }
  wait_until 30 window_framed "$tool" || { fail "$window_manager did not frame '$title' in 30 s"; return; }
  last_geometry=""
  wait_until 20 held_still "$tool" || fail "'$title' kept moving for 20 s"
  read -r cw ch cx cy < <(window_geometry "$tool")
  read -r l r t b < <(frame_extents "$tool") || true
  l=${l:-0} r=${r:-0} t=${t:-0} b=${b:-0}
  echo "$case_name: '$title' client ${cw}x${ch} at $cx,$cy"
  if [ $((cx - l)) -lt 0 ] || [ $((cy - t)) -lt 0 ] || [ $((cx + cw + r)) -gt "$width" ] ||
    [ $((cy + ch + b)) -gt "$height" ]; then
    fail "the frame of '$title' ($((cx - l)),$((cy - t)) to $((cx + cw + r)),$((cy + ch + b))) is not on the screen"
  fi
}

# check_screen WIDTH HEIGHT SCALE
check_screen() {
  local entry name left top w h x0 y0 x1 y1
  width=$1 height=$2
  scale=$3
  case_name="${width}x${height} at $scale"
  start_desktop "$window_manager" "${width}x${height}x24"
  QT_SCALE_FACTOR=$scale start_program "$program"
  window=$(find_window "$program_pid" '^Velmora$' 30) || abort "$case_name: no window titled Velmora appeared in 30 s"
  wait_until 30 window_framed "$window" || abort "$case_name: $window_manager did not frame the window in 30 s"
  await_still_window "$window" || abort "$case_name: the window's picture did not settle in 30 s"
  last_geometry=""
  wait_until 20 held_still "$window" || fail "the window kept moving for 20 s"

  read -r w h client_left client_top < <(window_geometry "$window")
  read -r e_left e_right e_top e_bottom < <(frame_extents "$window") || true
  e_left=${e_left:-0} e_right=${e_right:-0} e_top=${e_top:-0} e_bottom=${e_bottom:-0}
  local frame_left=$((client_left - e_left)) frame_top=$((client_top - e_top))
  local frame_right=$((client_left + w + e_right)) frame_bottom=$((client_top + h + e_bottom))
  echo "$case_name: client ${w}x${h} at $client_left,$client_top; frame $frame_left,$frame_top to $frame_right,$frame_bottom"

  for entry in "${controls[@]}"; do
    read -r name left top w h <<<"$entry"
    x0=$((client_left + $(scaled "$left"))) y0=$((client_top + $(scaled "$top")))
    x1=$((client_left + $(scaled $((left + w))))) y1=$((client_top + $(scaled $((top + h)))))
    if [ "$x0" -lt 0 ] || [ "$y0" -lt 0 ] || [ "$x1" -gt "$width" ] || [ "$y1" -gt "$height" ]; then
      fail "$name at $x0,$y0 to $x1,$y1 is not on the ${width}x${height} screen"
    fi
  done
  if [ $((frame_right - frame_left)) -le "$width" ] && [ $((frame_bottom - frame_top)) -le "$height" ]; then
    if [ "$frame_left" -lt 0 ] || [ "$frame_top" -lt 0 ] || [ "$frame_right" -gt "$width" ] ||
      [ "$frame_bottom" -gt "$height" ]; then
      fail "the frame fits the screen but reaches past its edge"
    fi
  fi
  if [ "$width" = 1600 ] && { [ "$frame_left" != "$placed_left" ] || [ "$frame_top" != "$placed_top" ]; }; then
    fail "the frame is at $frame_left,$frame_top, not where it is placed ($placed_left,$placed_top)"
  fi

  # Step's centre, on the root: a pointer sent past the screen's edge stops at the edge.
  xdotool mousemove "$((client_left + $(scaled 509)))" "$((client_top + $(scaled 480)))" click 1
  white=0
  wait_until 20 stepped || fail "no dot on the screen 20 s after a click on Step's centre"
  echo "$case_name: white pixels after a click on Step: $white"

  # The Help (F1) and the intensity profile (Ctrl+I): each frame on the screen once framed.
  check_tool F1 'Velmora Help'
  check_tool ctrl+i 'intensity profile'

  # The next screen's display starts afresh.
  stop_group "$manager_pid"
  kill "$program_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$program_pid" "$xvfb_pid" 2>/dev/null || true
}

check_screen 800 600 1
check_screen 1366 768 1.25
check_screen 1366 768 1.5
check_screen 1600 1200 1
exit $status
