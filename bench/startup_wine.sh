#!/usr/bin/env bash
# Start-up cost of the Windows window under Wine: the time from starting the process until the X server
# shows its first window (bench/first_map.cpp), beside two yardsticks from the same build: the windows of
# the form resource alone, created and shown once with no code around them (bench/replay_window.cpp), and
# a minimal Win32 program that shows one static text in a window of the same client size
# (bench/minimal_window.cpp). The three run alternately, so that other load on the machine weighs on all
# alike, in one Wine prefix whose session stays up.
# Usage: bench/startup_wine.sh [BUILD_DIR] [RUNS]. Runs on an Xvfb display of its own (no window manager).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
runs=${2:-15}
if [ -z "${BLOCKCALC_BENCH_XVFB:-}" ]; then
    BLOCKCALC_BENCH_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$runs"
fi
cmake --build "$build" --target blockcalc replay_window minimal_window >/dev/null
programs=("$build/program/blockcalc.exe" "$build/bench/replay_window.exe" "$build/bench/minimal_window.exe")
timer=$(mktemp -d /tmp/blockcalc-timer.XXXXXX)
g++ -O2 -std=c++20 -o "$timer/first_map" bench/first_map.cpp -lX11

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/blockcalc-bench.XXXXXX)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
trap 'exec 3>&- || true; "$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$timer"' EXIT
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
# One idle program (a shell waiting for input) keeps the session up across the runs: the wineserver
# and Wine's service and desktop processes stay as on a running system, and no run pays for them.
mkfifo "$WINEPREFIX/idle"
"$wine" cmd.exe <"$WINEPREFIX/idle" >/dev/null 2>&1 &
exec 3>"$WINEPREFIX/idle"

# One run: microseconds from starting the program until its window is shown; the program is then ended.
run() { "$timer/first_map" 60 "$wine" "$1"; }
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for p in "${programs[@]}"; do run "$p" >/dev/null; done  # warm the page cache and Wine's own DLLs
results=()
for ((i = 0; i < runs; i++)); do
    for k in 0 1 2; do
        t=$(run "${programs[$k]}")
        results+=("$k $t")
    done
done
stat() { printf '%s\n' "${results[@]}" | awk -v k="$1" '$1 == k { print $2 }' | median; }

echo "Wine $("$wine" --version), $runs runs each, medians"
awk -v a="$(stat 0)" -v r="$(stat 1)" -v m="$(stat 2)" 'BEGIN {
    printf "blockcalc.exe:      %7.1f ms\n", a / 1000
    printf "replay_window.exe:  %7.1f ms\n", r / 1000
    printf "minimal_window.exe: %7.1f ms\n", m / 1000
    printf "to the replay of its windows: %.2f (goal: at most 1.10)\n", a / r
    printf "to the minimal window:        %.2f\n", a / m
}'
