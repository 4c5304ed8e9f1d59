#!/usr/bin/env bash
# The README's server recipe, web/nginx-site.conf, as it stands, run by Debian's nginx on two
# free ports of 127.0.0.1 with a certificate of its own: over https a browser's request gets the
# .br copy, over http the .gz one, each with its type and Vary: Accept-Encoding; a request
# without compression gets the file itself.
#   tests/web/server-recipe-check.sh BUILD_DIR     (default build-web)
# Exits 77 (skipped) without nginx, its brotli module, curl or openssl.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-web}" && pwd)
module=/usr/lib/nginx/modules/ngx_http_brotli_static_module.so
for tool in nginx curl openssl python3; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -e "$module" ] || { echo "skipped: libnginx-mod-http-brotli-static is not installed"; exit 77; }
site=$(cd "$build" && ls -d velmora-*-web | head -1)
[ -n "$site" ] || { echo "FAIL: no web page in $build (make web builds it)"; exit 1; }

work=$(mktemp -d)
nginx_pid=
cleanup() {
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
http=$(free_port)
https=$(free_port)
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
sed -e "s|listen 80;|listen 127.0.0.1:$http;|" -e "s|listen 443 ssl;|listen 127.0.0.1:$https ssl;|" \
  -e "s|/var/www/velmora|$build|" -e "s|/etc/ssl/certs/ssl-cert-snakeoil.pem|$work/cert.pem|" \
  -e "s|/etc/ssl/private/ssl-cert-snakeoil.key|$work/key.pem|" "$here/../../web/nginx-site.conf" >"$work/site.conf"
cat >"$work/nginx.conf" <<CONF
load_module $module;
pid $work/nginx.pid;
error_log $work/error.log;
events {}
http {
  access_log off;
  client_body_temp_path $work/body;
  include $work/site.conf;
}
CONF
nginx -p "$work" -c "$work/nginx.conf" -g "daemon off;" 2>>"$work/error.log" &
nginx_pid=$!

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The response's headers for FILE over SCHEME://127.0.0.1:PORT, asking for ENCODING; its body
# into $work/body.out.
fetch() {
  curl -sk --max-time 10 -D "$work/headers" -o "$work/body.out" ${3:+-H "Accept-Encoding: $3"} \
    "$1://127.0.0.1:$2/$site/$4" && tr -d '\r' <"$work/headers"
}
started=
for _ in $(seq 100); do
  curl -s --max-time 1 -o /dev/null "http://127.0.0.1:$http/" && { started=1; break; }
  sleep 0.1
done
[ -n "$started" ] || { echo "FAIL: nginx did not start with the recipe: $(cat "$work/error.log")"; exit 1; }

# scheme port asked-for file | encoding sent, its copy, type
while read -r scheme port asked file encoding copy type; do
  what="$file over $scheme asking for \"$asked\""
  headers=$(fetch "$scheme" "$port" "${asked//_/ }" "$file") || { fail "$what: no answer"; continue; }
  got=$(sed -n 's/^Content-Encoding: //Ip' <<<"$headers")
  [ "$got" = "${encoding/none/}" ] || fail "$what: Content-Encoding \"$got\", not $encoding"
  got=$(sed -n 's/^Content-Type: //Ip' <<<"$headers")
  [ "${got%%;*}" = "$type" ] || fail "$what: Content-Type \"$got\", not $type"
  if [ "$encoding" != none ]; then
    grep -qi '^Vary: Accept-Encoding' <<<"$headers" || fail "$what: no Vary: Accept-Encoding"
  fi
  cmp -s "$work/body.out" "$build/$site/$copy" || fail "$what: the body is not $copy"
done <<TABLE
https $https gzip,_deflate,_br velmora.wasm br velmora.wasm.br application/wasm
http $http gzip,_deflate,_br velmora.wasm gzip velmora.wasm.gz application/wasm
https $https gzip velmora.wasm gzip velmora.wasm.gz application/wasm
https $https identity velmora.wasm none velmora.wasm application/wasm
https $https gzip,_br velmora.js br velmora.js.br application/javascript
http $http gzip velmora.html gzip velmora.html.gz text/html
https $https gzip,_br velmora.webmanifest br velmora.webmanifest.br application/manifest+json
https $https gzip,_br sw.js br sw.js.br application/javascript
TABLE
[ "$failures" -eq 0 ] && echo "the server recipe sends every copy as it should"
exit $((failures > 0))
