#!/usr/bin/env bash
# Start-up cost of the Win32 window under Wine: the whole process from start to its first painted
# window, beside a minimal Win32 program (bench/minimal_window.cpp) that shows one static in a window of
# the same size. The two run alternately, so that other load on the machine weighs on both alike; one
# wineserver stays up across the runs.
# Usage: bench/startup_wine.sh [BUILD_DIR] [RUNS]. Uses the display when there is one, else Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
runs=${2:-20}
if [ -z "${DISPLAY:-}" ] && [ -z "${BLOCKCALC_UNDER_XVFB:-}" ]; then
    BLOCKCALC_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs"
fi
[ -f "$build/CMakeCache.txt" ] || cmake --preset mingw-w64 >/dev/null
cmake --build "$build" --target blockcalc >/dev/null
minimal="$build/bench/minimal_window.exe"
mkdir -p "$build/bench"
x86_64-w64-mingw32-g++ -std=c++20 -O2 -municode -mwindows -static -o "$minimal" bench/minimal_window.cpp
programs=("$build/app/blockcalc.exe" "$minimal")

export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/blockcalc-bench-wine.XXXXXX)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" BLOCKCALC_QUIT_AFTER_SHOW=1
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
/usr/lib/wine/wineserver64 -p
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1

# One run in microseconds.
run() {
    local start end
    start=$(date +%s%N)
    /usr/lib/wine/wine64 "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for p in "${programs[@]}"; do /usr/lib/wine/wine64 "$p" >/dev/null 2>&1; done  # warm the caches
results=()
for ((i = 0; i < runs; i++)); do
    for k in 0 1; do results+=("$k $(run "${programs[$k]}")"); done
done
stat() { printf '%s\n' "${results[@]}" | awk -v k="$1" '$1 == k { print $2 }' | median; }

echo "Wine, $runs runs each, medians"
awk -v a="$(stat 0)" -v b="$(stat 1)" 'BEGIN {
    printf "blockcalc.exe:      %6.1f ms\n", a / 1000
    printf "minimal window:     %6.1f ms\n", b / 1000
    printf "ratio: %.2f (goal: at most 1.3)\n", a / b
}'
