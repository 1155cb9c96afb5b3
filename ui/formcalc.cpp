// The main window's handlers: the input panel's behaviour, the lists' choices, the calculation, and
// the two outward actions. The controls themselves come from the form resource.
#include "ui/formcalc.h"

#include <string>
#include <vector>

#include "app/outward.h"
#include "app/versiontext.h"
#include "estimate/estimate.h"
#include "ui/formresource.h"
#include "ui/inputcontrols.h"

// Turns the window's events into control states and a report. The constructor builds the controls,
// and FormCreate then runs the start-up handlers so that fields, enabled states and band heights
// agree. List choices reach the edit fields through ApplyChoice, while counts and total-area ticks
// go through CountChange and TotalAreaClick. Those two set the enabled state of the same size
// controls, so whichever runs last decides it. A calculation reads the inputs afresh from the
// controls and writes its lines to the report control.
TFormCalc* FormCalc = nullptr;

namespace {

// The report control as the estimate's sink: plain lines, an empty one showing as a blank line.
class RichEditSink : public estimate::ReportSink {
  public:
    // The control is borrowed, not owned: a sink lives only for one run of ButtonCalcClick.
    explicit RichEditSink(platform::TRichEdit* edit) : edit_(edit) {}
    void Clear() override { edit_->Clear(); }
    void Append(std::string_view line) override { edit_->AddLine(std::string(line)); }

  private:
    platform::TRichEdit* edit_;
};

}  // namespace

TFormCalc::TFormCalc(TObject* Owner) : platform::TForm(Owner) {
    // Must come first: the control pointers have no initialisers, and FillBlockList goes through
    // ComboBox_Brick.
    ui::BuildForm(*this);
    FillBlockList();
}

void TFormCalc::FillBlockList() {
    ComboBox_Brick->ClearItems();
    for (const std::string_view item : estimate::kBrickItems) ComboBox_Brick->AddItem(std::string(item));
    // Only selects the item; the block's fields are filled when FormCreate runs
    // ComboBox_BrickChange.
    ComboBox_Brick->SetItemIndex(estimate::StartUpNumber("Brick"));
}

void TFormCalc::FormCreate(TObject* Sender) {
    platform::Application->HintPause = 250;
    platform::Application->HintHidePause = 5000;

    Edit_a->SetHint(
        "Введите параметр ширина строения (по наружной стороне стены).\nЕдиницы измерения — метры.");
    Edit_b->SetHint(
        "Введите параметр длина строения (по наружной стороне стены).\nЕдиницы измерения — метры.");
    Edit_h->SetHint(
        "Введите параметр высота конструкции по углам.\nВ случае если высота стен разная, укажите среднюю "
        "высоту (сложите высоты стен и поделите на их количество).\nЕдиницы измерения — метры.");
    ComboBox_SolutionThickness->SetHint(
        "Выберите толщину раствора в кладке.\nЗависти от геометрии блока (на сколько он ровный) и вида "
        "кладки.");
    ComboBox_Masonrymesh->SetHint(
        "Кладочная сетка необходима для усиления несущей способности стены.\nНе обязательный "
        "параметр.\nПо умолчнанию расчитывается через каждые 5 рядов.");
    CSpinEdit_FrontCount->SetHint(
        "При желании учесть фронтоны введите их количестово, если фронтоны учитывать не надо, "
        "оставьте значение \"0\".");
    Edit_FrontWidth->SetHint("Введите параметр ширина фронтона.\nЕдиницы измерения — метры.");
    Edit_FrontLong->SetHint("Введите параметр длина фронтона.\nЕдиницы измерения — метры.");
    CSpinEdit_WindowCount->SetHint(
        "При желании учесть окна введите их количестово, если окна учитывать не надо, оставьте значение "
        "\"0\".");
    ComboBox_Window->SetHint(
        "Выберете размеры окон.\nЕсли необходимых размеров нет, введите свои значения ниже.\nЕдиницы "
        "измерения — метры.");
    CSpinEdit_DoorCount->SetHint(
        "При желании учесть дверные проемы введите их количестово, если дверные проемы учитывать не надо, "
        "оставьте значение \"0\".");
    ComboBox_Door->SetHint(
        "Выберете размеры дверных проемов.\nЕсли необходимых размеров нет, введите свои значения "
        "ниже.\nЕдиницы измерения — метры.");

    // The window and door lists' handlers are not in this table, so their size fields are filled
    // only once a choice is made there.
    for (const ui::StartUpHandler& step : ui::kStartUpHandlers) (this->*step.handler)(Sender);

    ScrollBox1->Realign();

    // Goes through the global pointer, which must therefore be set by now. The version is appended
    // to the present caption, so a second run would add it twice.
    FormCalc->SetCaption(FormCalc->Caption() + ". Версия " + platform::AnsiToUtf8(app::VersionText()));
}

estimate::EstimateInputs TFormCalc::ReadInputs() {
    estimate::EstimateInputs in;
    // The index i has to mean the same input in kInputs, in ReadControl and in Keep.
    for (std::size_t i = 0; i < estimate::kInputs.size(); ++i) estimate::Keep(in, i, ui::ReadControl(*this, i, true));
    return in;
}

void TFormCalc::ButtonCalcClick(TObject*) {
    RichEditSink sink(RichEdit);
    // ReadInputs finishes before RunEstimate starts, so any repair of a count's text is done
    // before the report is touched.
    estimate::RunEstimate(ReadInputs(), sink);
}

void TFormCalc::ButtonPrintClick(TObject*) { app::PrintReport(RichEdit); }

void TFormCalc::LabelSiteClick(TObject*) { app::OpenSite(this); }

void TFormCalc::ComboBox_BrickChange(TObject*) { ApplyChoice(estimate::BrickChoice(ComboBox_Brick->ItemIndex())); }

void TFormCalc::ComboBox_WindowChange(TObject*) {
    ApplyChoice(estimate::WindowChoice(ComboBox_Window->ItemIndex()));
}

void TFormCalc::ComboBox_DoorChange(TObject*) { ApplyChoice(estimate::DoorChoice(ComboBox_Door->ItemIndex())); }

// This choice alters no other control, but kStartUpHandlers names the handler, so it has to exist.
void TFormCalc::ComboBox_WallThicknessChange(TObject*) {}

void TFormCalc::CSpinEdit_FrontCountChange(TObject*) {
    CountChange(CSpinEdit_FrontCount, GroupBox_Front, {Edit_FrontWidth, Edit_FrontLong}, CheckBox_FrontS);
}

void TFormCalc::CSpinEdit_WindowCountChange(TObject*) {
    CountChange(CSpinEdit_WindowCount, GroupBox_Window,
                {ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth}, CheckBox_WindowS);
}

void TFormCalc::CSpinEdit_DoorCountChange(TObject*) {
    CountChange(CSpinEdit_DoorCount, GroupBox_Door, {ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth},
                CheckBox_DoorS);
}

// The walls have no count to disable, so this does not go through TotalAreaClick: either the total
// area or the three sizes can be edited.
void TFormCalc::CheckBox_SClick(TObject*) {
    const bool total = CheckBox_S->Checked();
    Edit_S->SetEnabled(total);
    for (platform::TEdit* size : {Edit_b, Edit_a, Edit_h}) size->SetEnabled(!total);
}

void TFormCalc::CheckBox_FrontSClick(TObject*) {
    TotalAreaClick(CheckBox_FrontS, Edit_FrontS, CSpinEdit_FrontCount, {Edit_FrontWidth, Edit_FrontLong});
}

void TFormCalc::CheckBox_WindowSClick(TObject*) {
    TotalAreaClick(CheckBox_WindowS, Edit_WindowS, CSpinEdit_WindowCount,
                   {ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth});
}

void TFormCalc::CheckBox_DoorSClick(TObject*) {
    TotalAreaClick(CheckBox_DoorS, Edit_DoorS, CSpinEdit_DoorCount,
                   {ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth});
}

// The count is read first: an unreadable text turns into "0" there, and the nested run of this same
// handler collapses the group before this run goes on, also with 0.
void TFormCalc::CountChange(platform::TCSpinEdit* count, platform::TGroupBox* group,
                            std::initializer_list<platform::TControl*> sizeControls,
                            platform::TCheckBox* box) {
    const bool expanded = count->Value() != 0;
    // Also the height of an expanded group that has no row in kBandRows.
    int height = ui::kFormSettings.collapsedHeight;
    if (expanded) {
        for (const ui::BandRow& band : ui::kBandRows)
            if (this->*band.group == group) height = band.expandedHeight;
    }
    group->SetHeight(height);
    // Ignores whether the box is ticked: with a count of 4 and a ticked box the sizes become
    // enabled here, and TotalAreaClick has to run afterwards to disable them again.
    for (platform::TControl* control : sizeControls) control->SetEnabled(expanded);
    box->SetEnabled(expanded);
    // The bands below move and the scroll range follows now, not at the next layout pass.
    ScrollBox1->Realign();
}

void TFormCalc::TotalAreaClick(platform::TCheckBox* box, platform::TEdit* area, platform::TCSpinEdit* count,
                               std::initializer_list<platform::TControl*> sizeControls) {
    const bool total = box->Checked();
    area->SetEnabled(total);
    count->SetEnabled(!total);
    // Ignores the count: with an unticked box and a count of 0 this enables the sizes, and
    // CountChange has to follow to disable them. That is why the ticks precede the counts at
    // start-up.
    for (platform::TControl* control : sizeControls) control->SetEnabled(!total);
}

// Overwrites whatever was typed in the fields the choice names and leaves the others alone; an
// empty choice changes nothing. Each named field must lead to a row of kInputControls whose text
// member is set, since it is dereferenced unchecked.
void TFormCalc::ApplyChoice(const std::vector<estimate::FieldText>& choice) {
    for (const estimate::FieldText& fill : choice)
        (this->*ui::kInputControls[estimate::PresetInput(fill.field)].text)->SetText(std::string(fill.text));
}
