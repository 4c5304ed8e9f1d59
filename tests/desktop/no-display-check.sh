#!/usr/bin/env bash
# Started where no display can be used, the program exits with status 1 and prints two lines:
# what failed (the one line "needs a graphical display" when no display answered), then the
# reason the platform gave, and nothing else: no abort, no core dump, no plugin messages.
# Usage: no-display-check.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/check-lib.sh"
# A display number nothing answers at, and nothing can start at meanwhile: its X lock file
# taken in this script's name (an X server skips a number whose lock names a live process).
silent_display=""
for number in $(seq 900 999); do
  [ -e "/tmp/.X11-unix/X$number" ] && continue
  if (set -C; printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null; then silent_display=$number; break; fi
done
cleanup_more() { [ -z "$silent_display" ] || rm -f "/tmp/.X$silent_display-lock"; }
[ -n "$silent_display" ] || abort "no free display number from :900 to :999"
no_display='^velmora: needs a graphical display \(X11 or Wayland\), and none could be opened$'
unusable='^velmora: could not start on the graphical display$'

# check NAME FIRST_LINE SECOND_LINE [VAR=VALUE ...] [-- PROGRAM]: the two lines are patterns.
check() {
  local what=$1 first=$2 second=$3; shift 3
  local vars=() run=$program
  while [ $# -gt 0 ]; do
    if [ "$1" = -- ]; then run=$2; break; fi
    vars+=("$1"); shift
  done
  local err rc
  err=$(env -i PATH="$PATH" HOME="$work" "${vars[@]}" "$run" 2>&1 >/dev/null)
  rc=$?
  local line1 line2 lines
  lines=$(printf '%s\n' "$err" | grep -c .)
  line1=$(sed -n 1p <<<"$err")
  line2=$(sed -n 2p <<<"$err")
  if [ "$rc" -ne 1 ] || [ "$lines" -ne 2 ] || ! [[ $line1 =~ $first ]] || ! [[ $line2 =~ $second ]]; then
    fail_context=$what fail "status $rc, stderr:"; printf '%s\n' "$err"
  else
    echo "ok ($what): $line2"
  fi
}

# A Wayland display that is there: a listening socket in the runtime directory.
mkdir -m 700 "$work/runtime"
python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])' \
  "$work/runtime/wayland-velmora"
# The program where Qt's Wayland plugin is not installed: a copy beside a qt.conf whose plugin
# folder holds every platform plugin but Wayland's.
mkdir -p "$work/no-wayland/plugins/platforms"
cp "$program" "$work/no-wayland/velmora"
xcb_plugin=$(find /usr/lib -path '*qt6/plugins/platforms/libqxcb.so' -print -quit)
platforms=$(dirname "${xcb_plugin:-/nonexistent/libqxcb.so}")
for plugin in "$platforms"/*.so; do
  case $(basename "$plugin") in *wayland*) ;; *) ln -s "$plugin" "$work/no-wayland/plugins/platforms/" ;; esac
done
printf '[Paths]\nPlugins=plugins\n' >"$work/no-wayland/qt.conf"

#     case                                first line   second line (the reason)
check "no DISPLAY, no Wayland"            "$no_display" 'DISPLAY is not set$'
check "DISPLAY that does not answer"      "$no_display" "no X server answers at DISPLAY=:$silent_display\$" \
  DISPLAY=:$silent_display
check "Wayland without a runtime directory" "$no_display" 'XDG_RUNTIME_DIR is not set$' \
  WAYLAND_DISPLAY=velmora-none QT_QPA_PLATFORM=wayland
check "Wayland socket that does not exist" "$no_display" \
  'no Wayland compositor answers at WAYLAND_DISPLAY=velmora-none$' \
  WAYLAND_DISPLAY=velmora-none XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=wayland
check "Wayland session, no compositor"    "$no_display" \
  'no Wayland display: WAYLAND_DISPLAY is not set; no X11 display: DISPLAY is not set$' \
  XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work/runtime"
check "QT_QPA_PLATFORM names no plugin"   "$unusable" \
  'QT_QPA_PLATFORM=nosuchplatform names no platform plugin of Qt \(it has .*xcb.*\)$' \
  QT_QPA_PLATFORM=nosuchplatform DISPLAY=:$silent_display
check "Wayland there, its plugin missing" "$unusable" \
  "a Wayland display is there, but Qt's Wayland plugin is not installed: install qt6-wayland" \
  WAYLAND_DISPLAY=wayland-velmora XDG_RUNTIME_DIR="$work/runtime" XDG_SESSION_TYPE=wayland \
  -- "$work/no-wayland/velmora"

# A Wayland session whose X11 display works (Qt tries Wayland first, then X11): the window
# opens and the failed Wayland attempt leaves nothing on the standard error.
if command -v Xvfb >/dev/null; then
  start_xvfb
  err=$(env -i PATH="$PATH" HOME="$work" DISPLAY="$DISPLAY" \
    XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work/runtime" timeout 2 "$program" 2>&1 >/dev/null)
  rc=$?
  kill "$xvfb_pid" 2>/dev/null
  if [ "$rc" -ne 124 ] || [ -n "$err" ]; then
    fail_context="Wayland session, X11 works" fail "status $rc, stderr:"; printf '%s\n' "$err"
  else
    echo "ok (Wayland session, X11 works): started, nothing on the standard error"
  fi
fi
exit $status
