#!/usr/bin/env bash
# The projector view in a real X11 window under Xvfb with a window manager, as a teacher uses
# it: Step on the main window, F11 opens the view, the window manager makes it cover the whole
# 1600x900 screen, it shows the screen's dots scaled by 2 (the whole factor that screen has room
# for) pixel for pixel, and the electron count above them; S on it steps while the main window
# is covered; Esc closes it again, and the main window then shows the dots of that Step.
# Usage: projector-window-check.sh PROGRAM [WINDOW_MANAGER]. Exits 77 (skipped) without the tools.
# SCREENSHOTS_TO=DIR keeps the screenshots.
set -euo pipefail
program=$1
window_manager=${2:-openbox}
for tool in Xvfb xdotool xwininfo xprop import convert compare "$window_manager"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/check-lib.sh"
cleanup_more() {
  if [ -n "${SCREENSHOTS_TO:-}" ]; then
    mkdir -p "$SCREENSHOTS_TO"
    cp "$work"/*.png "$SCREENSHOTS_TO"/ 2>/dev/null || true
  fi
}
# 777x409 scaled by 2 is 1554x818, centred: 23 pixels free left and right, 41 above and below.
desktop_screen=1600x900x24
factor=2 picture_size=1554x818 picture_at=+23+41

start_program_window "$window_manager" "$program"
read -r _ _ left top < <(window_geometry "$window")
# The detection screen's place in the client area, as the window lays it out.
screen_crop="777x409+$((left + 8))+$((top + 40))"

# Step, at flux 100: the screen holds its dots once two shots in a row agree and show white.
screen_still_with_dots() {
  if [ -f "$work/screen.png" ]; then cp "$work/screen.png" "$work/screen-previous.png"; fi
  import -window root -crop "$screen_crop" +repage "$work/screen.png" 2>/dev/null || return 1
  [ "$(white_pixels "$work/screen.png")" -gt 0 ] || return 1
  [ -f "$work/screen-previous.png" ] && same_image "$work/screen-previous.png" "$work/screen.png"
}
click "$window" 509 480
wait_until 20 screen_still_with_dots || abort "the screen showed no settled dots 20 s after a click on Step"
screen_white=$(white_pixels "$work/screen.png")

press "$window" F11
projector=$(find_window "$program_pid" 'projector view' 20) || abort "F11 opened no projector view within 20 s"
# Full screen as the window manager says, and covering the screen as the X server says.
full_screen() { xprop -id "$projector" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
covers_screen() { [ "$(window_geometry "$projector")" = "1600 900 0 0" ]; }
wait_until 20 full_screen ||
  abort "$window_manager did not make the projector view full screen within 20 s: $(xprop -id "$projector" _NET_WM_STATE)"
wait_until 20 covers_screen ||
  abort "the projector view did not cover the 1600x900 screen within 20 s: $(window_geometry "$projector") (width height left top)"

# What it shows, once it holds still: the screen's pixels as 2x2 squares, nothing else white,
# and the count written in the band above the picture.
shows_the_screen() {
  import -window "$projector" "$work/projector.png" 2>/dev/null || return 1
  convert "$work/projector.png" -crop "$picture_size$picture_at" +repage "$work/picture.png"
  convert "$work/screen.png" -sample "$((100 * factor))%" "$work/screen-scaled.png"
  same_image "$work/picture.png" "$work/screen-scaled.png"
}
await_still_window "$projector" || abort "the projector view's picture did not settle in 30 s"
wait_until 20 shows_the_screen ||
  abort "the projector view's picture did not become the screen scaled by $factor within 20 s"
picture_white=$(white_pixels "$work/picture.png")
all_white=$(white_pixels "$work/projector.png")
echo "screen: $screen_white white pixels; projector view: $picture_white in its picture, $all_white in all"
[ "$picture_white" = $((factor * factor * screen_white)) ] ||
  abort "the picture has $picture_white white pixels, not $factor x $factor x $screen_white"
[ "$all_white" = "$picture_white" ] || abort "the projector view has white outside its picture"
convert "$work/projector.png" -crop 800x41+0+0 +repage "$work/count.png"
count_colours=$(convert "$work/count.png" -format '%k' info:)
[ "$count_colours" -gt 1 ] || abort "the band above the picture, where the count stands, is all black"

wait_until 10 active_is "$projector" || abort "the projector view was not the active window within 10 s"
# S on the view steps while the view covers the main window, which paints nothing meanwhile.
xdotool key s
more_dots() {
  import -window "$projector" "$work/projector.png" 2>/dev/null || return 1
  convert "$work/projector.png" -crop "$picture_size$picture_at" +repage "$work/picture.png"
  [ "$(white_pixels "$work/picture.png")" -gt "$picture_white" ]
}
wait_until 20 more_dots || abort "S on the projector view showed no more dots within 20 s"
await_still_window "$projector" || abort "the projector view's picture did not settle in 30 s"
import -window "$projector" "$work/projector.png"
convert "$work/projector.png" -crop "$picture_size$picture_at" +repage "$work/picture.png"
stepped_white=$(white_pixels "$work/picture.png")

xdotool key Escape
projector_gone() { [ -z "$(windows_of "$program_pid" 'projector view')" ]; }
wait_until 10 projector_gone || abort "Esc left the projector view open for 10 s"
kill -0 "$program_pid" || abort "the program ended"
# Seen again, the main window shows the dots of the Step it did not paint while covered.
rm -f "$work/screen.png" "$work/screen-previous.png"
caught_up() {
  screen_still_with_dots &&
    [ $((factor * factor * $(white_pixels "$work/screen.png"))) = "$stepped_white" ]
}
wait_until 20 caught_up ||
  abort "the main window shows $(white_pixels "$work/screen.png") white pixels 20 s after the view closed, not the $((stepped_white / (factor * factor))) of the view's last picture"
echo "after S on the view: $stepped_white white pixels on the view, the main window caught up"
echo "ok"
