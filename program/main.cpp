// blockcalc: the estimate calculator's window. The command line is not read; the exit code is always 0.
#include "program/application.h"
#include "ui/formcalc.h"

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    return program::StartUp(application, FormCalc);
}
