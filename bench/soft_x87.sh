#!/usr/bin/env bash
# Cost of one full estimate (the worked example, 39 report lines) with the software x87 type beside the
# FPU's long double: the same benchmark from a build of each kind, in alternating rounds so that load
# on the machine falls on both alike. The ratio is of the medians.
# Usage: bench/soft_x87.sh [NATIVE_BUILD] [SOFT_BUILD] [ROUNDS]
#   SOFT_BUILD is configured with -DBLOCKCALC_SOFT_X87=ON (the test stage 25-soft-x87 makes build/soft-x87).
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build/main}
soft=${2:-build/soft-x87}
rounds=${3:-15}

# One round: the time per run in nanoseconds (CPU time, from the benchmark's CSV line).
run_once() {
    "$1/bench/estimate_bench" --benchmark_filter='^FullRun$' --benchmark_min_time=0.2 --benchmark_format=csv \
        2>/dev/null | awk -F, '$1 ~ /FullRun/ { print $4 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

native_times=() soft_times=()
for ((r = 0; r < rounds; r++)); do
    native_times+=("$(run_once "$native")")
    soft_times+=("$(run_once "$soft")")
done
n=$(printf '%s\n' "${native_times[@]}" | median)
s=$(printf '%s\n' "${soft_times[@]}" | median)
printf 'long double (FPU):  %8.0f ns per estimate\n' "$n"
printf 'software x87:       %8.0f ns per estimate\n' "$s"
awk -v n="$n" -v s="$s" 'BEGIN { printf "ratio software/FPU: %.2f\n", s / n }'
