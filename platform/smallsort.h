// A stable sort for the short lists a form has (tens of controls): by insertion, because in the web page
// each std::stable_sort instantiation costs nearly 3-4 KB of code and this a few hundred bytes.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// Sorts `items` by `key(item)` ascending; equal keys keep their order.
template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t k = i; k > 0 && key(items[k]) < key(items[k - 1]); --k) std::swap(items[k], items[k - 1]);
}

}  // namespace platform
