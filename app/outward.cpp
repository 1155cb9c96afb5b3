// Printing the report and opening the site link.
#include "app/outward.h"

#include "app/versiontext.h"

namespace app {
namespace {

// The address stays an 8-bit string until the shell takes it, like the text it is built from.
std::string AddressBytes(const std::string& host, const std::string& version) {
    return "http://" + host + "?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term=" + version;
}

}  // namespace

void PrintReport(platform::TRichEdit* report) { report->Print(std::string(kReportTitle)); }

std::string SiteHost() { return BLOCKCALC_SITE_HOST; }

std::string SiteAddress(const std::string& host, const std::string& version) {
    return platform::AnsiToUtf8(AddressBytes(host, version));
}

void OpenSite(platform::TForm* owner) {
    // The result is ignored: whatever the system says when it cannot open the address is its own.
    (void)platform::ShellOpen(owner, AddressBytes(SiteHost(), VersionText()));
}

}  // namespace app
