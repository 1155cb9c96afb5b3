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
export WINEPREFIX=$tmp/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# Wine's shell hands web addresses to $BROWSER: a stand-in that records the address.
export BROWSER=$tmp/browser SITE_RECORD=$tmp/site-record
# xdg-open takes a browser's desktop handler for web addresses over $BROWSER (chromium's, where a later
# stage has installed it): no handlers in this run's desktop folders.
mkdir -p "$tmp/xdg"
export XDG_DATA_HOME=$tmp/xdg XDG_DATA_DIRS=$tmp/xdg XDG_CONFIG_HOME=$tmp/xdg XDG_CONFIG_DIRS=$tmp/xdg
cat >"$BROWSER" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >"$SITE_RECORD.part" && mv "$SITE_RECORD.part" "$SITE_RECORD"
SCRIPT
chmod +x "$BROWSER"
cleanup() {
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    [ ! -e "$tmp/spooler-started" ] || bash "$spooler" stop || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# One display for the whole run: Wine's desktop process stays with the display it started on.
cat >"$tmp/under-display.sh" <<'SCRIPT'
set -euo pipefail
source "$ROOT/scripts/lib.sh"  # xvfb-run, a sh script, passes no shell functions on
/usr/lib/wine/wineserver64 -p
/usr/lib/wine/wine64 wineboot --init >"$tmp/wineboot.log" 2>&1 || { cat "$tmp/wineboot.log"; exit 1; }
cd "$host"
ctest --output-on-failure --no-tests=error -L '^wine-window$'

# Printing: the spooler's queue is the default printer while the print case runs; then it is stopped.
# The printer is held until the no-printer case is done: the print stage may run beside this one.
hold_test_printer
trap '[ ! -e "$tmp/spooler-started" ] || bash "$spooler" stop 8>&- || true' EXIT  # while the printer is held
outdir=$(bash "$spooler" start 8>&- | tail -n 1)
echo started >"$tmp/spooler-started"
[ -d "$outdir" ] || { echo "spooler gave no output folder: $outdir"; exit 1; }
PRINT_OUTDIR=$outdir ctest --output-on-failure --no-tests=error -R '^wine-window\.print$'
bash "$spooler" stop
rm -f "$tmp/spooler-started"
if [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; then
    # A scheduler of the machine's own is still up: point this run at none.
    export CUPS_SERVER=/nonexistent/cups.sock
fi
ctest --output-on-failure --no-tests=error -R '^wine-window\.no_printer$'
release_test_printer
SCRIPT
export host tmp spooler
# Large enough for the window at 192 dpi (1656 x 1134 and its frame). The other stages run
# beside it and take the first free display from :99 up: this one looks from :520 up, so that two
# starting at the same moment do not pick the same.
xvfb-run -n 520 -a -s "-screen 0 1920x1280x24" bash "$tmp/under-display.sh"
