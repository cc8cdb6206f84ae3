#!/usr/bin/env bash
# clang-tidy (bugprone, performance, the static analyzer; see .clang-tidy) over every source of
# src/, with the compile commands of the build folder given (default build/test). Any warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: no $build/compile_commands.json; configure that build first" >&2
    exit 1
fi
jobs=$(nproc)
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -quiet -p "$build" -j "$jobs" "$PWD/src/" >"$log" 2>&1; then
    grep -E "(warning|error):" "$log" | sort -u >&2 || cat "$log" >&2
    echo "tidy: clang-tidy found problems" >&2
    exit 1
fi
echo "tidy: no findings"
