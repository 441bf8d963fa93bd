#!/usr/bin/python3
"""Frames per second of the whole program, headless, beside the bare renderer doing its draws.

    /usr/bin/python3 Tools/Benchmark/whole_program.py [--build-dir build/release] [--frames 100]
        [--rounds 3] [--fps N] [--round-trip-frames 300] [--soak SECONDS]

For each state of the game mode's switches, the real program plays the circuit headless at
1280 x 720 under -benchmark (a fixed 1/30 s step) and says how long its frames took:

    none                 the default game mode: no front capture
    remote               KorvaneGameMode_Remote: the centre capture read back every frame, no
                         server listening (the telemetry waits in the client's short backlog)
    remote, live server  the same with Tests/EndToEnd/socketio_server.py taking every telemetry
    recording            KorvaneGameMode_Recording: the three captures read back and recorded
                         every frame (the captures only run with the recorder, so the bare
                         three-capture frame is what the recorder's share is seen against)

Each state is played twice, with N and 2N frames, and the difference of the two frame times
gives the time of N frames without the first frame's uploads; that is done a few rounds and the
medians kept, as other work on the machine can slow any one run. Beside it, BM_BareFrame/<captures>
of the benchmark program gives the bare renderer's frame: the same view and captures of the
same level with nothing else. The table's ratio is the median of each round's engine frame time
over the bare one measured between its two runs.

Then the telemetry round trip: with echo_drive_server.py answering every "telemetry" with a
"drive" of a throttle of its own, the server times from a telemetry's arrival to the first
telemetry that carries the answer's throttle back, and counts the frames between (1: the drive
was applied on the very next frame). Its ratio is over a bare exchange of the same server with
python-socketio's own client in the server's process: an event of the telemetry's size out, a
"drive" back.

With --soak SECONDS (off by default) the recording game mode then plays headless at the fastest
fixed-step rate for that long and is stopped with SIGINT, as a user stops it; the report gives
the lines written, the pictures on disk, the pictures lost (three a line less those on disk:
must be 0) and the process's resident memory 2 s in and just before the signal. Mind the disk:
the pictures of a long soak take room in the temporary folder until it is removed at the end.

The runs use a configuration folder of their own, so recordings land in a temporary folder that
is removed afterwards. Remote control needs no server: the program plays on whether or not a
Socket.IO server answers.
"""
import argparse
import json
import os
import re
import queue
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# (state, game mode asset or None for the default one, front captures per frame, server listening)
STATES = [
    ("none", None, 0, False),
    ("remote", "KorvaneGameMode_Remote", 1, False),
    ("remote, live server", "KorvaneGameMode_Remote", 1, True),
    ("recording", "KorvaneGameMode_Recording", 3, False),
]
TEST_SERVER = os.path.join(ROOT, "Tests", "EndToEnd", "socketio_server.py")
ECHO_DRIVE_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "echo_drive_server.py")

SUMMARY = re.compile(r"Benchmark: (\d+) frames in ([0-9.]+) s")
SWITCHES = ("bRecordVehicleState", "bRemoteControl")


def map_url(game_mode):
    if game_mode is None:
        return "/Game/Maps/Circuit"
    return "/Game/Maps/Circuit?game=/Game/Blueprints/{0}.{0}_C".format(game_mode)


def expected_switches(captures):
    """The switches a state's game mode must show: recording with three captures, remote with one."""
    return {"bRecordVehicleState": captures == 3, "bRemoteControl": captures == 1}


def make_config_folder(recordings, socketio_url=None):
    """A Config/ with the project's engine settings, recordings written under `recordings` and
    remote control pointed at `socketio_url` when given."""
    folder = tempfile.mkdtemp(prefix="korvane-bench-config-")
    shutil.copy(os.path.join(ROOT, "Config", "DefaultEngine.ini"), folder)
    settings = {"WritePath": recordings}
    if socketio_url:
        settings["SocketIOUrl"] = socketio_url
    with open(os.path.join(folder, "SimConfig.json"), "w", encoding="utf-8") as out:
        json.dump(settings, out)
    return folder


class ServerProcess:
    """A Socket.IO server script in a process of its own on a free port, speaking JSON lines.

    Its output is read all along, so a server saying a line per telemetry never blocks on a full
    pipe; only the lines holding one of `kept` keys are kept for `next_line_with`.
    """

    def __init__(self, script, kept=()):
        self.process = subprocess.Popen(["/usr/bin/python3", script, "--port", "0"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        self.kept = set(kept) | {"listening"}
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.port = self.next_line_with("listening")["listening"]

    def _read(self):
        for line in self.process.stdout:
            said = json.loads(line)
            if self.kept & said.keys():
                self.lines.put(said)

    def next_line_with(self, key, timeout=60):
        """The next kept line holding `key`, as a dictionary."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                said = self.lines.get(timeout=0.1)
            except queue.Empty:
                if self.process.poll() is not None:
                    break
                continue
            if key in said:
                return said
        sys.exit("%s said no %r" % (self.process.args[1], key))

    def url(self):
        return "http://127.0.0.1:%d" % self.port

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()

    def stop(self):
        if self.process.poll() is None:
            try:
                self.send(cmd="stop")
                self.process.wait(timeout=30)
            except (BrokenPipeError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()
        self.process.stdin.close()


def displayed_switches(output):
    """The switch values DisplayAll printed: {"bRecordVehicleState": True, ...}."""
    values = {}
    for line in output.splitlines():
        for name in SWITCHES:
            marker = "." + name + " = "
            if "KorvaneGameMode" in line and marker in line:
                values[name] = line.split(marker, 1)[1].strip() == "True"
    return values


def play(binary, config_dir, url, frames, extra_flags):
    """Plays `frames` frames; returns the seconds they took and the switches the game mode showed."""
    command = [binary, "-RenderOffscreen", "-benchmark", "-ExitAfterFrames=%d" % frames,
               "-ResX=1280", "-ResY=720", "-ConfigDir=" + config_dir,
               "-ExecCmds=DisplayAll KorvaneGameMode bRecordVehicleState, DisplayAll KorvaneGameMode bRemoteControl",
               *extra_flags, url]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
    output = done.stdout.decode("utf-8", errors="replace") + done.stderr.decode("utf-8", errors="replace")
    if done.returncode != 0:
        sys.exit("%s exited with status %d:\n%s" % (" ".join(command), done.returncode, output[-4000:]))
    summary = SUMMARY.search(output)
    if not summary or int(summary.group(1)) != frames:
        sys.exit("%s said no benchmark summary for %d frames:\n%s" % (" ".join(command), frames, output[-4000:]))
    return float(summary.group(2)), displayed_switches(output)


def measure_state(binary, benchmarks, config_dir, url, frames, extra_flags, captures):
    """Seconds of one frame of the program and of the bare renderer's frame with its captures.

    The program's frame is the difference of a 2N and an N frame run, over N. The bare frame is
    measured between the two runs, so that a machine busy with other work weighs on both alike.
    """
    short_seconds, switches = play(binary, config_dir, url, frames, extra_flags)
    expected = expected_switches(captures)
    if switches != expected:
        sys.exit("%s plays with switches %s, expected %s" % (url, switches, expected))
    bare = bare_frame_seconds(benchmarks, captures)
    long_seconds, _ = play(binary, config_dir, url, 2 * frames, extra_flags)
    if long_seconds <= short_seconds:
        sys.exit("%s: %d frames took no longer than %d (%.3f s, %.3f s); try more frames"
                 % (url, 2 * frames, frames, long_seconds, short_seconds))
    return (long_seconds - short_seconds) / frames, bare


def bare_frame_seconds(benchmarks, captures):
    """Seconds of BM_BareFrame/<captures>, read from the benchmark program's JSON report."""
    command = [benchmarks, "--benchmark_filter=^BM_BareFrame/%d/" % captures, "--benchmark_format=json"]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
    if done.returncode != 0 or not done.stdout.strip():
        sys.exit("%s exited with status %d and no report:\n%s" % (" ".join(command), done.returncode,
                                                                   done.stderr.decode("utf-8", errors="replace")))
    report = json.loads(done.stdout.decode("utf-8"))
    runs = [run for run in report["benchmarks"] if run.get("run_type", "iteration") == "iteration"]
    if len(runs) != 1 or runs[0].get("error_occurred"):
        sys.exit("%s gave no single measurement: %s" % (" ".join(command), runs))
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[runs[0]["time_unit"]]
    return runs[0]["real_time"] * scale


def measure_states(binary, benchmarks, recordings, frames, rounds, extra_flags):
    """Rows (state, engine seconds, bare seconds, ratio) of every state, medians of the rounds."""
    rows = []
    for state, game_mode, captures, live_server in STATES:
        server = ServerProcess(TEST_SERVER) if live_server else None
        config_dir = make_config_folder(recordings, server.url() if server else None)
        try:
            measured = [measure_state(binary, benchmarks, config_dir, map_url(game_mode), frames, extra_flags,
                                      captures) for _ in range(rounds)]
        finally:
            shutil.rmtree(config_dir, ignore_errors=True)
            if server:
                server.stop()
        rows.append((state, statistics.median(engine for engine, _ in measured),
                     statistics.median(bare for _, bare in measured),
                     statistics.median(engine / bare for engine, bare in measured)))
    return rows


def measure_round_trip(binary, recordings, frames, extra_flags):
    """Medians of the telemetry round trip (seconds, frames) and of the bare exchange, and the
    telemetry's size in bytes."""
    server = ServerProcess(ECHO_DRIVE_SERVER, kept=("round_trips", "bare"))
    config_dir = make_config_folder(recordings, server.url())
    try:
        play(binary, config_dir, map_url("KorvaneGameMode_Remote"), frames, extra_flags)
        server.send(cmd="report")
        report = server.next_line_with("round_trips")
        if not report["round_trips"]:
            sys.exit("no telemetry came back with a drive's throttle in %d frames" % frames)
        server.send(cmd="bare", bytes=int(report["telemetry_bytes"]), count=200)
        bare = server.next_line_with("bare")["bare"]
    finally:
        shutil.rmtree(config_dir, ignore_errors=True)
        server.stop()
    return (statistics.median(report["round_trips"]), statistics.median(report["frames"]),
            max(report["frames"]), statistics.median(bare), report["telemetry_bytes"], len(report["round_trips"]))


def resident_kib(pid):
    """VmRSS of the process, in KiB; 0 once it has ended."""
    try:
        with open("/proc/%d/status" % pid, encoding="utf-8") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except FileNotFoundError:
        pass
    return 0


def soak(binary, recordings, seconds, extra_flags):
    """Plays the recording game mode at the fastest fixed-step rate for `seconds`, stops it with
    SIGINT and counts what it left: (lines, pictures, resident KiB at 2 s and at the end)."""
    config_dir = make_config_folder(recordings)
    command = [binary, "-RenderOffscreen", "-benchmark", "-ResX=1280", "-ResY=720", "-ConfigDir=" + config_dir,
               *extra_flags, map_url("KorvaneGameMode_Recording")]
    log = tempfile.TemporaryFile()
    try:
        game = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
        started = time.monotonic()
        time.sleep(min(2.0, seconds))
        resident_start = resident_kib(game.pid)
        time.sleep(max(0.0, seconds - (time.monotonic() - started)))
        resident_end = resident_kib(game.pid)
        game.send_signal(signal.SIGINT)
        status = game.wait(timeout=600)
        if status != 0:
            log.seek(0)
            sys.exit("%s exited with status %d after SIGINT:\n%s" % (" ".join(command), status,
                                                                    log.read()[-4000:].decode("utf-8", "replace")))
    finally:
        log.close()
        shutil.rmtree(config_dir, ignore_errors=True)
    lines = pictures = 0
    for folder, _, files in os.walk(recordings):
        for name in files:
            if name.endswith(".jpg"):
                pictures += 1
            elif name == "vehicle_state.csv":
                with open(os.path.join(folder, name), "rb") as csv:
                    lines += sum(1 for _ in csv)
    return lines, pictures, resident_start, resident_end


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build", "release"),
                        help="the build holding Korvane and Benchmarks/KorvaneBenchmarks")
    parser.add_argument("--frames", type=int, default=100, help="N: each state plays N and then 2N frames")
    parser.add_argument("--rounds", type=int, default=3,
                        help="measurements of each state; the table gives their medians")
    parser.add_argument("--fps", type=int, default=0,
                        help="pass -fps=N to the program; it then also caps the frame rate at N")
    parser.add_argument("--round-trip-frames", type=int, default=300,
                        help="frames of the remote run that times the telemetry round trip")
    parser.add_argument("--soak", type=float, default=0.0, metavar="SECONDS",
                        help="also record for this long at the fastest rate and count what was written")
    arguments = parser.parse_args()
    binary = os.path.join(arguments.build_dir, "Korvane")
    benchmarks = os.path.join(arguments.build_dir, "Benchmarks", "KorvaneBenchmarks")
    extra_flags = ["-fps=%d" % arguments.fps] if arguments.fps > 0 else []

    recordings = tempfile.mkdtemp(prefix="korvane-bench-recordings-")
    try:
        rows = measure_states(binary, benchmarks, recordings, arguments.frames, max(1, arguments.rounds),
                              extra_flags)
        print("Whole program, headless 1280 x 720: medians of %d rounds of %d and %d frames" %
              (max(1, arguments.rounds), arguments.frames, 2 * arguments.frames))
        print("(ratio: engine frame time / bare frame time, each round's pair measured together)")
        print("%-20s %11s %9s %6s" % ("state", "engine fps", "bare fps", "ratio"))
        for state, engine, bare, ratio in rows:
            print("%-20s %11.1f %9.1f %6.2f" % (state, 1.0 / engine, 1.0 / bare, ratio))
        sys.stdout.flush()

        trip, frames, most_frames, bare, size, count = measure_round_trip(binary, recordings,
                                                                          arguments.round_trip_frames, extra_flags)
        print()
        print("Telemetry round trip over %d answered frames (telemetry of %d bytes), medians:" % (count, size))
        print("%-20s %10s %8s %10s %6s" % ("", "round trip", "frames", "most", "ratio"))
        print("%-20s %8.2f ms %8g %10d %6.2f" % ("telemetry -> drive", trip * 1e3, frames, most_frames, trip / bare))
        print("%-20s %8.2f ms" % ("bare exchange", bare * 1e3))
        print("(frames: telemetries from the one answered to the first carrying the answer; 1 is the next frame)")
        sys.stdout.flush()

        if arguments.soak > 0:
            shutil.rmtree(recordings, ignore_errors=True)
            os.makedirs(recordings)
            lines, pictures, resident_start, resident_end = soak(binary, recordings, arguments.soak, extra_flags)
            print()
            print("Recording soak, %g s at the fastest fixed-step rate, stopped with SIGINT:" % arguments.soak)
            print("  lines %d, pictures on disk %d, lost pictures %d" % (lines, pictures, 3 * lines - pictures))
            print("  resident memory %.1f MiB at 2 s, %.1f MiB at the end" % (resident_start / 1024.0,
                                                                             resident_end / 1024.0))
            if 3 * lines != pictures:
                sys.exit("the recording lost pictures")
    finally:
        shutil.rmtree(recordings, ignore_errors=True)


if __name__ == "__main__":
    main()
