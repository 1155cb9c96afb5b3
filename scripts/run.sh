#!/usr/bin/env bash
# Builds blockcalc and starts it. Installs the Debian packages it needs when they are missing.
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it runs the report tool on the example instead.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
standard_environment
need_packages "${BASE_PACKAGES[@]}" fonts-wine  # fonts-wine: the window's Tahoma face
cmake -S . -B build/main -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the two programs: the tests come with the test command, which shares this build folder.
cmake --build build/main -j"$(build_jobs)" --target blockcalc blockcalc-report
if [ -x build/main/program/blockcalc ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/main/program/blockcalc
fi
echo "No display: the window needs one (try: xvfb-run -a scripts/run.sh). The report tool on cli/examples/worked.txt:"
exec build/main/cli/blockcalc-report cli/examples/worked.txt
