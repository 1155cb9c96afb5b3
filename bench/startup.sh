#!/usr/bin/env bash
# Start-up cost of the calculator window: the whole process from start to its first shown window,
# wall time and peak memory, beside a minimal Qt Widgets program that shows one label. The two run
# alternately, so that other load on the machine weighs on both alike.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]. Uses the display when there is one, else offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/main}
runs=${2:-30}
cmake --build "$build" --target blockcalc minimal_label >/dev/null
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
export BLOCKCALC_QUIT_AFTER_SHOW=1
programs=("$build/program/blockcalc" "$build/bench/minimal_label")
memo=$(mktemp)
trap 'rm -f "$memo"' EXIT

# One run: "microseconds peak_kb".
run() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$memo" "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -1 "$memo")"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for p in "${programs[@]}"; do "$p" >/dev/null 2>&1; done  # warm the page cache
results=()
for ((i = 0; i < runs; i++)); do
    for k in 0 1; do results+=("$k $(run "${programs[$k]}")"); done
done
stat() { printf '%s\n' "${results[@]}" | awk -v k="$1" -v f="$2" '$1 == k { print $f }' | median; }

echo "platform: ${QT_QPA_PLATFORM:-display}, $runs runs each, medians"
awk -v a="$(stat 0 2)" -v b="$(stat 1 2)" -v c="$(stat 0 3)" -v d="$(stat 1 3)" 'BEGIN {
    printf "blockcalc:     %6.1f ms  %7d KB peak\n", a / 1000, c
    printf "minimal label: %6.1f ms  %7d KB peak\n", b / 1000, d
    printf "ratio: time %.2f, memory %.2f (goal: at most 1.3 on both)\n", a / b, c / d
}'
