// One estimate run kept in memory: its lines, its numbers by quantity name and how it ended.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "estimate/inputs.h"
#include "estimate/report.h"

namespace cli {

// Collects what a run writes; the numbers in the order they are written.
class CaptureSink : public estimate::ReportSink {
public:
    void Clear() override;
    void Append(std::string_view line) override { lines.emplace_back(line); }
    void Number(std::string_view quantity, std::string_view text) override {
        values.emplace_back(quantity, text);
    }

    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> values;
};

struct CapturedRun {
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> values;
    // The error box's text when the estimate failed; the lines and numbers are those written before.
    std::optional<std::string> error;

    const std::string* Value(std::string_view quantity) const;
};

CapturedRun RunCaptured(const estimate::EstimateInputs& inputs);

}  // namespace cli
