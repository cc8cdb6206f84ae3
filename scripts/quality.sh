#!/usr/bin/env bash
# Quality runs beyond the test command, each sized by an option, with one table of results at the
# end (exit status 1 when any of them fails):
#
#   random input  `monkey N` on the sanitizer build (build/test), the inputs spread over seeds run
#                 side by side; a crash, a sanitizer's report, a hang (a frame that does not return
#                 in 10 s, or a run past its time limit), a stuck screen (nothing to press for 3600
#                 s of game time) or an error of the game fails it, with the seed and the input
#   soak          `live-days D` on the release build (memory as the player's build holds it): a
#                 day's routine through the player's path, a night's sleep whenever the sleep bar
#                 allows; resident memory is sampled every game day and must stay within 5 % of
#                 the first day's sample
#   kills         the kill test with K SIGKILLs during saves (tests/game/GameDataKillTest.cpp):
#                 every store decodes to one whole state
#   fuzz          every libFuzzer target for S seconds (scripts/fuzz-smoke.sh), J at a time
#
# Options:
#   --inputs N        random inputs in total (default 100000)
#   --seeds K         over K seeds, K consecutive ones from --first-seed (default 20 from 1)
#   --first-seed S
#   --days D          game days of the soak (default 30)
#   --kills K         SIGKILLs during saves (default 1000)
#   --fuzz-seconds S  each fuzzer's time (default 600)
#   --jobs J          processes at once (default 6)
#   --only LIST       some of monkey,soak,kills,fuzz, comma-separated (default all)
#   --quick           a short try of everything: 3000 inputs over 6 seeds, 2 days, 100 kills,
#                     10 s a fuzzer (options after it still change a size)
#   --logs DIR        keep every run's output in DIR (default: a temporary folder, removed
#                     when everything passed)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

inputs=100000 seeds=20 first_seed=1 days=30 kills=1000 fuzz_seconds=600 jobs=6
only="monkey,soak,kills,fuzz" logs=""

usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit "${1:-0}"; }
need_number() { [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -gt 0 ] || { echo "quality: $1 wants a whole number above 0, got \"$2\"" >&2; exit 2; }; }
while [ $# -gt 0 ]; do
    case "$1" in
        --quick) inputs=3000 seeds=6 days=2 kills=100 fuzz_seconds=10 ;;
        --inputs) need_number "$1" "${2:-}"; inputs=$2; shift ;;
        --seeds) need_number "$1" "${2:-}"; seeds=$2; shift ;;
        --first-seed) [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "quality: --first-seed wants a whole number" >&2; exit 2; }; first_seed=$2; shift ;;
        --days) need_number "$1" "${2:-}"; days=$2; shift ;;
        --kills) need_number "$1" "${2:-}"; kills=$2; shift ;;
        --fuzz-seconds) need_number "$1" "${2:-}"; fuzz_seconds=$2; shift ;;
        --jobs) need_number "$1" "${2:-}"; jobs=$2; shift ;;
        --only) only="${2:-}"; shift ;;
        --logs) logs="${2:-}"; [ -n "$logs" ] || { echo "quality: --logs needs a folder" >&2; exit 2; }; shift ;;
        -h|--help) usage ;;
        *) echo "quality: unknown option \"$1\" (see --help)" >&2; exit 2 ;;
    esac
    shift
done
for part in ${only//,/ }; do
    case "$part" in monkey|soak|kills|fuzz) ;; *) echo "quality: --only knows monkey, soak, kills and fuzz, not \"$part\"" >&2; exit 2 ;; esac
done
[ "$seeds" -le "$inputs" ] || seeds=$inputs
wants() { [[ ",$only," == *",$1,"* ]]; }

if [ -n "$logs" ]; then
    mkdir -p "$logs"
    work="$(cd "$logs" && pwd)"
else
    work="$(mktemp -d)"
fi
rows=()        # the table's rows
failures=()    # one line for each failure, with what replays it
notes=()       # figures printed above the table
row() { rows+=("| $1 | $2 | $3 | $4 |"); }

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
sanitizers="ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_abort=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
now() { date +%s; }

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs" >"$work/build-$1.log" 2>&1 ||
        { tail -n 40 "$work/build-$1.log" >&2; echo "quality: the $1 build failed" >&2; exit 1; }
}

# Runs at most $jobs of the given commands (one a line) at once; waits for all.
run_parallel() {
    local line
    while IFS= read -r line; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        bash -c "$line" &
    done
    wait || true
}

# ---- random input ------------------------------------------------------------------------------

# What one monkey run came to: "ok", or the kind of failure and where.
monkey_verdict() {
    local dir=$1 seed=$2 rc err out
    rc="$(cat "$dir/rc")" err="$dir/stderr" out="$dir/stdout"
    if grep -q "hang (monkey" "$err"; then
        echo "hang: $(grep -o 'hang (monkey.*' "$err" | head -1)"
    elif grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$err"; then
        echo "sanitizer report: $(grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$err" | cut -c1-160); $(grep -o 'died at monkey input [0-9]* of [0-9]*' "$err" | head -1)"
    elif grep -q "stuck in" "$err"; then
        echo "stuck: $(grep -m1 'FAIL line' "$err" | cut -c1-300)"
    elif grep -q "FAIL line" "$err"; then
        echo "game error: $(grep -m1 'FAIL line' "$err" | cut -c1-300)"
    elif [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
        echo "hang: the run passed its time limit (seed $seed)"
    elif [ "$rc" != 0 ] || ! grep -q "^monkey: " "$out"; then
        echo "crash: exit status $rc (seed $seed) $(grep -o 'died at monkey input [0-9]* of [0-9]*' "$err" | head -1)"
    else
        echo ok
    fi
}

run_monkey() {
    build test
    local start per extra seed n dir commands=""
    start=$(now)
    per=$((inputs / seeds)) extra=$((inputs % seeds))
    mkdir -p "$work/monkey"
    for ((i = 0; i < seeds; i++)); do
        seed=$((first_seed + i)) n=$((per + (i < extra ? 1 : 0))) dir="$work/monkey/seed-$seed"
        mkdir -p "$dir/data"
        echo "monkey $n" >"$dir/script.kls"
        # A generous limit for the whole run: about 50 ms of a sanitizer build's time an input.
        commands+="cd '$dir' && $sanitizers timeout --signal=KILL $((120 + n / 10)) '$root/build/test/korvani-life' --headless --script script.kls --seed $seed --data-dir data >stdout 2>stderr; echo \$? >rc"$'\n'
    done
    run_parallel <<<"$commands"
    local done_inputs=0 game_seconds=0 bad=0 verdict summary
    declare -A by_scene=()
    for ((i = 0; i < seeds; i++)); do
        seed=$((first_seed + i)) dir="$work/monkey/seed-$seed"
        verdict="$(monkey_verdict "$dir" "$seed")"
        if [ "$verdict" != ok ]; then
            bad=$((bad + 1))
            failures+=("random input, seed $seed: $verdict (log: $dir; replay: build/test/korvani-life --headless --script $dir/script.kls --seed $seed --data-dir <empty folder>)")
            continue
        fi
        summary="$(grep '^monkey: ' "$dir/stdout")"
        done_inputs=$((done_inputs + $(sed -E 's/^monkey: ([0-9]+) inputs.*/\1/' <<<"$summary")))
        game_seconds=$((game_seconds + $(sed -E 's/.*, ([0-9]+) s of game time.*/\1/' <<<"$summary")))
        while read -r scene count; do
            by_scene[$scene]=$(( ${by_scene[$scene]:-0} + count ))
        done < <(sed -E 's/.*inputs by scene: //' <<<"$summary" | tr ',' '\n' | sed 's/^ //')
    done
    local scenes="" name
    for name in $(printf '%s\n' "${!by_scene[@]}" | sort); do scenes+="$name ${by_scene[$name]}, "; done
    local result=pass
    [ "$bad" -eq 0 ] || result="FAIL ($bad of $seeds seeds)"
    row "random input, sanitizer build" "$inputs inputs, seeds $first_seed-$((first_seed + seeds - 1))" "$result" \
        "$done_inputs inputs without a crash, sanitizer report, hang or stuck screen; $((game_seconds / 3600)) h of game time; inputs by scene: ${scenes%, }; $(( $(now) - start )) s"
}

# ---- soak --------------------------------------------------------------------------------------

run_soak() {
    build release
    local start dir
    start=$(now) dir="$work/soak"
    rm -rf "$dir"
    mkdir -p "$dir/data"
    printf '%s\n' "click Accept" "click New game" "click Confirm" "click Choose" "click Confirm" \
        "live-days $days" >"$dir/script.kls"
    local rc=0
    (cd "$dir" && "$root/build/release/korvani-life" --headless --script script.kls --seed 1 \
        --data-dir data >stdout 2>stderr) || rc=$?
    if [ "$rc" -ne 0 ]; then
        failures+=("soak: exit status $rc: $(grep -m1 'FAIL' "$dir/stderr" || tail -n 1 "$dir/stderr") (log: $dir)")
        row "soak, release build" "$days game days" "FAIL" "see below"
        return
    fi
    local samples verdict
    samples="$(grep -E '^day [0-9]+: resident' "$dir/stdout" | sed -E 's/^day ([0-9]+): resident ([0-9.]+) MB/\1:\2/')"
    verdict="$(awk -F: '
        NR == 1 { first = $2; lo = $2; hi = $2 }
        { if ($2 < lo) lo = $2; if ($2 > hi) hi = $2; last = $2; n++ }
        END {
            flat = (hi <= first * 1.05 && lo >= first * 0.95)
            printf "%s|%d samples, first day %.1f MB, last %.1f MB, %.1f to %.1f MB (%+.1f %% of the first at most)",
                flat ? "pass" : "FAIL", n, first, last, lo, hi, (hi - first) / first * 100
        }' <<<"$samples")"
    notes+=("Soak, resident memory by game day (MB): $(tr '\n' ' ' <<<"$samples" | sed 's/ $//; s/ /, /g; s/:/: /g')")
    local life
    life="$(grep '^live-days:' "$dir/stdout" | sed -E 's/^live-days: [0-9]+ days lived \(([^)]*)\), ([0-9]+ nights slept, [0-9]+ illnesses, [0-9]+ uses of furniture).*/\1, \2/')"
    [ "${verdict%%|*}" = pass ] || failures+=("soak: resident memory not flat within 5 %: ${verdict#*|} (log: $dir)")
    row "soak, release build" "$days game days" "${verdict%%|*}" "${verdict#*|}; $life; $(( $(now) - start )) s"
}

# ---- kills -------------------------------------------------------------------------------------

run_kills() {
    build test
    local start out rc=0
    start=$(now)
    out="$work/kills.log"
    env $sanitizers KORVANI_KILL_COUNT="$kills" build/test/tests/game_tests \
        --gtest_filter='GameDataKill.*' >"$out" 2>&1 || rc=$?
    local line
    line="$(grep -o '\[ kill test \].*' "$out" | sed 's/\[ kill test \] //' || true)"
    if [ "$rc" -ne 0 ] || [ -z "$line" ]; then
        failures+=("kills: $(grep -m1 -E 'Failure|error' "$out" || echo "exit status $rc") (log: $out)")
        row "SIGKILL during saves" "$kills kills" "FAIL" "${line:-see below}"
        return
    fi
    row "SIGKILL during saves" "$kills kills" "pass" "every store one whole state: $line; $(( $(now) - start )) s in all"
}

# ---- fuzz --------------------------------------------------------------------------------------

run_fuzz() {
    local start rc=0 out="$work/fuzz.log"
    start=$(now)
    FUZZ_SECONDS="$fuzz_seconds" FUZZ_JOBS="$jobs" ./scripts/fuzz-smoke.sh >"$out" 2>&1 || rc=$?
    local line stem runs
    while IFS= read -r line; do
        stem="$(sed -E 's/^fuzz ([A-Za-z]+): .*/\1/' <<<"$line")"
        if [[ "$line" == *": ok, "* ]]; then
            runs="$(sed -E 's/.*ok, ([0-9?]+) runs.*/\1/' <<<"$line")"
            row "fuzz $stem" "${fuzz_seconds} s" "pass" "$runs runs"
        else
            row "fuzz $stem" "${fuzz_seconds} s" "FAIL" "see below"
            failures+=("fuzz $stem: $(grep -A3 "^fuzz $stem: FAILED" "$out" | grep -m1 -E 'ERROR|SUMMARY|what' || echo failed) (log: $out)")
        fi
    done < <(grep -E '^fuzz [A-Za-z]+: ' "$out")
    if [ "$rc" -ne 0 ] && ! grep -q ': FAILED' "$out"; then
        failures+=("fuzz: the fuzz build or run failed (log: $out)")
        row "fuzz" "${fuzz_seconds} s" "FAIL" "see below"
    fi
    notes+=("Fuzzers: $(( $(now) - start )) s for all, at most $jobs at a time")
}

all_start=$(now)
wants monkey && run_monkey
wants soak && run_soak
wants kills && run_kills
wants fuzz && run_fuzz

echo
for note in "${notes[@]}"; do echo "$note"; done
echo
echo "| check | size | result | figures |"
echo "|---|---|---|---|"
for r in "${rows[@]}"; do echo "$r"; done
echo
if [ ${#failures[@]} -gt 0 ]; then
    echo "Failures:"
    for f in "${failures[@]}"; do echo "- $f"; done
    echo
    echo "quality: FAILED after $(( $(now) - all_start )) s; logs in $work"
    exit 1
fi
[ -n "$logs" ] || rm -rf "$work"
echo "quality: all passed in $(( $(now) - all_start )) s${logs:+; logs in $work}"
