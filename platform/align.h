// How a container lays out its aligned children. Toolkit-free, so that every backend aligns by the
// same rule and only moves its own windows or elements to the places it gives.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/classes.h"
#include "platform/placement.h"

namespace platform {

// A child as its container sees it: its alignment and its own (designed) width and height.
struct AlignedChild {
    TAlign align;
    int width, height;
};

struct Alignment {
    std::vector<std::optional<Rect>> places;  // one per child, in the same order; none for alNone
    int stackBottom;                          // the bottom of the alTop stack (a scroll box's content)
};

// The children's places inside `inner` (the container's client area less its padding), kind by kind,
// each kind in creation order: first every alTop child, stacked from the top at the full inner width
// and its own height; then every alLeft child, side by side from the left at its own width and the
// height below the stack; last every alClient child, filling what is left. The order of creation
// between the kinds does not matter, and a scroll box aligns alike: its alClient child goes below the
// stack, never under it. A child's own width or height below 0 counts as 0, and no width or height
// comes out below 0.
Alignment AlignChildren(const Rect& inner, std::span<const AlignedChild> children);

}  // namespace platform
