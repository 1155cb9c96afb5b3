// The report: where its lines go, and the six groups of lines the run writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "estimate/inputs.h"

namespace estimate {

// The report control, or anything that stands in for it (standard output, a test's list).
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void Clear() = 0;
    virtual void Append(std::string_view line) = 0;  // UTF-8, no line end
    // Each number of a line, named after its quantity (EstimateResult's field, or the count's input),
    // with the text the line shows; called just before that line is appended.
    virtual void Number(std::string_view /*quantity*/, std::string_view /*text*/) {}
};

class LinesSink : public ReportSink {
public:
    void Clear() override { lines.clear(); }
    void Append(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Each group appends its lines one at a time, so a rounding that fails mid-group leaves the lines
// before it in the report.
void WriteWalls(ReportSink& sink, const EstimateResult& r);
void WriteGables(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r);
void WriteWindows(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r);
void WriteDoors(ReportSink& sink, const EstimateInputs& in, const EstimateResult& r);
void WriteNetArea(ReportSink& sink, const EstimateResult& r);
void WriteBlocks(ReportSink& sink, const EstimateResult& r);

}  // namespace estimate
