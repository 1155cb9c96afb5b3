// The estimate as an address fragment, so that a link reproduces it: the window's inputs under the
// report tool's names ("Brick=1&BuildingLength=10&WindowCount=4"); and a fragment put into the window
// as a user would type, tick and choose, then calculated.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class TFormCalc;

namespace ui {

class EstimateLink {
  public:
    // The longest fragment Open reads. Every fragment Fragment() can write is shorter: a field's text
    // is at most platform::kLongestFieldText UTF-16 units, each at most three UTF-8 bytes written as "%XX".
    static constexpr std::size_t kLongestFragment = 1'000'000;

    // From now on hands the fragment of the inputs to `write` after every calculation ("Расчитать"),
    // whether it succeeded or failed, and whenever Follow is called.
    EstimateLink(TFormCalc& form, std::function<void(const std::string&)> write);

    // The present inputs as a fragment (without '#'), percent-encoded where needed: the block list's
    // choice always, so that even the start-up values make a link that calculates, the other lists'
    // choices that differ from the start-up ones, then every other input that differs from what the
    // start-up values and those choices leave in it. A count is written as leaving its field leaves it.
    std::string Fragment() const;

    // Hands the present fragment to `write` if it differs from the last one handed: for an address that
    // follows the inputs while they are edited.
    void Follow();

    // The fragment's values, typed as a user would, then the window's own group handlers, then a
    // calculation as a click on "Расчитать" makes one. Read as follows:
    // - an empty fragment, one with no usable pair (no name, no "=", or no input of that name), one
    //   longer than kLongestFragment, with a broken percent escape, or with a name or value that is not
    //   UTF-8 or holds NUL once decoded changes nothing, and the last fragment handed to `write` is
    //   handed again where it differs, so that the address goes back to what the window holds;
    // - otherwise every input not named takes its start-up value; a value outside its input's allowed
    //   set or longer than a field takes is passed over; a count outside kCountMin..kCountMax becomes
    //   the nearer limit, as on leaving its field; a total-area tick whose group's count is then 0 is
    //   passed over; of a name given twice the later value stands.
    void Open(std::string_view fragment);

  private:
    void Write(const std::string& fragment);

    TFormCalc& form_;
    std::function<void(const std::string&)> write_;
    std::string written_;
};

}  // namespace ui
