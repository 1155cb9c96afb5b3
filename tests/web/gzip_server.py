"""A web server on 127.0.0.1 that serves one folder with gzip, as a web host serves a page: for the
page checkers (Lighthouse) and the benchmark. Run alone: gzip_server.py FOLDER (prints the port)."""
import gzip
import http.server
import os
import sys
import threading
from pathlib import Path


def serve(folder, port=0):
    """Starts serving `folder` in a thread, on `port` or a free one; returns (server, base address).
    `server.shutdown()` and `server.server_close()` stop it."""
    folder = Path(folder).resolve()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=str(folder), **kwargs)

        def log_message(self, *args):
            pass

        def do_GET(self):
            path = Path(self.translate_path(self.path))
            if not path.is_file():
                self.send_error(404)
                return
            body = path.read_bytes()
            zipped = "gzip" in self.headers.get("Accept-Encoding", "")
            if zipped:
                body = gzip.compress(body, 9, mtime=0)
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(str(path)) + ("; charset=utf-8" if path.suffix == ".html" else ""))
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            if zipped:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            self.wfile.write(body)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


if __name__ == "__main__":
    server, base = serve(sys.argv[1])
    print(base, flush=True)
    threading.Event().wait()
