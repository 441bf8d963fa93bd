"""A Socket.IO server for the client's end-to-end tests: python-socketio on aiohttp.

Run with Debian's /usr/bin/python3. It listens on 127.0.0.1 (port 0 picks a free one) and
talks to its test over standard input and output, one JSON object a line.

Out, on stdout:
  {"listening": <port>}               ready, after every start
  {"connect": <sid>} / {"disconnect": <sid>}
  {"event": <name>, "data": <first argument>, "count": <number of arguments>}
  {"ack": <id>, "data": [...]}        a client's answer to an acknowledged "drive"
  {"done": <command>}                 a command has been carried out

In, on stdin:
  {"cmd": "drive", "data": {...}, "ack": false}  emit "drive" to every client
  {"cmd": "raw", "text": "..."}       one text frame, verbatim, to every client
  {"cmd": "binary"}                   one binary frame to every client
  {"cmd": "flood", "count": N}        N "drive" events at once
  {"cmd": "oversized", "bytes": N}    a "drive" event whose argument is a string of N bytes
  {"cmd": "restart", "down": S}       close every connection, stay down S seconds, listen again
  {"cmd": "stop"}                     exit

With --tls the server speaks wss:// with a self-signed certificate for the name "localhost"
only, made at start-up with openssl in a temporary folder; {"certificate": <path>} says where.
"""

import argparse
import asyncio
import json
import os
import ssl
import subprocess
import sys
import tempfile

import socketio
from aiohttp import web
from engineio import packet as eio_packet


def say(**fields):
    sys.stdout.write(json.dumps(fields) + "\n")
    sys.stdout.flush()


class RawPacket(eio_packet.Packet):
    """A frame written exactly as given, so that malformed packets can be sent."""

    def __init__(self, text):
        super().__init__(eio_packet.MESSAGE, text)
        self.text = text

    def encode(self, b64=False):
        return self.text


def self_signed_context(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
         "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost",
         "-keyout", key, "-out", cert],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    say(certificate=cert)
    return context


class Peer:
    def __init__(self, port, ssl_context):
        self.port = port
        self.ssl_context = ssl_context
        self.runner = None
        self.sio = None

    def make_server(self):
        sio = socketio.AsyncServer(async_mode="aiohttp", ping_interval=1, ping_timeout=2)

        @sio.event
        async def connect(sid, environ, auth=None):
            say(connect=sid, query=environ.get("QUERY_STRING", ""))

        @sio.event
        async def disconnect(sid):
            say(disconnect=sid)

        @sio.on("*")
        async def any_event(event, sid, *args):
            say(event=event, data=args[0] if args else None, count=len(args))

        return sio

    async def start(self):
        self.sio = self.make_server()
        app = web.Application()
        self.sio.attach(app)
        self.runner = web.AppRunner(app)
        await self.runner.setup()
        site = web.TCPSite(self.runner, "127.0.0.1", self.port, ssl_context=self.ssl_context,
                           reuse_address=True)
        await site.start()
        self.port = site._server.sockets[0].getsockname()[1]
        say(listening=self.port)

    async def stop(self):
        if self.runner:
            for eio_sid in list(self.sio.eio.sockets):
                await self.sio.eio.disconnect(eio_sid)
            await self.runner.cleanup()
            self.runner = None

    async def each_socket(self):
        return [socket for socket in self.sio.eio.sockets.values() if not socket.closed]

    async def run_command(self, command):
        name = command.get("cmd")
        if name == "drive":
            if command.get("ack"):
                def answered(*data):
                    say(ack="drive", data=list(data))
                await self.sio.emit("drive", command.get("data"), callback=answered)
            else:
                await self.sio.emit("drive", command.get("data"))
        elif name == "raw":
            for socket in await self.each_socket():
                await socket.send(RawPacket(command["text"]))
        elif name == "binary":
            for socket in await self.each_socket():
                await socket.send(eio_packet.Packet(eio_packet.MESSAGE, b"\x01\x02\x03"))
        elif name == "flood":
            for index in range(command["count"]):
                await self.sio.emit("drive", {"throttle": index})
        elif name == "oversized":
            await self.sio.emit("drive", "x" * command["bytes"])
        elif name == "restart":
            await self.stop()
            await asyncio.sleep(command.get("down", 0))
            await self.start()
        elif name == "stop":
            await self.stop()
            say(done=name)
            return False
        say(done=name)
        return True


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--tls", action="store_true")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        peer = Peer(arguments.port, self_signed_context(folder) if arguments.tls else None)
        await peer.start()
        loop = asyncio.get_running_loop()
        while True:
            line = await loop.run_in_executor(None, sys.stdin.readline)
            if not line:
                await peer.stop()
                break
            if line.strip() and not await peer.run_command(json.loads(line)):
                break


if __name__ == "__main__":
    asyncio.run(main())
