// The estimate as an address fragment, so that a link reproduces it: the window's inputs under the
// report tool's names ("BuildingLength=10&BuildingWidth=8&WindowCount=4"), only those that differ from
// the start-up values; and a fragment filled into the window as a user would type, tick and choose,
// then calculated.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TFormCalc;

namespace ui {

class EstimateLink {
  public:
    // Takes the window's present inputs as the start-up values, and from now on hands the fragment of
    // the inputs to `write` after every calculation ("Расчитать"), whether it succeeded or failed.
    EstimateLink(TFormCalc& form, std::function<void(const std::string&)> write);

    // The present inputs as a fragment (without '#'), percent-encoded where needed.
    std::string Fragment() const;

    // Back to the start-up values, then the fragment's values, then a calculation; an empty fragment
    // changes nothing. A value goes in as typed text; a name that is no input, or a tick or list value
    // outside its set, is passed over; a fragment longer than 4 KB, with a broken percent escape or
    // not UTF-8 once decoded, is ignored whole (the start-up values stay, nothing is calculated).
    void Open(std::string_view fragment);

  private:
    TFormCalc& form_;
    std::vector<std::string> startUp_;  // per input, in the order of the inputs' table
};

}  // namespace ui
