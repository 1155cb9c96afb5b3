// The yardstick for the window's start-up: the smallest Qt Widgets program that shows one label, with
// the same quit-after-first-show hook as the calculator.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace {

class FirstExposeQuitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("BLOCKCALC_QUIT_AFTER_SHOW"))
        application.installEventFilter(new FirstExposeQuitter(&application));
    QLabel label(QStringLiteral("Калькулятор"));
    label.show();
    return application.exec();
}
