# Shared by the real-window checks: a private Xvfb display for one check, and what goes at exit.
# Source it, then call start_xvfb [SCREEN]; it sets $work (a temporary folder removed at exit),
# $pids (processes killed at exit; add your own), DISPLAY and XDG_RUNTIME_DIR. A check with
# more to undo defines cleanup_more, which runs first. start_program_window then starts a window
# manager and the program.
work=$(mktemp -d)
pids=()
cleanup() {
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  # The last started first: the program, then its window manager, then the display.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() { # [WIDTHxHEIGHTxDEPTH]
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800x24}" -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$work"
}

# Starts WINDOW_MANAGER and, once it holds the screen, PROGRAM (its output in $work/program.log);
# sets $window to the program's main window once that is shown.
start_program_window() { # WINDOW_MANAGER PROGRAM
  "$1" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  "$2" >"$work/program.log" 2>&1 &
  pids+=($!)
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid $! --name '^Velmora$' | head -n 1)
}
