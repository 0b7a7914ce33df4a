#!/usr/bin/env python3
"""A tile server and a CONNECT proxy on 127.0.0.1 for the tile tests.

Server: serves the tile file under /ok/, and under other first path parts the
failures the tests need (/404, /500, /html, /redir-http, /redir-https, /hang).
With --tile-of PREFIX=FILE (repeatable) a path starting with PREFIX gets FILE,
so that a road can tell each map kind's tiles apart.
Proxy (--proxy): tunnels CONNECT requests, asking for Basic credentials when
--auth user:password is given. Both print "PORT n" once listening and a line
per request, and end by themselves after --lifetime seconds at most.
"""
import argparse
import base64
import http.server
import select
import socket
import socketserver
import ssl
import sys
import threading


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


class TileHandler(http.server.BaseHTTPRequestHandler):
    tile = b""
    # (path prefix, body, content type) of --tile-of.
    tiles_of = []
    forever = threading.Event()

    def log_message(self, *args):
        pass

    def reply(self, code, body, kind="image/png", extra=()):
        self.send_response(code)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        say("GET %s UA=%s" % (self.path, self.headers.get("User-Agent", "")))
        first, _, rest = self.path.lstrip("/").partition("/")
        port = self.server.server_address[1]
        for prefix, body, kind in self.tiles_of:
            if self.path.startswith(prefix):
                self.reply(200, body, kind)
                return
        if first == "ok":
            self.reply(200, self.tile)
        elif first == "404":
            self.reply(404, b"not found", "text/plain")
        elif first == "500":
            self.reply(500, self.tile)
        elif first == "html":
            self.reply(200, b"<html><body>maintenance</body></html>", "text/html")
        elif first == "redir-http":
            self.reply(302, b"", "text/plain", [("Location", "http://127.0.0.1:%d/ok/%s" % (port, rest))])
        elif first == "redir-https":
            self.reply(302, b"", "text/plain", [("Location", "https://127.0.0.1:%d/ok/%s" % (port, rest))])
        elif first == "hang":
            self.forever.wait(self.server.lifetime)
        else:
            self.reply(404, b"", "text/plain")


class ProxyHandler(socketserver.StreamRequestHandler):
    def handle(self):
        head = b""
        while b"\r\n\r\n" not in head and len(head) < 65536:
            chunk = self.request.recv(4096)
            if not chunk:
                return
            head += chunk
        lines = head.split(b"\r\n\r\n", 1)[0].decode("latin-1").split("\r\n")
        method, target = lines[0].split(" ")[:2]
        headers = {}
        for line in lines[1:]:
            name, _, value = line.partition(":")
            headers[name.strip().lower()] = value.strip()
        given = headers.get("proxy-authorization", "")
        auth = "none" if not given else "bad"
        if given.startswith("Basic "):
            if base64.b64decode(given[6:]).decode("utf-8", "replace") == self.server.auth:
                auth = "yes"
        say("TUNNEL %s %s auth=%s" % (method, target, auth))
        if method != "CONNECT":
            self.request.sendall(b"HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n")
            return
        if self.server.auth and auth != "yes":
            self.request.sendall(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                                 b"Proxy-Authenticate: Basic realm=\"tiles\"\r\nContent-Length: 0\r\n\r\n")
            return
        host, _, port = target.rpartition(":")
        upstream = socket.create_connection((host, int(port)), timeout=10)
        self.request.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
        ends = [self.request, upstream]
        try:
            while True:
                ready, _, _ = select.select(ends, [], [], self.server.lifetime)
                if not ready:
                    return
                for end in ready:
                    data = end.recv(65536)
                    if not data:
                        return
                    (upstream if end is self.request else self.request).sendall(data)
        finally:
            upstream.close()


class ThreadingTcp(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--tile")
    parser.add_argument("--tile-of", action="append", default=[], metavar="PREFIX=FILE")
    parser.add_argument("--proxy", action="store_true")
    parser.add_argument("--auth", default="")
    parser.add_argument("--lifetime", type=float, default=60.0)
    args = parser.parse_args()

    if args.proxy:
        server = ThreadingTcp(("127.0.0.1", 0), ProxyHandler)
        server.auth = args.auth
    else:
        if args.tile:
            with open(args.tile, "rb") as f:
                TileHandler.tile = f.read()
        for given in args.tile_of:
            prefix, _, path = given.partition("=")
            with open(path, "rb") as f:
                kind = "image/jpeg" if path.endswith(".jpg") else "image/png"
                TileHandler.tiles_of.append((prefix, f.read(), kind))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), TileHandler)
        server.daemon_threads = True
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    server.lifetime = args.lifetime
    threading.Timer(args.lifetime, server.shutdown).start()
    say("PORT %d" % server.server_address[1])
    server.serve_forever()


if __name__ == "__main__":
    main()
