"""The sedan driven over Socket.IO by a real python-socketio server, the way a user's driving
model drives it: the real program headless with remote control on from the start, telemetry read
as the server receives it, drive events sent back."""
import base64
import io
import json
import os
import queue
import signal
import subprocess
import threading
import time
import unittest

from PIL import Image, ImageStat

from korvane_run import BINARY, ConfigFolder

HERE = os.path.dirname(os.path.abspath(__file__))
REMOTE_GAME = "/Game/Maps/Circuit?game=/Game/Blueprints/KorvaneGameMode_Remote.KorvaneGameMode_Remote_C"
TELEMETRY_KEYS = {"speed", "throttle", "steering", "engineRPM", "gear", "width", "height", "imageData"}


class Peer:
    """socketio_server.py in a process of its own, on a free port; what it hears, line by line."""

    def __init__(self):
        self.process = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "socketio_server.py"), "--port", "0"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.heard = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.port = self.next_where(lambda said: "listening" in said)["listening"]

    def _read(self):
        for line in self.process.stdout:
            self.heard.put(json.loads(line))

    def next_where(self, wanted, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                said = self.heard.get(timeout=0.1)
            except queue.Empty:
                continue
            if wanted(said):
                return said
        raise AssertionError("the server did not hear what was awaited")

    def next_telemetry(self, wanted=lambda data: True, timeout=30):
        return self.next_where(lambda said: said.get("event") == "telemetry" and wanted(said["data"]), timeout)["data"]

    def quiet_for(self, seconds):
        """True once no telemetry has come for the given time."""
        deadline = time.monotonic() + 30
        last = time.monotonic()
        while time.monotonic() < deadline:
            try:
                said = self.heard.get(timeout=0.05)
                if said.get("event") == "telemetry":
                    last = time.monotonic()
            except queue.Empty:
                pass
            if time.monotonic() - last >= seconds:
                return True
        return False

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()

    def stop(self):
        if self.process.poll() is None:
            self.send(cmd="stop")
            self.process.wait(timeout=30)
        self.process.stdin.close()
        self.process.stdout.close()


class RemoteTest(unittest.TestCase):
    def setUp(self):
        self.peer = Peer()
        self.config = ConfigFolder()
        self.config.copy_from_project("DefaultInput.ini")
        self.config.write("SimConfig.json", json.dumps({"SocketIOUrl": "http://127.0.0.1:%d" % self.peer.port}))
        self.game = None

    def tearDown(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        self.peer.stop()
        self.config.remove()

    def start_game(self, *arguments, game=REMOTE_GAME):
        self.game = subprocess.Popen([BINARY, game, "-RenderOffscreen", "-ConfigDir=" + self.config.path,
                                      "-ResX=320", "-ResY=180", "-fps=30", *arguments],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.peer.next_where(lambda said: "connect" in said)

    def end_game(self):
        self.game.send_signal(signal.SIGINT)
        errors = self.game.communicate(timeout=60)[1].decode("utf-8", errors="replace")
        self.assertEqual(self.game.returncode, 0, errors)
        return errors

    def drive_and_read(self, data):
        """Sends a drive event between two markers; returns the (throttle, steering) it left."""
        self.peer.send(cmd="drive", data={"throttle": 0.125, "steer": -0.125})
        self.peer.next_telemetry(lambda t: t["throttle"] == 0.125 and t["steering"] == -0.125)
        if data == "no argument":
            self.peer.send(cmd="raw", text='42["drive"]')
        else:
            self.peer.send(cmd="drive", data=data)
        telemetry = self.peer.next_telemetry(lambda t: (t["throttle"], t["steering"]) != (0.125, -0.125))
        return telemetry["throttle"], telemetry["steering"]

    def test_telemetry_carries_every_key_and_a_picture_of_the_road(self):
        self.start_game()
        telemetry = self.peer.next_telemetry(lambda t: t["engineRPM"] > 0)
        self.assertEqual(set(telemetry), TELEMETRY_KEYS)
        for key in TELEMETRY_KEYS - {"imageData"}:
            self.assertIsInstance(telemetry[key], float, key)
        self.assertEqual((telemetry["width"], telemetry["height"]), (256.0, 256.0))
        self.assertEqual(telemetry["gear"], 0.0)
        picture = Image.open(io.BytesIO(base64.b64decode(telemetry["imageData"], validate=True)))
        self.assertEqual((picture.format, picture.mode, picture.size), ("PNG", "RGBA", (256, 256)))
        self.assertEqual(picture.getchannel("A").getextrema(), (255, 255))
        sky = ImageStat.Stat(picture.crop((0, 0, 256, 60))).mean
        road = ImageStat.Stat(picture.crop((64, 200, 192, 256))).mean
        self.assertGreater(sky[2], road[2] + 30, (sky, road))
        self.end_game()

    def test_drive_events_end_in_the_state_by_the_reading_and_limit_rules(self):
        self.start_game()
        cases = [
            ({"throttle": 0.5, "steer": -0.25}, (0.5, -0.25)),
            ({"THROTTLE": "0.25", "Steer": True}, (0.25, 1.0)),
            ({"throttle": [0.75, 9], "steer": None}, (0.75, 0.0)),
            ({"STEER": 0.5}, (0.0, 0.5)),
            ({"throttle": 3, "steer": -7}, (1.0, -1.0)),
            ({"throttle": "fast", "steer": {"a": 1}, "brake": 1}, (0.0, 0.0)),
            ("not an object", (0.0, 0.0)),
            (12, (0.0, 0.0)),
            ([0.5, 0.5], (0.0, 0.0)),
            ("no argument", (0.0, 0.0)),
        ]
        for data, expected in cases:
            with self.subTest(data=data):
                self.assertEqual(self.drive_and_read(data), expected)
        self.end_game()

    def test_the_car_drives_on_what_the_server_sends(self):
        self.start_game()
        self.peer.send(cmd="drive", data={"throttle": 1.0, "steer": 0.0})
        moving = self.peer.next_telemetry(lambda t: t["speed"] > 20 and t["gear"] >= 1.0)
        self.assertEqual(moving["throttle"], 1.0)
        self.end_game()

    def test_drive_still_applies_while_remote_control_is_off(self):
        # F10 at frame 90 switches remote control off, at frame 240 on again (30 frames a second).
        self.start_game("-InputEvents=90:F10:Pressed,91:F10:Released,240:F10:Pressed")
        self.peer.next_telemetry()
        self.assertTrue(self.peer.quiet_for(0.5))
        self.peer.send(cmd="drive", data={"throttle": 0.375, "steer": 0.0})
        resumed = self.peer.next_telemetry()
        self.assertEqual(resumed["throttle"], 0.375)
        self.end_game()

    def test_nothing_connects_until_remote_control_is_switched_on(self):
        # The default game mode starts with remote control off.
        quiet = subprocess.run([BINARY, "-RenderOffscreen", "-ConfigDir=" + self.config.path, "-ResX=320",
                                "-ResY=180", "-benchmark", "-ExitAfterFrames=90"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
        self.assertEqual(quiet.returncode, 0, quiet.stderr)
        with self.assertRaises(AssertionError):
            self.peer.next_where(lambda said: "connect" in said or "event" in said, timeout=1)
        self.start_game("-InputEvents=30:F10:Pressed", game="/Game/Maps/Circuit")
        self.peer.next_telemetry()
        self.end_game()

    def test_the_link_comes_back_when_the_server_restarts(self):
        self.start_game()
        self.peer.next_telemetry()
        self.peer.send(cmd="restart", down=2)
        self.peer.next_where(lambda said: "listening" in said)
        self.peer.next_where(lambda said: "connect" in said, timeout=60)
        self.peer.send(cmd="drive", data={"throttle": 0.625, "steer": 0.0})
        self.peer.next_telemetry(lambda t: t["throttle"] == 0.625)
        self.end_game()

    def test_garbage_from_the_server_leaves_it_running_and_connected(self):
        self.start_game()
        self.peer.next_telemetry()
        for text in ("4garbage", '42["drive",', "9", '42{"drive":1}', "43", '42[]', '42[12,{"throttle":1}]'):
            self.peer.send(cmd="raw", text=text)
        self.peer.send(cmd="binary")
        self.peer.send(cmd="flood", count=2000)
        self.peer.send(cmd="drive", data={"throttle": 0.875, "steer": 0.0})
        self.peer.next_telemetry(lambda t: t["throttle"] == 0.875)
        self.end_game()


if __name__ == "__main__":
    unittest.main()
