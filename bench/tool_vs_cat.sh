#!/usr/bin/env bash
# Cost of a whole blockcalc-report process on the worked example, beside cat on the same file.
# Usage: bench/tool_vs_cat.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/main}
runs=${2:-500}
tool="$build/cli/blockcalc-report"
input=cli/examples/worked.txt

measure() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
    end=$(date +%s%N)
    echo $(((end - start) / runs / 1000))
}
"$tool" "$input" >/dev/null  # warm the page cache
tool_us=$(measure "$tool" "$input")
cat_us=$(measure cat "$input")
echo "blockcalc-report: ${tool_us} us per process"
echo "cat:              ${cat_us} us per process"
awk -v t="$tool_us" -v c="$cat_us" 'BEGIN { printf "ratio: %.2f (goal: at most 2)\n", t / c }'
