# The window on screens of several sizes: the built program started on a virtual X display of each
# size, its place read back from the X server. It keeps its designed place where it fits, otherwise it
# is moved the least that puts it wholly on the screen, or to the top-left corner when it is larger.
set -euo pipefail
need_packages xvfb xauth xdotool fonts-wine
configure_once main "$ROOT/build/main" -S "$ROOT" -B "$ROOT/build/main" -DCMAKE_BUILD_TYPE=RelWithDebInfo
with_build_lock main cmake --build "$ROOT/build/main" -j"$(build_jobs)" --target blockcalc
program=$ROOT/build/main/program/blockcalc

# Prints "left,top widthxheight" of the program's window once it is shown with its versioned caption.
# What the program and the X server said goes to $log, shown when the window was not found.
log=$(mktemp)
trap 'rm -f "$log" "$log.x"' EXIT
place_on() {
    : >"$log"; : >"$log.x"
    xvfb-run -a -e "$log.x" -s "-screen 0 $1x24 -dpi 96" bash -c '
        QT_QPA_PLATFORM=xcb "$0" >"$1" 2>&1 &
        pid=$!
        trap "kill $pid 2>/dev/null || true" EXIT
        # The window once it is mapped, which follows its placing: up to a minute, as long as a busy
        # machine may take to start the program, or until the program has ended.
        w=""
        deadline=$((SECONDS + 60))
        while [ -z "$w" ] && [ "$SECONDS" -lt "$deadline" ]; do
            kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "the program ended without a window (status $?)"; exit 0; }
            w=$(xdotool search --onlyvisible --name "^Калькулятор пенобетонных блоков\. Версия 1\.0\.0\.1$" 2>/dev/null | head -n 1) || true
            [ -n "$w" ] || sleep 0.1
        done
        [ -n "$w" ] || { echo "no window within a minute"; exit 0; }
        eval "$(xdotool getwindowgeometry --shell "$w")"
        echo "$X,$Y ${WIDTH}x$HEIGHT"
    ' "$program" "$log"
}

failed=0
# screen size, expected place: 549 + 828 = 1377 and 309 + 567 = 876 fit 1920 x 1080; on 1366 x 768 the
# window goes to 1366 - 828 = 538, 768 - 567 = 201; on 1024 x 768 to 1024 - 828 = 196, 201.
while read -r size want; do
    got=$(place_on "$size")
    if [ "$got" = "$want" ]; then
        echo "screen $size: window at $got"
    else
        echo "screen $size: window at $got, expected $want"
        echo "the program's output:"; sed 's/^/  /' "$log"
        echo "the X server's:"; sed 's/^/  /' "$log.x" 2>/dev/null || true
        failed=1
    fi
done <<'CASES'
1920x1080 549,309 828x567
1366x768 538,201 828x567
1024x768 196,201 828x567
800x600 0,0 828x567
CASES
exit "$failed"
