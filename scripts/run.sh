#!/usr/bin/env bash
# Sets up what is missing, builds Korvane and runs it. Arguments go to the program, e.g.
#   scripts/run.sh /Game/Maps/Circuit -ResX=1280 -ResY=720
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec build/release/Korvane "$@"
