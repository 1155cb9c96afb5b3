#!/usr/bin/env python3
# Runs a command in a network namespace of its own (loopback only) with an HTTP proxy inside it that
# reaches out through this machine's network, so apt works while the servers the command starts (a print
# scheduler on port 631, X displays on abstract sockets) never meet those of other users of the machine.
#   fresh-check-net.py PORT COMMAND [ARG...]      exits with the command's status
import ctypes
import fcntl
import functools
import os
import signal
import socket
import struct
import subprocess
import sys
import threading
import time
import urllib.parse

CLONE_NEWNET = 0x40000000
SIOCGIFFLAGS, SIOCSIFFLAGS, IFF_UP = 0x8913, 0x8914, 0x1

libc = ctypes.CDLL(None, use_errno=True)


def check(result, what):
    if result != 0:
        err = ctypes.get_errno()
        raise OSError(err, f"{what}: {os.strerror(err)}")


def loopback_up():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        flags = struct.unpack("16sh", fcntl.ioctl(s, SIOCGIFFLAGS, struct.pack("16sh", b"lo", 0)))[1]
        fcntl.ioctl(s, SIOCSIFFLAGS, struct.pack("16sh", b"lo", flags | IFF_UP))


def pipe(src, dst):
    try:
        while data := src.recv(65536):
            dst.sendall(data)
    except OSError:
        pass
    finally:
        try:
            dst.shutdown(socket.SHUT_WR)
        except OSError:
            pass


@functools.lru_cache(maxsize=None)
def address(host, port):
    """Where host:port is, looked up once: the workplace's resolver answers dozens of parallel lookups
    (npm's) with temporary failures, so a failed lookup is also retried a few times."""
    for attempt in range(6):
        try:
            return socket.getaddrinfo(host, port, type=socket.SOCK_STREAM)[0][4][:2]
        except socket.gaierror as e:
            if e.errno != socket.EAI_AGAIN or attempt == 5:
                raise
            time.sleep(0.1 * 2 ** attempt)


def connect(host, port):
    return socket.create_connection(address(host, port), timeout=60)


def serve(client):
    upstream = None
    target = "?"
    try:
        head = b""
        while b"\r\n\r\n" not in head:
            data = client.recv(65536)
            if not data or len(head) > 1 << 16:
                return
            head += data
        method, target = head.split(b"\r\n", 1)[0].decode("latin-1").split(" ")[:2]
        if method == "CONNECT":
            host, port = target.rsplit(":", 1)
            upstream = connect(host.strip("[]"), int(port))
            client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
            rest = head[head.index(b"\r\n\r\n") + 4:]
        else:
            # Plain HTTP: servers take the absolute address as it is, so the bytes pass unchanged.
            url = urllib.parse.urlsplit(target)
            if url.scheme != "http" or not url.hostname:
                client.sendall(b"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
                return
            upstream = connect(url.hostname, url.port or 80)
            rest = head
        upstream.settimeout(None)
        if rest:
            upstream.sendall(rest)
        back = threading.Thread(target=pipe, args=(upstream, client), daemon=True)
        back.start()
        pipe(client, upstream)
        back.join()
    except (OSError, ValueError) as e:
        try:
            client.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        except OSError:
            pass
        print(f"fresh-check-net: {target}: {e}", file=sys.stderr)
    finally:
        client.close()
        if upstream:
            upstream.close()


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: fresh-check-net.py PORT COMMAND [ARG...]")
    port, command = int(sys.argv[1]), sys.argv[2:]
    outside = os.open("/proc/self/ns/net", os.O_RDONLY)
    check(libc.unshare(CLONE_NEWNET), "unshare")
    loopback_up()
    listener = socket.create_server(("127.0.0.1", port), backlog=64)
    # Ctrl-C reaches the command through the terminal; it ends on its own and cleans up first.
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    child = subprocess.Popen(command, restore_signals=True,
                             preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
    # Back outside: the proxy's own connections go out through the machine's network.
    check(libc.setns(outside, CLONE_NEWNET), "setns")
    os.close(outside)
    # Killed, the command leaves the cleaning up to what it started (unshare --kill-child=SIGTERM).
    signal.signal(signal.SIGTERM, lambda *_: child.kill())
    signal.signal(signal.SIGHUP, lambda *_: child.kill())

    def accept():
        while True:
            client, _ = listener.accept()
            threading.Thread(target=serve, args=(client,), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()
    while True:
        try:
            code = child.wait()
            break
        except InterruptedError:
            continue
    sys.exit(128 - code if code < 0 else code)


if __name__ == "__main__":
    main()
