# Shared by the real-window checks: a private Xvfb display for one check, and what goes at exit.
# Source it, then call start_xvfb [SCREEN]; it sets $work (a temporary folder removed at exit),
# $pids (processes killed at exit; add your own), DISPLAY and XDG_RUNTIME_DIR. A check with
# more to undo defines cleanup_more, which runs first.
work=$(mktemp -d)
pids=()
cleanup() {
  if declare -F cleanup_more >/dev/null; then cleanup_more; fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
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
