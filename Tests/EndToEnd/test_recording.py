"""A recording made the way a user makes one: the real program headless, the recording key
pressed, the run ended with Ctrl-C, and everything it wrote read back from the disk."""
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from PIL import Image, ImageStat

from korvane_run import BINARY, ConfigFolder

TIME = r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"
LINE = re.compile(r"^(%s),(-?\d+\.\d{6}),(-?\d+\.\d{6}),(-?\d+\.\d{6}),(-?\d+\.\d{6}),(-?\d+),"
                  r"([0-9A-F]{32}),([0-9A-F]{32}),([0-9A-F]{32})\n$" % TIME)


def count_lines(path):
    with open(path, "rb") as csv:
        return csv.read().count(b"\n")


class RecordingTest(unittest.TestCase):
    def setUp(self):
        self.config = ConfigFolder()
        self.config.copy_from_project("DefaultInput.ini")
        self.root = tempfile.mkdtemp(prefix="korvane recordings é ")
        self.config.write("SimConfig.json", json.dumps({"WritePath": self.root}))

    def tearDown(self):
        self.config.remove()
        shutil.rmtree(self.root, ignore_errors=True)

    def record_until(self, lines_wanted):
        """Drives with recording switched on by F9 until the file holds lines_wanted lines, then
        sends SIGINT; returns the run folder."""
        environment = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        game = subprocess.Popen([BINARY, "-RenderOffscreen", "-ConfigDir=" + self.config.path, "-ResX=320",
                                 "-ResY=180", "-benchmark", "-fps=30", "-InputEvents=5:F9:Pressed,10:W:Pressed"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=environment)
        deadline = time.monotonic() + 120
        csv = None
        while time.monotonic() < deadline:
            folders = os.listdir(self.root)
            if folders:
                csv = os.path.join(self.root, folders[0], "vehicle_state.csv")
                if os.path.exists(csv) and count_lines(csv) >= lines_wanted:
                    break
            time.sleep(0.05)
        game.send_signal(signal.SIGINT)
        errors = game.communicate(timeout=120)[1].decode("utf-8", errors="replace")
        self.assertEqual(game.returncode, 0, errors)
        self.assertIsNotNone(csv, errors)
        return os.path.dirname(csv)

    def test_every_line_has_its_three_pictures_of_the_road_after_ctrl_c(self):
        folder = self.record_until(60)
        self.assertEqual(len(os.listdir(self.root)), 1)
        self.assertRegex(os.path.basename(folder), "^%s$" % TIME)

        with open(os.path.join(folder, "vehicle_state.csv"), "rb") as csv:
            lines = csv.read().decode("ascii").splitlines(keepends=True)
        self.assertGreaterEqual(len(lines), 60)
        names = []
        for line in lines:
            match = LINE.match(line)
            self.assertIsNotNone(match, line)
            names += match.groups()[6:9]
        self.assertEqual(len(set(names)), 3 * len(lines))
        self.assertEqual(sorted(os.listdir(folder)), sorted([name + ".jpg" for name in names] + ["vehicle_state.csv"]))

        for name in names:
            with Image.open(os.path.join(folder, name + ".jpg")) as picture:
                self.assertEqual((picture.format, picture.size), ("JPEG", (256, 256)))
                picture.load()
        # The last frame's centre camera sees the sky above and the road below, not a blank.
        with Image.open(os.path.join(folder, names[-2] + ".jpg")) as centre:
            sky = ImageStat.Stat(centre.crop((0, 0, 256, 60))).mean
            road = ImageStat.Stat(centre.crop((64, 200, 192, 256))).mean
            self.assertGreater(sky[2], road[2] + 30, (sky, road))
            self.assertGreater(sum(ImageStat.Stat(centre).stddev), 20)


if __name__ == "__main__":
    unittest.main()
