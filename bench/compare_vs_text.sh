#!/usr/bin/env bash
# Cost of a whole blockcalc-report --compare process (20 estimates) beside one text-mode run, and of
# --json beside it, on the shipped example file. Rounds alternate the modes so that load on the
# machine falls on all of them alike.
# Usage: bench/compare_vs_text.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/main}
runs=${2:-300}
tool="$build/cli/blockcalc-report"
input=cli/examples/worked.txt

declare -A total=([text]=0 [json]=0 [compare]=0)
run_once() {
    local mode=$1 start end
    local args=("$input")
    [ "$mode" != text ] && args=("--$mode" "$input")
    start=$(date +%s%N)
    for ((i = 0; i < 20; i++)); do "$tool" "${args[@]}" >/dev/null; done
    end=$(date +%s%N)
    total[$mode]=$((total[$mode] + end - start))
}
"$tool" --compare "$input" >/dev/null  # warm the page cache
rounds=$(((runs + 19) / 20))
for ((r = 0; r < rounds; r++)); do
    for mode in text json compare; do run_once "$mode"; done
done
count=$((rounds * 20))
for mode in text json compare; do
    printf '%-8s %6d us per process\n' "$mode" $((total[$mode] / count / 1000))
done
awk -v c="${total[compare]}" -v j="${total[json]}" -v t="${total[text]}" \
    'BEGIN { printf "compare/text: %.2f (goal: at most 1.5)\njson/text:    %.2f\n", c / t, j / t }'
