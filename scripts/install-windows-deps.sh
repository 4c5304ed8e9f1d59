#!/usr/bin/env bash
# Installs the Debian packages the Windows cross-build, its installer and the Wine check need,
# skipping those already present, and enables Debian's source archive so that Qt's sources
# can be fetched with apt-get source. Runs apt-get as root, or through sudo otherwise.
set -euo pipefail

packages=(
  cmake make ninja-build pkg-config dpkg-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  qt6-base-dev-tools qt6-base-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  googletest fonts-liberation2
  nsis zip unzip imagemagick librsvg2-bin
  wine wine64
  xvfb xauth openbox x11-utils xdotool wmctrl util-linux
)

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)

need_update=0
[ -n "$("$(dirname "$0")/enable-debian-sources.sh")" ] && need_update=1

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ] || [ "$need_update" -eq 1 ]; then
  "${apt_get[@]}" update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
