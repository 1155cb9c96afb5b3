// Where a top-level window opens: its designed place when that is wholly on the screen, otherwise the
// nearest place that is. Toolkit-free, so every window backend places its window by the same rule.
#pragma once

namespace platform {

// A rectangle in screen pixels; left and top may be negative (screens left of or above the primary).
struct Rect {
    int left, top, width, height;
};

// `frame` (the window with its frame, where the platform reports one) moved the least distance that puts
// it wholly inside `available` (the screen's area less task bars and panels). Unchanged when it already
// fits; when it is wider or taller than `available`, its top-left corner goes to the area's top-left.
// The size never changes.
Rect FitOnScreen(const Rect& frame, const Rect& available);

}  // namespace platform
