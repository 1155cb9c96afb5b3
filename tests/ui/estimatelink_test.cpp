// The address link against the window: random user sessions round-trip through the fragment they
// write, the measured faults as named cases, and fragments that must change nothing.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUrl>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "estimate/inputtable.h"
#include "tests/ui/formfixture.h"
#include "ui/estimatelink.h"
#include "ui/formresource.h"

namespace {

constexpr unsigned kSeed = 29;
constexpr int kSessions = 120;

// Which control each input's name means, written out here rather than taken from the window's own
// binding, so that a binding that swaps two controls fails the round trip.
const std::map<std::string, QString> kControlOf{
    {"BuildingLength", "Edit_b"}, {"BuildingWidth", "Edit_a"}, {"CornerHeight", "Edit_h"},
    {"SChecked", "CheckBox_S"}, {"TotalWallArea", "Edit_S"}, {"Brick", "ComboBox_Brick"},
    {"BrickLong", "Edit_BrickLong"}, {"BrickWidth", "Edit_BrickWidth"}, {"BrickHeight", "Edit_BrickHeight"},
    {"BrickWeight", "Edit_BrickWeight"}, {"BrickPrice", "Edit_BrickPrice"},
    {"WallThickness", "ComboBox_WallThickness"}, {"SolutionThickness", "ComboBox_SolutionThickness"},
    {"MasonrymeshIndex", "ComboBox_Masonrymesh"}, {"FrontCount", "CSpinEdit_FrontCount"},
    {"FrontWidth", "Edit_FrontWidth"}, {"FrontLong", "Edit_FrontLong"}, {"FrontSChecked", "CheckBox_FrontS"},
    {"FrontS", "Edit_FrontS"}, {"WindowCount", "CSpinEdit_WindowCount"}, {"Window", "ComboBox_Window"},
    {"WindowWidth", "Edit_WindowWidth"}, {"WindowHeight", "Edit_WindowHeight"},
    {"WindowSChecked", "CheckBox_WindowS"}, {"WindowS", "Edit_WindowS"}, {"DoorCount", "CSpinEdit_DoorCount"},
    {"Door", "ComboBox_Door"}, {"DoorWidth", "Edit_DoorWidth"}, {"DoorHeight", "Edit_DoorHeight"},
    {"DoorSChecked", "CheckBox_DoorS"}, {"DoorS", "Edit_DoorS"},
};

QWidget* ControlOf(TFormCalc* form, const std::string& name) {
    return form->findChild<QWidget*>(kControlOf.at(name));
}

// An input's value as its control shows it: a field's text, a tick as 0 or 1, a list's index, or the
// item's text for a list whose link names the item.
QString ValueOf(TFormCalc* form, const std::string& name) {
    QWidget* control = ControlOf(form, name);
    if (auto* count = qobject_cast<platform::TCSpinEdit*>(control)) return count->lineEdit()->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* box = qobject_cast<QCheckBox*>(control)) return box->isChecked() ? "1" : "0";
    auto* list = qobject_cast<QComboBox*>(control);
    if (estimate::kInputs[estimate::InputIndex(name)].kind == estimate::InputKind::ItemText) return list->currentText();
    return QString::number(list->currentIndex());
}

// What a user sees: every control's enabled state, every group's height, every input's value, the
// report, and the error boxes that came up.
QStringList Snapshot(TFormCalc* form, uitest::ModalWatch& boxes) {
    QStringList seen;
    for (const ui::ControlRow& row : ui::kControlRows) {
        const QWidget* widget = std::visit([&](auto member) -> const QWidget* { return form->*member; }, row.member);
        QString line = QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size())) +
                       (widget->isEnabled() ? " enabled" : " disabled");
        if (row.Kind() == ui::ControlKind::GroupBox) line += " " + QString::number(widget->height());
        seen << line;
    }
    for (const auto& [name, control] : kControlOf) seen << QString::fromStdString(name) + "=" + ValueOf(form, name);
    seen << uitest::ReportLines(form);
    for (const uitest::SeenBox& box : boxes.Take()) seen << "box: " + box.text;
    return seen;
}

// The fragment's pairs as a reader outside the program decodes them.
std::vector<std::pair<std::string, QString>> Pairs(const std::string& fragment) {
    std::vector<std::pair<std::string, QString>> pairs;
    for (const QString& part : QString::fromStdString(fragment).split('&')) {
        const qsizetype eq = part.indexOf('=');
        pairs.emplace_back(QUrl::fromPercentEncoding(part.left(eq).toUtf8()).toStdString(),
                           QUrl::fromPercentEncoding(part.mid(eq + 1).toUtf8()));
    }
    return pairs;
}

class EstimateLinkTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void randomSessionsOpenAsTheyWereLeft();
    void measuredCases_data();
    void measuredCases();
    void countsOpenAsLeavingTheFieldLeavesThem_data();
    void countsOpenAsLeavingTheFieldLeavesThem();
    void aCountStillBeingTypedIsWrittenAsLeavingWillLeaveIt();
    void afterATickedAreaAnotherFragmentGivesItsOwnState();
    void refusedFragmentsChangeNothing_data();
    void refusedFragmentsChangeNothing();

  private:
    // A window fresh from start-up, shown and active, with a link that records what it writes.
    void Fresh() {
        link_.reset();
        delete form;
        form = FormCalc = nullptr;
        CreateForm();
        written_.clear();
        link_.emplace(*form, [this](const std::string& fragment) { written_.push_back(fragment); });
    }
    // The fragment a fresh window is opened with, and what it then shows.
    QStringList Opened(std::string fragment) {
        Fresh();
        link_->Open(fragment);
        return Snapshot(form, boxes);
    }
    void RandomSession(std::mt19937& rng);
    void RandomAction(std::mt19937& rng);

    std::optional<ui::EstimateLink> link_;
    std::vector<std::string> written_;
};

// Texts a user types or pastes: numbers both ways, signs, letters, blanks, what the address escapes,
// letters beyond 16 bits, tabs, and each input's start-up value.
QString RandomText(std::mt19937& rng, std::size_t input) {
    static const QStringList kTexts{"", "0", "1", "10", "200", "2,5", "0.85", "-3", " 4", "1e3", "abc",
                                    "Цена ё", "12345", "5%&=#", "a+b", "%41", "1\t2", "\t", "#", "=", "&",
                                    QString::fromUtf8("\xF0\x9F\xA7\xB1 3"), QString::fromUtf8("7\xF0\x9D\x9F\x98")};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(kTexts.size()));
    const int k = pick(rng);
    if (k == kTexts.size()) return QString::fromUtf8(estimate::kInputs[input].startUp.data(),
                                                     static_cast<int>(estimate::kInputs[input].startUp.size()));
    return kTexts[k];
}

// Counts as typed: inside and outside 0 to 9999, signed, with blanks or leading zeros.
QString RandomCount(std::mt19937& rng) {
    static const QStringList kCounts{"0",     "1",  "3",  "03", "+3",        " 3",         "  2", "-2", "-0",
                                     "12345", "9999", "10000", "0009999", "2147483647", "-2147483648", "007"};
    return kCounts[static_cast<qsizetype>(rng() % kCounts.size())];
}

// Typing on the keyboard, which reaches letters beyond ASCII (QTest's key names do not); a tab
// moves the focus on, leaving the field with what was typed before it.
void TypeKeys(QWidget* field, const QString& text) {
    uitest::Type(field, QString());
    for (const char32_t code : text.toUcs4()) {
        if (code == '\t') return QTest::keyClick(field, Qt::Key_Tab);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&code, 1), Qt::NoModifier);
    }
}

// A count typed as a user must type a sign or blanks before it, since a lone sign or blank is no count
// and becomes "0" at once: the digits, then Home and what goes before them.
void TypeCount(platform::TCSpinEdit* count, const QString& text) {
    const qsizetype digits = text.indexOf(QRegularExpression("[0-9]"));
    uitest::Type(count, text.mid(digits));
    QTest::keyClick(count->lineEdit(), Qt::Key_Home);
    QTest::keyClicks(count->lineEdit(), text.left(digits));
}

// A text put in by the clipboard, as a user pastes one: what the keyboard cannot type, tabs included.
void Paste(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) return QTest::keyClick(field, Qt::Key_Delete);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void EstimateLinkTest::RandomAction(std::mt19937& rng) {
    using estimate::InputKind;
    std::uniform_int_distribution<std::size_t> anyInput(0, estimate::kInputs.size() - 1);
    const std::size_t i = anyInput(rng);
    const std::string name(estimate::kInputs[i].name);
    QWidget* control = ControlOf(form, name);
    if (!control->isEnabled()) return;
    switch (estimate::kInputs[i].kind) {
        case InputKind::Text: {
            const QString text = RandomText(rng, i);
            if (rng() % 2) {
                Paste(control, text);
                QCOMPARE(static_cast<QLineEdit*>(control)->text(), text);
            } else {
                TypeKeys(control, text);
            }
            return;
        }
        case InputKind::Count: {
            auto* count = static_cast<platform::TCSpinEdit*>(control);
            if (rng() % 3) {
                TypeCount(count, RandomCount(rng));
            } else {
                count->lineEdit()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(count->lineEdit(), rng() % 3 ? Qt::Key_Up : Qt::Key_Down);
            }
            return;
        }
        case InputKind::Tick: {
            auto* box = static_cast<QCheckBox*>(control);
            uitest::Tick(box, !box->isChecked());
            return;
        }
        case InputKind::ItemIndex:
        case InputKind::ItemText: {
            auto* list = static_cast<QComboBox*>(control);
            uitest::Choose(list, static_cast<int>(rng() % estimate::kInputs[i].items.size()));
            // A preset's field typed back to its start-up value after the choice.
            if (estimate::kInputs[i].choice && rng() % 2) {
                const auto fills = estimate::kInputs[i].choice(list->currentIndex());
                if (fills.empty()) return;
                const std::size_t field = estimate::PresetInput(fills[rng() % fills.size()].field);
                QWidget* edit = ControlOf(form, std::string(estimate::kInputs[field].name));
                if (edit->isEnabled())
                    uitest::Type(edit, QString::fromUtf8(estimate::kInputs[field].startUp.data(),
                                                         static_cast<int>(estimate::kInputs[field].startUp.size())));
            }
            return;
        }
    }
}

void EstimateLinkTest::RandomSession(std::mt19937& rng) {
    const int actions = 1 + static_cast<int>(rng() % 12);
    for (int a = 0; a < actions && !QTest::currentTestFailed(); ++a) RandomAction(rng);
}

// A session's link, written after a calculation or while the user is still typing, opens over a fresh
// window or one in use as the session left it once "Расчитать" is pressed.
void EstimateLinkTest::randomSessionsOpenAsTheyWereLeft() {
    std::mt19937 rng(kSeed);
    for (int session = 0; session < kSessions; ++session) {
        Fresh();
        RandomSession(rng);
        if (QTest::currentTestFailed()) return;
        const bool calculated = rng() % 2;
        if (calculated) QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        else link_->Follow();  // the page's address after a pause in typing
        QVERIFY(!written_.empty());
        const std::string fragment = written_.back();
        if (!calculated) QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        const QStringList left = Snapshot(form, boxes);
        QVERIFY2(!fragment.empty(), "a state writes a fragment that calculates");
        for (const auto& [name, value] : Pairs(fragment))
            QVERIFY2(ValueOf(form, name) == value,
                     qPrintable(QStringLiteral("session %1: %2 written as \"%3\", its control shows \"%4\"")
                                    .arg(session)
                                    .arg(QString::fromStdString(name), value, ValueOf(form, name))));

        const bool overInUse = rng() % 2;
        Fresh();
        if (overInUse) {
            RandomSession(rng);
            if (rng() % 2) QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
            boxes.Take();
        }
        link_->Open(fragment);
        const QStringList opened = Snapshot(form, boxes);
        if (opened != left) {
            for (qsizetype k = 0; k < std::max(left.size(), opened.size()); ++k)
                if (left.value(k) != opened.value(k))
                    QFAIL(qPrintable(QStringLiteral("session %1 (%2, over a %3 window), #%4: left \"%5\", opened \"%6\"")
                                         .arg(session)
                                         .arg(calculated ? "calculated" : "typing", overInUse ? "used" : "fresh",
                                              QString::fromStdString(fragment), left.value(k), opened.value(k))));
        }
    }
}

// Measured: each state, reached as a user would, opens from its own fragment as it was left.
void EstimateLinkTest::measuredCases_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("block 11, then the width typed back to 200") << 0;
    QTest::newRow("the start-up values") << 1;
    QTest::newRow("a window area given by total") << 2;
}

void EstimateLinkTest::measuredCases() {
    QFETCH(int, which);
    Fresh();
    if (which == 0) {
        uitest::Choose(form->ComboBox_Brick, 11);
        uitest::Type(form->Edit_BrickWidth, QStringLiteral("200"));
    } else if (which == 2) {
        uitest::Type(form->CSpinEdit_WindowCount, QStringLiteral("2"));
        uitest::Tick(form->CheckBox_WindowS, true);
        uitest::Type(form->Edit_WindowS, QStringLiteral("5"));
    }
    QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
    const QStringList left = Snapshot(form, boxes);
    QVERIFY(!uitest::ReportLines(form).isEmpty());
    QCOMPARE(Opened(written_.back()), left);
}

// A link calculates with the count a user's click leaves, never one outside 0 to 9999; a tick whose
// count that makes 0 is passed over. Walls of the start-up 7 x 8 x 3 m: 90 m2.
void EstimateLinkTest::countsOpenAsLeavingTheFieldLeavesThem_data() {
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<QString>("countField");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("line");  // a report line that shows it
    QTest::newRow("12345 windows") << QByteArray("WindowCount=12345&WindowWidth=1&WindowHeight=1")
                                   << "CSpinEdit_WindowCount" << "9999" << "Окна: 9999 шт";
    QTest::newRow("-2 gables") << QByteArray("FrontCount=-2&FrontWidth=8&FrontLong=3") << "CSpinEdit_FrontCount"
                               << "0" << "Общая площадь стен: 90 м2";
    QTest::newRow("-2 gables, their area ticked")
        << QByteArray("FrontCount=-2&FrontSChecked=1&FrontS=5") << "CSpinEdit_FrontCount" << "0"
        << "Общая площадь стен: 90 м2";
    QTest::newRow("the 32-bit least") << QByteArray("DoorCount=-2147483648&DoorWidth=1&DoorHeight=1")
                                      << "CSpinEdit_DoorCount" << "0" << "Общая площадь стен: 90 м2";
    QTest::newRow("+3 with a blank stays as typed")
        << QByteArray("DoorCount=%20%2B3&DoorWidth=1&DoorHeight=2") << "CSpinEdit_DoorCount" << " +3"
        << "Общая площадь стен: 84 м2";
    QTest::newRow("10000 doors, ticked") << QByteArray("DoorCount=10000&DoorSChecked=1&DoorS=7")
                                         << "CSpinEdit_DoorCount" << "9999" << "Общая площадь стен: 83 м2";
}

void EstimateLinkTest::countsOpenAsLeavingTheFieldLeavesThem() {
    QFETCH(QByteArray, fragment);
    QFETCH(QString, countField);
    QFETCH(QString, count);
    QFETCH(QString, line);
    const QStringList opened = Opened(fragment.toStdString());
    auto* field = form->findChild<platform::TCSpinEdit*>(countField);
    QCOMPARE(field->lineEdit()->text(), count);
    QVERIFY2(uitest::ReportLines(form).contains(line), qPrintable(uitest::ReportLines(form).join('\n')));
    if (count == "0") {
        // Collapsed, its tick off and disabled.
        const QString group = countField.sliced(std::string_view("CSpinEdit_").size()).chopped(5);
        QCOMPARE(form->findChild<QWidget*>("GroupBox_" + group)->height(), 42);
        auto* box = form->findChild<QCheckBox*>("CheckBox_" + group + "S");
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    // The same as a user who types the fragment's values and presses "Расчитать".
    QCOMPARE(Opened(written_.back()), opened);
}

// The page writes its address while a count is still being typed: the count goes in as leaving the
// field will leave it, the field itself untouched until then.
void EstimateLinkTest::aCountStillBeingTypedIsWrittenAsLeavingWillLeaveIt() {
    Fresh();
    uitest::Type(form->CSpinEdit_WindowCount, QStringLiteral("12345"));
    link_->Follow();
    QCOMPARE(form->CSpinEdit_WindowCount->lineEdit()->text(), QStringLiteral("12345"));
    QVERIFY2(QString::fromStdString(written_.back()).split('&').contains("WindowCount=9999"), written_.back().c_str());
    TypeCount(form->CSpinEdit_FrontCount, QStringLiteral("-2"));
    QCOMPARE(form->CSpinEdit_FrontCount->lineEdit()->text(), QStringLiteral("-2"));
    link_->Follow();
    QVERIFY2(!QString::fromStdString(written_.back()).contains("FrontCount"), written_.back().c_str());
}

// A tick no user can give while the count is 0 is passed over; and a fragment opened over a window
// that had a total area leaves no trace of it.
void EstimateLinkTest::afterATickedAreaAnotherFragmentGivesItsOwnState() {
    const QStringList startUp = Opened("Brick=1");
    QCOMPARE(Opened("WindowSChecked=1"), startUp);
    QVERIFY(!form->CheckBox_WindowS->isChecked());
    QVERIFY(form->CSpinEdit_WindowCount->isEnabled());

    const QStringList alone = Opened("BuildingLength=9");
    Fresh();
    link_->Open("WindowCount=2&WindowSChecked=1&WindowS=5");
    QVERIFY(form->CheckBox_WindowS->isChecked());
    QVERIFY(!form->CSpinEdit_WindowCount->isEnabled());
    boxes.Take();
    link_->Open("BuildingLength=9");
    QCOMPARE(Snapshot(form, boxes), alone);
    QVERIFY(!form->ComboBox_Window->isEnabled());
    QVERIFY(!form->Edit_WindowWidth->isEnabled());
}

// Refused, for whatever reason, a fragment changes nothing and the address goes back to the window's.
void EstimateLinkTest::refusedFragmentsChangeNothing_data() {
    QTest::addColumn<QByteArray>("fragment");
    QTest::newRow("broken escape") << QByteArray("BuildingLength=%ZZ");
    QTest::newRow("escape cut short") << QByteArray("BuildingLength=12%");
    QTest::newRow("escape in the name") << QByteArray("Building%4Length=12");
    QTest::newRow("not UTF-8") << QByteArray("BuildingLength=%E0%A4");
    QTest::newRow("lead byte F8") << QByteArray("BuildingLength=%F8%80%80%80%80");
    QTest::newRow("NUL") << QByteArray("BuildingLength=1%00");
    QTest::newRow("above the cap")
        << QByteArray("BuildingLength=") + QByteArray(ui::EstimateLink::kLongestFragment - 14, '1');
    QTest::newRow("a misspelt name") << QByteArray("BuildingLenght=10");
    QTest::newRow("names only") << QByteArray("BuildingLength&CornerHeight");
    QTest::newRow("&&") << QByteArray("&&");
    QTest::newRow("= alone") << QByteArray("=");
    QTest::newRow("no name") << QByteArray("=5&=");
    QTest::newRow("unknown names only") << QByteArray("Length=5&buildinglength=6");
    QTest::newRow("empty") << QByteArray("");
}

void EstimateLinkTest::refusedFragmentsChangeNothing() {
    QFETCH(QByteArray, fragment);
    Fresh();
    link_->Open("BuildingLength=10&WindowCount=3&WindowWidth=1");
    uitest::Type(form->Edit_h, QStringLiteral("2,7"));  // typed since: no calculation, no address yet
    const QStringList before = Snapshot(form, boxes);
    const std::vector<std::string> writtenBefore = written_;
    link_->Open(fragment.toStdString());
    QCOMPARE(Snapshot(form, boxes), before);
    QCOMPARE(written_.size(), writtenBefore.size() + 1);
    QCOMPARE(written_.back(), writtenBefore.back());

    // At start-up nothing was written: the address is left without a fragment, and where it has
    // none already, left alone.
    Fresh();
    const QStringList startUp = Snapshot(form, boxes);
    link_->Open(fragment.toStdString());
    QCOMPARE(Snapshot(form, boxes), startUp);
    QCOMPARE(written_, fragment.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{""});
}

}  // namespace

BLOCKCALC_UI_TEST_MAIN(EstimateLinkTest)
#include "estimatelink_test.moc"
