// The page's structure once the form is complete: the elements in tab order (the page has no positive
// tab indexes), each field named by its caption and described by its unit, and each control's designed
// row, from which the phone's one-column layout is drawn. Everything is derived from the designed
// places and the tab chain by platform/formrows.h and platform/fieldnames.h.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/fieldparts.h"
#include "platform/formrows.h"

extern "C" {
void bc_set_row(int id, int row, int column, int last);
void bc_append(int id);
void bc_label_field(int field, int label);
void bc_describe_field(int field, int label);
void bc_set_clipped(int id, int clipped);
void bc_set_range(int id, int min, int max);
}

namespace platform {

namespace {

// Looked up by plain search: a form has tens of controls, and a std::map per key type would cost the
// page more code than the search costs it time.
struct Structure {
    std::vector<TControl*> chain;

    int TabPosition(const TControl* c) const {
        const auto at = std::find(chain.begin(), chain.end(), c);
        return at == chain.end() ? -1 : static_cast<int>(at - chain.begin());
    }

    // The rows of a container whose children sit at designed places (aligned children are already in
    // creation order, which is the chain's).
    void Arrange(const TWinControl& container) {
        std::vector<TControl*> placed;
        for (TControl* child : container.Controls()) {
            if (child->Align() == TAlign::alNone) placed.push_back(child);
            if (const auto* inner = dynamic_cast<const TWinControl*>(child)) Arrange(*inner);
        }
        if (placed.empty()) return;
        std::vector<Rect> places;
        std::vector<int> tabs, focusControl;
        std::vector<NamingPart> parts;
        for (const TControl* c : placed) {
            places.push_back(RowPlace(c->Left(), c->Top(), c->Width(), c->Height()));
            tabs.push_back(TabPosition(c));
            parts.push_back(PartOf(c));
            const auto* label = dynamic_cast<const TLabel*>(c);
            const auto named =
                label ? std::find(placed.begin(), placed.end(), label->FocusControl()) : placed.end();
            focusControl.push_back(named == placed.end() ? -1 : static_cast<int>(named - placed.begin()));
        }
        const std::vector<Row> rows = DesignedRows(places);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t k = 0; k < rows[r].size(); ++k)
                bc_set_row(placed[rows[r][k]]->Id(), static_cast<int>(r) + 1, static_cast<int>(k) + 1,
                           k + 1 == rows[r].size());
        for (const std::size_t r : RowsInTabOrder(rows, tabs))
            for (const std::size_t i : rows[r]) bc_append(placed[i]->Id());
        const std::vector<FieldName> names = NameFields(rows, parts, focusControl);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (names[i].caption >= 0) bc_label_field(placed[i]->Id(), placed[names[i].caption]->Id());
            for (const std::size_t unit : names[i].units)
                bc_describe_field(placed[i]->Id(), placed[unit]->Id());
        }
    }
};

}  // namespace

// Tab walks the page's order; disabled fields are passed over by the browser as by the desktop.
void TForm::SetTabChain(std::vector<TControl*> chain) {
    StartUpPause();
    Structure structure{std::move(chain)};
    structure.Arrange(*this);
}

void TControl::ShowClipping() {
    if (parent_ && align_ == TAlign::alNone) SetClipped(top_ >= parent_->Height());
    if (const auto* container = dynamic_cast<const TWinControl*>(this))
        for (TControl* child : container->Controls())
            if (child->align_ == TAlign::alNone) child->SetClipped(child->top_ >= height_);
}

void TControl::SetClipped(bool clipped) {
    if (clippedShown_ == clipped) return;
    clippedShown_ = clipped;
    bc_set_clipped(id_, clipped);
}

void TCSpinEdit::RangeChanged() { bc_set_range(id_, MinValue(), MaxValue()); }

}  // namespace platform
