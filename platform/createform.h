// The construction step of TApplication::CreateForm, the same for every backend.
#pragma once

#include <new>

namespace platform {

// Makes Form(nullptr) and returns it, owned by the caller. `reference` points at the form's storage
// before the constructor runs, so that code run by the constructor finds the form through it; when the
// constructor fails, `reference` is null again, the storage is freed and the error goes on.
template <class Form>
Form* ConstructForm(Form*& reference) {
    void* storage = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(storage);
    try {
        ::new (storage) Form(nullptr);
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    return reference;
}

}  // namespace platform
