// Opening an address with the desktop's default handler: the shell on Windows, Qt's desktop services
// (xdg-open and friends, or a handler the program installed) elsewhere.
#include "platform/qt/shell.h"

#include <QString>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>

#include "platform/qt/form.h"

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#else
#include <QDesktopServices>
#endif

namespace platform {

QString FromAnsi(const std::string& text) {
    // ASCII reads the same in every ANSI code page; it spares loading a converter (the version text).
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; }))
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
#ifdef _WIN32
    QStringDecoder decode(QStringDecoder::System);
#else
    QStringDecoder decode("windows-1251");
    if (!decode.isValid()) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
#endif
    return decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string AnsiToUtf8(const std::string& ansi) { return FromAnsi(ansi).toStdString(); }

bool ShellOpen(TForm* owner, const std::string& address) {
#ifdef _WIN32
    HWND window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    const auto result = ShellExecuteA(window, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
#else
    (void)owner;
    // Tolerant parsing keeps the text as it stands; only what an address cannot carry gets encoded.
    const QUrl url(FromAnsi(address), QUrl::TolerantMode);
    return QDesktopServices::openUrl(url);
#endif
}

}  // namespace platform
