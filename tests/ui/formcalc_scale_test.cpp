// The main window on a screen of twice the pixel density (QT_SCALE_FACTOR=2, set by the test's
// environment): Qt scales it whole, so it is 1656 x 1134 device pixels and every label's text still fits.
#include <QLabel>

#include "tests/ui/formfixture.h"

class FormCalcScaleTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void windowInDevicePixels() {
        QCOMPARE(form->devicePixelRatioF(), 2.0);
        QCOMPARE(form->size(), QSize(828, 567));
        const QPixmap shot = form->grab();
        QCOMPARE(shot.size(), QSize(1656, 1134));
        QCOMPARE(shot.devicePixelRatio(), 2.0);
    }

    void noLabelCut() {
        const QList<QLabel*> labels = form->findChildren<QLabel*>();
        QVERIFY(labels.size() >= 47);
        for (const QLabel* label : labels) {
            if (label->text().isEmpty() || !label->isVisibleTo(form)) continue;
            const QFontMetricsF metrics(label->font(), label);
            const QRectF room = label->contentsRect();
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= room.width(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            QVERIFY2(metrics.height() <= room.height() + 1,
                     qPrintable(label->objectName() + QStringLiteral(" height")));
        }
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcScaleTest)
#include "formcalc_scale_test.moc"
