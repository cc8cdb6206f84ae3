#!/usr/bin/env bash
# Installs what is missing, checks the format, builds the game and its tests under
# AddressSanitizer and UndefinedBehaviorSanitizer (warnings are errors), gives each fuzzer a short
# run, runs every test with CTest, builds everything with clang as a second compiler's check, and
# runs clang-tidy over src/ (bugprone, performance, the static analyzer).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
./scripts/check-format.sh
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
./scripts/fuzz-smoke.sh
ctest --preset test -j "$jobs"
cmake --preset clang >/dev/null
cmake --build --preset clang -j "$jobs"
./scripts/tidy.sh build/test
echo "test: all checks passed"
