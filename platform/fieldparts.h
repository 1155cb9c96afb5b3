// What each control of the class library is to the field-naming rule (platform/fieldnames.h), for
// whichever backend is built.
#pragma once

#include "platform/controls.h"
#include "platform/fieldnames.h"

namespace platform {

inline NamingPart PartOf(const TControl* c) {
    if (dynamic_cast<const TEdit*>(c) || dynamic_cast<const TComboBox*>(c) ||
        dynamic_cast<const TCSpinEdit*>(c))
        return NamingPart::Field;
    if (dynamic_cast<const TLabel*>(c)) return NamingPart::Label;
    if (dynamic_cast<const TCheckBox*>(c)) return NamingPart::TickBox;
    return NamingPart::Other;
}

}  // namespace platform
