#!/usr/bin/env bash
# The web page's figures (bench/web-bench.js) for the web build in BUILD_DIR (default build-web),
# beside the desktop program's streaming CPU from DESKTOP_BUILD (default build; its
# bench/stream_clock on Qt's offscreen platform), in one run.
#   bench/web-bench.sh [BUILD_DIR] [RUNS] [STREAM_SECONDS] [DESKTOP_BUILD]
# The page is served on 127.0.0.1 by bench/web-server.py as a school server set up as the
# README says serves it: over https (a certificate made for the run), the brotli copies to a
# browser that takes them, the program as application/wasm. VELMORA_BENCH_SERVING=gzip serves
# over http instead, where browsers take gzip only, and =none every file as it is (as Python's
# own http.server does).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build-web}" && pwd)
site=$(cd "$build" && ls -d velmora-*-web | head -1)
desktop=${4:-$root/build}
serving=${VELMORA_BENCH_SERVING:-br}
export NODE_PATH=$root/tests/web/node_modules

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

scheme=http
tls=()
encodings=$serving
if [ "$serving" = br ]; then
  scheme=https
  encodings=br,gzip
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 \
    -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
  tls=("$work/cert.pem" "$work/key.pem")
fi
: >"$work/server.log"
python3 -u "$root/bench/web-server.py" "$build/$site" "$encodings" "${tls[@]}" >"$work/server.log" 2>&1 &
server=$!
port=
for _ in $(seq 200); do
  port=$(sed -n 's/^port \([0-9]*\)$/\1/p' "$work/server.log" | head -1)
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "FAIL: the benchmark's web server did not start: $(cat "$work/server.log")"; exit 1; }

echo "served: $scheme, encodings $encodings"
node "$root/bench/web-bench.js" "$build/$site" "$scheme://127.0.0.1:$port/velmora.html" \
  "${2:-5}" "${3:-20}" "$desktop/bench/stream_clock"
