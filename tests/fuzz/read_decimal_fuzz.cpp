// Fuzzes the number rules: reading any text, then rounding and writing what was read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "estimate/numbers.h"
#include "platform/exception.h"

// Feeds arbitrary bytes through reading, writing and rounding. Written text must be non-empty and
// hold no comma; rounding may raise EInvalidOp, but any other exception escapes and ends the run.
// A rounded result such as -0.4 at digit 0 must not come out as "-0".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = estimate::ReadDecimal(text);
    const std::string written = estimate::FormatNumber(value);
    if (written.empty() || written.find(',') != std::string::npos) std::abort();
    for (int digit : {0, -2, -3}) {
        try {
            const std::string rounded = estimate::FormatNumber(estimate::RoundHalfAway(value, digit));
            if (rounded.front() == '-' && rounded == "-0") std::abort();
        } catch (const platform::EInvalidOp&) {
        }
    }
    return 0;
}
