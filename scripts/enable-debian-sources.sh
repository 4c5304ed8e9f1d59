#!/usr/bin/env bash
# Enables Debian's source archive, mirroring the binary entry of this machine, so that Qt's
# sources can be fetched with apt-get source. Prints "updated" when apt's lists need an update.
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

src_list=/etc/apt/sources.list.d/velmora-debian-src.sources
if [ -e "$src_list" ] || grep -rqs '^\(Types:.*deb-src\|deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  exit 0
fi
if [ -e /etc/apt/sources.list.d/debian.sources ]; then
  sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$src_list" >/dev/null
else
  grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
    "${sudo[@]}" tee /etc/apt/sources.list.d/velmora-debian-src.list >/dev/null
fi
echo updated
