# The Qt-free core and its tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
need_packages locales
need_locale ru_RU.UTF-8
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DBLOCKCALC_WITH_QT=OFF -DBLOCKCALC_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$ROOT/build/asan" -j"$(build_jobs)"
cd "$ROOT/build/asan"
ctest --output-on-failure --no-tests=error -j"$(build_jobs)" -LE 'ui|print|wine'
