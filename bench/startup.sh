#!/usr/bin/env bash
# Start-up cost of the calculator window: the whole process from start to its first shown window,
# wall time and peak memory, beside a minimal Qt Widgets program that shows one label.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]. Uses the display when there is one, else offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/main}
runs=${2:-20}
cmake --build "$build" --target blockcalc minimal_label >/dev/null
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
export BLOCKCALC_QUIT_AFTER_SHOW=1

# Prints "median_us median_peak_kb" over the runs of one program.
measure() {
    local times=() peaks=() start end i
    local memo
    memo=$(mktemp)
    "$1" 2>/dev/null  # warm the page cache
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        /usr/bin/time -f '%M' -o "$memo" "$1" 2>/dev/null >/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
        peaks+=("$(tail -1 "$memo")")
    done
    rm -f "$memo"
    median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
    printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${peaks[@]}" | median)"
}

read -r calc_us calc_kb < <(measure "$build/app/blockcalc")
read -r label_us label_kb < <(measure "$build/bench/minimal_label")
echo "platform: ${QT_QPA_PLATFORM:-display}, $runs runs each, medians"
awk -v a="$calc_us" -v b="$label_us" -v c="$calc_kb" -v d="$label_kb" 'BEGIN {
    printf "blockcalc:     %6.1f ms  %7d KB peak\n", a / 1000, c
    printf "minimal label: %6.1f ms  %7d KB peak\n", b / 1000, d
    printf "ratio: time %.2f, memory %.2f (goal: at most 1.3 on both)\n", a / b, c / d
}'
