// The main window's form resource, and the one routine that builds a TFormCalc from it.
#include "ui/formresource.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/outward.h"
#include "platform/exception.h"
#include "platform/smallsort.h"
#include "ui/formcalc.h"
#include "ui/formcaption.h"

namespace ui {

namespace {

using platform::TAlign;
using platform::TColor;
using platform::TCursor;

// Shared by the form settings and the three band rows, so a band starts at the same height that
// collapsedHeight names. In each band the count field spans 14 to 36 and fits, while the next
// input row has its field at 42, just past the edge. Moving either row inside the bands means
// checking this number again.
constexpr int kCollapsed = 42;

// A list's start-up choice: the item whose text, or whose index, the inputs' table starts with.
consteval int StartUpItem(std::string_view input) {
    // Being consteval, the whole lookup runs while compiling: a renamed input or a changed item
    // list shows up as a build error, not as a wrong selection in the window.
    const estimate::InputRow& row = estimate::kInputs[estimate::InputIndex(input)];
    // For this kind the start-up value is already an index, so it is returned as it stands,
    // without a comparison with the number of items.
    if (row.kind == estimate::InputKind::ItemIndex) return estimate::StartUpNumber(input);
    // The text must match an item exactly, character for character. The first match wins, so of
    // two equal items the lower index is returned; a start-up text equal to the third item gives
    // 2.
    for (std::size_t i = 0; i < row.items.size(); ++i)
        if (row.items[i] == row.startUp) return static_cast<int>(i);
    // Reaching a throw keeps the call from being a constant expression, so the build stops here.
    // The message never appears at run time.
    throw "the start-up value is no item";
}

using estimate::StartUp;

}  // namespace

// The name doubles as a key: the two top-level rows give it as their parent, the OnCreate binding
// gives it as its control, and the tab chain starts from it, so a change here has to be made there
// too. The client width is the sum of the two scroll boxes, 389 + 439 = 828, and both boxes have
// the client height of 567.
const FormSettings kFormSettings{
    .name = "FormCalc",
    .caption = BLOCKCALC_FORM_CAPTION,
    .clientWidth = 828,
    .clientHeight = 567,
    .left = 549,
    .top = 309,
    .color = TColor::clBtnFace,
    .font = kWindowFont,
    .collapsedHeight = kCollapsed,
};

// clang-format off
const std::array<ControlRow, 90> kControlRows{{
    {.name = "ScrollBox1", .member = &TFormCalc::ScrollBox1, .parent = "FormCalc", .align = TAlign::alLeft, .width = 389, .height = 567, .tabOrder = 0, .padding = {5, 5, 5, 5}, .horzScrollBar = false},
    {.name = "GroupBox1", .member = &TFormCalc::GroupBox1, .parent = "ScrollBox1", .align = TAlign::alTop, .width = 379, .height = 125, .text = "Периметр ограждающих конструкций", .tabOrder = 0},
    {.name = "Label2", .member = &TFormCalc::Label2, .parent = "GroupBox1", .left = 18, .top = 18, .width = kSizedToText, .height = kSizedToText, .text = "Длина строения", .focusControl = "Edit_b"},
    {.name = "Edit_b", .member = &TFormCalc::Edit_b, .parent = "GroupBox1", .left = 200, .top = 15, .width = 102, .height = 21, .text = StartUp("BuildingLength"), .tabOrder = 0},
    {.name = "Label1", .member = &TFormCalc::Label1, .parent = "GroupBox1", .left = 308, .top = 18, .width = 48, .height = 13, .text = "м"},
    {.name = "Label3", .member = &TFormCalc::Label3, .parent = "GroupBox1", .left = 18, .top = 45, .width = kSizedToText, .height = kSizedToText, .text = "Ширина строения", .focusControl = "Edit_a"},
    {.name = "Edit_a", .member = &TFormCalc::Edit_a, .parent = "GroupBox1", .left = 200, .top = 42, .width = 102, .height = 21, .text = StartUp("BuildingWidth"), .tabOrder = 1},
    {.name = "Label5", .member = &TFormCalc::Label5, .parent = "GroupBox1", .left = 308, .top = 45, .width = 48, .height = 13, .text = "м"},
    {.name = "Label4", .member = &TFormCalc::Label4, .parent = "GroupBox1", .left = 18, .top = 72, .width = kSizedToText, .height = kSizedToText, .text = "Высота конструкции по углам", .focusControl = "Edit_h"},
    {.name = "Edit_h", .member = &TFormCalc::Edit_h, .parent = "GroupBox1", .left = 200, .top = 69, .width = 102, .height = 21, .text = StartUp("CornerHeight"), .tabOrder = 2},
    {.name = "Label7", .member = &TFormCalc::Label7, .parent = "GroupBox1", .left = 308, .top = 72, .width = 48, .height = 13, .text = "м"},
    {.name = "CheckBox_S", .member = &TFormCalc::CheckBox_S, .parent = "GroupBox1", .left = 18, .top = 99, .width = 176, .height = 17, .text = "Ввести общую площадь", .tabOrder = 3},
    {.name = "Edit_S", .member = &TFormCalc::Edit_S, .parent = "GroupBox1", .left = 200, .top = 96, .width = 102, .height = 21, .text = StartUp("TotalWallArea"), .tabOrder = 4},
    {.name = "Label46", .member = &TFormCalc::Label46, .parent = "GroupBox1", .left = 308, .top = 100, .width = 48, .height = 13, .text = "м2"},
    {.name = "GroupBox6", .member = &TFormCalc::GroupBox6, .parent = "ScrollBox1", .align = TAlign::alTop, .width = 379, .height = 265, .text = "Блок", .tabOrder = 1},
    {.name = "Label34", .member = &TFormCalc::Label34, .parent = "GroupBox6", .left = 18, .top = 19, .width = kSizedToText, .height = kSizedToText, .text = "Размеры", .focusControl = "ComboBox_Brick"},
    {.name = "ComboBox_Brick", .member = &TFormCalc::ComboBox_Brick, .parent = "GroupBox6", .left = 80, .top = 16, .width = 222, .height = 19, .tabOrder = 0, .itemIndex = -1, .itemHeight = 13},
    {.name = "Label31", .member = &TFormCalc::Label31, .parent = "GroupBox6", .left = 18, .top = 44, .width = kSizedToText, .height = kSizedToText, .text = "Длина", .focusControl = "Edit_BrickLong"},
    {.name = "Edit_BrickLong", .member = &TFormCalc::Edit_BrickLong, .parent = "GroupBox6", .left = 200, .top = 41, .width = 102, .height = 21, .tabOrder = 1},
    {.name = "Label29", .member = &TFormCalc::Label29, .parent = "GroupBox6", .left = 308, .top = 44, .width = 48, .height = 13, .text = "мм"},
    {.name = "Label28", .member = &TFormCalc::Label28, .parent = "GroupBox6", .left = 18, .top = 71, .width = kSizedToText, .height = kSizedToText, .text = "Ширина", .focusControl = "Edit_BrickWidth"},
    {.name = "Edit_BrickWidth", .member = &TFormCalc::Edit_BrickWidth, .parent = "GroupBox6", .left = 200, .top = 68, .width = 102, .height = 21, .tabOrder = 2},
    {.name = "Label30", .member = &TFormCalc::Label30, .parent = "GroupBox6", .left = 308, .top = 71, .width = 48, .height = 13, .text = "мм"},
    {.name = "Label33", .member = &TFormCalc::Label33, .parent = "GroupBox6", .left = 18, .top = 98, .width = kSizedToText, .height = kSizedToText, .text = "Высота", .focusControl = "Edit_BrickHeight"},
    {.name = "Edit_BrickHeight", .member = &TFormCalc::Edit_BrickHeight, .parent = "GroupBox6", .left = 200, .top = 95, .width = 102, .height = 21, .tabOrder = 3},
    {.name = "Label32", .member = &TFormCalc::Label32, .parent = "GroupBox6", .left = 308, .top = 98, .width = 48, .height = 13, .text = "мм"},
    {.name = "Label6", .member = &TFormCalc::Label6, .parent = "GroupBox6", .left = 18, .top = 125, .width = kSizedToText, .height = kSizedToText, .text = "Вес", .focusControl = "Edit_BrickWeight"},
    {.name = "Edit_BrickWeight", .member = &TFormCalc::Edit_BrickWeight, .parent = "GroupBox6", .left = 200, .top = 122, .width = 102, .height = 21, .tabOrder = 4},
    {.name = "Label37", .member = &TFormCalc::Label37, .parent = "GroupBox6", .left = 308, .top = 125, .width = 48, .height = 13, .text = "кг"},
    {.name = "Label38", .member = &TFormCalc::Label38, .parent = "GroupBox6", .left = 18, .top = 152, .width = kSizedToText, .height = kSizedToText, .text = "Цена", .focusControl = "Edit_BrickPrice"},
    {.name = "Edit_BrickPrice", .member = &TFormCalc::Edit_BrickPrice, .parent = "GroupBox6", .left = 200, .top = 149, .width = 102, .height = 21, .tabOrder = 5},
    {.name = "Label39", .member = &TFormCalc::Label39, .parent = "GroupBox6", .left = 308, .top = 152, .width = 48, .height = 13, .text = "р"},
    {.name = "Bevel1", .member = &TFormCalc::Bevel1, .parent = "GroupBox6", .left = 18, .top = 176, .width = 284, .height = 2},
    {.name = "Label35", .member = &TFormCalc::Label35, .parent = "GroupBox6", .left = 18, .top = 187, .width = kSizedToText, .height = kSizedToText, .text = "Толщина стен", .focusControl = "ComboBox_WallThickness"},
    {.name = "ComboBox_WallThickness", .member = &TFormCalc::ComboBox_WallThickness, .parent = "GroupBox6", .left = 200, .top = 184, .width = 102, .height = 19, .tabOrder = 6, .items = estimate::kWallThicknessItems, .itemIndex = StartUpItem("WallThickness"), .itemHeight = 13},
    {.name = "Label41", .member = &TFormCalc::Label41, .parent = "GroupBox6", .left = 308, .top = 187, .width = 48, .height = 13, .text = "бл."},
    {.name = "Label36", .member = &TFormCalc::Label36, .parent = "GroupBox6", .left = 18, .top = 212, .width = kSizedToText, .height = kSizedToText, .text = "Толщина раствора в кладке", .focusControl = "ComboBox_SolutionThickness"},
    {.name = "ComboBox_SolutionThickness", .member = &TFormCalc::ComboBox_SolutionThickness, .parent = "GroupBox6", .left = 200, .top = 209, .width = 102, .height = 19, .tabOrder = 7, .items = estimate::kSolutionThicknessItems, .itemIndex = StartUpItem("SolutionThickness"), .itemHeight = 13},
    {.name = "Label40", .member = &TFormCalc::Label40, .parent = "GroupBox6", .left = 308, .top = 212, .width = 48, .height = 13, .text = "мм"},
    {.name = "Label44", .member = &TFormCalc::Label44, .parent = "GroupBox6", .left = 18, .top = 237, .width = kSizedToText, .height = kSizedToText, .text = "Кладочная сетка", .focusControl = "ComboBox_Masonrymesh"},
    {.name = "ComboBox_Masonrymesh", .member = &TFormCalc::ComboBox_Masonrymesh, .parent = "GroupBox6", .left = 200, .top = 234, .width = 102, .height = 19, .tabOrder = 8, .items = estimate::kMasonrymeshItems, .itemIndex = StartUpItem("MasonrymeshIndex"), .itemHeight = 13},
    {.name = "GroupBox_Front", .member = &TFormCalc::GroupBox_Front, .parent = "ScrollBox1", .align = TAlign::alTop, .width = 379, .height = kCollapsed, .text = "Фронтоны", .tabOrder = 2},
    {.name = "Label13", .member = &TFormCalc::Label13, .parent = "GroupBox_Front", .left = 18, .top = 18, .width = kSizedToText, .height = kSizedToText, .text = "Количество фронтонов", .focusControl = "CSpinEdit_FrontCount"},
    {.name = "CSpinEdit_FrontCount", .member = &TFormCalc::CSpinEdit_FrontCount, .parent = "GroupBox_Front", .left = 200, .top = 14, .width = 102, .height = 22, .text = StartUp("FrontCount"), .tabOrder = 0, .minValue = estimate::kCountMin, .maxValue = estimate::kCountMax, .increment = 1},
    {.name = "Label12", .member = &TFormCalc::Label12, .parent = "GroupBox_Front", .left = 308, .top = 21, .width = 48, .height = 13, .text = "шт"},
    {.name = "Label11", .member = &TFormCalc::Label11, .parent = "GroupBox_Front", .left = 18, .top = 45, .width = kSizedToText, .height = kSizedToText, .text = "Ширина фронтона", .focusControl = "Edit_FrontWidth"},
    {.name = "Edit_FrontWidth", .member = &TFormCalc::Edit_FrontWidth, .parent = "GroupBox_Front", .left = 200, .top = 42, .width = 102, .height = 21, .text = StartUp("FrontWidth"), .tabOrder = 1},
    {.name = "Label9", .member = &TFormCalc::Label9, .parent = "GroupBox_Front", .left = 308, .top = 45, .width = 48, .height = 13, .text = "м"},
    {.name = "Label8", .member = &TFormCalc::Label8, .parent = "GroupBox_Front", .left = 18, .top = 72, .width = kSizedToText, .height = kSizedToText, .text = "Высота фронтона", .focusControl = "Edit_FrontLong"},
    {.name = "Edit_FrontLong", .member = &TFormCalc::Edit_FrontLong, .parent = "GroupBox_Front", .left = 200, .top = 69, .width = 102, .height = 21, .text = StartUp("FrontLong"), .tabOrder = 2},
    {.name = "Label10", .member = &TFormCalc::Label10, .parent = "GroupBox_Front", .left = 308, .top = 72, .width = 48, .height = 13, .text = "м"},
    {.name = "CheckBox_FrontS", .member = &TFormCalc::CheckBox_FrontS, .parent = "GroupBox_Front", .left = 18, .top = 98, .width = 176, .height = 17, .text = "Ввести общую площадь", .tabOrder = 3, .hint = "Если у вас фронтоны в форме трапеции, то введите их общую площадь."},
    {.name = "Edit_FrontS", .member = &TFormCalc::Edit_FrontS, .parent = "GroupBox_Front", .left = 200, .top = 96, .width = 102, .height = 21, .text = StartUp("FrontS"), .tabOrder = 4},
    {.name = "Label45", .member = &TFormCalc::Label45, .parent = "GroupBox_Front", .left = 308, .top = 99, .width = 48, .height = 13, .text = "м2"},
    {.name = "GroupBox_Window", .member = &TFormCalc::GroupBox_Window, .parent = "ScrollBox1", .align = TAlign::alTop, .width = 379, .height = kCollapsed, .text = "Оконные проемы", .tabOrder = 3},
    {.name = "Label19", .member = &TFormCalc::Label19, .parent = "GroupBox_Window", .left = 18, .top = 17, .width = kSizedToText, .height = kSizedToText, .text = "Количество окон", .focusControl = "CSpinEdit_WindowCount"},
    {.name = "CSpinEdit_WindowCount", .member = &TFormCalc::CSpinEdit_WindowCount, .parent = "GroupBox_Window", .left = 200, .top = 14, .width = 102, .height = 22, .text = StartUp("WindowCount"), .tabOrder = 0, .minValue = estimate::kCountMin, .maxValue = estimate::kCountMax, .increment = 1},
    {.name = "Label18", .member = &TFormCalc::Label18, .parent = "GroupBox_Window", .left = 308, .top = 18, .width = 48, .height = 13, .text = "шт"},
    {.name = "Label26", .member = &TFormCalc::Label26, .parent = "GroupBox_Window", .left = 18, .top = 44, .width = kSizedToText, .height = kSizedToText, .text = "Размеры", .focusControl = "ComboBox_Window"},
    {.name = "ComboBox_Window", .member = &TFormCalc::ComboBox_Window, .parent = "GroupBox_Window", .left = 80, .top = 42, .width = 222, .height = 22, .tabOrder = 1, .items = estimate::kWindowItems, .itemIndex = StartUpItem("Window"), .itemHeight = 16},
    {.name = "Label14", .member = &TFormCalc::Label14, .parent = "GroupBox_Window", .left = 18, .top = 72, .width = kSizedToText, .height = kSizedToText, .text = "Ширина окна", .focusControl = "Edit_WindowWidth"},
    {.name = "Edit_WindowWidth", .member = &TFormCalc::Edit_WindowWidth, .parent = "GroupBox_Window", .left = 200, .top = 70, .width = 102, .height = 21, .text = StartUp("WindowWidth"), .tabOrder = 3},
    {.name = "Label16", .member = &TFormCalc::Label16, .parent = "GroupBox_Window", .left = 308, .top = 73, .width = 48, .height = 13, .text = "м"},
    {.name = "Label17", .member = &TFormCalc::Label17, .parent = "GroupBox_Window", .left = 18, .top = 99, .width = kSizedToText, .height = kSizedToText, .text = "Высота окна", .focusControl = "Edit_WindowHeight"},
    {.name = "Edit_WindowHeight", .member = &TFormCalc::Edit_WindowHeight, .parent = "GroupBox_Window", .left = 200, .top = 97, .width = 102, .height = 21, .text = StartUp("WindowHeight"), .tabOrder = 2},
    {.name = "Label15", .member = &TFormCalc::Label15, .parent = "GroupBox_Window", .left = 308, .top = 100, .width = 48, .height = 13, .text = "м"},
    {.name = "CheckBox_WindowS", .member = &TFormCalc::CheckBox_WindowS, .parent = "GroupBox_Window", .left = 18, .top = 126, .width = 176, .height = 17, .text = "Ввести общую площадь", .tabOrder = 4, .hint = "Если у вас окна разных размеров, то введите их общую площадь."},
    {.name = "Edit_WindowS", .member = &TFormCalc::Edit_WindowS, .parent = "GroupBox_Window", .left = 200, .top = 124, .width = 102, .height = 21, .text = StartUp("WindowS"), .tabOrder = 5},
    {.name = "Label42", .member = &TFormCalc::Label42, .parent = "GroupBox_Window", .left = 308, .top = 127, .width = 48, .height = 13, .text = "м2"},
    {.name = "GroupBox_Door", .member = &TFormCalc::GroupBox_Door, .parent = "ScrollBox1", .align = TAlign::alTop, .width = 379, .height = kCollapsed, .text = "Дверные проемы", .tabOrder = 4},
    {.name = "Label25", .member = &TFormCalc::Label25, .parent = "GroupBox_Door", .left = 18, .top = 18, .width = kSizedToText, .height = kSizedToText, .text = "Количество дверей", .focusControl = "CSpinEdit_DoorCount"},
    {.name = "CSpinEdit_DoorCount", .member = &TFormCalc::CSpinEdit_DoorCount, .parent = "GroupBox_Door", .left = 200, .top = 14, .width = 102, .height = 22, .text = StartUp("DoorCount"), .tabOrder = 0, .minValue = estimate::kCountMin, .maxValue = estimate::kCountMax, .increment = 1},
    {.name = "Label24", .member = &TFormCalc::Label24, .parent = "GroupBox_Door", .left = 308, .top = 18, .width = 48, .height = 13, .text = "шт"},
    {.name = "Label27", .member = &TFormCalc::Label27, .parent = "GroupBox_Door", .left = 18, .top = 45, .width = kSizedToText, .height = kSizedToText, .text = "Размеры", .focusControl = "ComboBox_Door"},
    {.name = "ComboBox_Door", .member = &TFormCalc::ComboBox_Door, .parent = "GroupBox_Door", .left = 200, .top = 42, .width = 102, .height = 19, .tabOrder = 1, .items = estimate::kDoorItems, .itemIndex = StartUpItem("Door"), .itemHeight = 13},
    {.name = "Label20", .member = &TFormCalc::Label20, .parent = "GroupBox_Door", .left = 18, .top = 70, .width = kSizedToText, .height = kSizedToText, .text = "Ширина двери", .focusControl = "Edit_DoorWidth"},
    {.name = "Edit_DoorWidth", .member = &TFormCalc::Edit_DoorWidth, .parent = "GroupBox_Door", .left = 200, .top = 67, .width = 102, .height = 21, .text = StartUp("DoorWidth"), .tabOrder = 3},
    {.name = "Label22", .member = &TFormCalc::Label22, .parent = "GroupBox_Door", .left = 308, .top = 70, .width = 48, .height = 13, .text = "м"},
    {.name = "Label23", .member = &TFormCalc::Label23, .parent = "GroupBox_Door", .left = 18, .top = 97, .width = kSizedToText, .height = kSizedToText, .text = "Высота двери", .focusControl = "Edit_DoorHeight"},
    {.name = "Edit_DoorHeight", .member = &TFormCalc::Edit_DoorHeight, .parent = "GroupBox_Door", .left = 200, .top = 94, .width = 102, .height = 21, .text = StartUp("DoorHeight"), .tabOrder = 2},
    {.name = "Label21", .member = &TFormCalc::Label21, .parent = "GroupBox_Door", .left = 308, .top = 97, .width = 48, .height = 13, .text = "м"},
    {.name = "CheckBox_DoorS", .member = &TFormCalc::CheckBox_DoorS, .parent = "GroupBox_Door", .left = 18, .top = 123, .width = 176, .height = 17, .text = "Ввести общую площадь", .tabOrder = 4, .hint = "Если у вас двери разных размеров, то введите их общую площадь."},
    {.name = "Edit_DoorS", .member = &TFormCalc::Edit_DoorS, .parent = "GroupBox_Door", .left = 200, .top = 121, .width = 102, .height = 21, .text = StartUp("DoorS"), .tabOrder = 5},
    {.name = "Label43", .member = &TFormCalc::Label43, .parent = "GroupBox_Door", .left = 308, .top = 124, .width = 48, .height = 13, .text = "м2"},
    {.name = "Panel1", .member = &TFormCalc::Panel1, .parent = "ScrollBox1", .align = TAlign::alTop, .width = 379, .height = 37, .tabOrder = 5},
    {.name = "ButtonCalc", .member = &TFormCalc::ButtonCalc, .parent = "Panel1", .left = 10, .top = 8, .width = 75, .height = 25, .text = "Расчитать", .tabOrder = 0, .isDefault = true},
    {.name = "ButtonPrint", .member = &TFormCalc::ButtonPrint, .parent = "Panel1", .left = 95, .top = 8, .width = 75, .height = 25, .text = "Печать", .tabOrder = 1},
    {.name = "LabelSite", .member = &TFormCalc::LabelSite, .parent = "Panel1", .left = 200, .top = 13, .width = kSizedToText, .height = kSizedToText, .text = BLOCKCALC_SITE_HOST, .font = kWindowFont, .color = TColor::clBlue, .cursor = TCursor::crHandPoint},
    {.name = "ScrollBox2", .member = &TFormCalc::ScrollBox2, .parent = "FormCalc", .align = TAlign::alClient, .width = 439, .height = 567, .tabOrder = 1, .padding = {0, 5, 5, 5}},
    {.name = "RichEdit", .member = &TFormCalc::RichEdit, .parent = "ScrollBox2", .align = TAlign::alClient, .width = 434, .height = 557, .tabOrder = 0, .accessibleName = app::kReportTitle, .font = kReportFont},
}};
// clang-format on

const std::array<BandRow, 3> kBandRows{{
    {&TFormCalc::GroupBox_Front, 125},
    {&TFormCalc::GroupBox_Window, 152},
    {&TFormCalc::GroupBox_Door, 152},
}};

// Names are matched at run time against the rows, so a misspelt one compiles and then makes
// BuildForm() throw. The array's size is fixed here and in the header: one entry too many does not
// compile, while one too few leaves a last entry with an empty name and event 0, OnCreate, which
// BuildForm() rejects because the name is not the form's.
const std::array<EventBinding, 15> kEventBindings{{
    {"FormCalc", EventKind::OnCreate, &TFormCalc::FormCreate},
    {"ButtonCalc", EventKind::OnClick, &TFormCalc::ButtonCalcClick},
    {"ButtonPrint", EventKind::OnClick, &TFormCalc::ButtonPrintClick},
    {"LabelSite", EventKind::OnClick, &TFormCalc::LabelSiteClick},
    {"ComboBox_Brick", EventKind::OnChange, &TFormCalc::ComboBox_BrickChange},
    {"ComboBox_Window", EventKind::OnChange, &TFormCalc::ComboBox_WindowChange},
    {"ComboBox_Door", EventKind::OnChange, &TFormCalc::ComboBox_DoorChange},
    {"ComboBox_WallThickness", EventKind::OnChange, &TFormCalc::ComboBox_WallThicknessChange},
    {"CSpinEdit_FrontCount", EventKind::OnChange, &TFormCalc::CSpinEdit_FrontCountChange},
    {"CSpinEdit_WindowCount", EventKind::OnChange, &TFormCalc::CSpinEdit_WindowCountChange},
    {"CSpinEdit_DoorCount", EventKind::OnChange, &TFormCalc::CSpinEdit_DoorCountChange},
    {"CheckBox_S", EventKind::OnClick, &TFormCalc::CheckBox_SClick},
    {"CheckBox_FrontS", EventKind::OnClick, &TFormCalc::CheckBox_FrontSClick},
    {"CheckBox_WindowS", EventKind::OnClick, &TFormCalc::CheckBox_WindowSClick},
    {"CheckBox_DoorS", EventKind::OnClick, &TFormCalc::CheckBox_DoorSClick},
}};

namespace {

// Makes no decision about height 0. The form's font is converted unconditionally, while Create()
// leaves a row's font out when its height is 0.
platform::TFont ToFont(const FontRow& row) {
    // The values go by position, and colour comes before the russian flag here, the reverse of
    // their order in FontRow.
    return {std::string(row.name), row.height, row.color, row.russian};
}

// Creates the control of one row under `parent`, stores it in its member, and gives it the row's
// settings. Returns it as a control.
template <class T>
platform::TControl* Create(TFormCalc& form, T* TFormCalc::*member, const ControlRow& row,
                           platform::TWinControl* parent) {
    // T is deduced from the member's type, so the row's member alone decides which class is made.
    // Nothing in this file deletes the control; its pointer stays in the form's member.
    T* control = new T(parent);
    // The member is filled before any setter runs. The handlers are not attached until
    // BuildForm()'s last loop, so the start-up texts and selections set below cannot reach
    // TFormCalc's handlers while later members are still unmade.
    form.*member = control;
    control->SetName(std::string(row.name));
    // The height alone decides: a row that gives a font name but leaves the height at 0 keeps the
    // parent's font.
    if (row.font.height != 0) control->SetFont(ToFont(row.font));
    // The two contract tests are made while compiling and separately for each class, so a setter
    // is named just where the class offers it. The row's one text field serves as caption or as
    // content, and for a class that meets neither contract it is ignored without an error.
    if constexpr (platform::contract::Captioned<T>) control->SetCaption(std::string(row.text));
    if constexpr (platform::contract::Texted<T>) control->SetText(std::string(row.text));
    // Exact type comparison, here and in the tests below: a class derived from the named one would
    // not get these settings.
    if constexpr (std::is_same_v<T, platform::TComboBox>) {
        control->SetItemHeight(row.itemHeight);
        // The row holds views, so each item is turned into a string of its own. ComboBox_Brick's
        // row lists no items, so the loop adds nothing for it and the index set next is -1, no
        // selection.
        for (std::string_view item : row.items) control->AddItem(std::string(item));
        // Comes after the items, because the index refers to a place in the list that has just
        // been filled.
        control->SetItemIndex(row.itemIndex);
    }
    // The row defaults are 0 for minimum, maximum and step, so a new count row has to state all
    // three; left out, they would be passed on as a range of 0 to 0 with a step of 0.
    if constexpr (std::is_same_v<T, platform::TCSpinEdit>) {
        control->SetMinValue(row.minValue);
        control->SetMaxValue(row.maxValue);
        control->SetIncrement(row.increment);
    }
    if constexpr (std::is_same_v<T, platform::TLabel>) {
        // The width alone is tested; the height of a sized label is -1 as well, but it is not
        // looked at. Label2, with width -1, sizes itself to its text, while Label1, with width 48,
        // keeps its fixed box.
        control->SetAutoSize(row.width == kSizedToText);
        // clDefault stands for no colour given and is not passed on. Of the present rows only
        // LabelSite sets one.
        if (row.color != TColor::clDefault) control->SetColor(row.color);
    }
    // Called for every button, with false as well as true: ButtonCalc gets true and ButtonPrint
    // false. At most one row should carry the flag, and nothing here checks that.
    if constexpr (std::is_same_v<T, platform::TButton>) control->SetDefault(row.isDefault);
    if constexpr (std::is_same_v<T, platform::TRichEdit>) control->SetAccessibleName(std::string(row.accessibleName));
    if constexpr (std::is_same_v<T, platform::TScrollBox>) {
        // The order is left, top, right, bottom. The designed sizes of the children already allow
        // for it: in ScrollBox1 389 - 5 - 5 = 379, the width of its groups, and in ScrollBox2 439
        // - 0 - 5 = 434 by 567 - 5 - 5 = 557, the size of RichEdit.
        control->SetPadding(row.padding[0], row.padding[1], row.padding[2], row.padding[3]);
        control->SetHorzScrollBarVisible(row.horzScrollBar);
    }
    // Hint and cursor are passed on only when the row gives one; otherwise the control keeps what
    // its class starts with.
    if (!row.hint.empty()) control->SetHint(std::string(row.hint));
    if (row.cursor != TCursor::crDefault) control->SetCursor(row.cursor);
    // The aligned rows leave left and top at 0. All six alTop children of ScrollBox1 therefore
    // share the same corner in the table, and it is the alignment, not these numbers, that has to
    // stack them.
    control->SetAlign(row.align);
    // For a label sized to its text this passes -1 as width and height, so auto-size must already
    // be on when the bounds arrive.
    control->SetBounds(row.left, row.top, row.width, row.height);
    // Returned as the base class so that BuildForm() can keep controls of different classes in one
    // map; the member still holds the same object under its own type.
    return control;
}

// The controls Tab visits, depth first: each parent's tab stops in their order, a container standing
// for its own tab stops.
void CollectTabChain(std::string_view parent, const std::map<std::string_view, platform::TControl*>& controls,
                     std::vector<platform::TControl*>& chain) {
    // Pointers to the rows are enough, since the table is a constant that lives as long as the
    // program.
    std::vector<const ControlRow*> stops;
    // The whole table is scanned again for each container. Labels and the bevel keep the default
    // tabOrder of -1 and drop out here.
    for (const ControlRow& row : kControlRows)
        if (row.parent == parent && row.tabOrder >= 0) stops.push_back(&row);
    // The sort makes tabOrder, not the place in the table, decide: Edit_WindowWidth stands first
    // but has 3, so Tab reaches Edit_WindowHeight, with 2, before it. Being stable, it leaves rows
    // with equal numbers in table order.
    platform::StableSortBy(stops, [](const ControlRow* row) { return row->tabOrder; });
    for (const ControlRow* row : stops) {
        // Kind() is the index of the member's variant alternative cast to the enum. If the two
        // lists fell out of step, a container could be taken for a field, and the stops inside it
        // would be lost from the chain.
        switch (row->Kind()) {
            case ControlKind::ScrollBox:
            case ControlKind::GroupBox:
            case ControlKind::Panel:
                // The container itself is not added, and one without tab stops adds nothing. The
                // recursion ends because BuildForm() has already refused any row whose parent was
                // not created before it, so with unique names no container can lie inside itself.
                CollectTabChain(row->name, controls, chain);
                break;
            default:
                // at() throws if the name is absent. It finds every row because BuildForm() has
                // filled the map from this same table before asking for the chain.
                chain.push_back(controls.at(row->name));
        }
    }
}

// Marked noreturn, so callers can go on using the looked-up value after their test without an else
// branch. A row with the parent Panel9 would give the text "Form resource: unknown parent Panel9".
[[noreturn]] void Unknown(std::string_view what, std::string_view name) {
    throw platform::Exception("Form resource: unknown " + std::string(what) + " " + std::string(name));
}

}  // namespace

// Works in passes that depend on one another: settings, then all controls, then links between
// controls, then the tab chain, then the handlers. A throw undoes nothing, so the members made up
// to that point stay set.
void BuildForm(TFormCalc& form) {
    form.SetName(std::string(kFormSettings.name));
    form.SetCaption(std::string(kFormSettings.caption));
    form.SetFont(ToFont(kFormSettings.font));
    form.SetColor(kFormSettings.color);
    form.SetPosition(kFormSettings.left, kFormSettings.top);
    form.SetClientSize(kFormSettings.clientWidth, kFormSettings.clientHeight);

    // Seeded with the form itself, so top-level rows need no special case. The keys are views into
    // the constant tables and remain valid without copying.
    std::map<std::string_view, platform::TWinControl*> parents{{kFormSettings.name, &form}};
    std::map<std::string_view, platform::TControl*> controls;
    // One pass is enough only because parents stand before their children in the table. A child
    // moved above its container ends in the exception below, even though the container's name
    // exists further down.
    for (const ControlRow& row : kControlRows) {
        const auto parent = parents.find(row.parent);
        if (parent == parents.end()) Unknown("parent", row.parent);
        // The visitor is compiled once for each alternative of ControlMember, which is how a plain
        // data row arrives at the right instance of Create().
        std::visit(
            [&](auto member) {
                platform::TControl* control = Create(form, member, row, parent->second);
                // Names must be unique, which is not checked: a second row with the same name
                // would replace the first in this map, and focus links and tab stops would then go
                // to the later control.
                controls[row.name] = control;
                using T = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
                // Only classes derived from TWinControl can hold children, so only they are
                // entered. A row naming a control of another class as its parent is reported as an
                // unknown parent.
                if constexpr (std::is_base_of_v<platform::TWinControl, T>) parents[row.name] = form.*member;
            },
            row.member);
    }

    // A second pass, because a caption label stands before the field it names: Label2 comes ahead
    // of Edit_b, which does not exist yet when Label2 is made.
    for (const ControlRow& row : kControlRows) {
        if (row.focusControl.empty()) continue;
        const auto field = controls.find(row.focusControl);
        if (field == controls.end()) Unknown("focus control", row.focusControl);
        std::visit(
            [&](auto member) {
                // Only a label takes the link. On a row of another class the name is still looked
                // up, and an unknown one still throws, but a known one has no effect.
                if constexpr (std::is_same_v<decltype(member), platform::TLabel * TFormCalc::*>)
                    (form.*member)->SetFocusControl(field->second);
            },
            row.member);
    }

    std::vector<platform::TControl*> chain;
    // Starting from the form's name gives 34 stops with the present rows: 5 in GroupBox1, 9 in
    // GroupBox6, 5, 6 and 6 in the three bands, 2 buttons, and RichEdit last.
    CollectTabChain(kFormSettings.name, controls, chain);
    form.SetTabChain(chain);

    for (const EventBinding& binding : kEventBindings) {
        // The member pointer is copied so that the closure does not depend on the table entry.
        const auto handler = binding.handler;
        // The form is held by reference, so the form must outlive every control that can still
        // raise the event.
        platform::TNotifyEvent event = [&form, handler](platform::TObject* sender) {
            (form.*handler)(sender);
        };
        if (binding.event == EventKind::OnCreate) {
            // OnCreate belongs to the form alone, so another name here is an error in the table
            // and not a control to search for.
            if (binding.control != kFormSettings.name) Unknown("form", binding.control);
            // The handler is only stored; calling it is left to others. The event can be moved
            // because continue skips the code below that would use it again.
            form.OnCreate = std::move(event);
            continue;
        }
        const ControlRow* row = nullptr;
        // There is no early exit, so of two rows with the same name the last one counts, as it
        // does in the controls map.
        for (const ControlRow& r : kControlRows)
            if (r.name == binding.control) row = &r;
        if (!row) Unknown("bound control", binding.control);
        // Records whether the control's class really offers the event. Without it, a binding to an
        // event the class lacks would pass unnoticed and the handler would never run.
        bool bound = false;
        std::visit(
            [&](auto member) {
                auto* control = form.*member;
                // The contract test keeps OnClick from being named for a class that has no such
                // member, which would not compile, since this lambda is built for every control
                // class.
                if constexpr (platform::contract::Clickable<std::remove_pointer_t<decltype(control)>>) {
                    // The comma joins both assignments under the one if, so bound becomes true
                    // only together with the handler. The event is copied, and a later binding of
                    // the same event to the same control replaces this one.
                    if (binding.event == EventKind::OnClick) control->OnClick = event, bound = true;
                }
                if constexpr (platform::contract::Changing<std::remove_pointer_t<decltype(control)>>) {
                    if (binding.event == EventKind::OnChange) control->OnChange = event, bound = true;
                }
            },
            row->member);
        // Reached when the row exists but its class has no such event, and for a later entry that
        // asks for OnCreate the form branch above has already decided.
        if (!bound) Unknown("event of", binding.control);
    }
}

}  // namespace ui
