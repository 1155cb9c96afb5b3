// A bounded random user on the main window: a few thousand clicks and keys with a fixed seed. After
// every action the input panel must be in a state the user can reach; after every calculation the
// report must hold what the estimate writes for the same inputs (the report tool agreeing), and every
// error box one of the arithmetic messages.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "estimate/estimate.h"
#include "platform/countfield.h"
#include "platform/qt/cspinedit.h"
#include "platform/exception.h"
#include "platform/qt/label.h"
#include "tests/ui/formfixture.h"
#include "ui/formcalc.h"

using platform::TCSpinEdit;

namespace {

constexpr unsigned kSeed = 20261217;
constexpr int kActions = 3000;

// clang-format off
const QStringList kNastyTexts = {
    "", "-", "+", ",", ".", " ", "1e400", "-1e400", "1e-400", "1e308", "+INF", "-INF", "INF", "inf",
    "NAN", "-NAN", "nan", "0", "-0", "00", "0,0", "1,5", "1.5", "1,", ",5", "1.2.3", "1,2,3", " 7", "7 ",
    "+7", "e5", "1e", "0x10", "2147483647", "2147483648", "-2147483649", "9999", "10000", "-2", "12345",
    QString(400, '9'), "1" + QString(400, '0'), "0," + QString(400, '0') + "1", "1e99999999999",
    "\u0663", "\uff11\uff12", "\u216b", "\u00a05", "1\u200b2", "\u0451\u041f\u042f\u0422\u042c",
    "\U0001F600", "5\U0001F9F1", "\u202e12", "1\u2212" "2", "\u00bd",
};
// clang-format on

// A realistic size, count or price, so that many runs get through to the end.
QString PlausibleNumber(std::mt19937& rng) {
    std::uniform_int_distribution<int> whole(0, 40), frac(0, 99), shape(0, 3);
    const int w = whole(rng);
    switch (shape(rng)) {
        case 0:
            return QString::number(w);
        case 1:
            return QString::number(w) + "," + QString::number(frac(rng));
        case 2:
            return QString::number(w) + "." + QString::number(frac(rng));
        default:
            return QString::number(w * 50);
    }
}

QString RandomGarbage(std::mt19937& rng) {
    static const QString alphabet = "0123456789,.-+eE xINF\u0436";
    std::uniform_int_distribution<int> length(0, 12), pick(0, static_cast<int>(alphabet.size()) - 1);
    QString text;
    for (int n = length(rng); n > 0; --n) text += alphabet[pick(rng)];
    return text;
}

QStringList Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

std::string ToolInput(const estimate::EstimateInputs& in) {
    std::string text;
    for (const estimate::InputMember& m : estimate::kInputMembers) {
        if (m.text) text += std::string(m.name) + "=" + in.*m.text + "\n";
        if (m.number) text += std::string(m.name) + "=" + std::to_string(in.*m.number) + "\n";
        if (m.tick) text += std::string(m.name) + "=" + (in.*m.tick ? "1" : "0") + "\n";
    }
    return text;
}

// An optional band with the controls its count and box switch.
struct Band {
    const char* name;
    TCSpinEdit* count;
    QGroupBox* group;
    int expanded;
    std::vector<QWidget*> sizes;
    QCheckBox* box;
    QLineEdit* area;
};

// What the estimate makes of the window's inputs at the moment "Расчитать" goes down.
struct Expectation {
    QStringList report;  // the report control afterwards
    QStringList fresh;   // the lines of the run alone, as the tool prints them
    QString error;       // the error box text, empty when the run completes
    estimate::EstimateInputs inputs;
};

// Each error box makes the offscreen platform warn that it cannot raise windows or grab the keyboard;
// hundreds of those would bury a real warning.
QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

class MonkeyTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void randomUser();

  private:
    estimate::EstimateInputs InputsShown() const;
    void ButtonDown();
    void CalculationDone();
    void CheckTool(const Expectation& e);
    void CheckPanel();

    QWidget* FocusTarget() const;
    bool SafeForKeys() const;
    void Show(QWidget* w);
    void ClickAt(QWidget* w, QPoint at);
    void Type(const QString& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    void Setup();

    std::vector<QLineEdit*> edits_;
    std::vector<QComboBox*> lists_;
    std::vector<QCheckBox*> boxes_;
    std::vector<Band> bands_;
    std::mt19937 rng_{kSeed};

    bool pending_ = false;  // "Расчитать" went down; its run has not been checked yet
    Expectation expected_;
    QStringList problems_;
    int runs_ = 0;
    int completed_ = 0;
    std::map<QString, int> errors_;
    int toolRuns_ = 0;
};

void MonkeyTest::initTestCase() { previousHandler = qInstallMessageHandler(QuietHandler); }

// The window of this test, created and shown by init().
void MonkeyTest::Setup() {
    TFormCalc& f = *form;
    edits_ = {f.Edit_b,           f.Edit_a,         f.Edit_h,          f.Edit_S,
              f.Edit_FrontWidth,  f.Edit_FrontLong, f.Edit_FrontS,     f.Edit_WindowHeight,
              f.Edit_WindowWidth, f.Edit_WindowS,   f.Edit_DoorHeight, f.Edit_DoorWidth,
              f.Edit_DoorS,       f.Edit_BrickLong, f.Edit_BrickWidth, f.Edit_BrickHeight,
              f.Edit_BrickWeight, f.Edit_BrickPrice};
    lists_ = {f.ComboBox_Brick,       f.ComboBox_WallThickness, f.ComboBox_SolutionThickness,
              f.ComboBox_Masonrymesh, f.ComboBox_Window,        f.ComboBox_Door};
    boxes_ = {f.CheckBox_S, f.CheckBox_FrontS, f.CheckBox_WindowS, f.CheckBox_DoorS};
    bands_ = {
        {"gables",
         f.CSpinEdit_FrontCount,
         f.GroupBox_Front,
         125,
         {f.Edit_FrontWidth, f.Edit_FrontLong},
         f.CheckBox_FrontS,
         f.Edit_FrontS},
        {"windows",
         f.CSpinEdit_WindowCount,
         f.GroupBox_Window,
         152,
         {f.ComboBox_Window, f.Edit_WindowHeight, f.Edit_WindowWidth},
         f.CheckBox_WindowS,
         f.Edit_WindowS},
        {"doors",
         f.CSpinEdit_DoorCount,
         f.GroupBox_Door,
         152,
         {f.ComboBox_Door, f.Edit_DoorHeight, f.Edit_DoorWidth},
         f.CheckBox_DoorS,
         f.Edit_DoorS},
    };

    // "Расчитать" goes down before its run starts (mouse, Space, or Enter through the window) and is
    // clicked after it; these come after the window's own binding, so the run lies between them.
    connect(f.ButtonCalc, &QAbstractButton::pressed, this, &MonkeyTest::ButtonDown);
    connect(f.ButtonCalc, &QAbstractButton::clicked, this, &MonkeyTest::CalculationDone);
}

// The inputs as a person reads them off the screen, taken independently of the window's own reading.
estimate::EstimateInputs MonkeyTest::InputsShown() const {
    const TFormCalc& f = *form;
    auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    auto count = [](const TCSpinEdit* c) {
        const std::string t = c->text().toStdString();
        return platform::ParseCount(t).value_or(0);
    };
    estimate::EstimateInputs in;
    in.BuildingLength = text(f.Edit_b);
    in.BuildingWidth = text(f.Edit_a);
    in.CornerHeight = text(f.Edit_h);
    in.TotalWallArea = text(f.Edit_S);
    in.SChecked = f.CheckBox_S->isChecked();
    in.FrontCount = count(f.CSpinEdit_FrontCount);
    in.FrontWidth = text(f.Edit_FrontWidth);
    in.FrontLong = text(f.Edit_FrontLong);
    in.FrontS = text(f.Edit_FrontS);
    in.FrontSChecked = f.CheckBox_FrontS->isChecked();
    in.WindowCount = count(f.CSpinEdit_WindowCount);
    in.WindowHeight = text(f.Edit_WindowHeight);
    in.WindowWidth = text(f.Edit_WindowWidth);
    in.WindowS = text(f.Edit_WindowS);
    in.WindowSChecked = f.CheckBox_WindowS->isChecked();
    in.DoorCount = count(f.CSpinEdit_DoorCount);
    in.DoorHeight = text(f.Edit_DoorHeight);
    in.DoorWidth = text(f.Edit_DoorWidth);
    in.DoorS = text(f.Edit_DoorS);
    in.DoorSChecked = f.CheckBox_DoorS->isChecked();
    in.WallThickness = f.ComboBox_WallThickness->currentText().toStdString();
    in.SolutionThickness = f.ComboBox_SolutionThickness->currentText().toStdString();
    in.BrickLong = text(f.Edit_BrickLong);
    in.BrickWidth = text(f.Edit_BrickWidth);
    in.BrickHeight = text(f.Edit_BrickHeight);
    in.BrickWeight = text(f.Edit_BrickWeight);
    in.BrickPrice = text(f.Edit_BrickPrice);
    in.MasonrymeshIndex = f.ComboBox_Masonrymesh->currentIndex();
    return in;
}

void MonkeyTest::ButtonDown() {
    Expectation e;
    e.inputs = InputsShown();
    estimate::LinesSink sink;
    for (const QString& line : uitest::ReportLines(form)) sink.lines.push_back(line.toStdString());
    // A run that fails before clearing leaves the report as it was.
    estimate::LinesSink fresh;
    try {
        estimate::RunEstimate(e.inputs, sink);
    } catch (const platform::Exception& error) {
        e.error = QString::fromStdString(platform::ErrorBoxText(error.Message));
    }
    try {
        estimate::RunEstimate(e.inputs, fresh);
    } catch (const platform::Exception&) {
    }
    e.report = Lines(sink.lines);
    e.fresh = Lines(fresh.lines);
    expected_ = std::move(e);
    pending_ = true;
}

void MonkeyTest::CalculationDone() {
    if (!pending_) {
        problems_ << "a calculation ran without the button going down first";
        return;
    }
    pending_ = false;
    ++runs_;
    const QStringList shown = uitest::ReportLines(form);
    if (shown != expected_.report)
        problems_ << "report differs for inputs\n" + QString::fromStdString(ToolInput(expected_.inputs)) +
                         "--- shown:\n" + shown.join('\n') + "\n--- expected:\n" +
                         expected_.report.join('\n');
    static const QStringList arithmetic = {"Invalid floating point operation.",
                                           "Floating point division by zero.", "Floating point overflow."};
    QStringList texts;
    for (const uitest::SeenBox& box : boxes.Take()) {
        texts << box.text;
        if (!arithmetic.contains(box.text)) problems_ << "error box with \"" + box.text + "\"";
        if (box.icon != QMessageBox::Critical || box.buttonCount != 1 || !box.okButton)
            problems_ << "error box \"" + box.text + "\" without the error icon and one OK button";
    }
    const QStringList wanted = expected_.error.isEmpty() ? QStringList{} : QStringList{expected_.error};
    if (texts != wanted)
        problems_ << "error boxes [" + texts.join(" | ") + "], expected [" + wanted.join(" | ") + "]";
    if (expected_.error.isEmpty())
        ++completed_;
    else
        ++errors_[expected_.error];
    // The tool is a separate process: ask it about a sample of the runs only.
    if (runs_ % 7 == 1) CheckTool(expected_);
}

// The report tool on the same inputs prints the lines of the run (the report, unless the run failed
// before clearing it) and fails with the same message.
void MonkeyTest::CheckTool(const Expectation& e) {
    QProcess tool;
    tool.start(QStringLiteral(BLOCKCALC_REPORT_TOOL), {});
    if (!tool.waitForStarted()) {
        problems_ << "report tool did not start";
        return;
    }
    tool.write(QByteArray::fromStdString(ToolInput(e.inputs)));
    tool.closeWriteChannel();
    if (!tool.waitForFinished(10000)) {
        problems_ << "report tool did not finish";
        return;
    }
    ++toolRuns_;
    QStringList printed = QString::fromUtf8(tool.readAllStandardOutput()).split('\n');
    if (printed.size() && printed.back().isEmpty()) printed.removeLast();
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    if (printed != e.fresh)
        problems_ << "report tool printed\n" + printed.join('\n') + "\n--- expected:\n" + e.fresh.join('\n');
    if (tool.exitCode() != (e.error.isEmpty() ? 0 : 1))
        problems_ << "report tool exit code " + QString::number(tool.exitCode()) + ": " + err;
    if (!e.error.isEmpty() && !err.contains(e.error.chopped(1)))
        problems_ << "report tool error " + err + " for " + e.error;
}

// Every band in a state of the table; the building band by dimensions or by area; counts readable,
// and inside 0..9999 once the focus has left them; the panel's scroll range following the bands.
void MonkeyTest::CheckPanel() {
    const TFormCalc& f = *form;
    int content = 5 + f.GroupBox1->height() + f.GroupBox6->height() + f.Panel1->height() + 5;
    for (const Band& b : bands_) {
        const std::string text = b.count->text().toStdString();
        const auto count = platform::ParseCount(text);
        const QString where = QString(b.name) + " with count text \"" + b.count->text() + "\": ";
        content += b.group->height();
        if (!count) {
            problems_ << where + "unreadable count left in the field";
            continue;
        }
        const bool editing = f.focusWidget() == b.count->lineEdit();
        if (!editing && (*count < 0 || *count > 9999)) problems_ << where + "out of range after leaving";
        const bool open = *count != 0, ticked = b.box->isChecked();
        bool sizesAsExpected = true;
        for (QWidget* w : b.sizes) sizesAsExpected &= w->isEnabled() == (open && !ticked);
        if (b.group->height() != (open ? b.expanded : 42))
            problems_ << where + "height " + QString::number(b.group->height());
        if (ticked && !open) problems_ << where + "box ticked while collapsed";
        if (b.box->isEnabled() != open)
            problems_ << where + "box enabled " + QString::number(b.box->isEnabled());
        if (b.count->isEnabled() == ticked)
            problems_ << where + "count field enabled " + QString::number(b.count->isEnabled());
        if (b.area->isEnabled() != ticked)
            problems_ << where + "area field enabled " + QString::number(b.area->isEnabled());
        if (!sizesAsExpected)
            problems_ << where + "size controls not " + (open && !ticked ? "enabled" : "disabled");
    }
    const bool area = f.CheckBox_S->isChecked();
    if (f.Edit_S->isEnabled() != area || f.Edit_b->isEnabled() == area || f.Edit_a->isEnabled() == area ||
        f.Edit_h->isEnabled() == area)
        problems_ << "building band half switched";
    const int range = f.ScrollBox1->verticalScrollBar()->maximum();
    const int wanted = std::max(0, content - f.ScrollBox1->viewport()->height());
    if (range != wanted)
        problems_ << "scroll range " + QString::number(range) + " for bands " + QString::number(content) +
                         " high";
}

// Keys go where the focus is, as they do for a person.
QWidget* MonkeyTest::FocusTarget() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w : form;
}

// The print button and the site link reach the outside world; a key that could press them is not sent.
bool MonkeyTest::SafeForKeys() const {
    const QWidget* w = FocusTarget();
    return w != form->ButtonPrint && w != form->LabelSite;
}

void MonkeyTest::Show(QWidget* w) {
    if (form->ScrollBox1->isAncestorOf(w)) form->ScrollBox1->ensureWidgetVisible(w);
}

void MonkeyTest::ClickAt(QWidget* w, QPoint at) {
    Show(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

void MonkeyTest::Type(const QString& text) {
    if (!SafeForKeys()) return;
    for (const uint code : text.toUcs4()) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        if (code < 128 && code != ' ')
            QTest::keyClick(FocusTarget(), static_cast<char>(code));
        else
            QTest::sendKeyEvent(QTest::Click, FocusTarget(), code == ' ' ? Qt::Key_Space : Qt::Key_unknown,
                                one, Qt::NoModifier);
        if (!SafeForKeys()) return;
    }
}

void MonkeyTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (SafeForKeys()) QTest::keyClick(FocusTarget(), key, modifiers);
}

void MonkeyTest::randomUser() {
    Setup();
    auto chance = [this](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng_) < percent; };
    auto index = [this](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); };
    static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Home,  Qt::Key_End,
                                   Qt::Key_Left,      Qt::Key_Right,   Qt::Key_Up,    Qt::Key_Down,
                                   Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                   Qt::Key_Enter,     Qt::Key_PageUp,  Qt::Key_Escape};
    static const Qt::Key listKeys[] = {Qt::Key_Down, Qt::Key_Up,       Qt::Key_Home,
                                       Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};

    for (int action = 0; action < kActions; ++action) {
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng_);
        QString step;
        if (kind < 40) {  // click into an edit or count field and type
            const std::size_t n = index(edits_.size() + bands_.size());
            QLineEdit* field = n < edits_.size() ? edits_[n] : bands_[n - edits_.size()].count->lineEdit();
            step = "type into " + field->objectName() + field->parentWidget()->objectName();
            ClickAt(field, QPoint(1 + static_cast<int>(index(80)), field->height() / 2));
            if (chance(60)) Key(Qt::Key_A, Qt::ControlModifier);
            const int source = static_cast<int>(index(3));
            const QString text = source == 0 ? kNastyTexts[static_cast<qsizetype>(index(kNastyTexts.size()))]
                                 : source == 1 ? PlausibleNumber(rng_)
                                               : RandomGarbage(rng_);
            Type(text);
        } else if (kind < 50) {  // tick or untick a box, by mouse or Space
            QCheckBox* box = boxes_[index(boxes_.size())];
            step = "toggle " + box->objectName();
            if (chance(70)) {
                ClickAt(box, QPoint(6, box->height() / 2));
            } else if (box->isEnabled()) {
                box->setFocus(Qt::TabFocusReason);
                Key(Qt::Key_Space);
            }
        } else if (kind < 60) {  // choose list items with the keyboard
            QComboBox* list = lists_[index(lists_.size())];
            step = "choose in " + list->objectName();
            if (list->isEnabled()) {
                Show(list);
                list->setFocus(Qt::MouseFocusReason);
                for (int n = 1 + static_cast<int>(index(3)); n > 0; --n)
                    Key(listKeys[index(std::size(listKeys))]);
            }
        } else if (kind < 72) {  // step a count with its arrows or keys
            const Band& b = bands_[index(bands_.size())];
            step = QString("step ") + b.name;
            for (int n = 1 + static_cast<int>(index(4)); n > 0; --n) {
                if (chance(60)) {
                    QToolButton* arrow = chance(60) ? b.count->upButton() : b.count->downButton();
                    ClickAt(arrow, arrow->rect().center());
                } else {
                    Key(chance(60) ? Qt::Key_Up : Qt::Key_Down);
                }
            }
        } else if (kind < 86) {  // any other key where the focus is
            const Qt::Key key = keys[index(std::size(keys))];
            step = "key " + QKeySequence(key).toString();
            if (chance(10))
                Key(chance(50) ? Qt::Key_Z : Qt::Key_A, Qt::ControlModifier);
            else
                Key(key);
        } else {  // "Расчитать", by mouse or by Enter in a field
            step = "calculate";
            if (chance(60)) {
                ClickAt(form->ButtonCalc, form->ButtonCalc->rect().center());
            } else {
                QLineEdit* field = edits_[index(edits_.size())];
                if (field->isEnabled()) ClickAt(field, QPoint(3, field->height() / 2));
                Key(chance(50) ? Qt::Key_Return : Qt::Key_Enter);
            }
        }
        if (!form->isActiveWindow()) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
        }
        if (pending_) problems_ << "the button went down but no calculation followed";
        pending_ = false;
        for (const uitest::SeenBox& box : boxes.Take())
            problems_ << "a box outside a calculation: " + box.text;
        CheckPanel();
        if (!problems_.isEmpty())
            QFAIL(qPrintable(QString("action %1 (%2):\n%3").arg(action).arg(step, problems_.join('\n'))));
    }

    QString summary =
        QString("%1 runs, %2 complete, %3 through the report tool").arg(runs_).arg(completed_).arg(toolRuns_);
    for (const auto& [message, n] : errors_) summary += QString(", %1 \"%2\"").arg(n).arg(message);
    qInfo().noquote() << summary;
    // The walk must reach both ends of a run, or it checks nothing about the report.
    QVERIFY2(completed_ > 50 && !errors_.empty(), qPrintable(summary));
}

BLOCKCALC_UI_TEST_MAIN(MonkeyTest)

#include "monkey_test.moc"
