#!/usr/bin/env bash
# Redraws docs/screenshot.png: the window after the worked example's calculation, every group expanded
# and the input panel scrolled down, drawn on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
need_packages "${BASE_PACKAGES[@]}" xvfb xauth fonts-wine
cmake -S . -B build/main -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/main -j"$(build_jobs)" --target blockcalc-screenshot
mkdir -p docs
xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" build/main/tests/ui/blockcalc-screenshot docs/screenshot.png
echo "docs/screenshot.png"
