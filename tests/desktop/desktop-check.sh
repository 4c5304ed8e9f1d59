#!/usr/bin/env bash
# Drives the program as a person would on one desktop, under Xvfb, and checks each screenshot:
# the window appears with a 792 x 508 client area; Step paints about 100 dots; a resize
# request and a border drag keep the dots and end at 792 x 508; maximise and restore (by
# wmctrl and by the frame's button) blank the screen and keep the time readout; minimise keeps
# the dots. xprop shows the frame hints and the manager's allowed actions.
# Usage: desktop-check.sh PROGRAM WINDOW_MANAGER, with WINDOW_MANAGER one of mutter, kwin_x11,
# xfwm4, openbox, fluxbox, icewm, weston (native Wayland: weston runs as a client of Xvfb).
# Exits 77 (skipped) when a tool is missing. SCREENSHOTS_TO=DIR keeps the screenshots.
set -euo pipefail
program=$1
desktop=$2

case $desktop in
  mutter) needs=(mutter dbus-run-session gsettings) ;;
  kwin_x11) needs=(kwin_x11 dbus-run-session) ;;
  xfwm4) needs=(xfwm4 dbus-run-session) ;;
  weston) needs=(weston weston-debug timeout) ;;
  *) needs=("$desktop") ;;
esac
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xwininfo xprop wmctrl import convert compare "${needs[@]}"
if [ "$desktop" = weston ] && ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
  echo "skipped: qt6-wayland is not installed"; exit 77
fi

# SCREENSHOTS_TO=DIR keeps each desktop's shots and logs in DIR/DESKTOP.
cleanup_more() {
  if [ -n "${SCREENSHOTS_TO:-}" ]; then
    mkdir -p "$SCREENSHOTS_TO/$desktop"
    cp "$work"/*.png "$work"/*.log "$SCREENSHOTS_TO/$desktop"/ 2>/dev/null || true
  fi
}
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

fail_context=$desktop
note() { echo "  $*"; }

# --- looking at the window -------------------------------------------------------------------
client_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
client_origin() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x " " y}'; }
# await_size WANT: until the client size is WANT (or, with "!WANT", is not) and has held for a
# second, so a manager's or the program's answer to a change has come; prints the size then,
# or after 20 s whatever it is.
await_size() {
  local want=$1 size last="" since=0 now end
  end=$(($(date +%s) + 20))
  while true; do
    size=$(client_size)
    now=$(date +%s%N)
    [ "$size" = "$last" ] || { last=$size; since=$now; }
    if [[ $want == !* ]]; then [ "$size" != "${want#!}" ]; else [ "$size" = "$want" ]; fi &&
      ((now - since >= 1000000000)) && break
    [ "$(date +%s)" -lt "$end" ] || break
    sleep 0.1
  done
  echo "$size"
}
# The client area's picture: on X11 the window's own contents (a compositor starved of CPU
# may show them on the screen seconds late, which is its matter, not the program's).
take_shot() { import -window "$window" -crop 792x508+0+0 +repage "$1" 2>/dev/null; }
# shoot NAME [CONDITION]: shots into $work/NAME.png until two in a row agree and, given a
# CONDITION (a function of the shot's name), it holds; up to 20 s, then the last shot stays.
shoot() {
  local name=$1 condition=${2:-true}
  rm -f "$work/$name.png"
  wait_until 20 shot_settled "$name" "$condition" || note "$name: the picture did not settle in 20 s"
}
shot_settled() {
  local previous="$work/$1-previous.png"
  if [ -f "$work/$1.png" ]; then mv "$work/$1.png" "$previous"; fi
  take_shot "$work/$1.png" || return 1
  [ -f "$previous" ] && same "$previous" "$work/$1.png" && "$2" "$1"
}
# Detection screen at 8,40, 777 x 409, and the time readout's row.
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$1-$3.png"; }
screen_of() { crop "$1" 775x407+9+41 screen; echo "$work/$1-screen.png"; }
clock_of() { crop "$1" 220x24+560+8 clock; echo "$work/$1-clock.png"; }
black_share() { convert "$1" -fill white +opaque black -negate -format '%[fx:mean]' info:; }
same() { same_image "$@"; }
blank() { awk -v s="$(black_share "$(screen_of "$1")")" 'BEGIN {exit !(s > 0.999)}'; }
# A dot covers about 12 pixels; overlaps make fewer.
dots() { echo $(($(white_pixels "$1") / 12)); }
wm_state() { xprop -id "$window" _NET_WM_STATE; }
# Step, then wait until the screen shows its dots (a busy program shows them late).
click_step() { xdotool mousemove --window "$window" 509 480 click 1; }
differs_from_before_step() { ! same "$work/before-step.png" "$work/$1.png"; }
step() {
  shoot before-step
  click_step
  shoot after-step differs_from_before_step
}
# The first Step: about 100 dots; sets $stepped and $clock, the screen and the time it shows.
step_check() {
  local count
  step
  cp "$work/after-step.png" "$work/step.png"
  stepped=$(screen_of step)
  clock=$(clock_of step)
  count=$(dots "$stepped")
  note "Step: about $count dots"
  ((count >= 70 && count <= 110)) || fail "Step painted about $count dots, not about 100"
}
frame_extents() { xprop -id "$window" _NET_FRAME_EXTENTS | awk -F' = ' '{print $2}' | tr -d ','; }
is_maximised() { wm_state | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
iconic() { xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
viewable() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
shown_again() { window_framed "$window" && viewable; }


# --- native Wayland: weston as a client of Xvfb ------------------------------------------------
# There is no X window to ask: weston itself says where the window is (its scene graph, through
# weston-debug), and the screen is read from the root at that place.
start_weston() {
  source "$(dirname "$0")/check-lib-weston.sh"
  setsid weston --debug --backend=x11-backend.so --width=1280 --height=800 --socket=velmora-check \
    --idle-time=0 >"$work/wm.log" 2>&1 &
  manager_pid=$!
  groups+=("$manager_pid")
  export WAYLAND_DISPLAY=velmora-check
  wait_until 30 test -S "$XDG_RUNTIME_DIR/velmora-check" ||
    abort "(weston) no socket 30 s after the start: $(tail -n 3 "$work/wm.log" | tr '\n' ' ')"
  # Up once its shell has put up the panel; then its start-up fade ends.
  wait_until 30 weston_panel_up || abort "(weston) no panel 30 s after the start"
  wait_until 30 weston_settled || abort "(weston) the start did not settle in 30 s"
}
weston_panel_up() { weston_views 2>/dev/null | awk -F'\t' '$9 ~ /^panel for output / {found = 1} END {exit !found}'; }
# weston places each new window at its next pseudo-random spot: one other window first, so
# that the program's is not where the first window always goes.
place_elsewhere() {
  command -v weston-simple-shm >/dev/null || return 0
  setsid weston-simple-shm >"$work/shm.log" 2>&1 &
  local shm=$!
  groups+=("$shm")
  wait_until 20 weston_frame_box "$shm" simple-shm >/dev/null 2>&1 || note "weston-simple-shm showed no window"
  stop_group "$shm"
  wait_until 10 eval "! weston_frame_box $shm simple-shm >/dev/null 2>&1" || note "weston-simple-shm's window stayed"
  wait_until 10 weston_settled || note "weston-simple-shm's window did not fade out in 10 s"
}
wayland_check() {
  client_box() { weston_client_box "$program_pid" Velmora 2>>"$work/geometry.log"; }
  client_size() { local w h x y; read -r w h x y < <(client_box) || true; echo "${w:-none}x${h:-none}"; }
  client_origin() { local w h x y; read -r w h x y < <(client_box) || true; echo "$x $y"; }
  # point_at X Y: weston's pointer at X Y on the root, as its cursor shows (see weston_pointer_to).
  # Without it no click means anything: the check ends there.
  point_at() {
    weston_pointer_to "$1" "$2" 2>>"$work/geometry.log" &&
      wait_until 5 weston_pointer_at "$1" "$2" 2>>"$work/geometry.log" ||
      abort "(weston) weston's pointer is not at $1 $2 5 s after the move (its cursor at $_wg_pointer_box)"
  }
  click_client() { local x y; read -r x y < <(client_origin); point_at $((x + $1)) $((y + $2)); xdotool click 1; }
  click_step() { click_client 509 480; pointer_away; }
  # weston draws the pointer into the screen: move it onto the panel, where no window goes.
  pointer_away() {
    local x y
    read -r x y < <(weston_panel_middle 2>>"$work/geometry.log") ||
      abort "(weston) no panel to move the pointer onto: $(tail -n 1 "$work/geometry.log")"
    point_at "$x" "$y"
  }
  nothing_over() { [ -z "$(weston_views_over "$program_pid" Velmora 2>/dev/null)" ]; }
  take_shot() {
    local w h x y
    read -r w h x y < <(client_box) || return 1
    wait_until 5 nothing_over || return 1
    weston_settled || return 1
    import -window root -crop "792x508+$x+$y" +repage "$1"
  }
  # The decoration's boxes, from the frame's top right corner.
  click_box() {
    local w h x y
    read -r w h x y < <(weston_frame_box "$program_pid" Velmora)
    point_at $((x + w - $1)) $((y + 15))
    xdotool click 1
    pointer_away
  }
  minimised() { weston_is_minimised "$program_pid" Velmora 2>/dev/null; }
  maximised() { weston_is_maximised "$program_pid" Velmora 2>/dev/null; }

  place_elsewhere
  QT_QPA_PLATFORM=wayland start_program "$program"
  pointer_away
  local size share clock stepped
  wait_until 30 client_box >/dev/null || abort "(weston) no window titled Velmora 30 s after the start"
  size=$(await_size 792x508)
  note "client area at start: $size at $(client_origin)"
  [ "$size" = 792x508 ] || { fail "client area at start is $size, not 792x508"; return; }
  shoot first

  step_check

  local w h x y
  read -r w h x y < <(weston_frame_box "$program_pid" Velmora)
  point_at $((x + w - 1)) $((y + h - 1))
  xdotool mousedown 1 mousemove $((x + w + 40)) $((y + h + 30)) \
    sleep 0.2 mousemove $((x + w + 100)) $((y + h + 80)) sleep 0.5 mouseup 1
  pointer_away
  size=$(await_size 792x508)
  shoot dragged
  note "after a border drag by 100 x 80: $size"
  [ "$size" = 792x508 ] || fail "after a border drag the client area is $size"
  same "$stepped" "$(screen_of dragged)" || fail "a border drag lost the dots"

  click_box 39
  size=$(await_size '!792x508')
  shoot max-button blank
  note "maximised by the decoration's box: $size"
  maximised || fail "maximise: weston does not show the window maximised"
  [ "$size" != 792x508 ] || fail "maximise left the client area at 792x508"
  share=$(black_share "$(screen_of max-button)")
  [ "$(awk -v s="$share" 'BEGIN {print (s > 0.999)}')" = 1 ] || fail "maximise did not blank the screen (black $share)"
  same "$clock" "$(clock_of max-button)" || fail "maximise changed the time readout"
  grep -q 'connection broke' "$work/program.log" && fail "the program lost its Wayland connection: $(cat "$work/program.log")"

  click_box 39
  size=$(await_size 792x508)
  shoot restored-button blank
  note "restored by the decoration's box: $size"
  [ "$size" = 792x508 ] || fail "restore: the client area is $size"
  share=$(black_share "$(screen_of restored-button)")
  [ "$(awk -v s="$share" 'BEGIN {print (s > 0.999)}')" = 1 ] || fail "restore did not blank the screen (black $share)"
  same "$clock" "$(clock_of restored-button)" || fail "restore changed the time readout"

  step
  cp "$work/after-step.png" "$work/step2.png"
  stepped=$(screen_of step2)
  click_box 62
  wait_until 10 minimised || fail "minimise: weston still shows the window 10 s after the click"
  note "minimised: weston shows no window of the program"
  # weston's window switcher brings it back.
  xdotool keydown super key Tab keyup super
  wait_until 20 client_box >/dev/null || { fail "the window was not shown again 20 s after Super+Tab"; return; }
  size=$(await_size 792x508)
  shoot unminimised
  note "shown again: $size"
  [ "$size" = 792x508 ] || fail "after minimise the client area is $size"
  same "$stepped" "$(screen_of unminimised)" || fail "minimise lost the dots"
}

# --- the desktop -----------------------------------------------------------------------------
if [ "$desktop" = weston ]; then
  # 40 rows below weston's window, where the pointer goes to leave it (weston_pointer_to).
  start_xvfb 1280x840x24
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  start_weston
  wayland_check
  [ $status = 0 ] && echo "ok ($desktop)"
  exit $status
fi
start_desktop "$desktop"

start_program "$program"
window=$(find_window "$program_pid" '^Velmora$' 30) || abort "($desktop) no window titled Velmora appeared in 30 s"
wait_until 30 window_framed "$window" || abort "($desktop) the manager did not frame the window in 30 s"
# Focused first, so no manager holds the first click back to focus the window with it.
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
xdotool windowactivate "$window" >/dev/null 2>&1 || true
wait_until 10 window_active || note "the manager did not make the window active in 10 s"
shoot first

# --- 1. the window as it appears, its hints ----------------------------------------------------
size=$(client_size)
note "client area at start: $size"
[ "$size" = 792x508 ] || fail "client area at start is $size, not 792x508"
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
note "$hints"
note "$allowed"
case $hints in
  *"0x3, 0x3c, 0x7a, 0x0, 0x0"*) motif=fixed ;;
  *"not found"*) motif=removed ;;
  *) motif=other; fail "unexpected frame hints: $hints" ;;
esac
if [[ $allowed == *"not found"* ]]; then
  note "the manager lists no allowed actions"
elif [[ $allowed != *_NET_WM_ACTION_MAXIMIZE_VERT* ]]; then
  fail "the manager does not allow maximise: $allowed"
fi

# --- 2. Step paints about 100 dots -----------------------------------------------------------
step_check

# --- 3. a resize request, then a border drag: dots kept, back at 792 x 508 ---------------------
xdotool windowsize "$window" 900 600
size=$(await_size 792x508)
shoot resized
note "after windowsize 900 600: $size"
[ "$size" = 792x508 ] || fail "after a resize request the client area is $size"
same "$stepped" "$(screen_of resized)" || fail "a resize request lost the dots"

read -r x y < <(client_origin)
read -r _ right _ bottom < <(frame_extents)
note "frame extents (left, right, top, bottom): $(frame_extents)"
# The frame's lower right corner: its last pixel, or just outside where the border is invisible.
corner_x=$((x + 792 + (right > 0 ? right - 1 : 2))) corner_y=$((y + 508 + (bottom > 0 ? bottom - 1 : 2)))
xdotool mousemove "$corner_x" "$corner_y" mousedown 1 mousemove $((corner_x + 40)) $((corner_y + 30)) \
  sleep 0.2 mousemove $((corner_x + 100)) $((corner_y + 80)) sleep 0.5 mouseup 1
size=$(await_size 792x508)
shoot dragged
note "after a border drag by 100 x 80: $size"
[ "$size" = 792x508 ] || fail "after a border drag the client area is $size"
same "$stepped" "$(screen_of dragged)" || fail "a border drag lost the dots"
same "$clock" "$(clock_of dragged)" || fail "the time readout changed on a drag"

# --- 4. maximise and restore by wmctrl --------------------------------------------------------
maximise_check() {
  local how=$1 size share
  size=$(await_size '!792x508')
  shoot "max-$how" blank
  note "maximised by $how: $size, $(wm_state)"
  is_maximised || fail "maximise by $how: the manager does not say maximised"
  [ "$size" != 792x508 ] || fail "maximise by $how left the client area at 792x508"
  share=$(black_share "$(screen_of "max-$how")")
  [ "$(awk -v s="$share" 'BEGIN {print (s > 0.999)}')" = 1 ] || fail "maximise by $how did not blank the screen (black $share)"
  same "$clock" "$(clock_of "max-$how")" || fail "maximise by $how changed the time readout"
}
restore_check() {
  local how=$1 size share
  size=$(await_size 792x508)
  shoot "restored-$how" blank
  note "restored by $how: $size"
  is_maximised && fail "restore by $how: the manager still says maximised"
  [ "$size" = 792x508 ] || fail "restore by $how: the client area is $size"
  share=$(black_share "$(screen_of "restored-$how")")
  [ "$(awk -v s="$share" 'BEGIN {print (s > 0.999)}')" = 1 ] || fail "restore by $how did not blank the screen (black $share)"
  same "$clock" "$(clock_of "restored-$how")" || fail "restore by $how changed the time readout"
}
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
maximise_check wmctrl
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
restore_check wmctrl

# --- 5. maximise and restore by the frame's button ---------------------------------------------
# Where the manager draws its maximise button: pixels left of the frame's right edge and below
# its top edge, read off each manager's default theme.
case $desktop in
  mutter) button="44 18" ;;
  kwin_x11) button="47 13" ;;
  xfwm4) button="36 12" ;;
  openbox) button="26 9" ;;
  fluxbox) button="27 9" ;;
  icewm) button="38 12" ;;
esac
click_maximise_button() {
  local left right top bottom bx by x y width
  read -r left right top bottom < <(frame_extents)
  read -r x y < <(client_origin)
  width=$(client_size | cut -dx -f1)
  read -r bx by <<<"$button"
  xdotool mousemove $((x + width + right - bx)) $((y - top + by)) click 1
}
step
cp "$work/after-step.png" "$work/step2.png"
clock=$(clock_of step2)
click_maximise_button
maximise_check button
click_maximise_button
restore_check button

# --- 6. minimise keeps the dots ------------------------------------------------------------
step
cp "$work/after-step.png" "$work/step3.png"
stepped=$(screen_of step3)
xdotool windowminimize "$window"
wait_until 10 iconic || true
note "minimised: $(xprop -id "$window" WM_STATE | grep 'window state' | xargs)"
iconic || fail "minimise: the window is not iconic 10 s after the request"
wmctrl -i -a "$window"
# While minimised the size does not change: wait until the window is shown again first.
wait_until 20 shown_again || { fail "the window was not shown again 20 s after wmctrl -a"; exit 1; }
size=$(await_size 792x508)
shoot unminimised
note "shown again: $size"
[ "$size" = 792x508 ] || fail "after minimise the client area is $size"
same "$stepped" "$(screen_of unminimised)" || fail "minimise lost the dots"

[ $status = 0 ] && echo "ok ($desktop)"
exit $status
