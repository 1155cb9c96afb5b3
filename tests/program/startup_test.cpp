// Start-up and top-level error reporting: errors while the window is built, in its OnCreate and in
// handlers each end in the error box; the program's title, icon and exit code.
#include <QProcess>
#include <QPushButton>
#include <stdexcept>

#include "program/application.h"
#include "platform/qt/slotguard.h"
#include "tests/ui/formfixture.h"

namespace {

// A form whose constructor fails, with the platform's error or with something else.
template <bool platformError>
class BrokenForm : public platform::TForm {
  public:
    static inline BrokenForm* reference = nullptr;
    static inline bool referenceSetInConstructor = false;

    explicit BrokenForm(platform::TObject* owner) : platform::TForm(owner) {
        referenceSetInConstructor = reference == this;
        if (platformError) throw platform::Exception("Resource TFORMCALC not found");
        throw 42;
    }
};

// A form whose OnCreate handler fails half-way.
class FailingCreateForm : public platform::TForm {
  public:
    explicit FailingCreateForm(platform::TObject* owner) : platform::TForm(owner) {
        OnCreate = [this](platform::TObject* sender) { FormCreate(sender); };
        resize(200, 100);
    }
    void FormCreate(platform::TObject*) {
        firstStep = true;
        throw platform::EZeroDivide();
        lastStep = true;  // never reached
    }
    bool firstStep = false;
    bool lastStep = false;
};

class ThrowingObject : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("event failed");
        return QObject::event(e);
    }
};

}  // namespace

class StartupTest : public uitest::FormTest {
    Q_OBJECT

  private slots:
    // No window per test here; FormTest's cleanup still checks for boxes nobody took.
    void init() {}

    void constructorError() {
        QCOMPARE(program::StartUp(*platform::Application, BrokenForm<true>::reference), 0);
        QVERIFY(BrokenForm<true>::referenceSetInConstructor);
        QCOMPARE(BrokenForm<true>::reference, nullptr);
        QCOMPARE(platform::Application->MainForm(), nullptr);
        const QList<uitest::SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("Resource TFORMCALC not found."));
        QCOMPARE(seen[0].title, QStringLiteral("startup_test"));
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        QCOMPARE(seen[0].buttonCount, 1);
        QVERIFY(seen[0].okButton);
    }

    void nonExceptionAtStartUp() {
        QCOMPARE(program::StartUp(*platform::Application, BrokenForm<false>::reference), 0);
        const QList<uitest::SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QString());
        QCOMPARE(seen[0].title, QStringLiteral("startup_test"));
    }

    // The box comes during creation, the rest of OnCreate is skipped, and the window opens all the same.
    void onCreateError() {
        FailingCreateForm* created = nullptr;
        bool shown = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (created && created->isVisible() && !QApplication::activeModalWidget()) {
                shown = true;
                created->close();
            }
        });
        closer.start(20);
        QCOMPARE(program::StartUp(*platform::Application, created), 0);
        QVERIFY(shown);
        QVERIFY(created->firstStep);
        QVERIFY(!created->lastStep);
        QCOMPARE(platform::Application->MainForm(), created);
        const QList<uitest::SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("Floating point division by zero."));
        delete created;
    }

    void handlerError_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("full stop added")
            << 0 << "Floating point overflow" << true << "Floating point overflow.";
        QTest::newRow("ends in full stop") << 0 << "Already said." << true << "Already said.";
        QTest::newRow("ends in comma") << 0 << "stops here," << true << "stops here,";
        QTest::newRow("Cyrillic end") << 0 << "Нет принтера" << true << "Нет принтера.";
        QTest::newRow("empty") << 0 << "" << true << "";
        QTest::newRow("abort") << 1 << "quiet" << false << "";
        QTest::newRow("standard error") << 2 << "bad input" << true << "bad input.";
    }

    // A handler's error ends the handler only: the box, then the program goes on.
    void handlerError() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, boxShown);
        QFETCH(QString, boxText);
        struct Receiver : QObject {
            int kind = 0;
            std::string message;
            int runs = 0;
            void Click(QObject*) {
                ++runs;
                if (kind == 0) throw platform::Exception(message);
                if (kind == 1) throw platform::EAbort(message);
                throw std::invalid_argument(message);
            }
        } receiver;
        receiver.kind = kind;
        receiver.message = message.toStdString();
        QPushButton button;
        platform::Bind(&button, &QPushButton::clicked, &receiver, &Receiver::Click);
        button.click();
        button.click();
        QCOMPARE(receiver.runs, 2);
        const QList<uitest::SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), boxShown ? 2 : 0);
        if (boxShown) QCOMPARE(seen[0].text, boxText);
    }

    // Whatever escapes an event that no binding guards still ends in the box, not in Qt.
    void lastResortGuard() {
        ThrowingObject object;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&object, &event);
        const QList<uitest::SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("event failed."));
    }

    void icon() {
        platform::Application->Initialize();
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        CreateForm(false);
        QCOMPARE(form->windowIcon().cacheKey(), icon.cacheKey());
    }

    // The real program: arguments are not read, and closing ends it with exit code 0.
    void exitCode() {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BLOCKCALC_QUIT_AFTER_SHOW"), QStringLiteral("1"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(BLOCKCALC_EXE),
                      {"-style", "nosuchstyle", "--reverse", "no-such-file.txt"});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!program.readAllStandardError().contains("nosuchstyle"));
    }
};

BLOCKCALC_UI_TEST_MAIN(StartupTest)
#include "startup_test.moc"
