// The main window's two outward actions: printing the report and opening the maker's web site.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"

namespace app {

// The report's title: the print job's name, and what a screen reader calls the report.
inline constexpr std::string_view kReportTitle = "Расчет";

// The whole text of `report`, whatever is selected, as one job named kReportTitle on the default printer,
// with no dialog. Throws platform::Exception (e.g. when there is no default printer).
void PrintReport(platform::TRichEdit* report);

// The site's host name (a build setting); also the caption of the link label.
std::string SiteHost();

// "http://" + host + the fixed query + version, the version appended as it stands; UTF-8.
std::string SiteAddress(const std::string& host, const std::string& version);

// Hands the site address with the current version text to the shell, `owner` owning whatever the
// system shows; raises and shows nothing.
void OpenSite(platform::TForm* owner = nullptr);

}  // namespace app
