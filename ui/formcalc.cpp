// The main window: its layout at 96 dpi, the bindings of its handlers, and what the handlers do.
#include "ui/formcalc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/outward.h"
#include "app/versiontext.h"
#include "estimate/estimate.h"
#include "platform/application.h"
#include "platform/cspinedit.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/shell.h"
#include "platform/slotguard.h"

TFormCalc* FormCalc = nullptr;

namespace {

constexpr int kCollapsedHeight = 42;

// Lists draw their items as plain text rows of a fixed height.
class PlainItemDelegate : public QStyledItemDelegate {
  public:
    PlainItemDelegate(int itemHeight, QObject* parent)
        : QStyledItemDelegate(parent), itemHeight_(itemHeight) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight_};
    }

  private:
    int itemHeight_;
};

// The report control as the estimate's sink: plain lines, an empty one showing as a blank line.
class RichEditSink : public estimate::ReportSink {
  public:
    explicit RichEditSink(QTextEdit* edit) : edit_(edit), lines_(edit->document()->isEmpty() ? 0 : 1) {}
    void Clear() override {
        edit_->clear();
        lines_ = 0;
    }
    void Append(std::string_view line) override {
        QTextCursor cursor(edit_->document());
        cursor.movePosition(QTextCursor::End);
        if (lines_++ > 0) cursor.insertBlock();
        cursor.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }

  private:
    QTextEdit* edit_;
    int lines_;
};

QFont Tahoma(int pixelSize) {
    QFont font(platform::FontFamily(QStringLiteral("Tahoma")));
    font.setPixelSize(pixelSize);
    return font;
}

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds the controls of one band; each control's settings appear once, in its call.
class Band {
  public:
    // `order` is the band's place in the panel's tab order; `tab` below is the control's place in the band.
    Band(QWidget* band, int order, std::vector<std::pair<std::pair<int, int>, QWidget*>>& tabs)
        : band_(band), order_(order), tabs_(tabs) {}

    template <class W>
    W* Place(W* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(left, top, width, height);
        return w;
    }
    template <class W>
    W* Stop(W* w, int tab) {
        tabs_.push_back({{order_, tab}, w});
        return w;
    }

    // A row's caption: sized to its text, pointing at its field.
    platform::TLabel* Caption(const char* name, const char* text, int left, int top, QWidget* field) {
        auto* label = new platform::TLabel(QString::fromUtf8(text), band_);
        label->setObjectName(QLatin1String(name));
        label->move(left, top);
        label->adjustSize();
        if (field) label->setBuddy(field);
        return label;
    }
    platform::TLabel* Unit(const char* name, const char* text, int left, int top) {
        return Place(new platform::TLabel(QString::fromUtf8(text), band_), name, left, top, 48, 13);
    }
    QLineEdit* Edit(const char* name, int left, int top, int tab, const char* text = "") {
        auto* edit = Place(new QLineEdit(QString::fromUtf8(text), band_), name, left, top, 102, 21);
        edit->setMaxLength(std::numeric_limits<int>::max());  // Qt would cut a text at 32767
        return Stop(edit, tab);
    }
    QComboBox* List(const char* name, int left, int top, int tab, const QStringList& items, int index,
                    int width = 102, int height = 19, int itemHeight = 13) {
        auto* list = Place(new QComboBox(band_), name, left, top, width, height);
        list->setEditable(false);
        list->setItemDelegate(new PlainItemDelegate(itemHeight, list));
        list->setMaxVisibleItems(8);
        list->addItems(items);
        list->setCurrentIndex(index);
        return Stop(list, tab);
    }
    platform::TCSpinEdit* Count(const char* name, int left, int top, int tab) {
        auto* count = Place(new platform::TCSpinEdit(band_), name, left, top, 102, 22);
        count->setMinValue(0);
        count->setMaxValue(9999);
        count->setIncrement(1);
        count->setText(QStringLiteral("0"));
        return Stop(count, tab);
    }
    QCheckBox* TotalArea(const char* name, int left, int top, int tab, const char* hint = nullptr) {
        auto* box =
            Place(new QCheckBox(QStringLiteral("Ввести общую площадь"), band_), name, left, top, 176, 17);
        if (hint) box->setToolTip(QString::fromUtf8(hint));
        return Stop(box, tab);
    }

  private:
    QWidget* band_;
    int order_;
    std::vector<std::pair<std::pair<int, int>, QWidget*>>& tabs_;
};

QStringList Items(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

template <class Table>
QStringList PresetItems(const Table& table) {
    QStringList list{Q(ui::kOwnSizes)};
    for (const auto& row : table) list << Q(row.text);
    return list;
}

}  // namespace

TFormCalc::TFormCalc(QWidget* owner) : platform::TForm(owner) {
    BuildLayout();
    BindHandlers();
    FillBlockList();
}

void TFormCalc::BuildLayout() {
    setObjectName(QStringLiteral("FormCalc"));
    setWindowTitle(QStringLiteral("Калькулятор пенобетонных блоков"));
    setFont(Tahoma(11));
    setWindowFlags(Qt::Window);
    move(549, 309);
    resize(828, 567);

    auto* client = new QHBoxLayout(this);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);

    // Input panel: bands stacked from the top, inner margin 5, scrolling vertically when taller.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setFixedWidth(389);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setWidgetResizable(true);
    auto* panel = new QWidget(ScrollBox1);  // a parent now, so that the window font reaches the bands
    panel->setObjectName(QStringLiteral("ScrollBox1Client"));
    auto* stack = new QVBoxLayout(panel);
    stack->setContentsMargins(5, 5, 5, 5);
    stack->setSpacing(0);
    client->addWidget(ScrollBox1);

    std::vector<std::pair<std::pair<int, int>, QWidget*>> tabs;
    auto makeGroup = [&](QGroupBox*& group, const char* name, const char* caption, int height) {
        group = new QGroupBox(QString::fromUtf8(caption), panel);
        group->setObjectName(QLatin1String(name));
        group->setFixedHeight(height);
        stack->addWidget(group);
    };

    makeGroup(GroupBox1, "GroupBox1", "Периметр ограждающих конструкций", 125);
    {
        Band b(GroupBox1, 0, tabs);
        Edit_b = b.Edit("Edit_b", 200, 15, 0, "7");
        Label2 = b.Caption("Label2", "Длина строения", 18, 18, Edit_b);
        Label1 = b.Unit("Label1", "м", 308, 18);
        Edit_a = b.Edit("Edit_a", 200, 42, 1, "8");
        Label3 = b.Caption("Label3", "Ширина строения", 18, 45, Edit_a);
        Label5 = b.Unit("Label5", "м", 308, 45);
        Edit_h = b.Edit("Edit_h", 200, 69, 2, "3");
        Label4 = b.Caption("Label4", "Высота конструкции по углам", 18, 72, Edit_h);
        Label7 = b.Unit("Label7", "м", 308, 72);
        CheckBox_S = b.TotalArea("CheckBox_S", 18, 99, 3);
        Edit_S = b.Edit("Edit_S", 200, 96, 4, "0");
        Label46 = b.Unit("Label46", "м2", 308, 100);
    }

    makeGroup(GroupBox6, "GroupBox6", "Блок", 265);
    {
        Band b(GroupBox6, 1, tabs);
        ComboBox_Brick = b.List("ComboBox_Brick", 80, 16, 0, {}, -1, 222, 19);
        Label34 = b.Caption("Label34", "Размеры", 18, 19, ComboBox_Brick);
        Edit_BrickLong = b.Edit("Edit_BrickLong", 200, 41, 1);
        Label31 = b.Caption("Label31", "Длина", 18, 44, Edit_BrickLong);
        Label29 = b.Unit("Label29", "мм", 308, 44);
        Edit_BrickWidth = b.Edit("Edit_BrickWidth", 200, 68, 2);
        Label28 = b.Caption("Label28", "Ширина", 18, 71, Edit_BrickWidth);
        Label30 = b.Unit("Label30", "мм", 308, 71);
        Edit_BrickHeight = b.Edit("Edit_BrickHeight", 200, 95, 3);
        Label33 = b.Caption("Label33", "Высота", 18, 98, Edit_BrickHeight);
        Label32 = b.Unit("Label32", "мм", 308, 98);
        Edit_BrickWeight = b.Edit("Edit_BrickWeight", 200, 122, 4);
        Label6 = b.Caption("Label6", "Вес", 18, 125, Edit_BrickWeight);
        Label37 = b.Unit("Label37", "кг", 308, 125);
        Edit_BrickPrice = b.Edit("Edit_BrickPrice", 200, 149, 5);
        Label38 = b.Caption("Label38", "Цена", 18, 152, Edit_BrickPrice);
        Label39 = b.Unit("Label39", "р", 308, 152);
        Bevel1 = b.Place(new QFrame(GroupBox6), "Bevel1", 18, 176, 284, 2);
        Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        ComboBox_WallThickness =
            b.List("ComboBox_WallThickness", 200, 184, 6, Items({"0,5", "1", "1,5", "2", "2,5"}), 0);
        Label35 = b.Caption("Label35", "Толщина стен", 18, 187, ComboBox_WallThickness);
        Label41 = b.Unit("Label41", "бл.", 308, 187);
        ComboBox_SolutionThickness =
            b.List("ComboBox_SolutionThickness", 200, 209, 7, Items({"2", "5", "7", "10", "15", "20"}), 3);
        Label36 = b.Caption("Label36", "Толщина раствора в кладке", 18, 212, ComboBox_SolutionThickness);
        Label40 = b.Unit("Label40", "мм", 308, 212);
        ComboBox_Masonrymesh = b.List("ComboBox_Masonrymesh", 200, 234, 8,
                                      Items({"Каждый ряд", "Через 1 ряд", "Через 2 ряда", "Через 3 ряда",
                                             "Через 4 ряда", "Через 5 рядов"}),
                                      5);
        Label44 = b.Caption("Label44", "Кладочная сетка", 18, 237, ComboBox_Masonrymesh);
    }

    makeGroup(GroupBox_Front, "GroupBox_Front", "Фронтоны", kCollapsedHeight);
    {
        Band b(GroupBox_Front, 2, tabs);
        CSpinEdit_FrontCount = b.Count("CSpinEdit_FrontCount", 200, 14, 0);
        Label13 = b.Caption("Label13", "Количество фронтонов", 18, 18, CSpinEdit_FrontCount);
        Label12 = b.Unit("Label12", "шт", 308, 21);
        Edit_FrontWidth = b.Edit("Edit_FrontWidth", 200, 42, 1, "0");
        Label11 = b.Caption("Label11", "Ширина фронтона", 18, 45, Edit_FrontWidth);
        Label9 = b.Unit("Label9", "м", 308, 45);
        Edit_FrontLong = b.Edit("Edit_FrontLong", 200, 69, 2, "0");
        Label8 = b.Caption("Label8", "Высота фронтона", 18, 72, Edit_FrontLong);
        Label10 = b.Unit("Label10", "м", 308, 72);
        CheckBox_FrontS = b.TotalArea("CheckBox_FrontS", 18, 98, 3,
                                      "Если у вас фронтоны в форме трапеции, то введите их общую площадь.");
        Edit_FrontS = b.Edit("Edit_FrontS", 200, 96, 4, "0");
        Label45 = b.Unit("Label45", "м2", 308, 99);
    }

    makeGroup(GroupBox_Window, "GroupBox_Window", "Оконные проемы", kCollapsedHeight);
    {
        Band b(GroupBox_Window, 3, tabs);
        CSpinEdit_WindowCount = b.Count("CSpinEdit_WindowCount", 200, 14, 0);
        Label19 = b.Caption("Label19", "Количество окон", 18, 17, CSpinEdit_WindowCount);
        Label18 = b.Unit("Label18", "шт", 308, 18);
        ComboBox_Window =
            b.List("ComboBox_Window", 80, 42, 1, PresetItems(ui::WindowPresets), 0, 222, 22, 16);
        Label26 = b.Caption("Label26", "Размеры", 18, 44, ComboBox_Window);
        Edit_WindowWidth = b.Edit("Edit_WindowWidth", 200, 70, 3, "0");
        Label14 = b.Caption("Label14", "Ширина окна", 18, 72, Edit_WindowWidth);
        Label16 = b.Unit("Label16", "м", 308, 73);
        Edit_WindowHeight = b.Edit("Edit_WindowHeight", 200, 97, 2, "0");
        Label17 = b.Caption("Label17", "Высота окна", 18, 99, Edit_WindowHeight);
        Label15 = b.Unit("Label15", "м", 308, 100);
        CheckBox_WindowS = b.TotalArea("CheckBox_WindowS", 18, 126, 4,
                                       "Если у вас окна разных размеров, то введите их общую площадь.");
        Edit_WindowS = b.Edit("Edit_WindowS", 200, 124, 5, "0");
        Label42 = b.Unit("Label42", "м2", 308, 127);
    }

    makeGroup(GroupBox_Door, "GroupBox_Door", "Дверные проемы", kCollapsedHeight);
    {
        Band b(GroupBox_Door, 4, tabs);
        CSpinEdit_DoorCount = b.Count("CSpinEdit_DoorCount", 200, 14, 0);
        Label25 = b.Caption("Label25", "Количество дверей", 18, 18, CSpinEdit_DoorCount);
        Label24 = b.Unit("Label24", "шт", 308, 18);
        ComboBox_Door = b.List("ComboBox_Door", 200, 42, 1, PresetItems(ui::DoorPresets), 0);
        Label27 = b.Caption("Label27", "Размеры", 18, 45, ComboBox_Door);
        Edit_DoorWidth = b.Edit("Edit_DoorWidth", 200, 67, 3, "0");
        Label20 = b.Caption("Label20", "Ширина двери", 18, 70, Edit_DoorWidth);
        Label22 = b.Unit("Label22", "м", 308, 70);
        Edit_DoorHeight = b.Edit("Edit_DoorHeight", 200, 94, 2, "0");
        Label23 = b.Caption("Label23", "Высота двери", 18, 97, Edit_DoorHeight);
        Label21 = b.Unit("Label21", "м", 308, 97);
        CheckBox_DoorS = b.TotalArea("CheckBox_DoorS", 18, 123, 4,
                                     "Если у вас двери разных размеров, то введите их общую площадь.");
        Edit_DoorS = b.Edit("Edit_DoorS", 200, 121, 5, "0");
        Label43 = b.Unit("Label43", "м2", 308, 124);
    }

    Panel1 = new QFrame(panel);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setFixedHeight(37);
    stack->addWidget(Panel1);
    stack->addStretch(1);
    {
        Band b(Panel1, 5, tabs);
        ButtonCalc = b.Stop(
            b.Place(new QPushButton(QStringLiteral("Расчитать"), Panel1), "ButtonCalc", 10, 8, 75, 25), 0);
        ButtonCalc->setAutoDefault(true);
        ButtonCalc->setDefault(true);
        ButtonPrint = b.Stop(
            b.Place(new QPushButton(QStringLiteral("Печать"), Panel1), "ButtonPrint", 95, 8, 75, 25), 1);
        ButtonPrint->setAutoDefault(true);
        LabelSite = b.Caption("LabelSite", app::SiteHost().c_str(), 200, 13, nullptr);
        QPalette link = LabelSite->palette();
        link.setColor(QPalette::WindowText, Qt::blue);
        LabelSite->setPalette(link);
        LabelSite->setFont(Tahoma(11));
        LabelSite->setCursor(Qt::PointingHandCursor);
    }
    ScrollBox1->setWidget(panel);

    // Report area: the report control fills it within margins top 5, right 5, bottom 5, left 0.
    ScrollBox2 = new QScrollArea(this);
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    ScrollBox2->setFrameShape(QFrame::NoFrame);
    ScrollBox2->setFocusPolicy(Qt::NoFocus);
    ScrollBox2->setWidgetResizable(true);
    auto* reportArea = new QWidget(ScrollBox2);
    reportArea->setObjectName(QStringLiteral("ScrollBox2Client"));
    auto* reportLayout = new QVBoxLayout(reportArea);
    reportLayout->setContentsMargins(0, 5, 5, 5);
    RichEdit = new QTextEdit(reportArea);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setFont(Tahoma(16));
    RichEdit->setReadOnly(true);
    RichEdit->setAcceptRichText(false);
    RichEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    reportLayout->addWidget(RichEdit);
    ScrollBox2->setWidget(reportArea);
    client->addWidget(ScrollBox2, 1);
    tabs.push_back({{6, 0}, RichEdit});

    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1].second, tabs[i].second);
}

void TFormCalc::BindHandlers() {
    using platform::Bind;
    Bind(this, &TFormCalc::OnCreate, this, &TFormCalc::FormCreate);
    Bind(ButtonCalc, &QPushButton::clicked, this, &TFormCalc::ButtonCalcClick);
    Bind(ButtonPrint, &QPushButton::clicked, this, &TFormCalc::ButtonPrintClick);
    Bind(LabelSite, &platform::TLabel::OnClick, this, &TFormCalc::LabelSiteClick);
    // `activated` is the user's choice; selecting an item from code raises nothing.
    Bind(ComboBox_Brick, &QComboBox::activated, this, &TFormCalc::ComboBox_BrickChange);
    Bind(ComboBox_Window, &QComboBox::activated, this, &TFormCalc::ComboBox_WindowChange);
    Bind(ComboBox_Door, &QComboBox::activated, this, &TFormCalc::ComboBox_DoorChange);
    Bind(ComboBox_WallThickness, &QComboBox::activated, this, &TFormCalc::ComboBox_WallThicknessChange);
    Bind(CSpinEdit_FrontCount, &platform::TCSpinEdit::Change, this, &TFormCalc::CSpinEdit_FrontCountChange);
    Bind(CSpinEdit_WindowCount, &platform::TCSpinEdit::Change, this, &TFormCalc::CSpinEdit_WindowCountChange);
    Bind(CSpinEdit_DoorCount, &platform::TCSpinEdit::Change, this, &TFormCalc::CSpinEdit_DoorCountChange);
    // `toggled`: every change of the tick, by mouse, keyboard or code.
    Bind(CheckBox_S, &QCheckBox::toggled, this, &TFormCalc::CheckBox_SClick);
    Bind(CheckBox_FrontS, &QCheckBox::toggled, this, &TFormCalc::CheckBox_FrontSClick);
    Bind(CheckBox_WindowS, &QCheckBox::toggled, this, &TFormCalc::CheckBox_WindowSClick);
    Bind(CheckBox_DoorS, &QCheckBox::toggled, this, &TFormCalc::CheckBox_DoorSClick);
}

void TFormCalc::FillBlockList() {
    ComboBox_Brick->clear();
    ComboBox_Brick->addItem(Q(ui::kOwnSizes));
    for (const ui::BlockRow& row : ui::BlockCatalogue) ComboBox_Brick->addItem(Q(row.name));
    ComboBox_Brick->setCurrentIndex(1);
}

void TFormCalc::FormCreate(QObject* Sender) {
    platform::Application->HintPause = 250;
    platform::Application->HintHidePause = 5000;

    Edit_a->setToolTip(QStringLiteral(
        "Введите параметр ширина строения (по наружной стороне стены).\nЕдиницы измерения — метры."));
    Edit_b->setToolTip(QStringLiteral(
        "Введите параметр длина строения (по наружной стороне стены).\nЕдиницы измерения — метры."));
    Edit_h->setToolTip(QStringLiteral(
        "Введите параметр высота конструкции по углам.\nВ случае если высота стен разная, укажите среднюю "
        "высоту (сложите высоты стен и поделите на их количество).\nЕдиницы измерения — метры."));
    ComboBox_SolutionThickness->setToolTip(
        QStringLiteral("Выберите толщину раствора в кладке.\nЗависти от геометрии блока (на сколько он "
                       "ровный) и вида кладки."));
    ComboBox_Masonrymesh->setToolTip(
        QStringLiteral("Кладочная сетка необходима для усиления несущей способности стены.\nНе обязательный "
                       "параметр.\nПо умолчнанию расчитывается через каждые 5 рядов."));
    CSpinEdit_FrontCount->setToolTip(
        QStringLiteral("При желании учесть фронтоны введите их количестово, если фронтоны учитывать не надо, "
                       "оставьте значение \"0\"."));
    Edit_FrontWidth->setToolTip(
        QStringLiteral("Введите параметр ширина фронтона.\nЕдиницы измерения — метры."));
    Edit_FrontLong->setToolTip(
        QStringLiteral("Введите параметр длина фронтона.\nЕдиницы измерения — метры."));
    CSpinEdit_WindowCount->setToolTip(
        QStringLiteral("При желании учесть окна введите их количестово, если окна учитывать не надо, "
                       "оставьте значение \"0\"."));
    ComboBox_Window->setToolTip(
        QStringLiteral("Выберете размеры окон.\nЕсли необходимых размеров нет, введите свои значения "
                       "ниже.\nЕдиницы измерения — метры."));
    CSpinEdit_DoorCount->setToolTip(
        QStringLiteral("При желании учесть дверные проемы введите их количестово, если дверные проемы "
                       "учитывать не надо, оставьте значение \"0\"."));
    ComboBox_Door->setToolTip(
        QStringLiteral("Выберете размеры дверных проемов.\nЕсли необходимых размеров нет, введите свои "
                       "значения ниже.\nЕдиницы измерения — метры."));

    CheckBox_WindowSClick(Sender);
    CheckBox_DoorSClick(Sender);
    CheckBox_FrontSClick(Sender);
    CheckBox_SClick(Sender);
    ComboBox_BrickChange(Sender);
    ComboBox_WallThicknessChange(Sender);
    CSpinEdit_FrontCountChange(Sender);
    CSpinEdit_WindowCountChange(Sender);
    CSpinEdit_DoorCountChange(Sender);

    RealignInputPanel();

    FormCalc->setWindowTitle(FormCalc->windowTitle() + QStringLiteral(". Версия ") +
                             platform::FromAnsi(app::VersionText()));
}

estimate::EstimateInputs TFormCalc::ReadInputs() {
    estimate::EstimateInputs in;
    in.BuildingLength = Text(Edit_b);
    in.BuildingWidth = Text(Edit_a);
    in.CornerHeight = Text(Edit_h);
    in.TotalWallArea = Text(Edit_S);
    in.SChecked = CheckBox_S->isChecked();

    in.FrontCount = CSpinEdit_FrontCount->Value();
    in.FrontWidth = Text(Edit_FrontWidth);
    in.FrontLong = Text(Edit_FrontLong);
    in.FrontS = Text(Edit_FrontS);
    in.FrontSChecked = CheckBox_FrontS->isChecked();

    in.WindowCount = CSpinEdit_WindowCount->Value();
    in.WindowHeight = Text(Edit_WindowHeight);
    in.WindowWidth = Text(Edit_WindowWidth);
    in.WindowS = Text(Edit_WindowS);
    in.WindowSChecked = CheckBox_WindowS->isChecked();

    in.DoorCount = CSpinEdit_DoorCount->Value();
    in.DoorHeight = Text(Edit_DoorHeight);
    in.DoorWidth = Text(Edit_DoorWidth);
    in.DoorS = Text(Edit_DoorS);
    in.DoorSChecked = CheckBox_DoorS->isChecked();

    in.WallThickness = ComboBox_WallThickness->currentText().toStdString();
    in.SolutionThickness = ComboBox_SolutionThickness->currentText().toStdString();
    in.BrickLong = Text(Edit_BrickLong);
    in.BrickWidth = Text(Edit_BrickWidth);
    in.BrickHeight = Text(Edit_BrickHeight);
    in.BrickWeight = Text(Edit_BrickWeight);
    in.BrickPrice = Text(Edit_BrickPrice);
    in.MasonrymeshIndex = ComboBox_Masonrymesh->currentIndex();
    return in;
}

void TFormCalc::ButtonCalcClick(QObject*) {
    RichEditSink sink(RichEdit);
    estimate::RunEstimate(ReadInputs(), sink);
}

void TFormCalc::ButtonPrintClick(QObject*) { app::PrintReport(RichEdit); }

void TFormCalc::LabelSiteClick(QObject*) { app::OpenSite(); }

void TFormCalc::ComboBox_BrickChange(QObject*) {
    ApplyChoice(ui::BrickChoice(ComboBox_Brick->currentIndex()));
}

void TFormCalc::ComboBox_WindowChange(QObject*) {
    ApplyChoice(ui::WindowChoice(ComboBox_Window->currentIndex()));
}

void TFormCalc::ComboBox_DoorChange(QObject*) { ApplyChoice(ui::DoorChoice(ComboBox_Door->currentIndex())); }

void TFormCalc::ComboBox_WallThicknessChange(QObject*) {}

void TFormCalc::CSpinEdit_FrontCountChange(QObject*) {
    CountChange(CSpinEdit_FrontCount, GroupBox_Front, 125, {Edit_FrontWidth, Edit_FrontLong},
                CheckBox_FrontS);
}

void TFormCalc::CSpinEdit_WindowCountChange(QObject*) {
    CountChange(CSpinEdit_WindowCount, GroupBox_Window, 152,
                {ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth}, CheckBox_WindowS);
}

void TFormCalc::CSpinEdit_DoorCountChange(QObject*) {
    CountChange(CSpinEdit_DoorCount, GroupBox_Door, 152, {ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth},
                CheckBox_DoorS);
}

void TFormCalc::CheckBox_SClick(QObject*) {
    const bool total = CheckBox_S->isChecked();
    Edit_S->setEnabled(total);
    for (QLineEdit* size : {Edit_b, Edit_a, Edit_h}) size->setEnabled(!total);
}

void TFormCalc::CheckBox_FrontSClick(QObject*) {
    TotalAreaClick(CheckBox_FrontS, Edit_FrontS, CSpinEdit_FrontCount, {Edit_FrontWidth, Edit_FrontLong});
}

void TFormCalc::CheckBox_WindowSClick(QObject*) {
    TotalAreaClick(CheckBox_WindowS, Edit_WindowS, CSpinEdit_WindowCount,
                   {ComboBox_Window, Edit_WindowHeight, Edit_WindowWidth});
}

void TFormCalc::CheckBox_DoorSClick(QObject*) {
    TotalAreaClick(CheckBox_DoorS, Edit_DoorS, CSpinEdit_DoorCount,
                   {ComboBox_Door, Edit_DoorHeight, Edit_DoorWidth});
}

// The count is read first: an unreadable text turns into "0" there, and the nested run of this same
// handler collapses the group before this run goes on, also with 0.
void TFormCalc::CountChange(platform::TCSpinEdit* count, QGroupBox* group, int expandedHeight,
                            std::initializer_list<QWidget*> sizeControls, QCheckBox* box) {
    const bool expanded = count->Value() != 0;
    group->setFixedHeight(expanded ? expandedHeight : kCollapsedHeight);
    for (QWidget* control : sizeControls) control->setEnabled(expanded);
    box->setEnabled(expanded);
    RealignInputPanel();
}

void TFormCalc::TotalAreaClick(QCheckBox* box, QLineEdit* area, platform::TCSpinEdit* count,
                               std::initializer_list<QWidget*> sizeControls) {
    const bool total = box->isChecked();
    area->setEnabled(total);
    count->setEnabled(!total);
    for (QWidget* control : sizeControls) control->setEnabled(!total);
}

void TFormCalc::ApplyChoice(const std::vector<ui::FieldText>& choice) {
    for (const ui::FieldText& fill : choice) PresetTarget(fill.field)->setText(Q(fill.text));
}

QLineEdit* TFormCalc::PresetTarget(ui::PresetField field) const {
    switch (field) {
        case ui::PresetField::BrickLong:
            return Edit_BrickLong;
        case ui::PresetField::BrickWidth:
            return Edit_BrickWidth;
        case ui::PresetField::BrickHeight:
            return Edit_BrickHeight;
        case ui::PresetField::BrickWeight:
            return Edit_BrickWeight;
        case ui::PresetField::BrickPrice:
            return Edit_BrickPrice;
        case ui::PresetField::WindowWidth:
            return Edit_WindowWidth;
        case ui::PresetField::WindowHeight:
            return Edit_WindowHeight;
        case ui::PresetField::DoorHeight:
            return Edit_DoorHeight;
        case ui::PresetField::DoorWidth:
            return Edit_DoorWidth;
    }
    return nullptr;
}

void TFormCalc::RealignInputPanel() {
    QWidget* panel = ScrollBox1->widget();
    panel->layout()->activate();
    // Qt would resize the panel and update the scroll range at its next layout pass; asking the
    // scroll area again does both now.
    ScrollBox1->setWidgetResizable(true);
}

void TFormCalc::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QWidget* focus = focusWidget();
        // The report takes Enter as a multi-line control does; a count field's editor keeps it too.
        const bool keepsEnter = focus && (focus == RichEdit || qobject_cast<platform::TCSpinEdit*>(focus) ||
                                          qobject_cast<platform::TCSpinEdit*>(focus->parentWidget()));
        if (!keepsEnter && ButtonCalc->isEnabled()) {
            event->accept();
            ButtonCalc->click();
            return;
        }
    }
    platform::TForm::keyPressEvent(event);
}
