// The report as one JSON object, for programs: its lines, its error and its numbers by name.
#pragma once

#include <string>
#include <string_view>

#include "cli/capturedrun.h"

namespace cli {

// A report number as a JSON value: the number's own text when it is a finite number (every such form
// the number writer makes is valid JSON), else the text as a JSON string ("INF", "-INF", "NAN").
std::string JsonNumber(std::string_view text);

// {"version": ..., "lines": [...], "error": null or text, "values": {...}} and a line end.
std::string ReportJson(const CapturedRun& run, std::string_view version);

}  // namespace cli
