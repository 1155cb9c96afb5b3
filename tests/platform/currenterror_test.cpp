// Handing a caught error on: to the application while there is one, else to the log; never throwing.
#include "platform/currenterror.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/exception.h"

namespace {

// Plays the application's part for ReportCurrentError: Report raises an error and hands it on from
// its handler, and HandleException rethrows the pointer to read its message into shown. With
// failToShow set it throws before recording anything, which forces the fallback to the log.
struct FakeApplication {
    std::vector<std::string> shown;
    bool failToShow = false;
    void HandleException(std::exception_ptr error) {
        if (failToShow) throw std::runtime_error("no window to show it in");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            shown.push_back(e.what());
        }
    }
};

// Raises `error` and reports it from its handler, as a backend's event guard does.
template <class Error>
std::vector<std::string> Report(FakeApplication* application, Error error) {
    std::vector<std::string> logged;
    try {
        throw error;
    } catch (...) {
        // The call has to stay inside the catch block, since an exception is current only while it
        // is being handled. The two log texts are joined with no separator, so the colon and blank
        // in "unhandled error: disk full" must come from the arguments themselves.
        platform::ReportCurrentError(application, [&](const char* what, const char* detail) {
            logged.push_back(std::string(what) + detail);
        });
    }
    return logged;
}

TEST(ReportCurrentError, GoesToTheApplicationWhileThereIsOne) {
    FakeApplication application;
    EXPECT_TRUE(Report(&application, platform::Exception("'x' is not a valid integer value")).empty());
    ASSERT_EQ(application.shown.size(), 1u);
    EXPECT_EQ(application.shown[0], "'x' is not a valid integer value");
}

TEST(ReportCurrentError, WithoutAnApplicationTheLogGetsTheMessage) {
    EXPECT_EQ(Report(nullptr, std::runtime_error("disk full")),
              std::vector<std::string>{"unhandled error: disk full"});
    // An int carries no message, so the line ends without a colon or detail.
    EXPECT_EQ(Report(nullptr, 42), std::vector<std::string>{"unhandled error"});
}

TEST(ReportCurrentError, AFailureToShowIsLoggedNotThrown) {
    FakeApplication application;
    application.failToShow = true;
    // Neither "first" nor the text of the second failure reaches the log.
    EXPECT_EQ(Report(&application, std::runtime_error("first")),
              std::vector<std::string>{"error while reporting an error"});
    EXPECT_TRUE(application.shown.empty());
}

}  // namespace
