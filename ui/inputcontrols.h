// Which of the window's controls holds each row of the estimate's inputs' table, and the input's value
// as that control shows it. Every row is bound, in the table's order, or this does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "estimate/inputtable.h"
#include "ui/formcalc.h"

namespace ui {

// A kind's member per control class rather than a std::variant, whose visits cost the page several KB.
struct InputControl {
    std::string_view name;
    platform::TEdit* TFormCalc::*text = nullptr;
    platform::TCSpinEdit* TFormCalc::*count = nullptr;
    platform::TCheckBox* TFormCalc::*tick = nullptr;
    platform::TComboBox* TFormCalc::*list = nullptr;

    constexpr InputControl(std::string_view n, platform::TEdit* TFormCalc::*m) : name(n), text(m) {}
    constexpr InputControl(std::string_view n, platform::TCSpinEdit* TFormCalc::*m) : name(n), count(m) {}
    constexpr InputControl(std::string_view n, platform::TCheckBox* TFormCalc::*m) : name(n), tick(m) {}
    constexpr InputControl(std::string_view n, platform::TComboBox* TFormCalc::*m) : name(n), list(m) {}
};

using F = TFormCalc;
inline constexpr std::array<InputControl, estimate::kInputs.size()> kInputControls{{
    {"BuildingLength", &F::Edit_b},
    {"BuildingWidth", &F::Edit_a},
    {"CornerHeight", &F::Edit_h},
    {"SChecked", &F::CheckBox_S},
    {"TotalWallArea", &F::Edit_S},
    {"Brick", &F::ComboBox_Brick},
    {"BrickLong", &F::Edit_BrickLong},
    {"BrickWidth", &F::Edit_BrickWidth},
    {"BrickHeight", &F::Edit_BrickHeight},
    {"BrickWeight", &F::Edit_BrickWeight},
    {"BrickPrice", &F::Edit_BrickPrice},
    {"WallThickness", &F::ComboBox_WallThickness},
    {"SolutionThickness", &F::ComboBox_SolutionThickness},
    {"MasonrymeshIndex", &F::ComboBox_Masonrymesh},
    {"FrontCount", &F::CSpinEdit_FrontCount},
    {"FrontWidth", &F::Edit_FrontWidth},
    {"FrontLong", &F::Edit_FrontLong},
    {"FrontSChecked", &F::CheckBox_FrontS},
    {"FrontS", &F::Edit_FrontS},
    {"WindowCount", &F::CSpinEdit_WindowCount},
    {"Window", &F::ComboBox_Window},
    {"WindowWidth", &F::Edit_WindowWidth},
    {"WindowHeight", &F::Edit_WindowHeight},
    {"WindowSChecked", &F::CheckBox_WindowS},
    {"WindowS", &F::Edit_WindowS},
    {"DoorCount", &F::CSpinEdit_DoorCount},
    {"Door", &F::ComboBox_Door},
    {"DoorWidth", &F::Edit_DoorWidth},
    {"DoorHeight", &F::Edit_DoorHeight},
    {"DoorSChecked", &F::CheckBox_DoorS},
    {"DoorS", &F::Edit_DoorS},
}};
static_assert(estimate::BoundInOrder(kInputControls), "every input is bound to a control, in the table's order");

// Each binding's control class fits its row's kind.
constexpr bool KindsFit() {
    for (std::size_t i = 0; i < kInputControls.size(); ++i) {
        const InputControl& c = kInputControls[i];
        const auto kind = estimate::kInputs[i].kind;
        const bool fits = kind == estimate::InputKind::Text        ? c.text != nullptr
                          : kind == estimate::InputKind::Count     ? c.count != nullptr
                          : kind == estimate::InputKind::Tick      ? c.tick != nullptr
                                                                   : c.list != nullptr;
        if (!fits) return false;
    }
    return true;
}
static_assert(KindsFit(), "an input bound to a control of another kind");

// Row i's value as its control shows it, written as the table's kind writes it. A count is its text;
// `countValue` reads it as the count field does instead, which may repair an unreadable text.
std::string ReadControl(TFormCalc& form, std::size_t i, bool countValue = false);

}  // namespace ui
