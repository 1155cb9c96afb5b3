// The program's start-up sequence and its guard: every error outside the message loop is shown, and
// the program ends with exit code 0 whatever happened.
#pragma once

#include "platform/controls.h"
#include "platform/exception.h"

namespace program {

template <class Form>
int StartUp(platform::TApplication& application, Form*& mainForm) {
    try {
        application.Initialize();
        application.MainFormOnTaskBar = true;
        application.CreateForm(mainForm);
        application.Run();
    } catch (const platform::Exception& error) {
        application.ShowException(error);
    } catch (...) {
        // Whatever else was thrown carries no message the program knows how to show.
        application.ShowException(platform::Exception(""));
    }
    return 0;
}

}  // namespace program
