#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, skipping those
# already present (scripts/apt-lib.sh).
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libxcb1-dev libgl-dev qt6-multimedia-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-liberation2
  xvfb xauth openbox x11-utils xdotool imagemagick poppler-utils
  wmctrl dbus-daemon libglib2.0-bin gsettings-desktop-schemas
  mutter kwin-x11 kwin-style-breeze xfwm4 fluxbox icewm weston qt6-wayland
  dpkg-dev file desktop-file-utils appstream
  librsvg2-bin dbus-daemon at-spi2-core python3-pyatspi
  pulseaudio pulseaudio-utils
  python3 mmdebstrap
)

# shellcheck source=apt-lib.sh
source "$(dirname "$0")/apt-lib.sh"
install_packages "${packages[@]}"
