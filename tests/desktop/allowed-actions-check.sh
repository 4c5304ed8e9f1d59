#!/usr/bin/env bash
# A slow window manager: _NET_WM_ALLOWED_ACTIONS appears only 1.5 s after the window (set here
# by SET_ALLOWED_ACTIONS on a bare Xvfb). Where the list lacks maximise, the program hands the frame back to
# the manager by removing its Motif hints; where maximise is listed, the hints stay.
# Usage: allowed-actions-check.sh PROGRAM SET_ALLOWED_ACTIONS. Exits 77 (skipped) when a tool
# is missing.
set -euo pipefail
program=$1
set_allowed_actions=$2
source "$(dirname "$0")/check-lib.sh"
require_tools Xvfb xdotool xprop

start_xvfb

check() {
  local actions=$1 expected=$2 window hints seen
  start_program "$program"
  local pid=$program_pid
  # Found by its own pid, so a window of the program before, still being destroyed, is not it.
  window=$(find_window "$pid" '^Velmora$' 30) || abort "no window titled Velmora appeared in 30 s"
  # The slow manager: the list comes this long after the window, on purpose.
  sleep 1.5
  # shellcheck disable=SC2086 # one atom name per word
  "$set_allowed_actions" "$window" $actions || echo "  $set_allowed_actions failed: $?"
  hints_removed() { hints=$(xprop -id "$window" _MOTIF_WM_HINTS); [[ $hints == *"not found"* ]]; }
  # Where the hints are to stay, this waits its whole bound for a change that must not come.
  wait_until 5 hints_removed || true
  seen=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS _NET_WM_PID; xprop -root _NET_SUPPORTING_WM_CHECK)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  # Its windows gone from the server before the next program starts.
  windows_gone() { [ -z "$(windows_of "$pid" .)" ]; }
  wait_until 10 windows_gone || echo "  the windows of $pid were still there 10 s after it ended"
  # Without the list on the window, "kept" would prove nothing.
  [[ $seen == *"${actions%% *}"* ]] || fail "the list was not set ($seen)"
  case $hints in
    *"not found"*) got=removed ;;
    *) got=kept ;;
  esac
  echo "allowed $actions: hints $got ($hints)"
  [ "$got" = "$expected" ] || {
    fail "expected the hints $expected (window $window of $pid on $DISPLAY: $seen)"
    cat "$work/program.log"
  }
}
check "_NET_WM_ACTION_MOVE _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_CLOSE" removed
check "_NET_WM_ACTION_MOVE _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_MAXIMIZE_HORZ" kept
exit $status
