#!/usr/bin/env bash
# Builds blockcalc and runs its tests: the stages in scripts/test.d in name order, or only the stages
# named (scripts/test.sh 45-windows-window 50-print). Installs the Debian packages it needs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
export ROOT=$PWD
source scripts/lib.sh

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
need_packages "${BASE_PACKAGES[@]}"

failed=()
passed=0
for stage in "${stages[@]}"; do
    name=$(basename "$stage" .sh)
    echo "=== $name"
    if bash "$stage"; then
        passed=$((passed + 1))
    else
        echo "=== $name FAILED"
        failed+=("$name")
    fi
done
echo
echo "stages: $passed passed, ${#failed[@]} failed${failed:+ (${failed[*]})}"
[ ${#failed[@]} -eq 0 ]
