// Speed of the estimate core: a whole run with its 39 report lines, the report tool's JSON report and
// block table, and the two number rules.
#include <benchmark/benchmark.h>

#include <fstream>

#include "cli/comparetable.h"
#include "cli/inputfile.h"
#include "cli/reportjson.h"

#include "estimate/estimate.h"
#include "estimate/numbers.h"

namespace {

// The shipped example: the worked house with gables, windows and a door (39 report lines).
estimate::EstimateInputs WorkedExample() {
    std::ifstream file(BLOCKCALC_WORKED_EXAMPLE);
    return cli::ReadInputs(file, BLOCKCALC_WORKED_EXAMPLE);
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

void JsonReport(benchmark::State& state) {
    const auto in = WorkedExample();
    for (auto _ : state) benchmark::DoNotOptimize(cli::ReportJson(cli::RunCaptured(in), "1.0.0.1"));
}
BENCHMARK(JsonReport);

// Twenty runs, one per catalogue block.
void CompareTable(benchmark::State& state) {
    const auto in = WorkedExample();
    for (auto _ : state) benchmark::DoNotOptimize(cli::CompareTable(in));
}
BENCHMARK(CompareTable);

void ReadDecimal(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(estimate::ReadDecimal("26969,73"));
}
BENCHMARK(ReadDecimal);

void FormatNumber(benchmark::State& state) {
    numeric::Extended value = numeric::FromNative(26969.73L);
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
