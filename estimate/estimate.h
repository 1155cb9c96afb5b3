// One estimate run: reads the inputs, computes section by section and writes the report as it goes.
#pragma once

#include "estimate/inputs.h"
#include "estimate/report.h"

namespace estimate {

// Clears the sink (once the walls are computed) and appends the report. An arithmetic fault raises
// the platform's error at once; the lines written before it stay in the sink.
EstimateResult RunEstimate(const EstimateInputs& in, ReportSink& sink);

}  // namespace estimate
