// blockcalc: the estimate calculator's window. The command line is not read; the exit code is always 0.
#include "program/application.h"
#include "ui/formcalc.h"

#ifdef BLOCKCALC_BACKEND_WEB
#include <optional>

#include "ui/estimatelink.h"
#endif

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
#ifdef BLOCKCALC_BACKEND_WEB
    // In a page the estimate also lives in the address: the start-up values are the window's as it
    // first runs, before the address's own are filled in. (main's frame outlives Run in a page.)
    std::optional<ui::EstimateLink> link;
    application.OnAddressChange = [&](platform::TObject*) {
        if (!link)
            link.emplace(*FormCalc, [&](const std::string& fragment) { application.SetAddressFragment(fragment); });
        link->Open(application.AddressFragment());
    };
    // The address follows the inputs as they are edited, so a reloaded or restored page keeps them.
    application.OnInputsEdited = [&](platform::TObject*) {
        if (link) link->Follow();
    };
#endif
    return program::StartUp(application, FormCalc);
}
