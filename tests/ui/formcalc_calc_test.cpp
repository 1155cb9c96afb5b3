// "Расчитать" and Enter: the report the window writes against the report tool's, which controls take
// Enter for themselves, and a failing calculation's error box and partial report.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTextEdit>
#include <sstream>

#include "cli/inputfile.h"
#include "tests/ui/formfixture.h"

namespace {

// What the report tool prints for an input file, line by line.
QStringList ToolReport(const QString& inputFile) {
    QProcess tool;
    tool.start(QStringLiteral(BLOCKCALC_REPORT_TOOL), {inputFile});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) return {QStringLiteral("tool failed")};
    QString out = QString::fromUtf8(tool.readAllStandardOutput());
    if (out.endsWith(u'\n')) out.chop(1);
    return out.split(u'\n');
}

}  // namespace

class FormCalcCalcTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void workedExampleByEnter() {
        uitest::TypeWorkedExample(form);
        form->Edit_DoorWidth->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Edit_DoorWidth, Qt::Key_Return);
        const QStringList report = uitest::ReportLines(form);
        QCOMPARE(report.size(), 39);
        QCOMPARE(report, ToolReport(QStringLiteral(BLOCKCALC_WORKED_EXAMPLE)));
        QCOMPARE(report[15], QStringLiteral("Общая площадь стен: 122.91 м2"));
        QCOMPARE(report[38], QString());
    }

    void enterKey_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("calculates");
        QTest::newRow("edit field") << "Edit_h" << true;
        QTest::newRow("check box") << "CheckBox_S" << true;
        QTest::newRow("closed list") << "ComboBox_Masonrymesh" << true;
        QTest::newRow("default button") << "ButtonCalc" << true;
        QTest::newRow("count field") << "CSpinEdit_FrontCount" << false;
        QTest::newRow("report") << "RichEdit" << false;
    }

    // Enter presses "Расчитать" unless the focused control keeps Enter for itself.
    void enterKey() {
        QFETCH(QString, control);
        QFETCH(bool, calculates);
        auto* w = form->findChild<QWidget*>(control);
        QVERIFY(w);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(uitest::ReportLines(form).size(), calculates ? 27 : 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(uitest::ReportLines(form).size(), calculates ? 27 : 0);
    }

    // The box shows the message with its full stop under the application's title; the lines written
    // before the fault stay, and the next calculation starts afresh.
    void failingCalculation() {
        uitest::Type(form->CSpinEdit_WindowCount, QStringLiteral("2"));
        uitest::Type(form->Edit_WindowHeight, QStringLiteral("1"));
        uitest::Type(form->Edit_WindowWidth, QStringLiteral("1"));
        uitest::Type(form->Edit_BrickWidth, QStringLiteral("0"));
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);

        const QList<uitest::SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(seen[0].title, QStringLiteral("formcalc_calc_test"));
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QCOMPARE(seen[0].buttonCount, 1);
        QVERIFY(seen[0].okButton);
        QVERIFY(seen[0].applicationModal);
        const QStringList partial = uitest::ReportLines(form);
        QCOMPARE(partial.size(), 9);
        QCOMPARE(partial[7], QStringLiteral("Общая площадь стен: 88 м2"));
        QCOMPARE(partial.last(), QString());

        uitest::Type(form->Edit_BrickWidth, QStringLiteral("200"));
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        QCOMPARE(uitest::ReportLines(form).size(), 31);
        QVERIFY(boxes.Take().isEmpty());
    }

    // The window starts where the report tool does, and both write the same report from there.
    void defaultsEqualTool() {
        std::istringstream empty;
        QVERIFY(form->ReadInputs() == cli::ReadInputs(empty, "empty"));
        QVERIFY(form->ReadInputs() == estimate::EstimateInputs{});

        QTemporaryFile none;
        QVERIFY(none.open());
        QTest::mouseClick(form->ButtonCalc, Qt::LeftButton);
        QCOMPARE(uitest::ReportLines(form), ToolReport(none.fileName()));
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcCalcTest)
#include "formcalc_calc_test.moc"
