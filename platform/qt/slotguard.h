// Binds a control's event to a form's handler so that an error raised by the handler ends it and goes
// to the application's error box instead of crossing Qt's event loop.
#pragma once

#include <QObject>
#include <utility>

#include "platform/classes.h"

namespace platform {

template <class Fn>
void Guarded(Fn&& fn) noexcept {
    try {
        std::forward<Fn>(fn)();
    } catch (...) {
        HandleCurrentError();
    }
}

// The handler gets the control as its sender; the signal's own arguments are not passed on.
template <class Sender, class Signal, class Form>
QMetaObject::Connection Bind(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject*)) {
    return QObject::connect(sender, signal, form,
                            [form, handler, sender] { Guarded([&] { (form->*handler)(sender); }); });
}

}  // namespace platform
