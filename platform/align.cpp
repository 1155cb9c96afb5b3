// The alignment rule for a container's children.
#include "platform/align.h"

#include <algorithm>

namespace platform {

// Places children in three passes, top, then left, then client, so list order counts only within
// one kind. Children of other alignments keep an empty place at their index.
Alignment AlignChildren(const Rect& inner, std::span<const AlignedChild> children) {
    Alignment result{std::vector<std::optional<Rect>>(children.size()), inner.top};
    const int right = inner.left + inner.width, bottom = inner.top + inner.height;
    int top = inner.top, left = inner.left;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].align != TAlign::alTop) continue;
        const int height = std::max(0, children[i].height);
        result.places[i] = Rect{inner.left, top, std::max(0, inner.width), height};
        top += height;
    }
    // Heights are not clipped, so this can lie below the container's bottom.
    result.stackBottom = top;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].align != TAlign::alLeft) continue;
        const int width = std::max(0, children[i].width);
        result.places[i] = Rect{left, top, width, std::max(0, bottom - top)};
        left += width;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // In a 100 by 80 container at 0, 0, a top child 20 high and a left child 30 wide leave 70
        // by 60 at 30, 20. Several client children get the same rectangle.
        if (children[i].align == TAlign::alClient)
            result.places[i] = Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    return result;
}

}  // namespace platform
