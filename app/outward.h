// The main window's two outward actions: printing the report and opening the maker's web site.
#pragma once

#include <QString>
#include <string>

class QTextEdit;

namespace app {

// The whole text of `report`, whatever is selected, as one job named "Расчет" on the default printer,
// with no dialog. Throws platform::Exception (e.g. when there is no default printer).
void PrintReport(QTextEdit* report);

// The site's host name (a build setting); also the caption of the link label.
std::string SiteHost();

// "http://" + host + the fixed query + version, the version appended as it stands.
QString SiteAddress(const std::string& host, const std::string& version);

// Hands the site address with the current version text to the desktop; raises and shows nothing.
void OpenSite();

}  // namespace app
