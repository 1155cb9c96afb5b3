// Tahoma is a Windows face; Debian's wine fonts ship a metric-compatible one.
#include "platform/qt/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace platform {

namespace {

// An installed face passes through; a missing one is registered from its known files and takes the
// first family name Qt reports, and each answer is cached.
QStringList FontFiles(const QString& family) {
    if (family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
    return {};
}

}  // namespace

QString FontFamily(const QString& family) {
    // Keyed by exact spelling, failures included, so a repeated request does not register the
    // files again.
    static QHash<QString, QString> resolved;
    if (const auto it = resolved.constFind(family); it != resolved.constEnd()) return *it;

    QString result = family;
    if (!QFontDatabase::hasFamily(family)) {
        for (const QString& file : FontFiles(family)) {
            if (!QFile::exists(file)) continue;
            const QStringList loaded =
                QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
            // A name already found stays, but the loop goes on so that the second file is
            // registered too.
            if (!loaded.isEmpty() && result == family) result = loaded.first();
        }
    }
    resolved.insert(family, result);
    return result;
}

}  // namespace platform
