"""Runs the real Korvane program headless in a configuration folder of the test's own."""
import os
import shutil
import subprocess
import tempfile

BINARY = os.environ.get("KORVANE_BINARY", "")
SOURCE_DIR = os.environ.get("KORVANE_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))


class ConfigFolder:
    """A temporary Config/ holding the project's engine settings and what the test writes."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="korvane-config-")
        shutil.copy(os.path.join(SOURCE_DIR, "Config", "DefaultEngine.ini"), self.path)

    def copy_from_project(self, name):
        shutil.copy(os.path.join(SOURCE_DIR, "Config", name), self.path)

    def write(self, name, text):
        with open(os.path.join(self.path, name), "w", encoding="utf-8") as out:
            out.write(text)

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def run_korvane(config_dir, *arguments, timeout=120):
    """Runs the program to its end; returns (exit status, standard error text)."""
    command = [BINARY, "-RenderOffscreen", "-ConfigDir=" + config_dir, *arguments]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    return done.returncode, done.stderr.decode("utf-8", errors="replace") + done.stdout.decode("utf-8", errors="replace")


def displayed_values(output, class_name, property_name):
    """The values DisplayAll printed for one property: {object path: value}."""
    values = {}
    marker = "." + property_name + " = "
    for line in output.splitlines():
        if marker in line and class_name in line:
            head, value = line.split(marker, 1)
            values[head.split()[-1]] = value
    return values
