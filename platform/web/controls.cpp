// The controls in the page: each keeps its state in C++ and mirrors it to its element through dom.js.
#include "platform/controls.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

#include "platform/align.h"
#include "platform/enterkey.h"

extern "C" {
int bc_make(int kind, int parent);
void bc_remove(int id);
void bc_set_bounds(int id, int left, int top, int width, int height);
int bc_scrollbar_width();
void bc_attach_form(int id);
int bc_viewport_height(int form, int designedWidth);
int bc_viewport_width(int form, int scrolls);
void bc_watch_viewport(int form);
void bc_set_content_height(int id, int height);
void bc_set_scroll_x(int id, int visible);
void bc_set_name(int id, const char* name);
void bc_set_label(int id, const char* name);
void bc_set_text(int id, const char* text);
int bc_text_length(int id);
void bc_text_take(char* out, int size);
void bc_set_enabled(int id, int enabled);
void bc_set_hint(int id, const char* hint);
void bc_set_font(int id, const char* name, int pixels, int blue);
void bc_set_color(int id, int blue);
void bc_set_hand(int id, int hand);
void bc_combo_clear(int id);
void bc_set_max_length(int id, int units);
void bc_combo_add(int id, const char* text);
int bc_combo_index(int id);
void bc_combo_set_index(int id, int index);
int bc_checked(int id);
void bc_set_checked(int id, int checked);
void bc_set_default(int id, int isDefault);
void bc_report_clear(int id);
void bc_report_add(int id, const char* line);
void bc_print(int id, const char* title);
void bc_focus(int id);
int bc_focused(int id);
void bc_give_way();
}

namespace platform {

namespace {

std::vector<TControl*>& Registry() {
    static std::vector<TControl*> controls;
    return controls;
}

// A text the page holds, fetched in two steps: its length, then the bytes.
std::string TakeText(int length) {
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    bc_text_take(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

std::string PendingText(int length) { return TakeText(length); }

// ---- Start-up

namespace {

// Until Run() puts the form into the page, building it gives the browser its turn (a paint, a tap,
// the parser) every few steps: no task of the start-up holds the page for long. The pauses come at
// the same steps on every run, whatever the machine's speed, so that a page that starts once starts
// every time (a pause where the program cannot resume would stop it for good).
struct StartUpPace {
    static constexpr int kStepsPerSlice = 3;
    bool going = true;
    int steps = 0;
} pace;

}  // namespace

void StartUpStep() {
    if (pace.going && ++pace.steps % StartUpPace::kStepsPerSlice == 0) bc_give_way();
}

void StartUpPause() {
    if (pace.going) bc_give_way();
}

void EndStartUp() { pace.going = false; }

// ---- TControl

TControl::TControl(TWinControl* parent, NodeKind kind)
    : id_(bc_make(static_cast<int>(kind), parent ? parent->Id() : -1)), parent_(parent) {
    auto& registry = Registry();
    if (registry.size() <= static_cast<std::size_t>(id_)) registry.resize(id_ + 1, nullptr);
    registry[id_] = this;
    if (parent_) parent_->children_.push_back(this);
    StartUpStep();
}

TControl::~TControl() {
    Registry()[id_] = nullptr;
    bc_remove(id_);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

TControl* TControl::FromId(int id) {
    const auto& registry = Registry();
    return id >= 0 && static_cast<std::size_t>(id) < registry.size() ? registry[id] : nullptr;
}

void TControl::SetName(const std::string& name) {
    name_ = name;
    bc_set_name(id_, name.c_str());
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (align_ == TAlign::alNone) {
        Place();
    } else if (parent_) {
        parent_->Realign();
    }
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::Place() {
    const bool sized = SizedToContent();
    placeShown_.reset();
    bc_set_bounds(id_, left_, top_, sized ? -1 : width_, sized ? -1 : height_);
    ShowClipping();
}

void TControl::PlaceAligned(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Where nothing moved, the element, its clipping and a container's children are as they were.
    const std::array<int, 4> place{left, top, width, height};
    if (placeShown_ == place) return;
    placeShown_ = place;
    bc_set_bounds(id_, left, top, width, height);
    ShowClipping();
    if (auto* container = dynamic_cast<TWinControl*>(this)) container->Realign();
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    bc_set_enabled(id_, enabled);
}

void TControl::SetHint(const std::string& hint) {
    StartUpStep();
    hint_ = hint;
    bc_set_hint(id_, hint.c_str());
}

void TControl::SetFont(const TFont& font) {
    bc_set_font(id_, font.Name.c_str(), font.Height < 0 ? -font.Height : font.Height,
                font.Color == TColor::clBlue);
}

void TControl::SetCursor(TCursor cursor) { bc_set_hand(id_, cursor == TCursor::crHandPoint); }

bool TControl::Focused() const { return bc_focused(id_) != 0; }

void TControl::SetFocus() { bc_focus(id_); }

std::string TControl::ReadText() const { return TakeText(bc_text_length(id_)); }

void TControl::WriteText(const std::string& text) { bc_set_text(id_, text.c_str()); }

// ---- TWinControl

TWinControl::~TWinControl() {
    // Children unlink themselves as they go.
    while (!children_.empty()) delete children_.back();
}

// The padding goes into the places Realign gives, so the element itself has none.
void TWinControl::SetPadding(int left, int top, int right, int bottom) {
    padding_[0] = left;
    padding_[1] = top;
    padding_[2] = right;
    padding_[3] = bottom;
    Realign();
}

void TWinControl::Realign() { ArrangeChildren(InnerWidth(), height_ - padding_[1] - padding_[3]); }

int TWinControl::ArrangeChildren(int innerWidth, int innerHeight) {
    std::vector<AlignedChild> aligned;
    for (const TControl* child : children_) aligned.push_back({child->align_, child->width_, child->height_});
    const Alignment alignment = AlignChildren({padding_[0], padding_[1], innerWidth, innerHeight}, aligned);
    // Placing a container realigns its own children, never this one's: the list stays as it is.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (const auto& place = alignment.places[i])
            children_[i]->PlaceAligned(place->left, place->top, place->width, place->height);
    }
    return alignment.stackBottom;
}

// ---- TForm

TForm::TForm(TObject*) : TWinControl(nullptr, NodeKind::Form) {}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    WriteText(caption);  // the page's title
}

void TForm::SetClientSize(int width, int height) {
    designedWidth_ = width;
    designedHeight_ = height;
    Resize(width, height);
}

void TForm::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    bc_set_bounds(id_, 0, 0, width, height);
    Realign();
}

bool TForm::FitToViewport() {
    const int room = bc_viewport_height(id_, designedWidth_);
    if (room < 0) {
        if (width_ == designedWidth_ && height_ == designedHeight_) return false;
        Resize(designedWidth_, designedHeight_);
        return true;
    }
    // The viewport's width is read with the form at its designed width and the new height: a form left
    // wider by the last layout, or of a height that changes whether the page scrolls, would take or
    // leave the page's scroll bar. At start-up the form is not in the page yet: the bar is then the
    // one its height will bring.
    const int height = std::max(designedHeight_, room);
    if (width_ != designedWidth_ || (height > room) != (height_ > room))
        bc_set_bounds(id_, 0, 0, designedWidth_, height);
    const int width = std::max(designedWidth_, bc_viewport_width(id_, height > room));
    if (width == width_ && height == height_) return false;
    Resize(width, height);
    return true;
}

namespace {

TButton* DefaultButtonIn(const TWinControl& parent) {
    for (TControl* child : parent.Controls()) {
        if (auto* button = dynamic_cast<TButton*>(child); button && button->Default()) return button;
        if (auto* container = dynamic_cast<TWinControl*>(child))
            if (TButton* found = DefaultButtonIn(*container)) return found;
    }
    return nullptr;
}

}  // namespace

// Sized before it goes in, so that the page lays the form out once, at the size it keeps.
void TForm::AttachToPage() {
    FitToViewport();
    bc_attach_form(id_);
    bc_watch_viewport(id_);
}

bool TForm::PressEnter(TControl* focused, bool modified) {
    auto* button = dynamic_cast<TButton*>(focused);
    TButton* byDefault = DefaultButtonIn(*this);
    const EnterKey key{modified, focused && focused->KeepsEnter(), button != nullptr,
                       byDefault && byDefault->Enabled()};
    if (TButton* pressed = PressedByEnter(key, button, byDefault)) pressed->Click();
    return FormTakesEnter(key);
}

// ---- TScrollBox

TScrollBox::TScrollBox(TWinControl* parent) : TWinControl(parent, NodeKind::ScrollBox) {}

void TScrollBox::SetHorzScrollBarVisible(bool visible) { bc_set_scroll_x(id_, visible); }

// The bar takes its share of the width only while the content is taller than the box; its width is the
// browser's, measured once. Reading the box's own width would lay the whole page out at each change.
int TScrollBox::InnerWidth() const {
    const int bar = contentHeight_ > height_ ? bc_scrollbar_width() : 0;
    return width_ - bar - padding_[0] - padding_[2];
}

// The content's height gives the scroll range, and decides whether the bar takes its share of the
// width; so the height goes first, then the children are laid out at the width that is left.
void TScrollBox::Realign() {
    const int innerHeight = height_ - padding_[1] - padding_[3];
    std::vector<AlignedChild> aligned;
    for (const TControl* child : Controls())
        aligned.push_back({child->Align(), child->Width(), child->Height()});
    const int stack = AlignChildren({padding_[0], padding_[1], 0, innerHeight}, aligned).stackBottom;
    contentHeight_ = std::max(stack + padding_[3], 0);
    bc_set_content_height(id_, contentHeight_);
    const int top = ArrangeChildren(InnerWidth(), innerHeight);
    contentHeight_ = top + padding_[3];
    bc_set_content_height(id_, contentHeight_);
}

// ---- Containers and plain controls

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent, NodeKind::Group) {}

void TGroupBox::SetHeight(int height) { SetBounds(left_, top_, width_, height); }

TPanel::TPanel(TWinControl* parent) : TWinControl(parent, NodeKind::Panel) {}

TLabel::TLabel(TWinControl* parent) : TControl(parent, NodeKind::Label) {}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (align_ == TAlign::alNone) Place();
}

void TLabel::SetColor(TColor color) { bc_set_color(id_, color == TColor::clBlue); }

void TLabel::Handle(NodeEvent event) {
    if (event == NodeEvent::Click && enabled_) Fire(OnClick, this);
}

TEdit::TEdit(TWinControl* parent) : TControl(parent, NodeKind::Edit) {
    bc_set_max_length(id_, static_cast<int>(kLongestFieldText));
}

TBevel::TBevel(TWinControl* parent) : TControl(parent, NodeKind::Bevel) {}

// ---- TComboBox

TComboBox::TComboBox(TWinControl* parent) : TControl(parent, NodeKind::Combo) {}

std::string TComboBox::Text() const {
    const int index = ItemIndex();
    return index >= 0 && index < ItemCount() ? items_[index] : std::string();
}

int TComboBox::ItemIndex() const { return bc_combo_index(id_); }

void TComboBox::SetItemIndex(int index) {
    bc_combo_set_index(id_, index >= 0 && index < ItemCount() ? index : -1);
}

std::string TComboBox::ItemText(int index) const {
    return index >= 0 && index < ItemCount() ? items_[index] : std::string();
}

void TComboBox::ClearItems() {
    items_.clear();
    bc_combo_clear(id_);
}

void TComboBox::AddItem(const std::string& item) {
    StartUpStep();
    items_.push_back(item);
    bc_combo_add(id_, item.c_str());
}

void TComboBox::Handle(NodeEvent event) {
    if (event == NodeEvent::Change) Fire(OnChange, this);
}

// ---- TCheckBox

TCheckBox::TCheckBox(TWinControl* parent) : TControl(parent, NodeKind::Check) {}

bool TCheckBox::Checked() const { return bc_checked(id_) != 0; }

void TCheckBox::SetChecked(bool checked) {
    if (Checked() == checked) return;
    bc_set_checked(id_, checked);
    Fire(OnClick, this);
}

void TCheckBox::Handle(NodeEvent event) {
    if (event == NodeEvent::Click) Fire(OnClick, this);
}

// ---- TButton

TButton::TButton(TWinControl* parent) : TControl(parent, NodeKind::Button) {}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    bc_set_default(id_, isDefault);
}

void TButton::Click() {
    if (enabled_) Fire(OnClick, this);
}

void TButton::Handle(NodeEvent event) {
    if (event == NodeEvent::Click) Click();
}

// ---- TRichEdit

TRichEdit::TRichEdit(TWinControl* parent) : TControl(parent, NodeKind::Report) {}

void TRichEdit::SetAccessibleName(const std::string& name) { bc_set_label(id_, name.c_str()); }

void TRichEdit::Clear() {
    lines_.clear();
    bc_report_clear(id_);
}

void TRichEdit::AddLine(const std::string& line) {
    lines_.push_back(line);
    bc_report_add(id_, line.c_str());
}

void TRichEdit::Print(const std::string& documentName) { bc_print(id_, documentName.c_str()); }

// ---- TCSpinEdit

TCSpinEdit::TCSpinEdit(TWinControl* parent) : TControl(parent, NodeKind::Spin) {
    bc_set_max_length(id_, static_cast<int>(kLongestFieldText));
    WriteText("0");
}

void TCSpinEdit::SetText(const std::string& text) {
    const bool changed = ReadText() != text;
    WriteText(text);
    if (changed) Fire(OnChange, this);
}

void TCSpinEdit::Handle(NodeEvent event) {
    // Nothing may unwind into the page's script: the steps' own errors go to the error box.
    try {
        switch (event) {
            case NodeEvent::Input:
                Fire(OnChange, this);
                break;
            case NodeEvent::LeaveToForm:
                FocusLost(FocusGoneTo::kForm);
                break;
            case NodeEvent::LeaveToOwnWindow:
                FocusLost(FocusGoneTo::kOwnWindow);
                break;
            case NodeEvent::LeaveElsewhere:
                FocusLost(FocusGoneTo::kElsewhere);
                break;
            case NodeEvent::StepUp:
            case NodeEvent::StepDown:
                if (enabled_) StepBy(event == NodeEvent::StepUp ? 1 : -1);
                break;
            default:
                break;
        }
    } catch (...) {
        HandleCurrentError();
    }
}

}  // namespace platform

// The page's events come in here.
extern "C" EMSCRIPTEN_KEEPALIVE void bc_event(int id, int code) {
    if (platform::TControl* control = platform::TControl::FromId(id))
        control->Handle(static_cast<platform::NodeEvent>(code));
}

// The browser's viewport changed size (a resize, a zoom, a turned phone).
extern "C" EMSCRIPTEN_KEEPALIVE void bc_viewport_changed(int form) {
    if (auto* target = dynamic_cast<platform::TForm*>(platform::TControl::FromId(form))) target->FitToViewport();
}

// Up (`up` 1) or Down pressed in the count field `id` with the modifiers `held` (bits: 1 Ctrl, 2 Shift,
// 4 Alt, 8 Meta): 1 when the field took the key.
extern "C" EMSCRIPTEN_KEEPALIVE int bc_count_key(int id, int up, int held) {
    auto* field = dynamic_cast<platform::TCSpinEdit*>(platform::TControl::FromId(id));
    if (!field) return 0;
    try {
        return field->ArrowKey(up != 0, {(held & 1) != 0, (held & 2) != 0, (held & 4) != 0, (held & 8) != 0});
    } catch (...) {
        platform::HandleCurrentError();
        return 1;
    }
}

// Enter in the form `form` with the control `focused` (-1: none of the page's) focused: 1 when the key
// pressed a button.
extern "C" EMSCRIPTEN_KEEPALIVE int bc_enter(int form, int focused, int modified) {
    auto* target = dynamic_cast<platform::TForm*>(platform::TControl::FromId(form));
    return target && target->PressEnter(platform::TControl::FromId(focused), modified != 0);
}
