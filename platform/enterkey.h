// What Enter does in a form: the one rule every backend asks, so that only the toolkit's key handling
// stays in the backend.
#pragma once

namespace platform {

// The focus and the form as Enter finds them.
struct EnterKey {
    bool modified;           // Ctrl, Alt, Shift or Meta held with it
    bool focusedKeepsEnter;  // the focused control takes Enter as its own key (a count field, the report)
    bool focusedIsButton;    // the focused control is a push button
    bool defaultEnabled;     // the form has a default button and it is enabled
};

enum class EnterAction {
    kPassOn,        // the key is the focused control's, as any other key
    kPressFocused,  // the focused push button is pressed, as in a dialog
    kPressDefault,  // the form's default button is pressed
    kDrop,          // nothing is pressed, and the focused button does not act on the key by itself
};

// Only a plain Enter presses a button; a control that keeps Enter keeps it even from the default
// button, and a disabled default button is not pressed. A focused button is pressed by this rule or
// not at all: toolkits let a focused button click itself on any Enter, modified or not.
constexpr EnterAction OnEnter(const EnterKey& key) {
    if (key.focusedKeepsEnter) return EnterAction::kPassOn;
    if (key.focusedIsButton) return key.modified ? EnterAction::kDrop : EnterAction::kPressFocused;
    if (key.modified) return EnterAction::kPassOn;
    return key.defaultEnabled ? EnterAction::kPressDefault : EnterAction::kPassOn;
}

// Whether the form takes the key (pressing a button or dropping the key) rather than passing it on.
constexpr bool FormTakesEnter(const EnterKey& key) { return OnEnter(key) != EnterAction::kPassOn; }

// Which of `focused` (the focused control as a push button, or null) and `byDefault` (the form's default
// button, or null) Enter presses; null when it presses neither.
template <class Button>
Button* PressedByEnter(const EnterKey& key, Button* focused, Button* byDefault) {
    switch (OnEnter(key)) {
        case EnterAction::kPressFocused:
            return focused;
        case EnterAction::kPressDefault:
            return byDefault;
        case EnterAction::kPassOn:
        case EnterAction::kDrop:
            break;
    }
    return nullptr;
}

}  // namespace platform
