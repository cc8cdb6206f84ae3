#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs every fuzz_* target for a short
# smoke run, all at once (or FUZZ_JOBS at a time), each seeded from fuzz/corpus/<name>/. Exits non-zero when a target
# crashes, leaks, times out or meets undefined behaviour; its log and the failing input are shown.
#   FUZZ_SECONDS=10 (default) sets each target's run time; FUZZ_JOBS caps how many run at once
#   (default: all of them).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-10}"
max_jobs="${FUZZ_JOBS:-0}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_all

bin="build/fuzz/fuzz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# UBSan checks are recoverable in this build: make them fatal, like the sanitizers of the tests.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"

targets=()
for exe in "$bin"/fuzz_*; do
    [ -x "$exe" ] || continue
    name="$(basename "$exe")"
    stem="${name#fuzz_}"
    mkdir -p "$work/corpus/$stem"
    if [ -d "fuzz/corpus/$stem" ]; then
        cp fuzz/corpus/"$stem"/* "$work/corpus/$stem/"
    fi
    if [ "$max_jobs" -gt 0 ]; then
        while [ "$(jobs -rp | wc -l)" -ge "$max_jobs" ]; do wait -n || true; done
    fi
    # Each run leaves its exit status in a file: `wait -n` above may collect it first.
    ( rc=0
      "$exe" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
          -artifact_prefix="$work/$stem-" "$work/corpus/$stem" >"$work/$stem.log" 2>&1 || rc=$?
      echo "$rc" >"$work/$stem.rc" ) &
    targets+=("$stem:$!")
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets in $bin" >&2
    exit 1
fi

failed=0
for entry in "${targets[@]}"; do
    stem="${entry%%:*}"
    pid="${entry##*:}"
    wait "$pid" || true
    if [ "$(cat "$work/$stem.rc" 2>/dev/null)" = 0 ]; then
        execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$stem.log" | grep -o '[0-9]*$' || echo '?')"
        echo "fuzz $stem: ok, $execs runs in ${seconds}s"
    else
        echo "fuzz $stem: FAILED" >&2
        tail -n 60 "$work/$stem.log" >&2
        for artifact in "$work/$stem-"*; do
            [ -e "$artifact" ] && { echo "failing input ($artifact):" >&2; od -c "$artifact" | head -20 >&2; }
        done
        failed=1
    fi
done
exit "$failed"
