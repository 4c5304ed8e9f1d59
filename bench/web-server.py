# SPDX-License-Identifier: GPL-3.0-or-later
# A static web server for the page's benchmark that sends what a school server set up as the
# README says sends: each file's pre-compressed copy beside it (.br where the browser takes
# brotli, which browsers do over https only, else .gz) with Content-Encoding and the file's
# own Content-Type (application/wasm for the program, so the browser compiles it while it
# downloads), over HTTP/1.1 with connections kept open. Python's own http.server sends every
# file as it is.
#   python3 bench/web-server.py FOLDER ENCODINGS [CERTIFICATE KEY]
# ENCODINGS: the copies it may send, "br,gzip", "gzip", or "none" for every file as it is.
# Listens on 127.0.0.1 on a port the system picks and prints "port N" once it listens; with a
# certificate and its key, over https.
import http.server
import os
import ssl
import sys

SUFFIXES = {"br": ".br", "gzip": ".gz"}


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    encodings = []

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        accepted = [part.split(";")[0].strip()
                    for part in self.headers.get("Accept-Encoding", "").split(",")]
        sent, encoding = path, None
        for name in self.encodings:
            suffix = SUFFIXES[name]
            if name in accepted and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        body = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return body

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1]
    Handler.encodings = [name for name in sys.argv[2].split(",") if name in SUFFIXES]
    handler = lambda *args, **kwargs: Handler(*args, directory=folder, **kwargs)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    if len(sys.argv) > 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[3], sys.argv[4])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(f"port {server.server_address[1]}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
