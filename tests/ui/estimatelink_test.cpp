// The address link against the window: random user sessions round-trip through the fragment they
// write, the measured faults as named cases, and fragments that must change nothing.
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "estimate/inputtable.h"
#include "tests/ui/formfixture.h"
#include "ui/estimatelink.h"
#include "ui/formresource.h"
#include "ui/inputcontrols.h"

namespace {

constexpr unsigned kSeed = 29;
constexpr int kSessions = 120;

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
    for (std::size_t i = 0; i < estimate::kInputs.size(); ++i)
        seen << QString::fromUtf8(estimate::kInputs[i].name.data()) + "=" +
                    QString::fromStdString(ui::ReadControl(*form, i));
    seen << uitest::ReportLines(form);
    for (const uitest::SeenBox& box : boxes.Take()) seen << "box: " + box.text;
    return seen;
}

class EstimateLinkTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void randomSessionsOpenAsTheyWereLeft();
    void measuredCases_data();
    void measuredCases();
    void afterATickedAreaAnotherFragmentGivesItsOwnState();
    void unreadableFragmentsChangeNothing_data();
    void unreadableFragmentsChangeNothing();

  private:
    // A window fresh from start-up, with a link that records what it writes.
    void Fresh() {
        link_.reset();
        delete form;
        form = FormCalc = nullptr;
        CreateForm(false);
        written_.clear();
        link_.emplace(*form, [this](const std::string& fragment) { written_.push_back(fragment); });
    }
    // The fragment a fresh window is opened with, and what it then shows.
    QStringList Opened(std::string fragment) {
        Fresh();
        link_->Open(fragment);
        return Snapshot(form, boxes);
    }
    void RandomAction(std::mt19937& rng);

    std::optional<ui::EstimateLink> link_;
    std::vector<std::string> written_;
};

// The texts typed: numbers both ways, signs, letters, blanks, and each input's start-up value.
QString RandomText(std::mt19937& rng, std::size_t input) {
    static const QStringList kTexts{"", "0", "1", "10", "200", "2,5", "0.85", "-3", " 4", "1e3", "abc",
                                    "Цена ё", "12345", "5%&=#"};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(kTexts.size()));
    const int k = pick(rng);
    if (k == kTexts.size()) return QString::fromUtf8(estimate::kInputs[input].startUp.data(),
                                                     static_cast<int>(estimate::kInputs[input].startUp.size()));
    return kTexts[k];
}

// Typing that also takes letters outside ASCII, which QTest's key names do not reach.
void TypeAny(QWidget* field, const QString& text) {
    uitest::Type(field, QString());
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, c, Qt::NoModifier);
}

void EstimateLinkTest::RandomAction(std::mt19937& rng) {
    using estimate::InputKind;
    std::uniform_int_distribution<std::size_t> anyInput(0, estimate::kInputs.size() - 1);
    const std::size_t i = anyInput(rng);
    const ui::InputControl& c = ui::kInputControls[i];
    switch (estimate::kInputs[i].kind) {
        case InputKind::Text:
            if ((form->*c.text)->isEnabled()) TypeAny(form->*c.text, RandomText(rng, i));
            return;
        case InputKind::Count: {
            platform::TCSpinEdit* count = form->*c.count;
            if (!count->isEnabled()) return;
            if (rng() % 2) {
                uitest::Type(count, QString::number(static_cast<int>(rng() % 4)));
            } else {
                count->lineEdit()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(count->lineEdit(), rng() % 3 ? Qt::Key_Up : Qt::Key_Down);
            }
            return;
        }
        case InputKind::Tick:
            if ((form->*c.tick)->isEnabled()) uitest::Tick(form->*c.tick, !(form->*c.tick)->isChecked());
            return;
        case InputKind::ItemIndex:
        case InputKind::ItemText: {
            platform::TComboBox* list = form->*c.list;
            if (!list->isEnabled()) return;
            uitest::Choose(list, static_cast<int>(rng() % estimate::kInputs[i].items.size()));
            // A preset's field typed back to its start-up value after the choice.
            if (estimate::kInputs[i].choice && rng() % 2) {
                const auto fills = estimate::kInputs[i].choice(list->currentIndex());
                if (fills.empty()) return;
                const std::size_t field = estimate::PresetInput(fills[rng() % fills.size()].field);
                if ((form->*ui::kInputControls[field].text)->isEnabled())
                    uitest::Type(form->*ui::kInputControls[field].text,
                                 QString::fromUtf8(estimate::kInputs[field].startUp.data(),
                                                   static_cast<int>(estimate::kInputs[field].startUp.size())));
            }
            return;
        }
    }
}

void EstimateLinkTest::randomSessionsOpenAsTheyWereLeft() {
    std::mt19937 rng(kSeed);
    for (int session = 0; session < kSessions; ++session) {
        Fresh();
        const int actions = 1 + static_cast<int>(rng() % 12);
        for (int a = 0; a < actions; ++a) RandomAction(rng);
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        const QStringList left = Snapshot(form, boxes);
        QVERIFY(!written_.empty());
        const std::string fragment = written_.back();
        QVERIFY2(!fragment.empty(), "a calculated state writes a fragment that calculates again");
        const QStringList opened = Opened(fragment);
        if (opened != left) {
            for (qsizetype k = 0; k < std::max(left.size(), opened.size()); ++k)
                if (left.value(k) != opened.value(k))
                    QFAIL(qPrintable(QStringLiteral("session %1, #%2: left \"%3\", opened \"%4\"")
                                         .arg(session)
                                         .arg(QString::fromStdString(fragment), left.value(k), opened.value(k))));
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

void EstimateLinkTest::unreadableFragmentsChangeNothing_data() {
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<bool>("addressRestored");  // unreadable: the address goes back to the window's
    QTest::newRow("broken escape") << QByteArray("BuildingLength=%ZZ") << true;
    QTest::newRow("escape cut short") << QByteArray("BuildingLength=12%") << true;
    QTest::newRow("escape in the name") << QByteArray("Building%4Length=12") << true;
    QTest::newRow("not UTF-8") << QByteArray("BuildingLength=%E0%A4") << true;
    QTest::newRow("lead byte F8") << QByteArray("BuildingLength=%F8%80%80%80%80") << true;
    QTest::newRow("NUL") << QByteArray("BuildingLength=1%00") << true;
    QTest::newRow("above the cap")
        << QByteArray("BuildingLength=") + QByteArray(ui::EstimateLink::kLongestFragment - 14, '1') << true;
    QTest::newRow("names only") << QByteArray("BuildingLength&CornerHeight") << false;
    QTest::newRow("&&") << QByteArray("&&") << false;
    QTest::newRow("= alone") << QByteArray("=") << false;
    QTest::newRow("no name") << QByteArray("=5&=") << false;
    QTest::newRow("unknown names only") << QByteArray("Length=5&buildinglength=6") << false;
}

void EstimateLinkTest::unreadableFragmentsChangeNothing() {
    QFETCH(QByteArray, fragment);
    QFETCH(bool, addressRestored);
    Fresh();
    link_->Open("BuildingLength=10&WindowCount=3&WindowWidth=1");
    uitest::Type(form->Edit_h, QStringLiteral("2,7"));  // typed since: no calculation, no address yet
    const QStringList before = Snapshot(form, boxes);
    const std::vector<std::string> writtenBefore = written_;
    link_->Open(fragment.toStdString());
    QCOMPARE(Snapshot(form, boxes), before);
    if (addressRestored) {
        QCOMPARE(written_.size(), writtenBefore.size() + 1);
        QCOMPARE(written_.back(), writtenBefore.back());
    } else {
        QCOMPARE(written_, writtenBefore);
    }
}

}  // namespace

BLOCKCALC_UI_TEST_MAIN(EstimateLinkTest)
#include "estimatelink_test.moc"
