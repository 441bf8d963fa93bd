#!/usr/bin/python3
"""A python-socketio server that answers every "telemetry" with a "drive", to time the round trip.

    /usr/bin/python3 Tools/Benchmark/echo_drive_server.py [--port 0]

It listens on 127.0.0.1 (port 0 picks a free one) and talks to its caller over standard input
and output, one JSON object a line.

Each reply's throttle is a value of its own, k/1024 for k = 1..1000 in turn: exactly a float,
so the telemetry that first carries it back says which reply the program applied, and after how
many frames and how long since the telemetry that reply answered.

Out, on stdout:
  {"listening": <port>}
  {"round_trips": [seconds, ...], "frames": [telemetries, ...], "telemetry_bytes": <median>}
  {"bare": [seconds, ...]}                 the bare exchanges of one "bare" command

In, on stdin:
  {"cmd": "report"}                        what the round trips were so far
  {"cmd": "bare", "bytes": N, "count": M}  M exchanges by an AsyncClient of this process: an
                                           event of N bytes of JSON out, a "drive" back
  {"cmd": "stop"}                          exit
"""
import argparse
import asyncio
import json
import statistics
import sys
import time

import socketio
from aiohttp import web

THROTTLE_STEPS = 1024
DISTINCT_REPLIES = 1000


def say(**fields):
    sys.stdout.write(json.dumps(fields) + "\n")
    sys.stdout.flush()


class DriveEcho:
    def __init__(self):
        self.sio = socketio.AsyncServer(async_mode="aiohttp", max_http_buffer_size=16 * 1024 * 1024)
        self.telemetries = 0
        self.replies = 0
        # Reply number k % DISTINCT_REPLIES + 1 -> (telemetry number it answered, when it came).
        self.answered = {}
        self.round_trips = []
        self.frames = []
        self.telemetry_bytes = []
        self.sio.on("telemetry", self.on_telemetry)
        self.sio.on("bare", self.on_bare)

    async def on_telemetry(self, sid, data):
        arrived = time.perf_counter()
        self.telemetries += 1
        if len(self.telemetry_bytes) < 1000:
            self.telemetry_bytes.append(len(json.dumps(data)))
        carried = round(float(data.get("throttle", 0.0)) * THROTTLE_STEPS)
        earlier = self.answered.pop(carried, None)
        if earlier is not None:
            self.frames.append(self.telemetries - earlier[0])
            self.round_trips.append(arrived - earlier[1])
        step = self.replies % DISTINCT_REPLIES + 1
        self.replies += 1
        self.answered[step] = (self.telemetries, arrived)
        await self.sio.emit("drive", {"throttle": step / THROTTLE_STEPS, "steer": 0.0}, to=sid)

    async def on_bare(self, sid, data):
        await self.sio.emit("drive", {"throttle": 0.5, "steer": 0.0}, to=sid)

    async def bare_exchanges(self, port, size, count):
        """Seconds of each exchange: emit of a `size`-byte event until the drive it gets back."""
        client = socketio.AsyncClient()
        replied = asyncio.Event()
        client.on("drive", lambda data: replied.set())
        await client.connect("http://127.0.0.1:%d" % port, transports=["websocket"])
        payload = {"imageData": "A" * max(0, size - len('{"imageData": ""}'))}
        seconds = []
        for _ in range(count):
            replied.clear()
            start = time.perf_counter()
            await client.emit("bare", payload)
            await replied.wait()
            seconds.append(time.perf_counter() - start)
        await client.disconnect()
        return seconds

    def report(self):
        size = statistics.median(self.telemetry_bytes) if self.telemetry_bytes else 0
        say(round_trips=self.round_trips, frames=self.frames, telemetry_bytes=size)


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    arguments = parser.parse_args()
    echo = DriveEcho()
    app = web.Application()
    echo.sio.attach(app)
    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", arguments.port, reuse_address=True)
    await site.start()
    port = site._server.sockets[0].getsockname()[1]
    say(listening=port)
    loop = asyncio.get_running_loop()
    while True:
        line = await loop.run_in_executor(None, sys.stdin.readline)
        if not line:
            break
        if not line.strip():
            continue
        command = json.loads(line)
        if command["cmd"] == "report":
            echo.report()
        elif command["cmd"] == "bare":
            say(bare=await echo.bare_exchanges(port, int(command["bytes"]), int(command["count"])))
        elif command["cmd"] == "stop":
            break
    await runner.cleanup()


if __name__ == "__main__":
    asyncio.run(main())
