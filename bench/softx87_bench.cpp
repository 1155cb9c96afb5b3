// The software x87 type's single operations beside the FPU's long double, in one binary: a chain of
// the four operations and the store to double on values like the report's (run with
// --benchmark_enable_random_interleaving=true to alternate them).
#include <benchmark/benchmark.h>

#include <array>

#include "numeric/softx87.h"

namespace {

template <typename T>
void Chain(benchmark::State& state) {
    const std::array<double, 8> inputs{7, 8, 3, 0.6, 0.3, 0.01, 11.7, 1900};
    std::array<T, 8> v;
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = inputs[i];
    for (auto _ : state) {
        // Perimeter, area, a block count and a weight: each kind of operation twice.
        T a = (v[0] + v[1]) * 2;
        T b = a * v[2] - v[3] * v[4];
        T c = b / (v[3] * v[4] + v[5]);
        T d = c * v[6] + v[7] / v[2];
        benchmark::DoNotOptimize(static_cast<double>(d));
        benchmark::DoNotOptimize(v);
    }
}

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
BENCHMARK(Chain<long double>)->Name("Chain/long_double");
#endif
BENCHMARK(Chain<numeric::SoftX87>)->Name("Chain/SoftX87");

}  // namespace
