// The window placement rule.
#include "platform/placement.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// The start of a span of `size` moved the least into [low, low + room). Wide arithmetic: screens far
// from the origin must not overflow the sum.
int Clamp(int start, int size, int low, int room) {
    const std::int64_t high = std::int64_t{low} + room - size;
    return static_cast<int>(std::clamp<std::int64_t>(start, low, high));
}

}  // namespace

Rect FitOnScreen(const Rect& frame, const Rect& available) {
    if (frame.width > available.width || frame.height > available.height)
        return {available.left, available.top, frame.width, frame.height};
    // The allowed places form a box, so the nearest one is found on each axis alone.
    return {Clamp(frame.left, frame.width, available.left, available.width),
            Clamp(frame.top, frame.height, available.top, available.height), frame.width, frame.height};
}

}  // namespace platform
