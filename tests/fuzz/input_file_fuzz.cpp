// Fuzzes the report tool's input reader and, for every file it accepts, a whole estimate run.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cli/inputfile.h"
#include "estimate/estimate.h"
#include "platform/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    estimate::EstimateInputs inputs;
    try {
        inputs = cli::ReadInputs(in, "fuzz");
    } catch (const cli::InputError&) {
        return 0;
    }
    estimate::LinesSink sink;
    try {
        estimate::RunEstimate(inputs, sink);
        if (sink.lines.size() < 27 || sink.lines.size() > 39 || !sink.lines.back().empty()) std::abort();
    } catch (const platform::EMathError&) {
        if (sink.lines.size() >= 39) std::abort();
    }
    return 0;
}
