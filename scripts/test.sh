#!/usr/bin/env bash
# Sets up what is missing, builds Korvane twice (optimised, and with the address, leak and
# undefined-behaviour sanitizers) and runs every test of both builds through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs="$(nproc)"
status=0
for flavour in release sanitize; do
  echo "== $flavour build"
  scripts/build.sh "$flavour"
  echo "== $flavour tests"
  # intercept_tls_get_addr=0: this glibc's dynamic TLS (name lookups, the GL driver) trips
  # LeakSanitizer's scan of it at exit ("Tracer caught signal 11") in a process that ends with
  # such threads about; the heap and every thread's stack are scanned as before.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    ctest --test-dir "build/$flavour" --output-on-failure --parallel "$jobs" || status=1
done
exit "$status"
