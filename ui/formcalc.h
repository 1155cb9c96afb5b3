// The calculator's main window: the input panel of six bands, the report, and the window's handlers.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "estimate/inputs.h"
#include "platform/controls.h"
#include "estimate/catalogue.h"

class TFormCalc : public platform::TForm {
  public:
    // Builds every control from the form resource, binds the handlers and fills the block list;
    // OnCreate comes afterwards.
    explicit TFormCalc(TObject* Owner);

    // The inputs of a calculation as the window shows them now. Reading a count may repair its text.
    estimate::EstimateInputs ReadInputs();

    // Handlers. Each takes the event's sender and ignores it.
    void FormCreate(TObject* Sender);
    void ButtonCalcClick(TObject* Sender);
    void ButtonPrintClick(TObject* Sender);
    void LabelSiteClick(TObject* Sender);
    void ComboBox_BrickChange(TObject* Sender);
    void ComboBox_WindowChange(TObject* Sender);
    void ComboBox_DoorChange(TObject* Sender);
    void ComboBox_WallThicknessChange(TObject* Sender);
    void CSpinEdit_FrontCountChange(TObject* Sender);
    void CSpinEdit_WindowCountChange(TObject* Sender);
    void CSpinEdit_DoorCountChange(TObject* Sender);
    void CheckBox_SClick(TObject* Sender);
    void CheckBox_FrontSClick(TObject* Sender);
    void CheckBox_WindowSClick(TObject* Sender);
    void CheckBox_DoorSClick(TObject* Sender);

    // The input panel.
    platform::TScrollBox* ScrollBox1;

    platform::TGroupBox* GroupBox1;
    platform::TLabel *Label2, *Label1, *Label3, *Label5, *Label4, *Label7, *Label46;
    platform::TEdit *Edit_b, *Edit_a, *Edit_h, *Edit_S;
    platform::TCheckBox* CheckBox_S;

    platform::TGroupBox* GroupBox6;
    platform::TLabel *Label34, *Label31, *Label29, *Label28, *Label30, *Label33, *Label32, *Label6, *Label37,
        *Label38, *Label39, *Label35, *Label41, *Label36, *Label40, *Label44;
    platform::TComboBox *ComboBox_Brick, *ComboBox_WallThickness, *ComboBox_SolutionThickness,
        *ComboBox_Masonrymesh;
    platform::TEdit *Edit_BrickLong, *Edit_BrickWidth, *Edit_BrickHeight, *Edit_BrickWeight, *Edit_BrickPrice;
    platform::TBevel* Bevel1;

    platform::TGroupBox* GroupBox_Front;
    platform::TLabel *Label13, *Label12, *Label11, *Label9, *Label8, *Label10, *Label45;
    platform::TCSpinEdit* CSpinEdit_FrontCount;
    platform::TEdit *Edit_FrontWidth, *Edit_FrontLong, *Edit_FrontS;
    platform::TCheckBox* CheckBox_FrontS;

    platform::TGroupBox* GroupBox_Window;
    platform::TLabel *Label19, *Label18, *Label26, *Label14, *Label16, *Label17, *Label15, *Label42;
    platform::TCSpinEdit* CSpinEdit_WindowCount;
    platform::TComboBox* ComboBox_Window;
    platform::TEdit *Edit_WindowWidth, *Edit_WindowHeight, *Edit_WindowS;
    platform::TCheckBox* CheckBox_WindowS;

    platform::TGroupBox* GroupBox_Door;
    platform::TLabel *Label25, *Label24, *Label27, *Label20, *Label22, *Label23, *Label21, *Label43;
    platform::TCSpinEdit* CSpinEdit_DoorCount;
    platform::TComboBox* ComboBox_Door;
    platform::TEdit *Edit_DoorWidth, *Edit_DoorHeight, *Edit_DoorS;
    platform::TCheckBox* CheckBox_DoorS;

    platform::TPanel* Panel1;
    platform::TButton *ButtonCalc, *ButtonPrint;
    platform::TLabel* LabelSite;

    // The report.
    platform::TScrollBox* ScrollBox2;
    platform::TRichEdit* RichEdit;

  private:
    void FillBlockList();

    // One rule for the three optional groups.
    void CountChange(platform::TCSpinEdit* count, platform::TGroupBox* group,
                     std::initializer_list<platform::TControl*> sizeControls, platform::TCheckBox* box);
    void TotalAreaClick(platform::TCheckBox* box, platform::TEdit* area, platform::TCSpinEdit* count,
                        std::initializer_list<platform::TControl*> sizeControls);
    void ApplyChoice(const std::vector<estimate::FieldText>& choice);
};

namespace ui {

// One handler FormCreate runs so that every group shows the state its controls demand.
struct StartUpHandler {
    void (TFormCalc::*handler)(platform::TObject*);
    // A total-area tick's handler names its tick: a count's handler, which enables an expanded group's
    // sizes, undoes it, so it must run again after the counts once the box is ticked.
    platform::TCheckBox* TFormCalc::*tick = nullptr;
    // A list's handler that writes its choice into fields, which would overwrite typed values.
    bool fillsFields = false;
};

// FormCreate's handlers in its order: the total areas before the counts. The address link replays
// the same after putting a fragment's values in.
inline constexpr std::array<StartUpHandler, 9> kStartUpHandlers{{
    {&TFormCalc::CheckBox_WindowSClick, &TFormCalc::CheckBox_WindowS},
    {&TFormCalc::CheckBox_DoorSClick, &TFormCalc::CheckBox_DoorS},
    {&TFormCalc::CheckBox_FrontSClick, &TFormCalc::CheckBox_FrontS},
    {&TFormCalc::CheckBox_SClick, &TFormCalc::CheckBox_S},
    {&TFormCalc::ComboBox_BrickChange, nullptr, true},
    {&TFormCalc::ComboBox_WallThicknessChange},
    {&TFormCalc::CSpinEdit_FrontCountChange},
    {&TFormCalc::CSpinEdit_WindowCountChange},
    {&TFormCalc::CSpinEdit_DoorCountChange},
}};

}  // namespace ui

// The one main window, set before its constructor runs (see TApplication::CreateForm).
extern TFormCalc* FormCalc;
