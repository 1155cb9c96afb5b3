// The calculator's main window: the input panel of six bands, the report, and the window's handlers.
#pragma once

#include <initializer_list>

#include "estimate/inputs.h"
#include "platform/form.h"
#include "ui/catalogue.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;

namespace platform {
class TCSpinEdit;
class TLabel;
}  // namespace platform

class TFormCalc : public platform::TForm {
    Q_OBJECT

  public:
    // Builds every control, binds the handlers and fills the block list; OnCreate comes afterwards.
    explicit TFormCalc(QWidget* owner);

    // The inputs of a calculation as the window shows them now. Reading a count may repair its text.
    estimate::EstimateInputs ReadInputs();

    // Handlers. Each takes the event's sender and ignores it.
    void FormCreate(QObject* Sender);
    void ButtonCalcClick(QObject* Sender);
    void ButtonPrintClick(QObject* Sender);
    void LabelSiteClick(QObject* Sender);
    void ComboBox_BrickChange(QObject* Sender);
    void ComboBox_WindowChange(QObject* Sender);
    void ComboBox_DoorChange(QObject* Sender);
    void ComboBox_WallThicknessChange(QObject* Sender);
    void CSpinEdit_FrontCountChange(QObject* Sender);
    void CSpinEdit_WindowCountChange(QObject* Sender);
    void CSpinEdit_DoorCountChange(QObject* Sender);
    void CheckBox_SClick(QObject* Sender);
    void CheckBox_FrontSClick(QObject* Sender);
    void CheckBox_WindowSClick(QObject* Sender);
    void CheckBox_DoorSClick(QObject* Sender);

    // The input panel.
    QScrollArea* ScrollBox1;

    QGroupBox* GroupBox1;
    platform::TLabel *Label2, *Label1, *Label3, *Label5, *Label4, *Label7, *Label46;
    QLineEdit *Edit_b, *Edit_a, *Edit_h, *Edit_S;
    QCheckBox* CheckBox_S;

    QGroupBox* GroupBox6;
    platform::TLabel *Label34, *Label31, *Label29, *Label28, *Label30, *Label33, *Label32, *Label6, *Label37,
        *Label38, *Label39, *Label35, *Label41, *Label36, *Label40, *Label44;
    QComboBox *ComboBox_Brick, *ComboBox_WallThickness, *ComboBox_SolutionThickness, *ComboBox_Masonrymesh;
    QLineEdit *Edit_BrickLong, *Edit_BrickWidth, *Edit_BrickHeight, *Edit_BrickWeight, *Edit_BrickPrice;
    QFrame* Bevel1;

    QGroupBox* GroupBox_Front;
    platform::TLabel *Label13, *Label12, *Label11, *Label9, *Label8, *Label10, *Label45;
    platform::TCSpinEdit* CSpinEdit_FrontCount;
    QLineEdit *Edit_FrontWidth, *Edit_FrontLong, *Edit_FrontS;
    QCheckBox* CheckBox_FrontS;

    QGroupBox* GroupBox_Window;
    platform::TLabel *Label19, *Label18, *Label26, *Label14, *Label16, *Label17, *Label15, *Label42;
    platform::TCSpinEdit* CSpinEdit_WindowCount;
    QComboBox* ComboBox_Window;
    QLineEdit *Edit_WindowWidth, *Edit_WindowHeight, *Edit_WindowS;
    QCheckBox* CheckBox_WindowS;

    QGroupBox* GroupBox_Door;
    platform::TLabel *Label25, *Label24, *Label27, *Label20, *Label22, *Label23, *Label21, *Label43;
    platform::TCSpinEdit* CSpinEdit_DoorCount;
    QComboBox* ComboBox_Door;
    QLineEdit *Edit_DoorWidth, *Edit_DoorHeight, *Edit_DoorS;
    QCheckBox* CheckBox_DoorS;

    QFrame* Panel1;
    QPushButton *ButtonCalc, *ButtonPrint;
    platform::TLabel* LabelSite;

    // The report.
    QScrollArea* ScrollBox2;
    QTextEdit* RichEdit;

  protected:
    // Enter presses the default button unless the focused control keeps Enter for itself.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildLayout();
    void BindHandlers();
    void FillBlockList();

    // One rule for the three optional groups.
    void CountChange(platform::TCSpinEdit* count, QGroupBox* group, int expandedHeight,
                     std::initializer_list<QWidget*> sizeControls, QCheckBox* box);
    void TotalAreaClick(QCheckBox* box, QLineEdit* area, platform::TCSpinEdit* count,
                        std::initializer_list<QWidget*> sizeControls);
    void ApplyChoice(const std::vector<ui::FieldText>& choice);
    QLineEdit* PresetTarget(ui::PresetField field) const;
    // The bands below a changed group move and the scroll range follows, now rather than later.
    void RealignInputPanel();
};

// The one main window, set before its constructor runs (see platform::TApplication::CreateForm).
extern TFormCalc* FormCalc;
