// The class library's application object on Qt: start-up steps, the main window, hint timing and the
// top-level error box.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <string>

#include "platform/createform.h"
#include "platform/exception.h"
#include "platform/qt/form.h"

namespace platform {

class TApplication : public QApplication {
    Q_OBJECT

  public:
    // The command line is not read: Qt gets the program's name alone, so that options such as -style
    // change nothing. Sets the desktop file name, and with BLOCKCALC_QUIT_AFTER_SHOW in the environment
    // ends the loop once the first window is painted (start-up measurements).
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Loads the main icon (resource ":/MAINICON") as the application icon when the program has one.
    void Initialize();

    // Creates a form as the class library does: the reference is set before the constructor runs and
    // set back to null when it fails; the form's OnCreate follows the constructor, its errors shown
    // without ending the creation. The first form created is the main form.
    template <class Form>
    void CreateForm(Form*& reference);

    // Shows the main form at its designed place, moved the least that puts it wholly on the screen when
    // it does not fit there, and runs the message loop until it is closed.
    void Run();

    // The error box for the error under way, unless it is an EAbort. Call inside a catch block or
    // pass the error.
    void HandleException(std::exception_ptr error = std::current_exception());
    // Modal error box: caption Title(), error icon, one OK button, the message with the full stop rule.
    void ShowException(const Exception& error);

    std::string Title() const;
    std::string ExeName() const;
    TForm* MainForm() const;

    // With Qt every top-level window has its own task-bar entry; kept for the start-up sequence.
    bool MainFormOnTaskBar = false;
    int HintPause = 500;       // ms before a hint shows
    int HintHidePause = 2500;  // ms a hint stays shown

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void FormCreated(TForm* form);
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;

template <class Form>
void TApplication::CreateForm(Form*& reference) {
    FormCreated(ConstructForm(reference));  // the main form is deleted with the application object
}

}  // namespace platform
