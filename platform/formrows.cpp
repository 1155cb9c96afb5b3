// The designed-rows rule.
#include "platform/formrows.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <utility>

#include "platform/smallsort.h"

namespace platform {

namespace {

// Twice the centre and the bottom, so that odd heights stay whole.
std::int64_t Centre2(const Rect& r) { return 2 * std::int64_t{r.top} + r.height; }
std::int64_t Bottom2(const Rect& r) { return 2 * (std::int64_t{r.top} + r.height); }

}  // namespace

std::vector<Row> DesignedRows(const std::vector<Rect>& places) {
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    StableSortBy(order, [&](std::size_t i) { return Centre2(places[i]); });
    std::vector<Row> rows;
    std::int64_t bottom = INT64_MIN;
    for (const std::size_t i : order) {
        // All values here are doubled. A field at top 10, height 21 has bottom 62: a label at top
        // 14, height 13 has centre 41 and joins it, while one at top 40 has centre 93 and starts a
        // new row.
        if (rows.empty() || Centre2(places[i]) >= bottom) {
            rows.emplace_back();
            bottom = INT64_MIN;
        }
        rows.back().push_back(i);
        // One tall control keeps the row open for everything centred above its bottom.
        bottom = std::max(bottom, Bottom2(places[i]));
    }
    // The row is in centre order until here, so the index settles equal lefts.
    for (Row& row : rows) StableSortBy(row, [&](std::size_t i) { return std::pair(places[i].left, i); });
    return rows;
}

std::vector<std::size_t> RowsInTabOrder(const std::vector<Row>& rows, const std::vector<int>& tabPosition) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<int> key(rows.size(), -1);
    std::vector<std::size_t> stops;  // the rows that hold a tab stop, and so their slots
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const std::size_t i : rows[r]) {
            // A control past the end of `tabPosition` counts as no tab stop.
            const int position = i < tabPosition.size() ? tabPosition[i] : -1;
            if (position >= 0 && (key[r] < 0 || position < key[r])) key[r] = position;
        }
        if (key[r] >= 0) stops.push_back(r);
    }
    std::vector<std::size_t> sorted = stops;
    StableSortBy(sorted, [&](std::size_t r) { return key[r]; });
    // Keys 5, -1, 2 give stops 0, 2 and sorted 2, 0, so the order is 2, 1, 0.
    for (std::size_t k = 0; k < stops.size(); ++k) order[stops[k]] = sorted[k];
    return order;
}

}  // namespace platform
