// Writes the JSON report. The library escapes every text; the numbers go in as the report's own
// text, which the library cannot emit unchanged (it would re-format them as doubles).
#include "cli/reportjson.h"

#include <nlohmann/json.hpp>

namespace cli {

namespace {

// Bytes that are not UTF-8 (only possible in a version text) become U+FFFD rather than an error.
std::string JsonText(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string JsonNumber(std::string_view text) {
    const bool finite = !text.empty() && text.find_first_of("IN") == std::string_view::npos;
    return finite ? std::string(text) : JsonText(text);
}

std::string ReportJson(const CapturedRun& run, std::string_view version) {
    std::string out = "{\"version\": " + JsonText(version) + ", \"lines\": [";
    for (std::size_t i = 0; i < run.lines.size(); ++i) out += (i ? ", " : "") + JsonText(run.lines[i]);
    out += "], \"error\": " + (run.error ? JsonText(*run.error) : std::string("null")) + ", \"values\": {";
    for (std::size_t i = 0; i < run.values.size(); ++i)
        out += (i ? ", " : "") + JsonText(run.values[i].first) + ": " + JsonNumber(run.values[i].second);
    out += "}}\n";
    return out;
}

}  // namespace cli
