// The page's structure once the form is complete: the elements in tab order (the page has no positive
// tab indexes), each field named by its caption and described by its unit, and each control's designed
// row, from which the phone's one-column layout is drawn. Everything is derived from the designed
// places and the tab chain by platform/formrows.h.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/controls.h"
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

// A label sized to its text stands in the rows as one line of the page's label style.
constexpr int kTextLine = 13;

bool IsField(const TControl* c) {
    return dynamic_cast<const TEdit*>(c) || dynamic_cast<const TComboBox*>(c) || dynamic_cast<const TCSpinEdit*>(c);
}

// A control that shows a caption another control can be named by.
bool IsCaption(const TControl* c) { return dynamic_cast<const TLabel*>(c) || dynamic_cast<const TCheckBox*>(c); }

// Looked up by plain search: a form has tens of controls, and a std::map per key type would cost the
// page more code than the search costs it time.
struct Structure {
    std::vector<TControl*> chain;
    std::vector<const TLabel*> captions;  // the labels with a focus control

    int TabPosition(const TControl* c) const {
        const auto at = std::find(chain.begin(), chain.end(), c);
        return at == chain.end() ? -1 : static_cast<int>(at - chain.begin());
    }

    // The last label that names the field, or none.
    const TLabel* CaptionOf(const TControl* field) const {
        for (auto label = captions.rbegin(); label != captions.rend(); ++label)
            if ((*label)->FocusControl() == field) return *label;
        return nullptr;
    }

    void Collect(const TWinControl& container) {
        for (const TControl* child : container.Controls()) {
            if (const auto* label = dynamic_cast<const TLabel*>(child); label && label->FocusControl())
                captions.push_back(label);
            if (const auto* inner = dynamic_cast<const TWinControl*>(child)) Collect(*inner);
        }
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
        std::vector<int> tabs;
        for (const TControl* c : placed) {
            places.push_back({c->Left(), c->Top(), c->Width(), c->Height() < 0 ? kTextLine : c->Height()});
            tabs.push_back(TabPosition(c));
        }
        const std::vector<Row> rows = DesignedRows(places);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t k = 0; k < rows[r].size(); ++k)
                bc_set_row(placed[rows[r][k]]->Id(), static_cast<int>(r) + 1, static_cast<int>(k) + 1,
                           k + 1 == rows[r].size());
        for (const std::size_t r : RowsInTabOrder(rows, tabs)) {
            const Row& row = rows[r];
            for (const std::size_t i : row) bc_append(placed[i]->Id());
            for (std::size_t k = 0; k < row.size(); ++k) {
                const TControl* field = placed[row[k]];
                if (!IsField(field)) continue;
                // Named by its caption; a field with none (an area beside its tick) by the caption
                // before it in its row. The labels after it in its row are its units.
                if (const TLabel* caption = CaptionOf(field))
                    bc_label_field(field->Id(), caption->Id());
                else if (k > 0 && IsCaption(placed[row[k - 1]]))
                    bc_label_field(field->Id(), placed[row[k - 1]]->Id());
                for (std::size_t after = k + 1; after < row.size(); ++after)
                    if (dynamic_cast<const TLabel*>(placed[row[after]]))
                        bc_describe_field(field->Id(), placed[row[after]]->Id());
            }
        }
    }
};

}  // namespace

// Tab walks the page's order; disabled fields are passed over by the browser as by the desktop.
void TForm::SetTabChain(std::vector<TControl*> chain) {
    Structure structure{std::move(chain), {}};
    structure.Collect(*this);
    structure.Arrange(*this);
}

void TControl::ShowClipping() {
    if (parent_ && align_ == TAlign::alNone) bc_set_clipped(id_, top_ >= parent_->Height());
    if (const auto* container = dynamic_cast<const TWinControl*>(this))
        for (const TControl* child : container->Controls())
            if (child->align_ == TAlign::alNone) bc_set_clipped(child->id_, child->top_ >= height_);
}

void TCSpinEdit::RangeChanged() { bc_set_range(id_, MinValue(), MaxValue()); }

}  // namespace platform
