# Short, bounded libFuzzer runs (clang) of the number reader, the report tool's input reader and the
# address link's reader on the window (Qt, offscreen), each on inputs up to 64 KB.
set -euo pipefail
need_packages clang libclang-rt-14-dev
# Every library the targets link is instrumented for coverage and the sanitizers, not only the targets.
CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKCALC_WITH_QT=ON \
    -DBLOCKCALC_TESTS=OFF -DBLOCKCALC_BENCH=OFF -DBLOCKCALC_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$ROOT/build/fuzz" -j"$(build_jobs)" --target read_decimal_fuzz input_file_fuzz estimate_link_fuzz \
    input_file_dict
seconds=${BLOCKCALC_FUZZ_SECONDS:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Crash, leak and timeout inputs land in the build folder, never in the work tree.
artifacts="$ROOT/build/fuzz/artifacts"
mkdir -p "$artifacts"
cd "$ROOT/build/fuzz"
export QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$ROOT/tests/fuzz/lsan.supp:print_suppressions=0
fuzz() {  # NAME: its run's last lines and verdict on standard output, failing as the fuzzer fails
    local name=$1
    mkdir -p "$work/$name"
    cp "$ROOT/tests/fuzz/corpus/$name/"* "$work/$name/"
    local dict=()  # made from the inputs' table by the build
    [ -f "$ROOT/build/fuzz/tests/fuzz/$name.dict" ] && dict=(-dict="$ROOT/build/fuzz/tests/fuzz/$name.dict")
    "$ROOT/build/fuzz/tests/fuzz/${name}_fuzz" "${dict[@]}" -max_total_time="$seconds" -timeout=5 \
        -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name-" "$work/$name" 2>&1 | tail -n 4
    echo "fuzz $name: passed ($seconds s)"
}
names=(read_decimal input_file estimate_link)
# Each fuzzer runs its time on a processor of its own: side by side where there are enough to spare,
# one after the other on a small machine.
if [ "$(build_jobs)" -ge $((2 * ${#names[@]})) ]; then
    pids=()
    for name in "${names[@]}"; do
        fuzz "$name" >"$work/$name.log" 2>&1 &
        pids+=($!)
    done
    failed=0
    for i in "${!names[@]}"; do
        wait "${pids[i]}" || { failed=1; echo "fuzz ${names[i]}: FAILED"; }
        cat "$work/${names[i]}.log"
    done
    exit "$failed"
fi
for name in "${names[@]}"; do
    fuzz "$name"
done
