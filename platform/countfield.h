// The count field's rules over whatever toolkit shows it: reading its text as a count, stepping,
// the Up/Down keys, and the correction when the focus leaves the field. A backend gives it the text
// and the events; the rules are here once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How the count field's spin edit reads its text as a count: a signed whole decimal number in the
// 32-bit range, blanks before it allowed. Anything else is no count.
inline std::optional<int> ParseCount(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<int>(value);
}

// One step of the arrows or the Up/Down keys: from `value` by steps * increment, clamped to min..max.
inline int SteppedCount(int value, int steps, int increment, int min, int max) {
    std::int64_t stepped = value + static_cast<std::int64_t>(steps) * increment;
    if (stepped > max) stepped = max;
    if (stepped < min) stepped = min;
    return static_cast<int>(stepped);
}

// On leaving the field a count outside min..max becomes the nearer limit; one inside stays as typed.
inline std::optional<int> CountOnLeaving(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return std::nullopt;
}

// The modifier keys held with a key.
struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;  // the system's own key (Windows, Command, Super)
};

// What Up (`up`) or Down does in a count field: +1 or -1 steps, or 0 when the key is not the field's.
// Ctrl and Shift step as the bare key does, so a step never depends on a key held by habit; with Alt
// or the system key the arrows belong to the window and the system.
constexpr int ArrowKeySteps(bool up, KeyModifiers held) {
    if (held.alt || held.meta) return 0;
    return up ? 1 : -1;
}

// Where the focus went when a field lost it, as the toolkit tells.
enum class FocusGoneTo {
    kForm,       // another control of the field's own form, or the form itself: a click, Tab
    kOwnWindow,  // a window of the program's over the form: the error box (the page's dialog), a menu
    kElsewhere,  // another window or program: the form's window (the page) lost activation
};

// Leaving a field is the user moving on within the form. A box the program opens, or a switch to
// another program, leaves a half-typed count as it is, to be finished when the focus comes back.
constexpr bool LeavesField(FocusGoneTo to) { return to == FocusGoneTo::kForm; }

// The count field itself, its toolkit aside: the backend's field derives from it and supplies the
// text; it calls ArrowKey and FocusLost from its toolkit's events.
class CountField {
  public:
    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    int Increment() const { return increment_; }
    void SetMinValue(int value) {
        min_ = value;
        RangeChanged();
    }
    void SetMaxValue(int value) {
        max_ = value;
        RangeChanged();
    }
    void SetIncrement(int value) { increment_ = value; }

    // The count as typed, never clamped. An unreadable text becomes "0" first (the change event
    // fires, nested inside whatever called this) and 0 is returned.
    int Value() {
        if (const auto count = ParseCount(CountText())) return *count;
        SetCountText("0");
        return 0;
    }

    // One step of the arrows: from the current count by steps * Increment, clamped to the range.
    void StepBy(int steps) { SetCountText(std::to_string(SteppedCount(Value(), steps, increment_, min_, max_))); }

    // Up or Down pressed in the field: true when the field took the key and stepped.
    bool ArrowKey(bool up, KeyModifiers held) {
        const int steps = ArrowKeySteps(up, held);
        if (steps == 0) return false;
        StepBy(steps);
        return true;
    }

    // The focus left the field's editor for `to`: a count outside the range becomes the nearer limit
    // when that is leaving the field.
    void FocusLost(FocusGoneTo to) {
        if (!LeavesField(to)) return;
        if (const auto corrected = CountOnLeaving(Value(), min_, max_)) SetCountText(std::to_string(*corrected));
    }

  protected:
    CountField() = default;
    CountField(const CountField&) = delete;
    CountField& operator=(const CountField&) = delete;
    ~CountField() = default;

    // The field's text as UTF-8, and a new text written as the program writes one (the change
    // event fires as the toolkit fires it).
    virtual std::string CountText() const = 0;
    virtual void SetCountText(const std::string& text) = 0;
    // The range changed, for a backend that shows it.
    virtual void RangeChanged() {}

  private:
    int min_ = 0;
    int max_ = 9999;
    int increment_ = 1;
};

}  // namespace platform
