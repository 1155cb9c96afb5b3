# The main build: everything, with Qt; every CTest test (UI suites one at a time, offscreen).
set -euo pipefail
need_packages xvfb xauth fonts-wine desktop-file-utils appstream locales
# The number tests need a locale with a decimal comma, to show that the report ignores it.
need_locale ru_RU.UTF-8
configure_once main "$ROOT/build/main" -S "$ROOT" -B "$ROOT/build/main" -DCMAKE_BUILD_TYPE=RelWithDebInfo
with_build_lock main cmake --build "$ROOT/build/main" -j"$(build_jobs)"
cd "$ROOT/build/main"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --no-tests=error -j"$(build_jobs)" -LE 'ui|print|wine'
ctest --output-on-failure --no-tests=error -L ui
