#!/usr/bin/env bash
# The teacher's tools in a real X11 window under Xvfb with a window manager, driven as a person
# would: a right click on the detection screen opens its menu, Step puts a second of electrons
# on the screen, and Save picture… through the program's file dialog writes a PNG whose pixels
# equal a screenshot of the screen area.
# Usage: teacher-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) without the tools.
# SCREENSHOTS_TO=DIR keeps the screenshots (menu, dialog, window after saving).
set -euo pipefail
program=$1
window_manager=${2:-openbox}
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop import convert compare identify "$window_manager"

cleanup_more() {
  if [ -n "${SCREENSHOTS_TO:-}" ]; then
    mkdir -p "$SCREENSHOTS_TO"
    cp "$work"/*.png "$SCREENSHOTS_TO"/ 2>/dev/null || true
  fi
}
# A home of its own: the save dialog opens in its Pictures folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME/Pictures" "$XDG_CONFIG_HOME"

# Framed and painted: its place on the screen is final.
start_program_window "$window_manager" "$program"
read -r _ _ left top < <(window_geometry "$window")
# The detection screen's place in the client area, as the window lays it out.
screen_x=$((left + 8)) screen_y=$((top + 40)) screen_size=777x409
pointer_off_window() { xdotool mousemove 2 2; }

# The program's visible popup menus: windows it places itself, past the window manager, of
# any type but a tooltip's (a tooltip is a popup too; Qt gives a menu the normal type). Windows that go while they are looked at
# are passed over.
popup_menus() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP || echo "$id"
  done
  return 0
}
menu_open() { menu=$(popup_menus | head -n 1); [ -n "$menu" ]; }
menu_closed() { [ -z "$(popup_menus)" ]; }
# The menu's top left corner, once it has one (it goes when the menu closes).
menu_place() { xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left/ {printf "%s%s", sep, $4; sep=","}'; }
# The menu as the screen shows it: drawn over the black screen where it opened.
under_menu_drawn() {
  import -window root "$work/menu.png" 2>/dev/null || return 1
  under_menu=$(pixel "$work/menu.png" $((click_x + 30)) $((click_y + 10)))
  ! is_black "$under_menu"
}
open_menu() {
  xdotool mousemove "$click_x" "$click_y" click 3
  wait_until 10 menu_open || abort "a right click on the screen opened no menu within 10 s"
}

# Right click on the black screen: the menu opens there and covers black with its own colour.
click_x=$((screen_x + 100)) click_y=$((screen_y + 100))
open_menu
menu_at=$(menu_place "$menu")
wait_until 10 under_menu_drawn || true
echo "menu window $menu at $menu_at; pixel under the menu: $under_menu"
[ "$menu_at" = "$click_x,$click_y" ] || abort "the menu opened at $menu_at, not at the click"
is_black "$under_menu" && abort "the menu is not drawn on the screen within 10 s"
xdotool key Escape
wait_until 10 menu_closed || abort "Escape left the menu open for 10 s"

# Step: one second at the start flux of 100 electrons/s, painted once the screen shows dots.
screen_has_dots() {
  import -window root -crop "${screen_size}+${screen_x}+${screen_y}" +repage "$work/stepped.png" 2>/dev/null &&
    [ "$(white_pixels "$work/stepped.png")" -gt 0 ]
}
xdotool mousemove --window "$window" 509 480 click 1
wait_until 20 screen_has_dots || abort "no dot on the screen 20 s after a click on Step"

# Save picture… from the menu by its underlined letter, then accept the dialog's offer.
open_menu
xdotool key s
saved="$HOME/Pictures/velmora-100-electrons.png"
accept_save_dialog '^Save picture$' "$saved"
cp "$saved" "$work/saved.png"

# The dialog has gone and the screen is repainted; the pointer stays off it. A loaded machine
# repaints the uncovered screen late: look again until it has caught up.
pointer_off_window
screen_matches_saved() {
  import -window root "$work/after-save.png" 2>/dev/null || return 1
  convert "$work/after-save.png" -crop "${screen_size}+${screen_x}+${screen_y}" +repage \
    "$work/screen.png"
  differing=$(compare -metric AE "$work/saved.png" "$work/screen.png" null: 2>&1 || true)
  [ "$differing" = 0 ]
}
differing=unknown
wait_until 20 screen_matches_saved || true
saved_size=$(identify -format '%wx%h' "$work/saved.png")
white=$(white_pixels "$work/saved.png")
echo "saved $saved_size with $white white pixels; pixels differing from the screenshot: $differing"
[ "$saved_size" = "$screen_size" ] || abort "the saved picture is $saved_size, not $screen_size"
[ "$white" -gt 0 ] || abort "the saved picture shows no electrons"
[ "$differing" = 0 ] || abort "the saved picture differs from the screen 20 s after saving"
kill -0 "$program_pid" || abort "the program ended"
echo "ok"
