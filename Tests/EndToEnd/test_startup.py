"""Korvane starts, settles its settings from SimConfig.json, runs its frames and exits cleanly."""
import json
import os
import signal
import subprocess
import time
import unittest

from korvane_run import BINARY, ConfigFolder, displayed_values, run_korvane

SHOW_SETTINGS = "-ExecCmds=DisplayAll KorvaneGameMode WritePath, DisplayAll KorvaneGameMode SocketIOUrl"


class StartupTest(unittest.TestCase):
    def setUp(self):
        self.config = ConfigFolder()

    def tearDown(self):
        self.config.remove()

    def settings_after_run(self):
        status, output = run_korvane(self.config.path, "-ExitAfterFrames=5", SHOW_SETTINGS)
        self.assertEqual(status, 0, output)
        write_paths = displayed_values(output, "KorvaneGameMode", "WritePath")
        urls = displayed_values(output, "KorvaneGameMode", "SocketIOUrl")
        self.assertEqual(len(write_paths), 1, output)
        self.assertEqual(len(urls), 1, output)
        return list(write_paths.values())[0], list(urls.values())[0], output

    def test_settings_come_from_the_configuration_file(self):
        folder = "/tmp/enregistrements d'été/日本"
        self.config.write("SimConfig.json", json.dumps({"writepath": folder, "SocketIOUrl": "http://10.0.0.7:4567"}))
        write_path, url, output = self.settings_after_run()
        self.assertEqual(write_path, folder)
        self.assertEqual(url, "http://10.0.0.7:4567")
        self.assertIn("KorvaneGameMode_BP_C", output)

    def test_blank_or_missing_settings_take_the_defaults(self):
        cases = {
            "no file": None,
            "blank strings": json.dumps({"WritePath": "   ", "SocketIOUrl": ""}),
            "not json": "{ this is not json",
        }
        for name, text in cases.items():
            with self.subTest(name):
                self.config.remove()
                self.config = ConfigFolder()
                if text is not None:
                    self.config.write("SimConfig.json", text)
                write_path, url, _ = self.settings_after_run()
                self.assertEqual(write_path, "/tmp")
                self.assertEqual(url, "http://localhost:4567")

    def test_a_termination_signal_ends_it_cleanly(self):
        for name, number in (("SIGINT", signal.SIGINT), ("SIGTERM", signal.SIGTERM)):
            with self.subTest(name):
                game = subprocess.Popen([BINARY, "-RenderOffscreen", "-ConfigDir=" + self.config.path, "-fps=60"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                # Running frames once it says which map it opened.
                line = game.stderr.readline().decode("utf-8", errors="replace")
                self.assertIn("opening /Game/Maps/Circuit", line)
                time.sleep(0.5)
                game.send_signal(number)
                rest = game.communicate(timeout=60)[1].decode("utf-8", errors="replace")
                self.assertEqual(game.returncode, 0, line + rest)


if __name__ == "__main__":
    unittest.main()
