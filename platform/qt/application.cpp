// The application object: start-up steps, hint timing made real on Qt, and the error box.
#include "platform/qt/application.h"

#include <QHelpEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "platform/currenterror.h"
#include "platform/placement.h"
#include "platform/qt/slotguard.h"
#include "platform/title.h"

namespace platform {

TApplication* Application = nullptr;

void QuitAfterFirstPaint();

namespace {

int qtArgc = 1;
char* qtArgv[] = {nullptr, nullptr};

char** ProgramNameOnly(char** argv) {
    static char fallback[] = "blockcalc";
    qtArgc = 1;
    qtArgv[0] = argv && argv[0] ? argv[0] : fallback;
    return qtArgv;
}

QPointer<TForm>& MainFormPointer() {
    static QPointer<TForm> form;
    return form;
}

// Qt asks the style how long the mouse must rest before a tooltip shows, and whether a list pops up
// over itself showing every item; the class library's lists drop down below, a few rows at a time.
class HintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay && Application) return Application->HintPause;
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The designed place unless part of the window, frame included, would lie outside the screen's
// available area: a laptop's screen is often smaller than the one the window was laid out on.
void PlaceOnScreen(QWidget* form) {
    form->winId();  // the native window first, so that the platform can tell its frame
    const QWindow* window = form->windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    QScreen* screen = QGuiApplication::screenAt(form->pos());
    if (!screen) screen = form->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const Rect placed = FitOnScreen({form->x(), form->y(), form->width() + frame.left() + frame.right(),
                                     form->height() + frame.top() + frame.bottom()},
                                    {area.x(), area.y(), area.width(), area.height()});
    form->move(placed.left, placed.top);
}

}  // namespace

TApplication::TApplication(int&, char** argv) : QApplication(qtArgc, ProgramNameOnly(argv)) {
    Application = this;
    setStyle(new HintStyle);
#ifdef BLOCKCALC_APP_ID
    setDesktopFileName(QStringLiteral(BLOCKCALC_APP_ID));
#endif
    if (qEnvironmentVariableIsSet("BLOCKCALC_QUIT_AFTER_SHOW")) QuitAfterFirstPaint();
}

TApplication::~TApplication() {
    delete MainFormPointer().data();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    // Read as the PNG it is: asking QIcon to guess the format would scan the image plugins first.
    const QPixmap icon(QStringLiteral(":/MAINICON"), "PNG");
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
}

void TApplication::FormCreated(TForm* form) {
    if (!MainFormPointer()) MainFormPointer() = form;
    Fire(form->OnCreate, form);
}

TForm* TApplication::MainForm() const { return MainFormPointer().data(); }

void TApplication::Run() {
    if (TForm* form = MainForm()) {
        PlaceOnScreen(form);
        form->show();
        exec();
    }
}

void TApplication::HandleException(std::exception_ptr error) {
    HandleError(error, [this](const Exception& e) { ShowException(e); });
}

void TApplication::ShowException(const Exception& error) { ErrorBox(Title(), ErrorBoxText(error.Message)); }

void ErrorBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::string TApplication::Title() const { return TitleFromExeName(applicationFilePath().toStdString()); }

std::string TApplication::ExeName() const { return applicationFilePath().toStdString(); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // A hint stays HintHidePause ms; Qt would pick a time from the text's length.
        if (event->type() == QEvent::ToolTip && receiver->isWidgetType()) {
            for (auto* w = static_cast<QWidget*>(receiver); w;
                 w = w->isWindow() ? nullptr : w->parentWidget()) {
                if (w->toolTip().isEmpty()) continue;
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), w->toolTip(), w, QRect(),
                                   HintHidePause);
                return true;
            }
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Last resort: handlers are guarded where they are bound; nothing may unwind through Qt.
        HandleCurrentError();
        return false;
    }
}

void HandleCurrentError() noexcept {
    ReportCurrentError(Application,
                       [](const char* what, const char* detail) { qCritical("%s%s", what, detail); });
}

}  // namespace platform
