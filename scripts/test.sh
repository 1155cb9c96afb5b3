#!/usr/bin/env bash
# Builds blockcalc and runs every test: the stages in scripts/test.d, in name order.
# Installs the Debian packages it needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
export ROOT=$PWD
source scripts/lib.sh
export -f need_packages need_locale build_jobs
export BASE_PACKAGES_LIST="${BASE_PACKAGES[*]}"
need_packages "${BASE_PACKAGES[@]}"

failed=()
passed=0
for stage in scripts/test.d/*.sh; do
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
