// Rows of a designed form: which controls of one container sit side by side, and in what order the rows
// go when the form is read (or tabbed through) from top to bottom. Toolkit-free, so that a backend that
// lays the form out again (a page in one column on a phone) derives it from the designed places alone.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/placement.h"

namespace platform {

using Row = std::vector<std::size_t>;  // indexes into the places given, left to right

// A control's place as the rows see it: a label sized to its text (designed height below 0) stands as
// one 13-pixel line of the form's font.
constexpr Rect RowPlace(int left, int top, int width, int height) {
    return {left, top, width, height < 0 ? 13 : height};
}

// The controls of one container grouped into rows. Taken by their vertical centres from the top, a
// control joins the row above while its centre lies above that row's bottom (the lowest bottom of the
// row so far); otherwise it starts a new row. Each row is ordered by left (then by index), rows by top.
std::vector<Row> DesignedRows(const std::vector<Rect>& places);

// The rows put into tab order: `tabPosition[i]` is control i's place in the tab chain, or -1 when it is
// no tab stop. A row's key is its first tab stop's position; the rows that hold a tab stop trade places
// among themselves so that their keys ascend, the others keep theirs. Returns row indexes.
std::vector<std::size_t> RowsInTabOrder(const std::vector<Row>& rows, const std::vector<int>& tabPosition);

}  // namespace platform
