# The whole suite once more with the estimate on the software x87 type (BLOCKCALC_SOFT_X87), as builds
# without an x87 long double have it: the golden reports and the windows must come out the same.
set -euo pipefail
need_packages xvfb xauth fonts-wine desktop-file-utils appstream locales
need_locale ru_RU.UTF-8
cmake -S "$ROOT" -B "$ROOT/build/soft-x87" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKCALC_SOFT_X87=ON >/dev/null
cmake --build "$ROOT/build/soft-x87" -j"$(build_jobs)"
cd "$ROOT/build/soft-x87"
export QT_QPA_PLATFORM=offscreen
# The comparison with the FPU (label x87) tests the software type itself, the same in either build:
# stage 10 runs it.
ctest --output-on-failure --no-tests=error -j"$(build_jobs)" -LE 'ui|print|wine|x87'
ctest --output-on-failure --no-tests=error -L ui
