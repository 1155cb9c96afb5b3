// What a screen reader calls each field of a designed form, and which labels it reads after the name:
// one rule for every backend, so that the window and the page say the same. Toolkit-free; it works on
// the designed rows (platform/formrows.h), since a field with no caption of its own (an area beside its
// tick box) is named by what stands before it in its row.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/formrows.h"

namespace platform {

// What a control of a container is to the rule.
enum class NamingPart {
    Field,    // takes text, a choice or a count
    Label,    // a caption or a unit
    TickBox,  // a check box: its caption can name a field too
    Other,
};

struct FieldName {
    int caption = -1;                // the control whose text names the field, or -1
    std::vector<std::size_t> units;  // the labels after the field in its row, left to right
};

// One entry per control of a container; `rows` as DesignedRows gives them, `focusControl[i]` the
// control that label i names (its FocusControl), or -1. A field is named by the last label that names
// it; failing one, by the label or tick box just before it in its row; failing that, by nothing.
// Controls that are no field get no name and no units.
std::vector<FieldName> NameFields(const std::vector<Row>& rows, const std::vector<NamingPart>& parts,
                                  const std::vector<int>& focusControl);

}  // namespace platform
