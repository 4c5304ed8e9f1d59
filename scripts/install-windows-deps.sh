#!/usr/bin/env bash
# Installs the Debian packages the Windows cross-build, its installer and the Wine check need,
# skipping those already present, and enables Debian's source archive so that Qt's sources
# can be fetched with apt-get source (scripts/apt-lib.sh).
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

# shellcheck source=apt-lib.sh
source "$(dirname "$0")/apt-lib.sh"
install_packages --with-sources "${packages[@]}"
