# Short, bounded libFuzzer runs (clang) of the number reader and the report tool's input reader.
set -euo pipefail
need_packages clang libclang-rt-14-dev
CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKCALC_WITH_QT=OFF \
    -DBLOCKCALC_TESTS=OFF -DBLOCKCALC_BENCH=OFF -DBLOCKCALC_FUZZ=ON >/dev/null
cmake --build "$ROOT/build/fuzz" -j"$(build_jobs)" --target read_decimal_fuzz input_file_fuzz input_file_dict
seconds=${BLOCKCALC_FUZZ_SECONDS:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Crash, leak and timeout inputs land in the build folder, never in the work tree.
artifacts="$ROOT/build/fuzz/artifacts"
mkdir -p "$artifacts"
cd "$ROOT/build/fuzz"
for name in read_decimal input_file; do
    mkdir -p "$work/$name"
    cp "$ROOT/tests/fuzz/corpus/$name/"* "$work/$name/"
    dict=()  # made from the inputs' table by the build
    [ -f "$ROOT/build/fuzz/tests/fuzz/$name.dict" ] && dict=(-dict="$ROOT/build/fuzz/tests/fuzz/$name.dict")
    "$ROOT/build/fuzz/tests/fuzz/${name}_fuzz" "${dict[@]}" -max_total_time="$seconds" -timeout=5 \
        -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name-" "$work/$name" 2>&1 | tail -n 4
    echo "fuzz $name: passed ($seconds s)"
done
