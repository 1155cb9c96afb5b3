// How far a wheel message scrolls: the whole lines its delta completes, with what earlier messages left
// over kept for the next one, as the system's own lists and edits do. A precision touchpad sends many
// small deltas, a wheel one of 120 a notch; both scroll the same distance in all. Toolkit-free.
#pragma once

namespace platform {

class WheelLines {
  public:
    // A notch: the delta one click of a wheel sends.
    static constexpr int kNotch = 120;

    // One message's delta (positive away from the user) at `linesPerNotch` lines a notch: the whole lines
    // to scroll, positive away from the user. A turn the other way starts afresh: what was left over in
    // the old direction is dropped.
    int Add(int delta, int linesPerNotch) {
        if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0)) rest_ = 0;
        // Kept in 1/kNotch of a line, so that no rounding is lost between messages.
        rest_ += static_cast<long long>(delta) * linesPerNotch;
        const long long lines = rest_ / kNotch;
        rest_ -= lines * kNotch;
        return static_cast<int>(lines);
    }

  private:
    long long rest_ = 0;
};

}  // namespace platform
