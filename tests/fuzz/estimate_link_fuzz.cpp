// Fuzzes the address link's reader: any fragment opened on the window (offscreen, the one window kept
// in use from input to input) must leave a state a user can reach, and the fragment the window then
// writes must open to itself.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "estimate/inputtable.h"
#include "platform/qt/application.h"
#include "ui/estimatelink.h"
#include "ui/formcalc.h"

namespace {

ui::EstimateLink* addressLink = nullptr;

void Require(bool holds) {
    if (!holds) std::abort();
}

// Each optional group in one of its three states, its count in the field's range.
void CheckReachable(TFormCalc& form) {
    struct Group {
        platform::TCSpinEdit* count;
        platform::TCheckBox* tick;
        platform::TEdit* area;
        platform::TGroupBox* box;
    };
    for (const Group& g : {Group{form.CSpinEdit_FrontCount, form.CheckBox_FrontS, form.Edit_FrontS, form.GroupBox_Front},
                           Group{form.CSpinEdit_WindowCount, form.CheckBox_WindowS, form.Edit_WindowS, form.GroupBox_Window},
                           Group{form.CSpinEdit_DoorCount, form.CheckBox_DoorS, form.Edit_DoorS, form.GroupBox_Door}}) {
        const int count = g.count->Value();
        Require(count >= estimate::kCountMin && count <= estimate::kCountMax);
        Require((count == 0) == (g.box->Height() == 42));
        Require(g.tick->Enabled() == (count != 0));
        Require(!g.tick->Checked() || count != 0);
        Require(g.area->Enabled() == g.tick->Checked());
        Require(g.count->Enabled() == !g.tick->Checked());
    }
}

}  // namespace

// The application, its window and the box closer live until the process ends: Qt's own storage is
// gone by the time static objects would be destroyed.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new platform::TApplication(*argc, *argv);
    platform::Application->CreateForm(FormCalc);
    // A failed calculation's error box closes as soon as it is shown.
    auto* closer = new QTimer(platform::Application);
    closer->setInterval(0);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    closer->start();
    addressLink = new ui::EstimateLink(*FormCalc, [](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    addressLink->Open(std::string(reinterpret_cast<const char*>(data), size));
    CheckReachable(*FormCalc);
    const std::string written = addressLink->Fragment();
    addressLink->Open(written);
    CheckReachable(*FormCalc);
    Require(addressLink->Fragment() == written);
    return 0;
}
