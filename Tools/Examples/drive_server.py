"""A small driving server for Korvane: it reads each frame's telemetry and centre camera picture
and answers with a drive command. Replace decide() with your model.

    /usr/bin/python3 Tools/Examples/drive_server.py [port]      (python3-socketio, python3-aiohttp)
"""
import base64
import io
import sys

import socketio
from aiohttp import web
from PIL import Image

server = socketio.AsyncServer(async_mode="aiohttp")
app = web.Application()
server.attach(app)


def decide(picture, speed):
    """Throttle and steering for this frame: here, hold about 40 km/h and go straight."""
    throttle = 0.6 if speed < 40 else 0.0
    return throttle, 0.0


@server.event
async def connect(sid, environ, auth=None):
    print("simulator connected:", sid)


@server.on("telemetry")
async def telemetry(sid, data):
    picture = Image.open(io.BytesIO(base64.b64decode(data["imageData"])))  # 256 x 256 RGBA
    throttle, steer = decide(picture, data["speed"])
    await server.emit("drive", {"throttle": throttle, "steer": steer}, to=sid)


if __name__ == "__main__":
    web.run_app(app, host="127.0.0.1", port=int(sys.argv[1]) if len(sys.argv) > 1 else 4567)
