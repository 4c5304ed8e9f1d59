#!/usr/bin/env bash
# The web page check: serves the web build's folder on 127.0.0.1 with Python's server and runs
# web-check.js in headless Chromium against the program's page and the probe's page.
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

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Port 0: the system picks a free one, and the server says which.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$build" >"$work/server.log" 2>&1 &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | head -1)
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "FAIL: Python's web server did not start: $(cat "$work/server.log")"; exit 1; }

base=http://127.0.0.1:$port
NODE_PATH=$here/node_modules node "$here/web-check.js" "$base/$site/velmora.html" \
  "$base/tests/web/probe/webprobe.html"
