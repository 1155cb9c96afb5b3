// The main window's layout: every control with its name, kind, place, size and start-up content; the
// lists; window settings, fonts and colours; geometry at the designed size and after a resize; tab order.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>

#include "platform/qt/label.h"
#include "tests/ui/formfixture.h"

namespace {

// One row of tests/ui/layout_expected.tsv, the layout table the Wine and web tests read too.
struct Control {
    QString name, kind, inside;
    QRect geometry;  // width and height -1: sized to its text
    bool enabled;
    QString text;
    QString buddy;  // the field a caption label points at
};

// The class library's kinds as the Qt backend makes them.
const QHash<QString, QString> kQtClasses = {
    {"TScrollBox", "QScrollArea"},  {"TGroupBox", "QGroupBox"}, {"TPanel", "QFrame"},
    {"TLabel", "platform::TLabel"}, {"TEdit", "QLineEdit"},     {"TCheckBox", "QCheckBox"},
    {"TComboBox", "QComboBox"},     {"TBevel", "QFrame"},       {"TCSpinEdit", "platform::TCSpinEdit"},
    {"TButton", "QPushButton"},     {"TRichEdit", "QTextEdit"},
};

// The table's rows; none when it cannot be read. A label sized to its text captions the field in the
// row after it, in the same parent.
QList<Control> LayoutTable() {
    QFile file(QStringLiteral(BLOCKCALC_LAYOUT_TABLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QList<Control> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList f = line.split(u'\t');
        if (f.size() != 9) return {};
        QString text = f[8];
        text.replace(QStringLiteral("SITE_HOST"), QStringLiteral(BLOCKCALC_SITE_HOST));
        rows.append({f[0],
                     f[1],
                     f[2],
                     QRect(f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6].toInt()),
                     f[7] == QLatin1String("enabled"),
                     text,
                     {}});
        if (rows.size() < 2) continue;
        Control& previous = rows[rows.size() - 2];
        if (previous.kind == QLatin1String("TLabel") && previous.geometry.width() < 0 &&
            previous.inside == f[2])
            previous.buddy = f[0];
    }
    return rows;
}

QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
    if (auto* count = qobject_cast<platform::TCSpinEdit*>(w)) return count->text();
    if (auto* report = qobject_cast<QTextEdit*>(w)) return report->toPlainText();
    return {};
}

// How many rows a list's drop-down shows at once.
int DroppedRows(QComboBox* list) {
    list->showPopup();
    const QAbstractItemView* view = list->view();
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    list->hidePopup();
    return rows;
}

// The control that has the focus; a count field stands for its inner editor.
QWidget* FocusedControl() {
    QWidget* w = QApplication::focusWidget();
    if (w && qobject_cast<platform::TCSpinEdit*>(w->parentWidget())) return w->parentWidget();
    return w;
}

}  // namespace

class FormCalcLayoutTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void controls() {
        QSet<QString> names;
        int captioned = 0;
        for (const Control& c : LayoutTable()) {
            const QString& name = c.name;
            const QByteArray tagBytes = name.toUtf8();
            const char* tag = tagBytes.constData();
            names.insert(name);
            const QList<QWidget*> found = form->findChildren<QWidget*>(name);
            QVERIFY2(found.size() == 1, tag);
            QWidget* w = found[0];
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kQtClasses.value(c.kind));
            QWidget* inside = form->findChild<QWidget*>(c.inside);
            if (!inside && c.inside == QLatin1String("FormCalc")) inside = form;
            QVERIFY2(inside && inside->isAncestorOf(w), tag);
            QCOMPARE(w->isEnabled(), c.enabled);
            QCOMPARE(TextOf(w), c.text);
            QCOMPARE(w->pos(), c.geometry.topLeft());
            if (c.geometry.width() >= 0) {
                QCOMPARE(w->size(), c.geometry.size());
            } else {
                // Sized to its text: nothing cut, and clear of the field it names.
                QVERIFY2(w->width() >= w->sizeHint().width(), tag);
                if (!c.buddy.isEmpty()) {
                    const QWidget* field = w->parentWidget()->findChild<QWidget*>(c.buddy);
                    QVERIFY2(field && w->geometry().right() < field->x(), tag);
                }
            }
            if (qobject_cast<QCheckBox*>(w) || (qobject_cast<QLabel*>(w) && c.geometry.width() >= 0))
                QVERIFY2(w->sizeHint().width() <= w->width(), tag);
            if (auto* button = qobject_cast<QPushButton*>(w))
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width(),
                         tag);
            if (!c.buddy.isEmpty()) {
                ++captioned;
                auto* label = qobject_cast<QLabel*>(w);
                QVERIFY2(label->buddy() && label->buddy()->objectName() == c.buddy, tag);
            }
            QCOMPARE(
                w->toolTip().isEmpty(),
                !QRegularExpression(QStringLiteral("^(Edit_[abh]|Edit_Front(Width|Long)|ComboBox_(Solution"
                                                   "Thickness|Masonrymesh|Window|Door)|CSpinEdit_.*|"
                                                   "CheckBox_(Front|Window|Door)S)$"))
                     .match(name)
                     .hasMatch());
        }
        QCOMPARE(names.size(), 90);
        QCOMPARE(captioned, 23);  // every field but the four total-area ones, which their check boxes name

        // No control beyond the ninety carries a name of the layout's kinds.
        const QRegularExpression layoutName(
            QStringLiteral("^(Label\\d+|Edit_.*|ComboBox_.*|CSpinEdit_.*|CheckBox_.*|GroupBox.*|Panel\\d+|"
                           "Button.*|Bevel\\d+|ScrollBox\\d+|RichEdit|LabelSite)$"));
        for (const QWidget* w : form->findChildren<QWidget*>())
            if (layoutName.match(w->objectName()).hasMatch())
                QVERIFY2(names.contains(w->objectName()), qPrintable(w->objectName()));
    }

    void lists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("itemHeight");
        QTest::newRow("wall thickness")
            << "ComboBox_WallThickness" << QStringList{"0,5", "1", "1,5", "2", "2,5"} << 13;
        QTest::newRow("joint") << "ComboBox_SolutionThickness" << QStringList{"2", "5", "7", "10", "15", "20"}
                               << 13;
        QTest::newRow("mesh") << "ComboBox_Masonrymesh"
                              << QStringList{"Каждый ряд",   "Через 1 ряд",  "Через 2 ряда",
                                             "Через 3 ряда", "Через 4 ряда", "Через 5 рядов"}
                              << 13;
        QTest::newRow("window") << "ComboBox_Window"
                                << QStringList{"Свои размеры",
                                               "1,15 х 1,90 м Одностворчатые",
                                               "0,85 х 1,15 м Одностворчатые",
                                               "1,15 х 1,90 м Двустворчатые",
                                               "1,30 х 2,20 м Двустворчатые",
                                               "1,50 х 1,90 м Двустворчатые",
                                               "2,40 х 2,10 м Трехстворчатые"}
                                << 16;
        QTest::newRow("door") << "ComboBox_Door"
                              << QStringList{"Свои размеры", "0.6 x 2", "0.7 x 2", "0.8 x 2"} << 13;
    }

    // Items in order, no typing, eight rows at a time.
    void lists() {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        auto* list = form->findChild<QComboBox*>(name);
        QFETCH(int, itemHeight);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        QCOMPARE(shown, items);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->maxVisibleItems(), 8);
        QStyleOptionViewItem option;
        QCOMPARE(list->itemDelegate()->sizeHint(option, list->model()->index(0, 0)).height(), itemHeight);
        QCOMPARE(DroppedRows(list), items.size());
    }

    void blockList() {
        QComboBox* list = form->ComboBox_Brick;
        QCOMPARE(list->count(), 21);
        QCOMPARE(list->itemText(0), QStringLiteral("Свои размеры"));
        QCOMPARE(list->itemText(1), QStringLiteral("600*200*300 (D300)"));
        QCOMPARE(list->itemText(11), QStringLiteral("600*100*300 (D300)"));
        QCOMPARE(list->itemText(20), QStringLiteral("600*100*300 (D1200)"));
        QCOMPARE(list->currentIndex(), 1);
        QVERIFY(!list->isEditable());
        QCOMPARE(DroppedRows(list), 8);  // and scrolls for the rest
    }

    void windowSettings() {
        QVERIFY(form->windowTitle().startsWith(QStringLiteral("Калькулятор пенобетонных блоков")));
        QCOMPARE(form->size(), QSize(828, 567));
        QCOMPARE(form->pos(), QPoint(549, 309));
        QCOMPARE(form->font().pixelSize(), 11);
        if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QCOMPARE(QFontInfo(form->Edit_b->font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(form->RichEdit->font().pixelSize(), 16);
        QCOMPARE(form->RichEdit->font().family(), form->font().family());
        QCOMPARE(form->LabelSite->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(form->LabelSite->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->LabelSite->font().pixelSize(), 11);
        QVERIFY(form->ButtonCalc->isDefault());
        QVERIFY(!form->ButtonPrint->isDefault());
        QVERIFY(form->RichEdit->isReadOnly());
        QCOMPARE(form->RichEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form->RichEdit->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(form->ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // An edit field keeps a pasted text of any length.
    void editTextsUnlimited() {
        const QString digits(40000, u'7');
        QApplication::clipboard()->setText(digits);
        for (QLineEdit* edit : {form->Edit_b, form->Edit_BrickPrice}) {
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), digits);
        }
    }

    // Typing into the report changes nothing.
    void reportIsReadOnly() {
        form->RichEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->RichEdit, QStringLiteral("abc"));
        QTest::keyClick(form->RichEdit, Qt::Key_Return);
        QTest::keyClick(form->RichEdit, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form->RichEdit->toPlainText().isEmpty());
    }

    // Only the report grows; the bands stay where they are.
    void resize() {
        QCOMPARE(form->ScrollBox1->verticalScrollBar()->maximum(), 0);
        QCOMPARE(form->Panel1->geometry().bottom() + 1, 558);
        form->resize(1100, 700);
        QTRY_COMPARE(form->RichEdit->size(), QSize(1100 - 389 - 5, 700 - 10));
        QCOMPARE(form->ScrollBox1->geometry(), QRect(0, 0, 389, 700));
        QCOMPARE(form->ScrollBox2->geometry(), QRect(389, 0, 1100 - 389, 700));
        QCOMPARE(form->GroupBox6->geometry(), QRect(5, 130, 379, 265));
        QCOMPARE(form->Panel1->geometry(), QRect(5, 521, 379, 37));
        form->resize(828, 567);
        QTRY_COMPARE(form->RichEdit->size(), QSize(434, 557));
    }

    // What a screen reader hears, read through Qt's accessibility interfaces as the desktop's bridge
    // reads them: each field named by the label or tick box just before it in the layout table (the page
    // test reads the same table), the report by its title, and nothing that acts or takes text nameless,
    // so the count fields' arrows are not in the tree at all (the field is the spin button).
    void screenReaderNames() {
        QHash<const QObject*, QString> names;
        QStringList nameless;
        const QSet<QAccessible::Role> acting{QAccessible::PushButton,   QAccessible::CheckBox,
                                             QAccessible::EditableText, QAccessible::ComboBox,
                                             QAccessible::SpinBox,      QAccessible::ButtonMenu};
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                QVERIFY(child);
                const QString name = child->text(QAccessible::Name);
                // A list's name here is its chosen item (Qt's way on X11); the reader takes its caption
                // from the list's label relation.
                const auto labels = child->relations(QAccessible::Label);
                names.insert(child->object(), child->role() == QAccessible::ComboBox && !labels.isEmpty()
                                                  ? labels.first().first->text(QAccessible::Name)
                                                  : name);
                if (name.isEmpty() && acting.contains(child->role()))
                    nameless << QString::fromLatin1(child->object()->metaObject()->className()) + u' ' +
                                    child->object()->parent()->objectName();
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(form));
        QCOMPARE(nameless, QStringList{});
        QCOMPARE(names.value(form->RichEdit), QStringLiteral("Расчет"));

        const QList<Control> table = LayoutTable();
        QVERIFY(!table.isEmpty());
        int fields = 0;
        for (qsizetype i = 1; i < table.size(); ++i) {
            const Control &c = table[i], &before = table[i - 1];
            if (c.kind != QLatin1String("TEdit") && c.kind != QLatin1String("TComboBox") &&
                c.kind != QLatin1String("TCSpinEdit"))
                continue;
            const QByteArray tag = c.name.toUtf8();
            QVERIFY2(before.inside == c.inside && (before.kind == QLatin1String("TLabel") ||
                                                   before.kind == QLatin1String("TCheckBox")),
                     tag.constData());
            QWidget* field = form->findChild<QWidget*>(c.name);
            QVERIFY2(field, tag.constData());
            // A count field is heard through its editor, which takes the focus.
            auto* count = qobject_cast<platform::TCSpinEdit*>(field);
            const QObject* heard = count ? count->lineEdit() : field;
            QVERIFY2(names.contains(heard), tag.constData());
            QCOMPARE(names.value(heard), before.text);
            ++fields;
        }
        QCOMPARE(fields, 18 + 3 + 6);
    }

    // Height before width in the window and door bands; a disabled control is passed over.
    void tabOrder() {
        for (platform::TCSpinEdit* count :
             {form->CSpinEdit_FrontCount, form->CSpinEdit_WindowCount, form->CSpinEdit_DoorCount})
            uitest::Type(count, QStringLiteral("1"));
        const QList<QWidget*> chain = {form->Edit_b,
                                       form->Edit_a,
                                       form->Edit_h,
                                       form->CheckBox_S,
                                       form->ComboBox_Brick,
                                       form->Edit_BrickLong,
                                       form->Edit_BrickWidth,
                                       form->Edit_BrickHeight,
                                       form->Edit_BrickWeight,
                                       form->Edit_BrickPrice,
                                       form->ComboBox_WallThickness,
                                       form->ComboBox_SolutionThickness,
                                       form->ComboBox_Masonrymesh,
                                       form->CSpinEdit_FrontCount,
                                       form->Edit_FrontWidth,
                                       form->Edit_FrontLong,
                                       form->CheckBox_FrontS,
                                       form->CSpinEdit_WindowCount,
                                       form->ComboBox_Window,
                                       form->Edit_WindowHeight,
                                       form->Edit_WindowWidth,
                                       form->CheckBox_WindowS,
                                       form->CSpinEdit_DoorCount,
                                       form->ComboBox_Door,
                                       form->Edit_DoorHeight,
                                       form->Edit_DoorWidth,
                                       form->CheckBox_DoorS,
                                       form->ButtonCalc,
                                       form->ButtonPrint,
                                       form->RichEdit,
                                       form->Edit_b};
        form->Edit_b->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusedControl(), chain[i]);
        }
        // An area field joins the chain once its box is ticked.
        uitest::Tick(form->CheckBox_WindowS, true);
        form->CheckBox_WindowS->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->CheckBox_WindowS, Qt::Key_Tab);
        QCOMPARE(FocusedControl(), form->Edit_WindowS);
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcLayoutTest)
#include "formcalc_layout_test.moc"
