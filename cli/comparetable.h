// The estimate for every catalogue block as one CSV table, to choose a block by.
#pragma once

#include <string>
#include <string_view>

#include "estimate/inputs.h"

namespace cli {

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote, CR or LF.
std::string CsvField(std::string_view text);

// Header line and one row per catalogue block, each run as choosing that block in the window does,
// with the input's block price kept. Lines end in "\n".
std::string CompareTable(const estimate::EstimateInputs& inputs);

}  // namespace cli
