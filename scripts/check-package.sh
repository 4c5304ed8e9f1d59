#!/usr/bin/env bash
# Checks what a teacher installs: the installed desktop entry and AppStream metainfo
# validate, and the built .deb installs on this machine and starts under Xvfb.
# Usage: check-package.sh BUILD_DIR (after `make package`). Needs root, or sudo, for dpkg.
set -euo pipefail
build=${1:-build}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$root/usr/share/applications/org.velmora.Velmora.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.velmora.Velmora.metainfo.xml"
test -x "$root/usr/bin/velmora"
test -s "$root/usr/share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg"

deb=$(realpath "$build"/velmora_*.deb)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null
status=0
"$(dirname "$0")/../tests/real-window-check.sh" /usr/bin/velmora openbox || status=$?
"${sudo[@]}" dpkg -r velmora >/dev/null
exit $status
