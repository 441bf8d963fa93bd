"""Korvane in a real window under a virtual X display: the screen shows the level and the HUD."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from korvane_run import BINARY


def grab_screen(display):
    from PIL import ImageGrab
    return ImageGrab.grab(xdisplay=display).convert("RGB")


def mean_colour(image, box):
    """Average (r, g, b) inside box = (left, top, right, bottom)."""
    region = image.crop(box)
    pixels = list(region.getdata())
    return tuple(sum(channel) / len(pixels) for channel in zip(*pixels))


@unittest.skipUnless(shutil.which("Xvfb"), "Xvfb is not installed")
class WindowTest(unittest.TestCase):
    def setUp(self):
        self.display = ":%d" % (90 + os.getpid() % 100)
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)

    def tearDown(self):
        self.xvfb.terminate()
        self.xvfb.wait(timeout=30)

    def test_the_window_shows_the_level_and_the_hud(self):
        environment = dict(os.environ, DISPLAY=self.display)
        game = subprocess.Popen([BINARY, "-windowed", "-ResX=1280", "-ResY=720", "-fps=30"], env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            time.sleep(8.0)
            self.assertIsNone(game.poll(), "the game is still running")
            screen = grab_screen(self.display)
        finally:
            game.send_signal(2)
            output = game.communicate(timeout=60)[1].decode("utf-8", errors="replace")
        self.assertEqual(game.returncode, 0, output)
        self.assertNotIn("rendering headless", output)
        self.assertEqual(screen.size, (1280, 720))

        sky = mean_colour(screen, (500, 10, 780, 60))
        road = mean_colour(screen, (600, 300, 680, 340))
        grass = mean_colour(screen, (1000, 400, 1200, 500))
        self.assertGreater(sky[2], sky[0] + 10, "bluish sky at the top: %s" % (sky,))
        self.assertGreater(sky[2], 150)
        self.assertLess(max(road) - min(road), 25, "grey asphalt ahead: %s" % (road,))
        self.assertLess(max(road), 140)
        self.assertGreater(grass[1], grass[0] + 20, "green beside the road: %s" % (grass,))
        # The speed bar's dark backing at the bottom left, over the grass.
        bar = mean_colour(screen, (30, 638, 320, 650))
        beside = mean_colour(screen, (30, 590, 320, 610))
        self.assertLess(sum(bar), sum(beside) - 60, "the HUD's speed bar: %s vs %s" % (bar, beside))


if __name__ == "__main__":
    unittest.main()
