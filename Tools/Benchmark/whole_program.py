#!/usr/bin/python3
"""Frames per second of the whole program, headless, beside the bare renderer doing its draws.

    /usr/bin/python3 Tools/Benchmark/whole_program.py [--build-dir build/release] [--frames 100]
        [--rounds 3] [--fps N]

For each state of the game mode's switches, the real program plays the circuit headless at
1280 x 720 under -benchmark (a fixed 1/30 s step) and says how long its frames took:

    none       the default game mode: no front capture
    remote     KorvaneGameMode_Remote: the centre capture read back every frame
    recording  KorvaneGameMode_Recording: the three captures read back every frame

Each state is played twice, with N and 2N frames, and the difference of the two frame times
gives the time of N frames without the first frame's uploads; that is done a few rounds and the
medians kept, as other work on the machine can slow any one run. Beside it, BM_BareFrame/<captures>
of the benchmark program gives the bare renderer's frame: the same view and captures of the
same level with nothing else. The table's ratio is the median of each round's engine frame time
over the bare one measured between its two runs.

The runs use a configuration folder of their own, so recordings land in a temporary folder that
is removed afterwards. Remote control needs no server: the program plays on whether or not a
Socket.IO server answers.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# (state, game mode asset or None for the default one, front captures per frame)
STATES = [
    ("none", None, 0),
    ("remote", "KorvaneGameMode_Remote", 1),
    ("recording", "KorvaneGameMode_Recording", 3),
]

SUMMARY = re.compile(r"Benchmark: (\d+) frames in ([0-9.]+) s")
SWITCHES = ("bRecordVehicleState", "bRemoteControl")


def map_url(game_mode):
    if game_mode is None:
        return "/Game/Maps/Circuit"
    return "/Game/Maps/Circuit?game=/Game/Blueprints/{0}.{0}_C".format(game_mode)


def expected_switches(captures):
    """The switches a state's game mode must show: recording with three captures, remote with one."""
    return {"bRecordVehicleState": captures == 3, "bRemoteControl": captures == 1}


def make_config_folder(recordings):
    """A Config/ with the project's engine settings and recordings written under `recordings`."""
    folder = tempfile.mkdtemp(prefix="korvane-bench-config-")
    shutil.copy(os.path.join(ROOT, "Config", "DefaultEngine.ini"), folder)
    with open(os.path.join(folder, "SimConfig.json"), "w", encoding="utf-8") as out:
        json.dump({"WritePath": recordings}, out)
    return folder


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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build", "release"),
                        help="the build holding Korvane and Benchmarks/KorvaneBenchmarks")
    parser.add_argument("--frames", type=int, default=100, help="N: each state plays N and then 2N frames")
    parser.add_argument("--rounds", type=int, default=3,
                        help="measurements of each state; the table gives their medians")
    parser.add_argument("--fps", type=int, default=0,
                        help="pass -fps=N to the program; it then also caps the frame rate at N")
    arguments = parser.parse_args()
    binary = os.path.join(arguments.build_dir, "Korvane")
    benchmarks = os.path.join(arguments.build_dir, "Benchmarks", "KorvaneBenchmarks")
    extra_flags = ["-fps=%d" % arguments.fps] if arguments.fps > 0 else []

    recordings = tempfile.mkdtemp(prefix="korvane-bench-recordings-")
    config_dir = make_config_folder(recordings)
    rows = []
    try:
        for state, game_mode, captures in STATES:
            rounds = [measure_state(binary, benchmarks, config_dir, map_url(game_mode), arguments.frames,
                                    extra_flags, captures) for _ in range(max(1, arguments.rounds))]
            rows.append((state, statistics.median(engine for engine, _ in rounds),
                         statistics.median(bare for _, bare in rounds),
                         statistics.median(engine / bare for engine, bare in rounds)))
    finally:
        shutil.rmtree(config_dir, ignore_errors=True)
        shutil.rmtree(recordings, ignore_errors=True)

    print("Whole program, headless 1280 x 720: medians of %d rounds of %d and %d frames" %
          (max(1, arguments.rounds), arguments.frames, 2 * arguments.frames))
    print("(ratio: engine frame time / bare frame time, each round's pair measured together)")
    print("%-10s %11s %9s %6s" % ("state", "engine fps", "bare fps", "ratio"))
    for state, engine, bare, ratio in rows:
        print("%-10s %11.1f %9.1f %6.2f" % (state, 1.0 / engine, 1.0 / bare, ratio))


if __name__ == "__main__":
    main()
