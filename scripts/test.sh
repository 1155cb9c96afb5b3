#!/usr/bin/env bash
# Builds blockcalc and runs its tests: the stages in scripts/test.d in name order, or only the stages
# named (scripts/test.sh 45-windows-window 50-print). Installs the Debian packages it needs when missing.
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

export -f need_packages need_locale build_jobs
export BASE_PACKAGES_LIST="${BASE_PACKAGES[*]}"
need_packages "${BASE_PACKAGES[@]}" ccache
use_compiler_cache

failed=()
passed=0
times=()
for stage in "${stages[@]}"; do
    name=$(basename "$stage" .sh)
    echo "=== $name"
    started=$SECONDS
    if bash "$stage"; then
        passed=$((passed + 1))
        result=passed
    else
        echo "=== $name FAILED"
        failed+=("$name")
        result=FAILED
    fi
    elapsed=$((SECONDS - started))
    times+=("$(printf '  %-22s %3dm%02ds  %s' "$name" $((elapsed / 60)) $((elapsed % 60)) "$result")")
done
echo
echo "stage times:"
printf '%s\n' "${times[@]}"
echo "stages: $passed passed, ${#failed[@]} failed${failed:+ (${failed[*]})}"
[ ${#failed[@]} -eq 0 ]
