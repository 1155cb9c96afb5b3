// blockcalc: the estimate calculator's window. The command line is not read; the exit code is always 0.
#include <QGuiApplication>

#include "app/application.h"
#include "ui/formcalc.h"

namespace {

// Qt would take options such as -style from the command line; only the program's name goes to it.
int qtArgc = 1;

}  // namespace

int main(int, char** argv) {
    char* qtArgv[] = {argv[0], nullptr};
    platform::TApplication application(qtArgc, qtArgv);
    QGuiApplication::setDesktopFileName(QStringLiteral(BLOCKCALC_APP_ID));
    if (qEnvironmentVariableIsSet("BLOCKCALC_QUIT_AFTER_SHOW")) app::QuitAfterFirstPaint();
    return app::StartUp(application, FormCalc);
}
