// The one way every backend hands the error being caught to the application, whatever its toolkit.
#pragma once

#include <exception>

namespace platform {

// Passes the error being caught to `application`'s HandleException; with no application yet (or
// any more), or when reporting fails, it goes to `log` instead. Never throws: it runs where nothing
// may unwind through the toolkit. `App` is the backend's TApplication, complete where this is used.
template <class App, class Log>
void ReportCurrentError(App* application, Log log) noexcept {
    try {
        if (application) {
            application->HandleException(std::current_exception());
        } else {
            try {
                throw;
            } catch (const std::exception& e) {
                log("unhandled error: ", e.what());
            } catch (...) {
                log("unhandled error", "");
            }
        }
    } catch (...) {
        log("error while reporting an error", "");
    }
}

}  // namespace platform
