#!/usr/bin/env bash
# A slow window manager: _NET_WM_ALLOWED_ACTIONS appears only 1.5 s after the window (set here
# by SET_ALLOWED_ACTIONS on a bare Xvfb). Where the list lacks maximise, the program hands the frame back to
# the manager by removing its Motif hints; where maximise is listed, the hints stay.
# Usage: allowed-actions-check.sh PROGRAM SET_ALLOWED_ACTIONS. Exits 77 (skipped) when a tool
# is missing.
set -euo pipefail
program=$1
set_allowed_actions=$2
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/xvfb-session.sh"
start_xvfb

status=0
check() {
  local actions=$1 expected=$2 window hints seen
  "$program" >"$work/program.log" 2>&1 &
  local pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" --name '^Velmora$' | head -n 1)
  sleep 1.5
  # shellcheck disable=SC2086 # one atom name per word
  "$set_allowed_actions" "$window" $actions || echo "  $set_allowed_actions failed: $?"
  for _ in $(seq 50); do
    hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
    [[ $hints == *"not found"* ]] && break
    sleep 0.1
  done
  seen=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS _NET_WM_PID; xprop -root _NET_SUPPORTING_WM_CHECK)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  # Without the list on the window, "kept" would prove nothing.
  [[ $seen == *"${actions%% *}"* ]] || { echo "FAIL: the list was not set ($seen)"; status=1; }
  case $hints in
    *"not found"*) got=removed ;;
    *) got=kept ;;
  esac
  echo "allowed $actions: hints $got ($hints)"
  [ "$got" = "$expected" ] || {
    echo "FAIL: expected the hints $expected (window $window of $pid on $DISPLAY: $seen)"
    cat "$work/program.log"
    status=1
  }
}
check "_NET_WM_ACTION_MOVE _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_CLOSE" removed
check "_NET_WM_ACTION_MOVE _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_MAXIMIZE_HORZ" kept
exit $status
