// Printing the report and opening the site link.
#include "app/outward.h"

#include <QApplication>
#include <QTextEdit>

#include "app/versiontext.h"
#include "platform/printer.h"
#include "platform/shell.h"

namespace app {
namespace {

// The address stays an 8-bit string until the desktop takes it, like the text it is built from.
std::string AddressBytes(const std::string& host, const std::string& version) {
    return "http://" + host + "?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term=" + version;
}

}  // namespace

void PrintReport(QTextEdit* report) {
    platform::PrintDocument(*report->document(), QStringLiteral("Расчет"));
}

std::string SiteHost() { return BLOCKCALC_SITE_HOST; }

QString SiteAddress(const std::string& host, const std::string& version) {
    return platform::FromAnsi(AddressBytes(host, version));
}

void OpenSite() {
    // The result is ignored: whatever the desktop says when it cannot open the address is its own.
    (void)platform::ShellOpen(QApplication::activeWindow(), AddressBytes(SiteHost(), VersionText()));
}

}  // namespace app
