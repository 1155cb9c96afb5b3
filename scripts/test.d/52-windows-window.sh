# The window's Windows build (blockcalc.exe on Win32 controls) under Wine and Xvfb: driven with xdotool,
# read back by a probe of ours, printing to the CUPS spooler, the site link to a stand-in browser.
set -euo pipefail
# xdg-utils: Wine's shell opens web addresses with xdg-open; fonts-wine: the faces the layout is measured
# in; cups and the rest: the test printer. nsis: the preset builds the setup program.
need_packages wine64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 xvfb xauth xdotool xclip imagemagick \
              poppler-utils nsis xdg-utils fonts-wine cups cups-client cups-filters cups-ipp-utils
spooler="$ROOT/tests/printer/pdf-printer.sh"

cd "$ROOT"
# The Windows build folders are shared with the Windows stages, which may run beside this one.
configure_once windows "$ROOT/build/windows" --preset mingw-w64
with_build_lock windows cmake --build --preset mingw-w64 -j"$(build_jobs)"
exe="$ROOT/build/windows/program/blockcalc.exe"

# The Linux report tool to compare with and the probe, in the host build that the Windows stages share.
host="$ROOT/build/windows-host"
configure_once windows "$host" -S "$ROOT" -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKCALC_WITH_QT=OFF -DBLOCKCALC_BENCH=OFF \
      -DBLOCKCALC_WINDOWS_EXE="$ROOT/build/windows/cli/blockcalc-report.exe" -DBLOCKCALC_WINDOWS_WINDOW_EXE="$exe"
with_build_lock windows cmake --build "$host" -j"$(build_jobs)" \
    --target blockcalc-report windows_window_probe windows_planted_library

tmp=$(mktemp -d /tmp/blockcalc-window.XXXXXX)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# xdg-open takes a browser's desktop handler for web addresses over $BROWSER (chromium's, where a later
# stage has installed it): no handlers in this run's desktop folders.
mkdir -p "$tmp/xdg"
export XDG_DATA_HOME=$tmp/xdg XDG_DATA_DIRS=$tmp/xdg XDG_CONFIG_HOME=$tmp/xdg XDG_CONFIG_DIRS=$tmp/xdg

# The cases drive a display, its keyboard and mouse one at a time, and wait on Wine and X far more
# than they compute: on a machine with processors to spare they run in shards side by side, each with
# a display, a Wine prefix and a stand-in browser of its own. Shard 0 also prints, holding the test
# printer, so it takes fewer of the other cases.
shards=$(( $(build_jobs) / 3 ))
[ "$shards" -ge 1 ] || shards=1
[ "$shards" -le 4 ] || shards=4
mapfile -t cases < <(cd "$host" && ctest -N -L '^wine-window$' | sed -n 's/^ *Test *#[0-9]*: *\(wine-window\.[A-Za-z0-9_]*\)$/\1/p')
[ ${#cases[@]} -gt 0 ] || { echo "no wine-window cases in $host"; exit 1; }
# Each case to the shard with the fewest so far, the printing cases counted as two in shard 0's.
shard_cases=()
load=(2)
for ((k = 1; k < shards; k++)); do load[k]=0; done
for name in "${cases[@]}"; do
    least=$((shards - 1))
    for ((k = shards - 1; k >= 0; k--)); do
        [ "${load[k]}" -ge "${load[least]}" ] || least=$k
    done
    load[least]=$((load[least] + 1))
    shard_cases[least]="${shard_cases[least]:-}|${name//./\\.}"
done

cleanup() {
    local k
    for k in $(seq 0 $((shards - 1))); do
        WINEPREFIX=$tmp/shard-$k/prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    done
    [ ! -e "$tmp/spooler-started" ] || bash "$spooler" stop || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# One shard on one display: Wine's desktop process stays with the display it started on.
cat >"$tmp/under-display.sh" <<'SCRIPT'
set -euo pipefail
source "$ROOT/scripts/lib.sh"  # xvfb-run, a sh script, passes no shell functions on
shard=$1 selection=$2
dir=$tmp/shard-$shard
export WINEPREFIX=$dir/prefix
mkdir -p "$WINEPREFIX"
# Wine's shell hands web addresses to $BROWSER: a stand-in that records the address.
export BROWSER=$dir/browser SITE_RECORD=$dir/site-record
cat >"$BROWSER" <<BROWSER
#!/bin/sh
printf '%s\n' "\$1" >"$SITE_RECORD.part" && mv "$SITE_RECORD.part" "$SITE_RECORD"
BROWSER
chmod +x "$BROWSER"
/usr/lib/wine/wineserver64 -p
/usr/lib/wine/wine64 wineboot --init >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log"; exit 1; }
cd "$host"
status=0
if [ -n "$selection" ]; then
    ctest --output-on-failure --no-tests=error -L '^wine-window$' -R "^(${selection#|})$" || status=1
fi
[ "$shard" = 0 ] || exit "$status"

# Printing: the spooler's queue is the default printer while the print case runs; then it is stopped.
# The printer is held until the no-printer case is done: the print stage may run beside this one.
hold_test_printer
trap '[ ! -e "$tmp/spooler-started" ] || bash "$spooler" stop 8>&- || true' EXIT  # while the printer is held
outdir=$(bash "$spooler" start 8>&- | tail -n 1)
echo started >"$tmp/spooler-started"
[ -d "$outdir" ] || { echo "spooler gave no output folder: $outdir"; exit 1; }
PRINT_OUTDIR=$outdir ctest --output-on-failure --no-tests=error -R '^wine-window\.print$' || status=1
bash "$spooler" stop
rm -f "$tmp/spooler-started"
if [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; then
    # A scheduler of the machine's own is still up: point this run at none.
    export CUPS_SERVER=/nonexistent/cups.sock
fi
ctest --output-on-failure --no-tests=error -R '^wine-window\.no_printer$' || status=1
release_test_printer
exit "$status"
SCRIPT
export host tmp spooler
# Large enough for the window at 192 dpi (1656 x 1134 and its frame). The other stages run beside it
# and take the first free display from :99 up: the shards look from :520, :540, ... up, so that no two
# starting at the same moment pick the same.
echo "the window's cases in $shards shard(s) side by side"
pids=()
for k in $(seq 0 $((shards - 1))); do
    mkdir -p "$tmp/shard-$k"
    xvfb-run -n $((520 + 20 * k)) -a -s "-screen 0 1920x1280x24" bash "$tmp/under-display.sh" "$k" \
        "${shard_cases[k]:-}" >"$tmp/shard-$k.log" 2>&1 &
    pids+=($!)
done
failed=0
for k in "${!pids[@]}"; do
    wait "${pids[k]}" || failed=1
    echo "--- shard $k"
    cat "$tmp/shard-$k.log"
done
exit "$failed"
