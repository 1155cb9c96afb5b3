# The Windows setup program: installed silently into a fresh Wine prefix, looked at, run and uninstalled.
set -euo pipefail
need_packages wine64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 nsis xvfb xauth xdotool binutils  # strings

cd "$ROOT"
configure_once windows "$ROOT/build/windows" --preset mingw-w64
with_build_lock windows cmake --build --preset mingw-w64 -j"$(build_jobs)"
version=$(sed -n 's/^#define BLOCKCALC_FILEVERSION_STR "\(.*\)"$/\1/p' app/versionvalues.h)
setup="$ROOT/build/windows/blockcalc-$version-setup.exe"
[ -f "$setup" ] || { echo "no setup program $setup"; exit 1; }

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/blockcalc-setup.XXXXXX)
# No Mono or Gecko installers; no menu entries written into this machine's own desktop menus.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
work=$WINEPREFIX.work
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$work"
}
trap cleanup EXIT
mkdir "$work"
if ! "$wine" wineboot --init >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log"
    exit 1
fi
"$wineserver" -w

failures=0
ok() { echo "ok: $*"; }
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
expect_eq() {  # WHAT ACTUAL EXPECTED
    if [ "$2" == "$3" ]; then ok "$1"; else fail "$1: got '$2', expected '$3'"; fi
}

c=$WINEPREFIX/drive_c
instdir="$c/Program Files/blockcalc"
wininstdir='C:\Program Files\blockcalc'
lnk="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Калькулятор пенобетонных блоков.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\blockcalc'

# Everything outside Wine's own folder and the temporary folders, to compare after the uninstall.
snapshot() { (cd "$c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print | sort); }
snapshot >"$work/before.txt"

# The installer is a program of its own: the wineserver outlives it until every process it started ends.
"$wine" "$setup" /S
"$wineserver" -w

for built in build/windows/program/blockcalc.exe build/windows/cli/blockcalc-report.exe; do
    f=${built##*/}
    if [ ! -f "$instdir/$f" ]; then
        fail "$instdir/$f missing"
    elif cmp -s "$instdir/$f" "$built"; then
        ok "installed $f, the one built"
    else
        fail "installed $f is not $built"
    fi
done
[ -f "$instdir/uninstall.exe" ] && ok "installed uninstall.exe" || fail "$instdir/uninstall.exe missing"
if [ -f "$lnk" ]; then
    ok "Start-menu shortcut"
    # The shortcut's target as Windows reads it: the local base path, stored as 8-bit text.
    strings -a "$lnk" | grep -qFx "$wininstdir\\blockcalc.exe" && ok "shortcut points to the window" ||
        fail "shortcut target: $(strings -a "$lnk" | tr '\n' ' ')"
else
    fail "no shortcut $lnk"
fi

# The uninstall entry, read back through Wine's own registry tool (UTF-16 export).
if "$wine" reg export "$key" "Z:$work/key.reg" /y >/dev/null; then
    iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' >"$work/key.txt"
    value() { sed -n "s/^\"$1\"=//p" "$work/key.txt"; }
    q='\"C:\\Program Files\\blockcalc\\'  # a quoted path, escaped as .reg files do
    expect_eq DisplayName "$(value DisplayName)" '"Калькулятор пенобетонных блоков"'
    expect_eq "DisplayVersion (app/versionvalues.h)" "$(value DisplayVersion)" "\"$version\""
    expect_eq Publisher "$(value Publisher)" '"blockcalc"'
    expect_eq DisplayIcon "$(value DisplayIcon)" "\"${q}blockcalc.exe\\\",0\""
    expect_eq UninstallString "$(value UninstallString)" "\"${q}uninstall.exe\\\"\""
    expect_eq QuietUninstallString "$(value QuietUninstallString)" "\"${q}uninstall.exe\\\" /S\""
    # KB of the installed files, rounded down.
    bytes=$(($(stat -c %s "$instdir"/* | paste -sd+)))
    expect_eq EstimatedSize "$(value EstimatedSize)" "$(printf 'dword:%08x' $((bytes / 1024)))"
else
    fail "no uninstall key $key"
fi

out=$("$wine" "$wininstdir\\blockcalc-report.exe" --version 2>&1) || true
expect_eq "installed report tool --version" "$out" "blockcalc-report $version"

# The installed window, started through its shortcut on a display of its own: its window appears with the
# caption its version resource gives, and the program ends when asked to close.
start_window() {
    "$wine" start /unix "$lnk"  # returns once the target is started
    local id="" i
    for ((i = 0; i < 300; i++)); do
        id=$(xdotool search --onlyvisible --name 'Калькулятор' 2>/dev/null | head -1) || true
        [ -z "$id" ] || break
        sleep 0.2
    done
    if [ -z "$id" ]; then
        echo "no window appeared"
        return 1
    fi
    xdotool getwindowname "$id"
    # A polite close: Wine's taskkill without /f posts WM_CLOSE to the program's windows. The program
    # has ended when the prefix's wineserver has, which follows its last program by a few seconds.
    "$wine" taskkill /im blockcalc.exe >/dev/null 2>&1
    if timeout 30 "$wineserver" -w; then echo "ended"; else echo "still running 30 s after the close"; fi
}
"$wineserver" -w  # a fresh session, so Wine's desktop process gets the display
if [ -f "$lnk" ] &&
    shown=$(timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' \
        bash -c "$(declare -p wine wineserver lnk; declare -f start_window); start_window" 2>&1); then
    expect_eq "installed window starts and closes" "$shown" \
        "$(printf 'Калькулятор пенобетонных блоков. Версия %s\nended' "$version")"
else
    fail "installed window: ${shown:-no shortcut}"
fi
"$wineserver" -w

# The uninstaller as the system's list starts it: it copies itself to the temporary folder and returns
# at once, so the wait is for the wineserver, which ends only after the copy has finished.
"$wine" "$wininstdir\\uninstall.exe" /S
"$wineserver" -w
snapshot >"$work/after.txt"
if diff "$work/before.txt" "$work/after.txt" >"$work/left.txt"; then
    ok "uninstall leaves no file or folder"
else
    fail "left behind or changed by install and uninstall:"
    cat "$work/left.txt"
fi
if "$wine" reg query "$key" >/dev/null 2>&1; then fail "uninstall key still there"; else ok "uninstall key removed"; fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
