#!/usr/bin/env bash
# Started where no display can be opened, the program prints one line saying it needs a
# graphical display and exits with status 1: no abort, no core dump, no plugin messages.
set -uo pipefail
program=$1
status=0
check() {
  local what=$1; shift
  local err rc lines
  err=$(env -i PATH="$PATH" HOME="${HOME:-/tmp}" "$@" "$program" 2>&1 >/dev/null)
  rc=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q 'needs a graphical display' <<<"$err"; then
    echo "FAIL ($what): status $rc, stderr:"; printf '%s\n' "$err"; status=1
  else
    echo "ok ($what): $err"
  fi
}
check "no DISPLAY, no Wayland"
check "DISPLAY that does not answer" DISPLAY=:917
check "Wayland socket that does not exist" WAYLAND_DISPLAY=velmora-none QT_QPA_PLATFORM=wayland
exit $status
