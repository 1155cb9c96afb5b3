// The report tool's input format: one Name=Value per line, names as in EstimateInputs.
#pragma once

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>

#include "estimate/inputs.h"

namespace cli {

// A malformed file; the message names the file and, where there is one, the line. Names and values
// from the file are shown escaped and shortened (cli/messagetext.h).
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest line a file may hold, its line end not counted; a longer one is refused unread.
inline constexpr std::size_t kMaxLineBytes = 1024 * 1024;

// Fields missing from the file keep the window's start-up values. List choices (Brick, Window,
// Door) fill their fields first; fields given explicitly win whatever the line order.
estimate::EstimateInputs ReadInputs(std::istream& in, const std::string& fileName);

}  // namespace cli
