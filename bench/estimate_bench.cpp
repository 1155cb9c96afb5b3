// Speed of the estimate core: a whole run with its 39 report lines, and the two number rules.
#include <benchmark/benchmark.h>

#include "estimate/estimate.h"
#include "estimate/numbers.h"

namespace {

estimate::EstimateInputs WorkedExample() {
    estimate::EstimateInputs in;
    in.BuildingLength = "10";
    in.FrontCount = 2;
    in.FrontWidth = "8";
    in.FrontLong = "3";
    in.WindowCount = 4;
    in.WindowHeight = "1,2";
    in.WindowWidth = "1.5";
    in.DoorCount = 1;
    in.DoorHeight = "2.1";
    in.DoorWidth = "0,9";
    in.BrickWeight = "15,6";
    in.BrickPrice = "120";
    in.WallThickness = "1";
    in.MasonrymeshIndex = 2;
    return in;
}

void FullRun(benchmark::State& state) {
    const auto in = WorkedExample();
    estimate::LinesSink sink;
    for (auto _ : state) {
        estimate::RunEstimate(in, sink);
        benchmark::DoNotOptimize(sink.lines.data());
    }
    if (sink.lines.size() != 39) state.SkipWithError("the worked example must give 39 lines");
}
BENCHMARK(FullRun);

void ReadDecimal(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(estimate::ReadDecimal("26969,73"));
}
BENCHMARK(ReadDecimal);

void FormatNumber(benchmark::State& state) {
    long double value = 26969.73L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(estimate::FormatNumber(value));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FormatNumber);

void FormatRounded(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(estimate::FormatNumber(estimate::RoundHalfAway(0.18304, -3)));
}
BENCHMARK(FormatRounded);

}  // namespace
