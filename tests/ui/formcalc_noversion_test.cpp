// The caption of a window whose executable carries no version block.
#include "tests/ui/formfixture.h"

class FormCalcNoVersionTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    void captionEndsInBlank() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Калькулятор пенобетонных блоков. Версия "));
    }
};

BLOCKCALC_UI_TEST_MAIN(FormCalcNoVersionTest)
#include "formcalc_noversion_test.moc"
