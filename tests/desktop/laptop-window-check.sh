#!/usr/bin/env bash
# The tool windows on a laptop's and a projector's small screens, in a real X11 window under
# Xvfb with a window manager: at 1280 x 720, 1024 x 768 and 800 x 600, in English and German,
# the Help (F1), the intensity profile (Ctrl+I), the setup panel (Ctrl+E) and a build-up series
# (Ctrl+B, five small counts) each open with their frames on the screen and clear of every one
# of the main window's buttons and readouts: the frame the manager reports (xwininfo, and
# _NET_FRAME_EXTENTS) against each control's rectangle, from the client area's place on the root.
# The windows are found as the program's new windows, whatever their titles say in the language.
# With SCREENSHOT_TO=FILE it saves the whole 1280 x 720 screen in English with the profile open.
# Usage: laptop-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare "$window_manager"

# The buttons and readouts, which no tool window may cover: all the controls but the screen.
controls=("${main_window_controls[@]:1}")
fail_context=""

# A window of the program's not in $known, once there is one.
new_window_found() {
  local id
  for id in $(windows_of "$program_pid" '.'); do
    [[ " $known " == *" $id "* ]] || { found_window=$id; return 0; }
  done
  return 1
}
await_new_window() {
  found_window=""
  wait_until "$1" new_window_found || return 1
  known="$known $found_window"
}

# check_tool NAME WINDOW: once framed and still, its frame on the screen and over no control.
check_tool() {
  local name=$1 tool=$2 cw ch cx cy l r t b x0 y0 x1 y1 entry control left top w h
  wait_until 30 window_framed "$tool" || { fail "$window_manager did not frame $name in 30 s"; return; }
  last_geometry=""
  wait_until 20 held_still "$tool" || fail "$name kept moving for 20 s"
  read -r cw ch cx cy < <(window_geometry "$tool")
  read -r l r t b < <(frame_extents "$tool") || true
  l=${l:-0} r=${r:-0} t=${t:-0} b=${b:-0}
  x0=$((cx - l)) y0=$((cy - t)) x1=$((cx + cw + r)) y1=$((cy + ch + b))
  echo "$fail_context: $name frame $x0,$y0 to $x1,$y1 ($((x1 - x0))x$((y1 - y0)))"
  if [ "$x0" -lt 0 ] || [ "$y0" -lt 0 ] || [ "$x1" -gt "$width" ] || [ "$y1" -gt "$height" ]; then
    fail "the frame of $name ($x0,$y0 to $x1,$y1) is not on the ${width}x${height} screen"
  fi
  for entry in "${controls[@]}"; do
    read -r control left top w h <<<"$entry"
    local c0=$((client_left + left)) d0=$((client_top + top))
    local c1=$((c0 + w)) d1=$((d0 + h))
    if [ "$x0" -lt "$c1" ] && [ "$c0" -lt "$x1" ] && [ "$y0" -lt "$d1" ] && [ "$d0" -lt "$y1" ]; then
      fail "$name ($x0,$y0 to $x1,$y1) covers $control ($c0,$d0 to $c1,$d1)"
    fi
  done
}

# open_tool NAME KEY: KEY on the main window opens a new window, checked.
open_tool() {
  activate "$main"
  xdotool key --clearmodifiers "$2"
  await_new_window 20 || { fail "$2 opened no window in 20 s"; return; }
  check_tool "$1" "$found_window"
}

# check_case WIDTH HEIGHT LANGUAGE
check_case() {
  width=$1 height=$2
  fail_context="${width}x${height} $3"
  start_desktop "$window_manager" "${width}x${height}x24"
  mkdir -p "$work/config-$3"
  LANGUAGE=$3 LANG=C.UTF-8 XDG_CONFIG_HOME="$work/config-$3" start_program "$program"
  main=$(find_window "$program_pid" '^Velmora$' 30) || abort "$fail_context: no window titled Velmora appeared in 30 s"
  wait_until 30 window_framed "$main" || abort "$fail_context: $window_manager did not frame the window in 30 s"
  await_still_window "$main" || abort "$fail_context: the window's picture did not settle in 30 s"
  last_geometry=""
  wait_until 20 held_still "$main" || fail "the main window kept moving for 20 s"
  read -r _ _ client_left client_top < <(window_geometry "$main")
  echo "$fail_context: main window's client area at $client_left,$client_top"
  known=$main

  open_tool "the Help" F1
  open_tool "the profile" ctrl+i
  if [ -n "${SCREENSHOT_TO:-}" ] && [ "$fail_context" = "1280x720 en" ]; then
    xdotool mousemove 0 0
    import -window root "$work/shot.png"
    convert "$work/shot.png" +repage -colors 128 -strip "$SCREENSHOT_TO"
  fi
  open_tool "the setup panel" ctrl+e

  # A series of five small counts at the starting flux: a few simulated seconds.
  activate "$main"
  xdotool key --clearmodifiers ctrl+b
  if await_new_window 20; then
    local dialog=$found_window
    await_still_window "$dialog" || abort "$fail_context: the build-up dialog did not settle in 30 s"
    activate "$dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "10, 20, 50, 100, 200"
    xdotool key Return
    wait_until 60 eval '! xwininfo -id '"$dialog"' 2>/dev/null | grep -q IsViewable' ||
      fail "the build-up dialog stayed open 60 s after Return"
    if await_new_window 120; then check_tool "the series" "$found_window"; else
      fail "no window of the series 120 s after Start"
    fi
  else
    fail "Ctrl+B opened no dialog in 20 s"
  fi

  stop_group "$manager_pid"
  kill "$program_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$program_pid" "$xvfb_pid" 2>/dev/null || true
}

for screen in "1280 720" "1024 768" "800 600"; do
  for language in en de; do
    # shellcheck disable=SC2086 # two numbers
    check_case $screen "$language"
  done
done
[ "$status" = 0 ] && echo "ok"
exit $status
