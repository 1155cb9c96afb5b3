# The Windows build of the report tool: cross-built with mingw-w64, run under Wine against the Linux tool.
set -euo pipefail
need_packages wine64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 nsis  # nsis: the preset builds the setup program

cd "$ROOT"
# The Windows build folders are shared with the window stage, which may run beside this one.
configure_once windows "$ROOT/build/windows" --preset mingw-w64
with_build_lock windows cmake --build --preset mingw-w64 -j"$(build_jobs)"
exe="$ROOT/build/windows/cli/blockcalc-report.exe"

# The Linux tool and the resource checker to compare with, in the host build that the Windows stages
# share (its window cases run in stage 52-windows-window).
configure_once windows "$ROOT/build/windows-host" -S "$ROOT" -B "$ROOT/build/windows-host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKCALC_WITH_QT=OFF \
      -DBLOCKCALC_BENCH=OFF -DBLOCKCALC_WINDOWS_EXE="$exe" \
      -DBLOCKCALC_WINDOWS_WINDOW_EXE="$ROOT/build/windows/program/blockcalc.exe"
with_build_lock windows cmake --build "$ROOT/build/windows-host" -j"$(build_jobs)" \
    --target blockcalc-report windows_resources_tests windows_planted_library

# One fresh Wine prefix for the whole run, without the Mono and Gecko installers, and one wineserver
# kept alive across the tests.
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/blockcalc-wine.XXXXXX)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$WINEPREFIX.log"
}
trap cleanup EXIT
/usr/lib/wine/wineserver64 -p
if ! /usr/lib/wine/wine64 wineboot --init >"$WINEPREFIX.log" 2>&1; then
    cat "$WINEPREFIX.log"
    exit 1
fi

cd "$ROOT/build/windows-host"
ctest --output-on-failure --no-tests=error -R '^Resources\.'  # the resource script as windres compiles it
ctest --output-on-failure --no-tests=error -j"$(build_jobs)" -L '^wine$'
