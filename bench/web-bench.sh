#!/usr/bin/env bash
# The web page's figures (bench/web-bench.js) for the web build in BUILD_DIR (default build-web),
# served on 127.0.0.1 with Python's server.
#   bench/web-bench.sh [BUILD_DIR] [RUNS] [STREAM_SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build-web}" && pwd)
site=$(cd "$build" && ls -d velmora-*-web | head -1)
export NODE_PATH=$root/tests/web/node_modules
"$root/tests/web/with-server.sh" "$build/$site" sh -c 'node "$0" "$1" "$VELMORA_WEB_BASE/velmora.html" "$2" "$3"' \
  "$root/bench/web-bench.js" "$build/$site" "${2:-5}" "${3:-20}"
