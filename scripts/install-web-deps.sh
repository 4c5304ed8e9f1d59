#!/usr/bin/env bash
# Installs what the web build and its checks need, skipping what is already present:
# Debian's emscripten and host Qt tools, Chromium and Firefox ESR (on Xvfb, with Mesa's OpenGL
# for its WebGL) for the page check, and, from npm,
# puppeteer-core into tests/web (from its package-lock.json). Enables Debian's source archive
# so that Qt's sources can be fetched with apt-get source (scripts/apt-lib.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  cmake make ninja-build pkg-config dpkg-dev python3
  emscripten node-acorn binaryen
  qt6-base-dev-tools qt6-base-dev
  googletest fonts-liberation2
  brotli gzip librsvg2-bin
  chromium
  firefox-esr xvfb xauth libgl1-mesa-dri
)
# Node.js and npm may come from elsewhere than Debian (NodeSource's node carries its own npm,
# which Debian's npm package would conflict with): Debian's only where there is none.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

# shellcheck source=apt-lib.sh
source "$root/scripts/apt-lib.sh"
install_packages --with-sources "${packages[@]}"

# puppeteer-core only: it drives the browsers above and downloads none of its own.
web=$root/tests/web
if [ ! -e "$web/node_modules/.package-lock.json" ] ||
  [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
fi
