// The error box's title from the program's path: odd names included. Lower-case forms from Unicode's
// code charts (Cyrillic Ё U+0401 -> ё U+0451, Greek, Turkish dotted I, Deseret beyond the 16-bit range).
#include "platform/title.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    std::string path, title;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TitleTest : public testing::TestWithParam<Case> {};

TEST_P(TitleTest, FileNameUpToItsFirstDotWithTheRestLowered) {
    EXPECT_EQ(platform::TitleFromExeName(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleTest,
    testing::Values(Case{"plain", "/usr/bin/blockcalc", "blockcalc"},
                    Case{"windows_path", "C:\\Program Files\\blockcalc\\BlockCalc.EXE", "Blockcalc"},
                    Case{"page", "blockcalc.html", "blockcalc"}, Case{"two_dots", "/x/My.Calc.v2", "My"},
                    Case{"cyrillic", "/x/РАСЧЕТ.bin", "Расчет"},
                    Case{"cyrillic_yo_and_hyphen", "/x/ЁЛКА-Ёж.html", "Ёлка-ёж"},
                    Case{"cyrillic_and_latin", "D:\\КалькуляторPRO.exe", "Калькуляторpro"},
                    Case{"first_kept_lower", "/x/éCOLE", "école"},
                    Case{"latin1", "/x/ÉCOLE_ÀÖØÞ", "École_àöøþ"}, Case{"greek", "/x/ΣΟΦΙΑ", "Σοφια"},
                    Case{"dotted_capital_i", "/x/AİB", "Aib"},
                    Case{"beyond_16_bits", "/x/\U00010400\U00010400", "\U00010400\U00010428"},
                    Case{"digits_and_signs", "/x/Calc_2-X (1)", "Calc_2-x (1)"},
                    Case{"not_utf8_kept",
                         "/x/AB\xFF"
                         "C",
                         "Ab\xFF"
                         "c"},
                    // Lead bytes no UTF-8 has, each followed by continuation bytes a lax reader would
                    // take as its sequence: every byte stays, and lowering goes on after them.
                    Case{"lead_f5", "/x/A\xF5\x80\x80\x80" "B", "A\xF5\x80\x80\x80" "b"},
                    Case{"lead_f8", "/x/A\xF8\x80\x80", "A\xF8\x80\x80"},
                    Case{"lead_fc", "/x/A\xFC\x84\x80\x80\x80\x80" "B", "A\xFC\x84\x80\x80\x80\x80" "b"},
                    Case{"lead_ff", "/x/A\xFF\xBF\xBF" "B", "A\xFF\xBF\xBF" "b"},
                    Case{"lead_c0_overlong_slash", "/x/A\xC0\xAF" "B", "A\xC0\xAF" "b"},
                    Case{"lead_c1_overlong_capital", "/x/A\xC1\x81" "B", "A\xC1\x81" "b"},
                    Case{"one_letter", "/x/Q", "Q"}, Case{"leading_dot", "/x/.hidden", ""},
                    Case{"folder_only", "/x/", ""}, Case{"empty", "", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
