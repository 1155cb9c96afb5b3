#!/usr/bin/env bash
# Start-up cost of the Windows window under Wine: the whole process from start to its first shown and
# painted window, beside a minimal Win32 program that shows one static text in a window of the same client
# size (bench/minimal_window.cpp, same build). The two run alternately, so that other load on the machine
# weighs on both alike, in one Wine prefix with one wineserver kept running.
# Usage: bench/startup_wine.sh [BUILD_DIR] [RUNS]. Uses the display when there is one, else Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
runs=${2:-15}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$runs"
fi
cmake --build "$build" --target blockcalc minimal_window >/dev/null
programs=("$build/app/blockcalc.exe" "$build/bench/minimal_window.exe")

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/blockcalc-bench.XXXXXX)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
export BLOCKCALC_QUIT_AFTER_SHOW=1
trap 'exec 3>&- || true; "$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
# One idle program (a shell waiting for input) keeps the session up across the runs: the wineserver
# and Wine's service and desktop processes stay as on a running system, and no run pays for them.
mkfifo "$WINEPREFIX/idle"
"$wine" cmd.exe <"$WINEPREFIX/idle" >/dev/null 2>&1 &
exec 3>"$WINEPREFIX/idle"

# One run: microseconds from starting the process until it has shown its window and ended.
run() {
    local start end rc=0
    start=$(date +%s%N)
    timeout 60 "$wine" "$1" >/dev/null 2>&1 || rc=$?
    end=$(date +%s%N)
    if [ "$rc" -ne 0 ]; then
        echo "$1 ended with $rc: does it honour BLOCKCALC_QUIT_AFTER_SHOW?" >&2
        return 1
    fi
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for p in "${programs[@]}"; do run "$p" >/dev/null || exit 1; done  # warm the page cache and Wine's own DLLs
results=()
for ((i = 0; i < runs; i++)); do
    for k in 0 1; do
        t=$(run "${programs[$k]}")
        results+=("$k $t")
    done
done
stat() { printf '%s\n' "${results[@]}" | awk -v k="$1" '$1 == k { print $2 }' | median; }

echo "Wine $("$wine" --version), $runs runs each, medians"
awk -v a="$(stat 0)" -v b="$(stat 1)" 'BEGIN {
    printf "blockcalc.exe:      %7.1f ms\n", a / 1000
    printf "minimal_window.exe: %7.1f ms\n", b / 1000
    printf "ratio: %.2f (goal: at most 1.3)\n", a / b
}'
