// CreateForm's construction step: the reference is set while the constructor runs, and null again when
// it fails.
#include "platform/createform.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

struct Form;
Form* mainForm = nullptr;

// Like the main window, its constructor reaches the form through the global reference.
struct Form {
    explicit Form(void*) : seenInConstructor(mainForm) {
        if (fail) throw std::runtime_error("constructor failed");
    }
    Form* seenInConstructor;
    static inline bool fail = false;
};

TEST(ConstructForm, ReferenceIsSetBeforeTheConstructorRuns) {
    Form::fail = false;
    std::unique_ptr<Form> form(platform::ConstructForm(mainForm));
    EXPECT_EQ(form.get(), mainForm);
    EXPECT_EQ(form->seenInConstructor, mainForm);
}

TEST(ConstructForm, FailingConstructorLeavesReferenceNull) {
    Form::fail = false;
    Form stale(nullptr);  // a reference left over from before must not survive either
    mainForm = &stale;
    Form::fail = true;
    EXPECT_THROW(platform::ConstructForm(mainForm), std::runtime_error);
    EXPECT_EQ(mainForm, nullptr);
}

}  // namespace
