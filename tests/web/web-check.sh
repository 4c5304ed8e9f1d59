#!/usr/bin/env bash
# The web page check: serves the web build's folder on 127.0.0.1 with Python's server
# (with-server.sh) and runs web-check.js in headless Chromium against the program's page and
# the probe's page.
#   tests/web/web-check.sh BUILD_DIR     (default build-web)
# Screenshots go to $SCREENSHOTS_TO when set. Exits 77 (skipped) without node, Chromium or
# puppeteer-core (scripts/install-web-deps.sh installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-web}" && pwd)
for tool in node python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
command -v "${CHROMIUM:-chromium}" >/dev/null || { echo "skipped: chromium is not installed"; exit 77; }
[ -d "$here/node_modules/puppeteer-core" ] || { echo "skipped: puppeteer-core is not installed in $here"; exit 77; }
site=$(cd "$build" && ls -d velmora-*-web | head -1)
[ -n "$site" ] && [ -e "$build/tests/web/probe/webprobe.html" ] ||
  { echo "FAIL: no web page in $build (make web builds it)"; exit 1; }

export NODE_PATH=$here/node_modules
"$here/with-server.sh" "$build" sh -c 'node "$0" "$VELMORA_WEB_BASE/$1/velmora.html" \
  "$VELMORA_WEB_BASE/tests/web/probe/webprobe.html"' "$here/web-check.js" "$site"
