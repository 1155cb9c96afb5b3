// Screen scale: the form is designed at 96 dpi and every length of it is scaled to the screen's dpi the
// way the system scales dialogs, so that the window looks the same on every screen and nothing drifts
// when it moves between screens of different scales. Toolkit-free.
#pragma once

namespace platform {

inline constexpr int kDesignedDpi = 96;

// a * b / c rounded to the nearest whole number, halves away from zero; c must not be 0.
constexpr int MulDivRounded(int a, int b, int c) {
    long long num = static_cast<long long>(a) * b;
    long long den = c;
    if (den < 0) num = -num, den = -den;
    const long long half = den / 2;
    return static_cast<int>(num >= 0 ? (num + half) / den : -((-num + half) / den));
}

// A length of the form (a place, a size, a font's character height as a negative number, a row's
// height) designed at 96 dpi, in pixels at `dpi`. Always from the designed value: scaling a scaled one
// again would accumulate the rounding.
constexpr int ScaleForDpi(int designed, int dpi) { return MulDivRounded(designed, dpi, kDesignedDpi); }

// Screen pixels at `dpi` back to the form's designed units (a client area the user resized).
constexpr int UnscaleForDpi(int pixels, int dpi) {
    return dpi > 0 ? MulDivRounded(pixels, kDesignedDpi, dpi) : pixels;
}

// The pieces of the form that scale together: its designed place and client size on the screen, and
// every control's bounds. Values are designed at 96 dpi.
struct DesignedBounds {
    int left, top, width, height;
};

constexpr DesignedBounds ScaleForDpi(const DesignedBounds& designed, int dpi) {
    return {ScaleForDpi(designed.left, dpi), ScaleForDpi(designed.top, dpi), ScaleForDpi(designed.width, dpi),
            ScaleForDpi(designed.height, dpi)};
}

}  // namespace platform
