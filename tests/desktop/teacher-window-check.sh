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
for tool in Xvfb xdotool xwininfo xprop import convert compare "$window_manager"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/xvfb-session.sh"
cleanup_more() {
  if [ -n "${SCREENSHOTS_TO:-}" ]; then
    mkdir -p "$SCREENSHOTS_TO"
    cp "$work"/*.png "$SCREENSHOTS_TO"/ 2>/dev/null || true
  fi
}
fail() { echo "FAIL: $*"; exit 1; }
start_xvfb
# A home of its own: the save dialog opens in its Pictures folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME/Pictures" "$XDG_CONFIG_HOME"

start_program_window "$window_manager" "$program"
sleep 1 # the first paint and the window manager's frame
geometry=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
# The detection screen's place in the client area, as the window lays it out.
screen_x=$((left + 8)) screen_y=$((top + 40)) screen_size=777x409
pointer_off_window() { xdotool mousemove 2 2; }

# The program's visible popups: windows it places itself, past the window manager.
popup_menus() {
  local id
  for id in $(xdotool search --onlyvisible --pid "${pids[2]}" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id"
  done
  return 0
}
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# Right click on the black screen: the menu opens there and covers black with its own colour.
click_x=$((screen_x + 100)) click_y=$((screen_y + 100))
xdotool mousemove "$click_x" "$click_y" click 3
for _ in $(seq 50); do [ -n "$(popup_menus)" ] && break; sleep 0.1; done
menu=$(popup_menus | head -n 1)
[ -n "$menu" ] || fail "a right click on the screen opened no menu"
sleep 0.3
import -window root "$work/menu.png"
menu_at=$(xwininfo -id "$menu" | awk '/Absolute upper-left/ {printf "%s%s", sep, $4; sep=","}')
under_menu=$(pixel "$work/menu.png" $((click_x + 30)) $((click_y + 10)))
echo "menu window $menu at $menu_at; pixel under the menu: $under_menu"
[ "$menu_at" = "$click_x,$click_y" ] || fail "the menu opened at $menu_at, not at the click"
[[ "$under_menu" =~ ^(black|srgb\(0,0,0\))$ ]] && fail "the menu is not drawn on the screen"
xdotool key Escape
for _ in $(seq 50); do [ -z "$(popup_menus)" ] && break; sleep 0.1; done
[ -z "$(popup_menus)" ] || fail "Escape left the menu open"

# Step: one second at the start flux of 100 electrons/s.
xdotool mousemove --window "$window" 509 480 click 1
sleep 0.3

# Save picture… from the menu by its underlined letter, then accept the dialog's offer.
xdotool mousemove "$click_x" "$click_y" click 3
for _ in $(seq 50); do [ -n "$(popup_menus)" ] && break; sleep 0.1; done
xdotool key s
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Save picture$' | head -n 1)
[ -n "$dialog" ] || fail "Save picture… opened no dialog"
sleep 0.5
import -window root "$work/dialog.png"
# Through XTEST, press and release alike: aimed at the dialog, the release would be sent to a
# window that has gone by then, and the server would repeat the Return for ever.
timeout 5 xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool key Return
saved="$HOME/Pictures/velmora-100-electrons.png"
for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.1; done
[ -s "$saved" ] || fail "no $saved after accepting the dialog; Pictures has: $(ls "$HOME/Pictures")"
cp "$saved" "$work/saved.png"

# The dialog has gone and the screen is repainted; the pointer stays off it.
pointer_off_window
# A loaded machine repaints the uncovered screen late: look again until it has caught up.
for _ in $(seq 20); do
  sleep 0.5
  import -window root "$work/after-save.png"
  convert "$work/after-save.png" -crop "${screen_size}+${screen_x}+${screen_y}" +repage \
    "$work/screen.png"
  differing=$(compare -metric AE "$work/saved.png" "$work/screen.png" null: 2>&1 || true)
  [ "$differing" = 0 ] && break
done
saved_size=$(identify -format '%wx%h' "$work/saved.png")
white=$(convert "$work/saved.png" -fill black +opaque white -fill white -opaque white \
  -format '%[fx:round(mean*w*h)]' info:)
echo "saved $saved_size with $white white pixels; pixels differing from the screenshot: $differing"
[ "$saved_size" = "$screen_size" ] || fail "the saved picture is $saved_size, not $screen_size"
[ "$white" -gt 0 ] || fail "the saved picture shows no electrons"
[ "$differing" = 0 ] || fail "the saved picture differs from the screen"
kill -0 "${pids[2]}" || fail "the program ended"
echo "ok"
