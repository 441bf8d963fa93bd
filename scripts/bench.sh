#!/usr/bin/env bash
# Sets up what is missing, builds the optimised flavour and runs the benchmarks. Each reports
# its time as a ratio to a baseline measured in the same run. Then the whole program plays
# headless in each state of the game mode's switches, beside the bare renderer's frame.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
build/release/Benchmarks/KorvaneBenchmarks --benchmark_counters_tabular=true "$@"
/usr/bin/python3 Tools/Benchmark/whole_program.py --build-dir build/release
