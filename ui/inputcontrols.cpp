// Reading an input's control as text of its kind.
#include "ui/inputcontrols.h"

namespace ui {

// The row's kind picks which member pointer of the same row's binding is followed into the form;
// KindsFit has proved at compile time that it is set. The index is unchecked, so i must be below
// kInputs.size().
std::string ReadControl(TFormCalc& form, std::size_t i, bool countValue) {
    const InputControl& c = kInputControls[i];
    switch (estimate::kInputs[i].kind) {
        case estimate::InputKind::Text: return (form.*c.text)->Text();
        case estimate::InputKind::Count:
            return countValue ? std::to_string((form.*c.count)->Value()) : (form.*c.count)->Text();
        case estimate::InputKind::Tick: return (form.*c.tick)->Checked() ? "1" : "0";
        case estimate::InputKind::ItemIndex: return std::to_string((form.*c.list)->ItemIndex());
        case estimate::InputKind::ItemText: return (form.*c.list)->Text();
    }
    // Reached only by a kind with no case above, which reads as empty text.
    return {};
}

}  // namespace ui
