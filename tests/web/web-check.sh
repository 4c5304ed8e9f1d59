#!/usr/bin/env bash
# The web page check: serves the web build's folder on 127.0.0.1 with Python's server
# (with-server.sh) and runs web-check.js in headless Chromium against the program's page and
# the probe's page.
#   tests/web/web-check.sh BUILD_DIR     (default build-web)
# VELMORA_BROWSER=firefox runs it in Debian's firefox-esr instead, in a window on an Xvfb
# display (xvfb-run): headless Firefox has no WebGL here, Xvfb's Mesa gives it one.
# Screenshots go to $SCREENSHOTS_TO when set. Exits 77 (skipped) without node, the browser,
# xvfb-run for Firefox or puppeteer-core (scripts/install-web-deps.sh installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-web}" && pwd)
browser=${VELMORA_BROWSER:-chromium}
for tool in node python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
display=()
case $browser in
  chromium)
    command -v "${CHROMIUM:-chromium}" >/dev/null || { echo "skipped: chromium is not installed"; exit 77; } ;;
  firefox)
    command -v "${FIREFOX:-firefox-esr}" >/dev/null || { echo "skipped: firefox-esr is not installed"; exit 77; }
    command -v xvfb-run >/dev/null || { echo "skipped: xvfb-run (package xvfb) is not installed"; exit 77; }
    # -a: a free display number, as several checks may run at once.
    display=(xvfb-run -a -s "-screen 0 1920x1200x24") ;;
  *) echo "FAIL: VELMORA_BROWSER is $browser, not chromium or firefox"; exit 1 ;;
esac
[ -d "$here/node_modules/puppeteer-core" ] || { echo "skipped: puppeteer-core is not installed in $here"; exit 77; }
site=$(cd "$build" && ls -d velmora-*-web | head -1)
[ -n "$site" ] && [ -e "$build/tests/web/probe/webprobe.html" ] ||
  { echo "FAIL: no web page in $build (make web builds it)"; exit 1; }

export NODE_PATH=$here/node_modules VELMORA_BROWSER=$browser VELMORA_WEB_SITE=$build/$site
echo "== in $browser"
"$here/with-server.sh" "$build" "${display[@]}" sh -c 'node "$0" "$VELMORA_WEB_BASE/$1/velmora.html" \
  "$VELMORA_WEB_BASE/tests/web/probe/webprobe.html"' "$here/web-check.js" "$site"
