// Runs the estimate into memory and turns its failure into the error box's text.
#include "cli/capturedrun.h"

#include "estimate/estimate.h"
#include "platform/exception.h"

namespace cli {

void CaptureSink::Clear() {
    lines.clear();
    values.clear();
}

const std::string* CapturedRun::Value(std::string_view quantity) const {
    for (const auto& [name, text] : values)
        if (name == quantity) return &text;
    return nullptr;
}

CapturedRun RunCaptured(const estimate::EstimateInputs& inputs) {
    CaptureSink sink;
    CapturedRun run;
    try {
        estimate::RunEstimate(inputs, sink);
    } catch (const platform::Exception& e) {
        run.error = platform::ErrorBoxText(e.Message);
    }
    run.lines = std::move(sink.lines);
    run.values = std::move(sink.values);
    return run;
}

}  // namespace cli
