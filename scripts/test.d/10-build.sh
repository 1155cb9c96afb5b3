# The main build: everything, with Qt; every CTest test (UI suites one at a time, offscreen).
set -euo pipefail
need_packages xvfb xauth fonts-wine desktop-file-utils appstream
cmake -S "$ROOT" -B "$ROOT/build/main" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build/main" -j"$(build_jobs)"
cd "$ROOT/build/main"
export QT_QPA_PLATFORM=offscreen
ctest --no-tests=error --output-on-failure -j"$(build_jobs)" -LE 'ui|print|wine'
ctest --no-tests=error --output-on-failure -L ui
