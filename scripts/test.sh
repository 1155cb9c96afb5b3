#!/usr/bin/env bash
# Builds blockcalc and runs its tests: the stages in scripts/test.d in name order, or only the stages
# named (scripts/test.sh 52-windows-window 50-print). Installs the Debian packages it needs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
export ROOT=$PWD
source scripts/lib.sh
standard_environment

stages=()
if [ $# -eq 0 ]; then
    stages=(scripts/test.d/*.sh)
else
    for name in "$@"; do
        name=${name%.sh}
        name=${name##*/}
        if [ ! -f "scripts/test.d/$name.sh" ]; then
            echo "test.sh: no stage '$name'; the stages are:" >&2
            (cd scripts/test.d && ls -- *.sh | sed 's/\.sh$//; s/^/  /') >&2
            exit 2
        fi
        stages+=("scripts/test.d/$name.sh")
    done
fi

export -f need_packages _missing_packages need_locale build_jobs with_build_lock configure_once hold_test_printer \
    release_test_printer
export BASE_PACKAGES_LIST="${BASE_PACKAGES[*]}"

# A stage that spends much of its time waiting rather than computing (on Wine and X, on the browser,
# on the network) starts in the background at once, building what it runs itself, and the other
# stages run beside it: they share its build folders only under with_build_lock and the test printer
# only under hold_test_printer, and use neither its display, its Wine prefix nor its browser. Its
# output is shown when it ends.
BESIDE=(52-windows-window 57-web)
beside() { [[ " ${BESIDE[*]} " == *" $(basename "$1" .sh) "* ]]; }

# The first stage's packages before anything runs beside it, so that it starts at once.
first=()
for stage in "${stages[@]}"; do
    beside "$stage" && continue
    mapfile -t first < <(stage_packages "$stage")
    [ ${#first[@]} -eq 0 ] || break
done
need_packages "${BASE_PACKAGES[@]}" ccache "${first[@]}"
use_compiler_cache
mkdir -p "$ROOT/build/stage-logs"

# The other stages' packages are installed in the background meanwhile, stage by stage in their order,
# while the first stages compile: downloading and unpacking wait on the network and the disk more than
# on the processors. A stage still installs what it needs itself (need_packages waits for apt's lock
# while the background holds it), so a failure here only costs time.
(
    for stage in "${stages[@]}"; do
        mapfile -t packages < <(stage_packages "$stage")
        [ ${#packages[@]} -eq 0 ] || need_packages "${packages[@]}" || echo "(the stage installs them itself)"
    done
) >"$ROOT/build/stage-logs/packages.log" 2>&1 </dev/null &
packages_pid=$!

failed=()
passed=0
times=()
record() {  # NAME STATUS SECONDS
    local result=passed
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
    else
        echo "=== $1 FAILED"
        failed+=("$1")
        result=FAILED
    fi
    times+=("$(printf '  %-22s %3dm%02ds  %s' "$1" $(($3 / 60)) $(($3 % 60)) "$result")")
}

beside_pid=()
beside_name=()
beside_started=()
finish_beside() {
    local i status
    for i in "${!beside_pid[@]}"; do
        status=0
        wait "${beside_pid[$i]}" || status=$?
        echo "=== ${beside_name[$i]} (ran beside the other stages)"
        cat "$ROOT/build/stage-logs/${beside_name[$i]}.log"
        # Its own time, from the moment it ended, however long the stages in front kept it waiting here.
        local ended
        ended=$(cat "$ROOT/build/stage-logs/${beside_name[$i]}.ended" 2>/dev/null) || ended=$(date +%s)
        record "${beside_name[$i]}" "$status" $((ended - beside_started[$i]))
    done
    beside_pid=()
}
# Interrupted, the test command takes its background stages with it (each leads a process group).
trap 'for pid in "${beside_pid[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
      kill "$packages_pid" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

for stage in "${stages[@]}"; do
    name=$(basename "$stage" .sh)
    if beside "$stage"; then
        echo "=== $name: starts in the background, its output comes when it ends"
        rm -f "$ROOT/build/stage-logs/$name.ended"
        setsid bash -c 'status=0; bash "$1" || status=$?; date +%s >"$2"; exit "$status"' beside "$stage" \
            "$ROOT/build/stage-logs/$name.ended" >"$ROOT/build/stage-logs/$name.log" 2>&1 </dev/null &
        beside_pid+=($!)
        beside_name+=("$name")
        beside_started+=("$(date +%s)")
    fi
done
for stage in "${stages[@]}"; do
    name=$(basename "$stage" .sh)
    started=$SECONDS
    ! beside "$stage" || continue
    echo "=== $name"
    status=0
    bash "$stage" || status=$?
    record "$name" "$status" $((SECONDS - started))
done
finish_beside
wait "$packages_pid" || true
trap - EXIT
echo
echo "stage times:"
printf '%s\n' "${times[@]}"
printf '  %-22s %3dm%02ds\n' "whole command" $((SECONDS / 60)) $((SECONDS % 60))
echo "stages: $passed passed, ${#failed[@]} failed${failed:+ (${failed[*]})}"
[ ${#failed[@]} -eq 0 ]
