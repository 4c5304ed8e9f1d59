#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, skipping those
# already present. Runs apt-get as root, or through sudo otherwise.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libxcb1-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-liberation2
  xvfb xauth openbox x11-utils xdotool imagemagick
  wmctrl dbus-daemon libglib2.0-bin gsettings-desktop-schemas
  mutter kwin-x11 kwin-style-breeze xfwm4 fluxbox icewm weston qt6-wayland
  dpkg-dev file desktop-file-utils appstream
  librsvg2-bin dbus-daemon at-spi2-core python3-pyatspi
  python3 mmdebstrap
)

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
