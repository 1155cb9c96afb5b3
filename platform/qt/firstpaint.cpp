// The measuring hook behind BLOCKCALC_QUIT_AFTER_SHOW: the message loop ends once the first window
// has been shown and painted.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {

class FirstPaintQuitter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window is painted while its first expose event is handled; the loop ends right after.
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

}  // namespace

void QuitAfterFirstPaint() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintQuitter(application));
}

}  // namespace platform
