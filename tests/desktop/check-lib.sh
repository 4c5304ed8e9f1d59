# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-window checks: a private display, a window manager, the program, finding
# its windows by what the X server says, real keys and clicks, waiting on conditions with a
# bound, screenshots, and the verdict (fail goes on, abort stops). The checks define none of
# these themselves.
# Source it after `set -euo pipefail`. It sets $work (a temporary folder removed at exit) and
# $pids (processes ended at exit, the last started first; add your own). A check with more to
# undo defines cleanup_more, which runs first. Nothing here waits a fixed time for something to
# happen: every wait polls its condition and gives up after a bound, and every give-up prints
# a FAIL line that says what was awaited.
work=$(mktemp -d)
pids=()
groups=()
cleanup() {
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  # Managers with all they started, before their display goes: a manager that outlives it may
  # start again on the next display given the same number, another check's, and take its windows.
  local group i
  for group in "${groups[@]}"; do stop_group "$group"; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# require_tools TOOL...: exits 77 (CTest's "skipped") naming the first one not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# fail WHAT: a check that failed; the FAIL line says what, and the others go on. The script
# ends with `exit $status`. $fail_context, where a script sets it, goes into the line
# ("FAIL (kwin_x11): ...").
status=0
fail() { echo "FAIL${fail_context:+ ($fail_context)}: $*"; status=1; }

# abort WHAT: the check cannot go on. Prints the FAIL line and the program's output, exits 1.
abort() {
  echo "FAIL: $*"
  if [ -s "$work/program.log" ]; then sed 's/^/  program: /' "$work/program.log" | tail -n 20; fi
  exit 1
}

# wait_until SECONDS COMMAND [ARGUMENTS]: runs COMMAND every 0.1 s until it succeeds; fails
# once SECONDS have passed without. Failures of COMMAND are its answer "not yet".
wait_until() {
  local limit=$1 end
  shift
  end=$(($(date +%s%N) + $(awk -v s="$limit" 'BEGIN {printf "%.0f", s * 1e9}')))
  while true; do
    if "$@"; then return 0; fi
    [ "$(date +%s%N)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# --- the display -----------------------------------------------------------------------------
# start_xvfb [WIDTHxHEIGHTxDEPTH]: a private Xvfb; sets DISPLAY, $xvfb_pid and XDG_RUNTIME_DIR.
# Xvfb writes its display number once it accepts connections. -noreset: by default the server
# resets when its last client leaves and refuses connections meanwhile, so a program started
# right after another one ended (on a display without a manager) found no display.
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  wait_until 30 display_reported ||
    abort "Xvfb reported no display within 30 s: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
  export DISPLAY=":$(head -n 1 "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$work"
}
display_reported() { grep -qE '^[0-9]+$' "$work/display" 2>/dev/null; }

# --- window managers -------------------------------------------------------------------------
# A process group's members that have not ended yet (ended ones may stay as zombies).
group_alive() { ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ {found = 1} END {exit !found}'; }
# A manager with all it started (its own D-Bus, settings daemons): TERM, then KILL after 5 s.
stop_group() {
  kill -TERM -- "-$1" 2>/dev/null || return 0
  wait_until 5 eval '! group_alive '"$1" || kill -KILL -- "-$1" 2>/dev/null || true
}
# The manager owns the screen once the window its _NET_SUPPORTING_WM_CHECK names is there.
manager_up() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}
# The name it gives there: "Mutter", "KWin", "Xfwm4", "Openbox", "Fluxbox", "IceWM 3.3.1 …".
manager_name() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')
  xprop -id "$id" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}
# launch_manager NAME: starts it in a process group of its own (setsid), so that cleanup
# reaches what it starts; sets $manager_pid.
launch_manager() {
  case $1 in
    mutter)
      setsid dbus-run-session -- bash -c "gsettings set org.gnome.desktop.wm.preferences button-layout \
        'appmenu:minimize,maximize,close' 2>/dev/null; exec mutter --x11 --replace" \
        >"$work/wm.log" 2>&1 &
      ;;
    # KDE_DEBUG: no crash handler, which would start KWin again once its display has gone.
    kwin_x11) KDE_DEBUG=1 KWIN_COMPOSE=N setsid dbus-run-session -- kwin_x11 --replace >"$work/wm.log" 2>&1 & ;;
    xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off >"$work/wm.log" 2>&1 & ;;
    *) setsid "$1" >"$work/wm.log" 2>&1 & ;;
  esac
  manager_pid=$!
  groups+=("$manager_pid")
}
manager_or_display_ended() { ! kill -0 "$manager_pid" 2>/dev/null || ! kill -0 "$xvfb_pid" 2>/dev/null; }
manager_ready() { manager_up || manager_or_display_ended; }
# start_desktop MANAGER [SCREEN]: a display and MANAGER holding it, checked by the name the
# manager gives. A display or manager that goes away under a busy machine gets two more starts.
start_desktop() {
  local manager=$1 screen=${2:-1280x800x24} attempt name
  for attempt in 1 2 3; do
    start_xvfb "$screen"
    launch_manager "$manager"
    wait_until 60 manager_ready || true
    manager_up && break
    echo "  $manager did not take the screen $DISPLAY (attempt $attempt): $(tail -n 3 "$work/wm.log" | tr '\n' ' ')"
    stop_group "$manager_pid"
    kill "$xvfb_pid" 2>/dev/null || true
    [ "$attempt" = 3 ] && abort "$manager did not take the screen in three starts"
  done
  name=$(manager_name)
  # Another manager on this display (one left over from elsewhere) would make every check wrong.
  [[ ${name,,} == "${manager%_x11}"* ]] || abort "the screen is managed by \"$name\", not $manager"
}

# --- the program and its windows -------------------------------------------------------------
# start_program PROGRAM [ARGUMENTS]: its output goes to $work/program.log; sets $program_pid.
start_program() {
  "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}
# windows_of PID NAME_PATTERN: the visible windows of PID whose title matches, by what the X
# server says (_NET_WM_PID, the title, the map state: all of them, --all). xdotool walks the whole window tree and ends on a
# window destroyed meanwhile (BadWindow, as a closing menu's): that walk counts as "none yet".
windows_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true; }
# find_window PID NAME_PATTERN [SECONDS]: prints the first such window once there is one.
find_window() {
  local limit=${3:-30}
  found_window=""
  wait_until "$limit" window_found "$1" "$2" || return 1
  echo "$found_window"
}
window_found() { found_window=$(windows_of "$1" "$2" | head -n 1); [ -n "$found_window" ]; }
# The manager has framed the window once its WM_STATE says Normal (and where the manager
# sets them, the frame's extents are there): then its place on the screen is final.
window_framed() {
  xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal' || return 1
  ! manager_sets_extents || xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '
}
manager_sets_extents() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS; }
# start_program_window MANAGER PROGRAM [ARGUMENTS]: the desktop, then the program; sets $window
# to its main window once the manager has framed it and its picture holds still. The display's
# screen is $desktop_screen where a check sets it (WIDTHxHEIGHTxDEPTH), else start_xvfb's.
start_program_window() {
  local manager=$1
  shift
  start_desktop "$manager" "${desktop_screen:-1280x800x24}"
  start_program "$@"
  window=$(find_window "$program_pid" '^Velmora$' 30) || abort "no window titled Velmora appeared in 30 s"
  wait_until 30 window_framed "$window" || abort "$manager did not frame the window in 30 s"
  await_still_window "$window" || abort "the window's picture did not settle in 30 s"
}
# Real key and button events (XTEST) go to the focused window: activate WINDOW has the manager
# make it the active one first, and waits until it is.
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
activate() {
  xdotool windowactivate "$1" >/dev/null 2>&1 || true
  wait_until 10 active_is "$1" || abort "window $1 was not the active window within 10 s"
}
# press WINDOW KEYS: real keys to WINDOW, made the active one first.
press() { activate "$1"; xdotool key --clearmodifiers "$2"; }
# click WINDOW X Y: a real left click at X, Y in WINDOW's client area, made the active one first.
click() { activate "$1"; xdotool mousemove --window "$1" "$2" "$3" click 1; }
# title_of WINDOW; wait_title WINDOW GLOB [SECONDS]: up to SECONDS (20) for the title to match.
title_of() { xdotool getwindowname "$1" 2>/dev/null; }
# shellcheck disable=SC2053 # GLOB is a pattern
title_matches() { [[ "$(title_of "$1")" == $2 ]]; }
wait_title() { wait_until "${3:-20}" title_matches "$1" "$2"; }
# left_of, top_of, width_of, height_of WINDOW: its client area on the root.
left_of() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}'; }
top_of() { xwininfo -id "$1" | awk '/Absolute upper-left Y:/ {print $4}'; }
width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }
height_of() { xwininfo -id "$1" | awk '/Height:/ {print $2}'; }
# accept_save_dialog TITLE FILE: the program's dialog whose title matches TITLE, once it has
# settled, accepted as it offers by Return; then up to 20 s for FILE to be written. A shot of
# the screen with the dialog stays in $work/dialog.png. Through XTEST, press and release alike:
# aimed at the dialog, the release would be sent to a window that has gone by then, and the
# server would repeat the Return for ever. The key goes to the focused window, so the manager
# must have made the dialog the active one first.
accept_save_dialog() {
  local dialog
  dialog=$(find_window "$program_pid" "$1" 20) || abort "no dialog titled $1 opened within 20 s"
  await_still_window "$dialog" || abort "the save dialog did not settle within 30 s"
  import -window root "$work/dialog.png"
  activate "$dialog"
  xdotool key Return
  wait_until 20 test -s "$2" ||
    abort "no $2 20 s after accepting the dialog; its folder has: $(ls "$(dirname "$2")")"
}
# window_geometry WINDOW: "WIDTH HEIGHT LEFT TOP" of its client area on the root.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w, h, x, y}'
}
# "LEFT RIGHT TOP BOTTOM" of the frame around WINDOW's client area, as the manager reports it.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
    sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}
# held_still WINDOW: its client area's place and its frame's extents have not changed for a
# second (the program fits a window a moment after the manager's configures have settled).
held_still() {
  local now stamp
  now="$(window_geometry "$1") $(frame_extents "$1")"
  stamp=$(date +%s%N)
  if [ "$now" != "${last_geometry:-}" ]; then
    last_geometry=$now since=$stamp
    return 1
  fi
  ((stamp - since >= 1000000000))
}

# The main window's controls, each's designed rectangle in its client area as "name left top
# width height", the screen first.
main_window_controls=(
  "PaintBox1 8 40 777 409" "Label1 16 8 299 24" "Label2 568 8 99 24" "Label3 8 464 136 24"
  "SpinButton1 320 460 20 34" "Add1Btn 360 464 107 32" "StepBtn 472 464 75 32"
  "Run_BTN 552 464 75 32" "Stop_BTN 632 464 75 32" "Clear_BTN 712 464 75 32")

# --- screenshots -----------------------------------------------------------------------------
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
# shoot_window WINDOW FILE: the window's own contents.
shoot_window() { import -window "$1" "$2" 2>/dev/null; }
# await_still_window WINDOW [SECONDS]: until the window is painted (an unpainted one shows a
# single colour) and two shots in a row agree; the last shot stays in $work/still.png.
await_still_window() {
  rm -f "$work/still.png"
  wait_until "${2:-30}" window_still "$1"
}
window_still() {
  local previous="$work/still-previous.png"
  if [ -f "$work/still.png" ]; then cp "$work/still.png" "$previous"; fi
  shoot_window "$1" "$work/still.png" || return 1
  [ "$(convert "$work/still.png" -format '%k' info:)" -gt 1 ] || return 1
  [ -f "$previous" ] && same_image "$previous" "$work/still.png"
}
# pixel FILE X Y: "srgb(R,G,B)" or a colour name.
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
is_black() { [[ $1 =~ ^(black|srgb\(0,0,0\))$ ]]; }
# white_pixels FILE: how many pixels are pure white.
white_pixels() { convert "$1" -fill black +opaque white -fill white -opaque white -format '%[fx:round(mean*w*h)]' info:; }
