// What the window probe and its hook share: the frame's position changes seen during one watch.
#pragma once

#include <windows.h>

#include <cstdint>

constexpr wchar_t kFrameChangesName[] = L"blockcalc-probe-frame-changes";
constexpr int kMaxFrameChanges = 64;

struct FrameChanges {
    std::uint64_t window;  // the watched window's handle, the same in both processes
    LONG count;
    WINDOWPOS at[kMaxFrameChanges];
};
