// The block, window and door lists as the user meets them: every item's text and the field texts its
// choice writes, and "Свои размеры" leaving hand-typed texts alone.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "tests/ui/formfixture.h"

namespace {

// The fields a list fills, in a fixed order for comparing: block length, width, height, weight,
// price; window and door width, height.
QList<QLineEdit*> FieldsOf(TFormCalc* f, const QString& list) {
    if (list == QLatin1String("block"))
        return {f->Edit_BrickLong, f->Edit_BrickWidth, f->Edit_BrickHeight, f->Edit_BrickWeight,
                f->Edit_BrickPrice};
    if (list == QLatin1String("window")) return {f->Edit_WindowWidth, f->Edit_WindowHeight};
    return {f->Edit_DoorWidth, f->Edit_DoorHeight};
}

QComboBox* ListNamed(TFormCalc* f, const QString& list) {
    if (list == QLatin1String("block")) return f->ComboBox_Brick;
    if (list == QLatin1String("window")) return f->ComboBox_Window;
    return f->ComboBox_Door;
}

QStringList Texts(const QList<QLineEdit*>& fields) {
    QStringList texts;
    for (const QLineEdit* field : fields) texts << field->text();
    return texts;
}

}  // namespace

class FormCalcCatalogueTest : public uitest::FormTest {
    Q_OBJECT

    // The window and door lists work only in an expanded group.
    void OpenGroups() {
        uitest::Type(form->CSpinEdit_WindowCount, QStringLiteral("1"));
        uitest::Type(form->CSpinEdit_DoorCount, QStringLiteral("1"));
    }

  private slots:
    void ownSizesFirst() {
        QCOMPARE(form->ComboBox_Brick->count(), 21);
        QCOMPARE(form->ComboBox_Window->count(), 7);
        QCOMPARE(form->ComboBox_Door->count(), 4);
        for (const char* list : {"block", "window", "door"})
            QCOMPARE(ListNamed(form, QLatin1String(list))->itemText(0), QStringLiteral("Свои размеры"));
    }

    void choice_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("written");
        // Block list: length, width, height, weight, price.
        const struct {
            const char* name;
            const char* length;
            const char* width;
            const char* height;
            const char* weight;
        } blocks[] = {
            {"600*200*300 (D300)", "600", "200", "300", "11.7"},
            {"600*200*300 (D400)", "600", "200", "300", "15.6"},
            {"600*200*300 (D500)", "600", "200", "300", "19.4"},
            {"600*200*300 (D600)", "600", "200", "300", "23.3"},
            {"600*200*300 (D700)", "600", "200", "300", "27.2"},
            {"600*200*300 (D800)", "600", "200", "300", "31.7"},
            {"600*200*300 (D900)", "600", "200", "300", "35.6"},
            {"600*200*300 (D1000)", "600", "200", "300", "39.6"},
            {"600*200*300 (D1100)", "600", "200", "300", "43.6"},
            {"600*200*300 (D1200)", "600", "200", "300", "47.5"},
            {"600*100*300 (D300)", "600", "100", "300", "5.8"},
            {"600*100*300 (D400)", "600", "100", "300", "7.8"},
            {"600*100*300 (D500)", "600", "100", "300", "9.7"},
            {"600*100*300 (D600)", "600", "100", "300", "11.7"},
            {"600*100*300 (D700)", "600", "100", "300", "13.6"},
            {"600*100*300 (D800)", "600", "100", "300", "15.8"},
            {"600*100*300 (D900)", "600", "100", "300", "17.8"},
            {"600*100*300 (D1000)", "600", "100", "300", "19.8"},
            {"600*100*300 (D1100)", "600", "100", "300", "21.8"},
            {"600*100*300 (D1200)", "600", "100", "300", "23.8"},
        };
        int item = 0;
        for (const auto& b : blocks) {
            ++item;
            QTest::addRow("block %d", item) << "block" << item << QString::fromUtf8(b.name)
                                            << QStringList{b.length, b.width, b.height, b.weight, "0"};
        }
        // Window list: width, height.
        const QStringList windows[] = {
            {"1,15 х 1,90 м Одностворчатые", "1.15", "1.90"},
            {"0,85 х 1,15 м Одностворчатые", "0.85", "1.15"},
            {"1,15 х 1,90 м Двустворчатые", "1.15", "1.90"},
            {"1,30 х 2,20 м Двустворчатые", "1.30", "2.20"},
            {"1,50 х 1,90 м Двустворчатые", "1.50", "1.90"},
            {"2,40 х 2,10 м Трехстворчатые", "2.40", "2.10"},
        };
        item = 0;
        for (const QStringList& w : windows) {
            ++item;
            QTest::addRow("window %d", item) << "window" << item << w[0] << w.mid(1);
        }
        // Door list: width, height.
        const QStringList doors[] = {
            {"0.6 x 2", "0.6", "2"}, {"0.7 x 2", "0.7", "2"}, {"0.8 x 2", "0.8", "2"}};
        item = 0;
        for (const QStringList& d : doors) {
            ++item;
            QTest::addRow("door %d", item) << "door" << item << d[0] << d.mid(1);
        }
    }

    // The item before the one under test is chosen first; the fields then get a text no row has, so
    // every field the choice fails to write shows.
    void choice() {
        QFETCH(QString, list);
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(QStringList, written);
        OpenGroups();
        QComboBox* box = ListNamed(form, list);
        const QList<QLineEdit*> fields = FieldsOf(form, list);
        uitest::Choose(box, item - 1);
        for (QLineEdit* field : fields) uitest::Type(field, QStringLiteral("x"));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), item);
        QCOMPARE(box->currentText(), text);
        QCOMPARE(Texts(fields), written);
    }

    void ownSizes_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("filledBy");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("block") << "block" << 5 << QStringList{"590", "250,5", "288", "20,1", "95"};
        QTest::newRow("window") << "window" << 4 << QStringList{"1,4", "1.75"};
        QTest::newRow("door") << "door" << 2 << QStringList{"0,95", "2.05"};
    }

    // A field filled from a list and then edited by hand keeps its text when the user then chooses
    // "Свои размеры".
    void ownSizes() {
        QFETCH(QString, list);
        QFETCH(int, filledBy);
        QFETCH(QStringList, typed);
        OpenGroups();
        QComboBox* box = ListNamed(form, list);
        const QList<QLineEdit*> fields = FieldsOf(form, list);
        uitest::Choose(box, filledBy);
        QCOMPARE(box->currentIndex(), filledBy);
        for (int i = 0; i < fields.size(); ++i) uitest::Type(fields[i], typed[i]);
        QCOMPARE(Texts(fields), typed);

        QSignalSpy chosen(box, &QComboBox::activated);
        uitest::Choose(box, 0);
        QCOMPARE(chosen.count(), 1);  // the user's choice of item 0 did reach the window
        QCOMPARE(chosen.at(0).at(0).toInt(), 0);
        QCOMPARE(Texts(fields), typed);
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcCatalogueTest)
#include "formcalc_catalogue_test.moc"
