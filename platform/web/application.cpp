// The application object in a page: the main form, showing it, hint timing, the error box, and the
// page's stand-ins for the shell and the code page.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "platform/controls.h"
#include "platform/currenterror.h"
#include "platform/title.h"

extern "C" {
void bc_show_form(int id, int hintPause, int hintHidePause);
void bc_error_box(const char* caption, const char* text);
int bc_open(const char* address);
int bc_ansi_length(const char* text, int size);
int bc_page_name();
int bc_page_address();
int bc_fragment();
void bc_set_fragment(const char* fragment);
void bc_watch_fragment();
void bc_follow_inputs(int pause);
}

namespace platform {

std::string PendingText(int length);  // controls.cpp

TApplication* Application = nullptr;

TApplication::TApplication(int&, char**) {
    Application = this;
    StartUpPause();  // the runtime's own start ends its task: the form is built in tasks of its own
}

TApplication::~TApplication() {
    if (Application == this) Application = nullptr;
}

void TApplication::FormCreated(TForm* form) {
    if (!mainForm_) mainForm_ = form;
    Fire(form->OnCreate, form);
}

// The browser runs the page's event loop. Leaving main() through the runtime's unwind keeps the
// runtime and everything main() made alive: its stack frame is never popped, only abandoned, and the
// handlers run later on the stack below it.
void TApplication::Run() {
    if (!mainForm_) return;
    StartUpPause();
    EndStartUp();  // a pause with the form in the page would let the user's events in half-way
    mainForm_->AttachToPage();
    bc_show_form(mainForm_->Id(), HintPause, HintHidePause);
    Fire(OnAddressChange, nullptr);
    bc_watch_fragment();
    bc_follow_inputs(500);
    emscripten_exit_with_live_runtime();
}

void TApplication::HandleException(std::exception_ptr error) {
    HandleError(error, [this](const Exception& e) { ShowException(e); });
}

void TApplication::ShowException(const Exception& error) { ErrorBox(Title(), ErrorBoxText(error.Message)); }

// The page's file name stands for the executable's: "blockcalc.html" gives "blockcalc".
std::string TApplication::Title() const { return TitleFromExeName(PendingText(bc_page_name())); }

std::string TApplication::ExeName() const { return PendingText(bc_page_address()); }

std::string TApplication::AddressFragment() const { return PendingText(bc_fragment()); }

void TApplication::SetAddressFragment(const std::string& fragment) { bc_set_fragment(fragment.c_str()); }

// Shown without blocking: the handler that raised the error has ended by now, and the dialog is
// modal to the page, so nothing else takes input until it is closed.
void ErrorBox(const std::string& caption, const std::string& text) {
    bc_error_box(caption.c_str(), text.c_str());
}

void HandleCurrentError() noexcept {
    ReportCurrentError(Application, [](const char* what, const char* detail) {
        std::fputs(what, stderr);  // not fprintf, whose formatter would cost the page 2.5 KB of code
        std::fputs(detail, stderr);
        std::fputc('\n', stderr);
    });
}

// A new browser tab, as the desktop's default browser would open it.
bool ShellOpen(TForm*, const std::string& ansiAddress) {
    return bc_open(AnsiToUtf8(ansiAddress).c_str()) != 0;
}

std::string AnsiToUtf8(const std::string& ansi) {
    bool ascii = true;
    for (const char c : ansi) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return ansi;
    return PendingText(bc_ansi_length(ansi.data(), static_cast<int>(ansi.size())));
}

}  // namespace platform

// The page's hashchange comes in here.
extern "C" EMSCRIPTEN_KEEPALIVE void bc_address_changed() {
    if (platform::Application) platform::Fire(platform::Application->OnAddressChange, nullptr);
}

// A pause after the user's edits, or the page going away: see bc_follow_inputs.
extern "C" EMSCRIPTEN_KEEPALIVE void bc_inputs_edited() {
    if (platform::Application) platform::Fire(platform::Application->OnInputsEdited, nullptr);
}
