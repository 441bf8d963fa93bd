#!/usr/bin/env bash
# Configures and builds one flavour of Korvane: "release" (optimised, with debug info) or
# "sanitize" (AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer).
# Usage: scripts/build.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

flavour="${1:-release}"
case "$flavour" in
  release) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) options=(-DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BUILD_BENCHMARKS=OFF) ;;
  *) echo "unknown build flavour: $flavour (release or sanitize)" >&2; exit 2 ;;
esac

cmake -S . -B "build/$flavour" -G Ninja "${options[@]}" > /dev/null
cmake --build "build/$flavour" --parallel "$(nproc)"
