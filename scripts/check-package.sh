#!/usr/bin/env bash
# Checks what a teacher installs, without installing anything on this machine: the desktop
# entry and AppStream metainfo validate; then a clean Debian 12 root is made for the check, the
# built .deb goes into it with `apt-get install ./velmora_*.deb` as the README says, the
# program started from that root on an Xvfb display of this machine shows its window and
# paints a Step (tests/desktop/real-window-check.sh), and the package is removed again.
# Usage: check-package.sh BUILD_DIR (after `make package`). Needs root, or sudo, for
# mmdebstrap, mount and chroot; the root lives in a temporary folder and is deleted afterwards.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
if [ "$(id -u)" -ne 0 ]; then exec sudo --preserve-env=PATH,TMPDIR "$0" "$@"; fi
for tool in mmdebstrap chroot Xvfb; do
  command -v "$tool" >/dev/null || { echo "check-package: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
root=$work/root
mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
  done
  # Never delete through a mount that is still there: it would reach into this machine.
  if grep -q " $work/" /proc/mounts; then
    echo "check-package: mounts left under $work, not deleting it"
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
trap "exit 1" INT TERM HUP
mount_in_root() { # mount ARGS... TARGET
  mount "$@"
  mounts+=("${!#}")
}
seconds() { date +%s%N; }
took() {
  local ms=$((($(date +%s%N) - $2) / 1000000))
  printf '%s: %d.%d s\n' "$1" $((ms / 1000)) $((ms % 1000 / 100))
}

# The files as installed.
DESTDIR="$work/staged" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$work/staged/usr/share/applications/org.velmora.Velmora.desktop"
appstreamcli validate --no-net "$work/staged/usr/share/metainfo/org.velmora.Velmora.metainfo.xml"
test -x "$work/staged/usr/bin/velmora"
test -s "$work/staged/usr/share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg"

# Debian 12 from the mirrors this machine's apt uses.
debian_sources() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '{ line = $0; sub(/\[[^]]*\][ \t]*/, "", line); split(line, f) }
         f[1] == "deb" && f[3] ~ /^bookworm/ { print line }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'function flush() {
           if (types ~ /(^|[ \t])deb([ \t]|$)/)
             for (u = 1; u <= nu; ++u) for (s = 1; s <= ns; ++s)
               if (suite[s] ~ /^bookworm/) print "deb", uri[u], suite[s], components
           types = ""; nu = 0; ns = 0; components = ""
         }
         /^[ \t]*$/ { flush(); next }
         /^#/ { next }
         tolower($1) == "types:" { types = substr($0, index($0, ":") + 1) }
         tolower($1) == "uris:" { for (i = 2; i <= NF; ++i) uri[++nu] = $i }
         tolower($1) == "suites:" { for (i = 2; i <= NF; ++i) suite[++ns] = $i }
         tolower($1) == "components:" { components = substr($0, index($0, ":") + 2) }
         END { flush() }' "$file"
  done
}
mapfile -t mirrors < <(debian_sources)
[ ${#mirrors[@]} -gt 0 ] || mirrors=("deb http://deb.debian.org/debian bookworm main")

started=$(seconds)
# The package lists stay, as on any machine whose apt has been updated.
mmdebstrap --quiet --variant=minbase --skip=cleanup/apt/lists bookworm "$root" "${mirrors[@]}"
took "clean Debian 12 root" "$started"

mount_in_root -t proc proc "$root/proc"
mount_in_root --bind /dev "$root/dev"
mount_in_root --bind /dev/pts "$root/dev/pts"
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount_in_root --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mount -o remount,bind,ro "$root/tmp/.X11-unix"

deb=$(ls "$build"/velmora_*.deb)
cp "$deb" "$root/tmp/"
started=$(seconds)
chroot "$root" env DEBIAN_FRONTEND=noninteractive sh -c \
  "cd /tmp && apt-get install -y -qq ./$(basename "$deb")" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; exit 1; }
took "apt-get install ./$(basename "$deb") in the root" "$started"
echo "packages in the root: $(chroot "$root" dpkg-query -W -f='${Status}\n' | grep -c ' installed$')"

# The installed program, started from the root, on the host's display.
mkdir -m 700 -p "$root/run/velmora"
cat >"$work/velmora-in-root" <<EOS
#!/bin/sh
exec chroot "$root" env -i DISPLAY="\$DISPLAY" HOME=/root XDG_RUNTIME_DIR=/run/velmora \\
  LANG=C.UTF-8 /usr/bin/velmora
EOS
chmod +x "$work/velmora-in-root"
status=0
started=$(seconds)
"$here/../tests/desktop/real-window-check.sh" "$work/velmora-in-root" openbox || status=$?
took "window check" "$started"

chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq velmora >/dev/null
if [ -e "$root/usr/bin/velmora" ]; then echo "FAIL: removing the package left /usr/bin/velmora"; status=1; fi
exit $status
