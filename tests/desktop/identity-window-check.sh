#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real X11 window under Xvfb with a window manager and checks how a
# task bar sees it: the window carries an icon (_NET_WM_ICON), and its WM_CLASS is the one the
# desktop entry names (StartupWMClass), so the window is tied to its launcher and icon.
# Usage: identity-window-check.sh PROGRAM DESKTOP_FILE [WINDOW_MANAGER].
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
desktop_file=$2
window_manager=${3:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xprop "$window_manager"

start_xvfb

start_program_window "$window_manager" "$program"

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
instance=$(sed 's/^"\([^"]*\)", "\([^"]*\)"$/\1/' <<<"$wm_class")
class=$(sed 's/^"\([^"]*\)", "\([^"]*\)"$/\2/' <<<"$wm_class")
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
echo "WM_CLASS: $wm_class; StartupWMClass: ${entry_class:-(none)}"
[ -n "$entry_class" ] || fail "the desktop entry names no StartupWMClass"
[ "$class" = "$entry_class" ] || [ "$instance" = "$entry_class" ] \
  || fail "WM_CLASS does not match the desktop entry's StartupWMClass"

# Every icon of the property: width, height, then width x height ARGB pixels. The window
# manager may put a default icon on a window that has none, so the check looks for the
# program's own: the sizes it builds in, and the black screen with white dots at 128 x 128.
xprop -id "$window" -len 4000000 -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' \
  | tr -d ' ' | tr ',' '\n' >"$work/icon"
awk '
  state == 0 { width = $1; state = 1; next }
  state == 1 { height = $1; left = width * height; sizes = sizes " " width "x" height
               state = left > 0 ? 2 : 0; next }
  {
    if (width == 128 && height == 128) {
      total++
      if ($1 == 4278190080) black++ # 0xff000000
      if ($1 == 4294967295) white++ # 0xffffffff
    }
    if (--left == 0) state = 0
  }
  END { printf "%s|%d|%d|%d\n", sizes, total, black, white }
' "$work/icon" >"$work/icon-summary"
IFS='|' read -r sizes total black white <"$work/icon-summary"
echo "_NET_WM_ICON sizes:${sizes:- none}; 128x128: $black of $total pixels black, $white white"
for size in 16x16 32x32 48x48 128x128; do
  [[ " $sizes " == *" $size "* ]] || fail "the window's icon has no $size image"
done
if [ "$total" -ne 16384 ] || [ "$black" -lt 5461 ] || [ "$white" -lt 1 ]; then
  fail "the window's 128x128 icon is not the program's (black screen, white dots)"
fi
exit $status
