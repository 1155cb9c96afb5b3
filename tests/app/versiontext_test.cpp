// VersionText over synthetic executables: which table and entry win, and quiet "" for everything broken.
#include "app/versiontext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/versionresource.h"
#include "platform/versionblock.h"
#include "tests/platform/elffile.h"

namespace {

namespace vb = platform::versionblock;
using testing_elf::MakeElf;
using testing_elf::TempFile;
using vb::U;

// Builds a throwaway ELF image of two sections, a one-byte .text and the block under
// .blockcalc_version, and asks the reader by path. The temporary file is a local, so it stays in
// place until the answer has been taken.
std::string TextOfBlock(const std::vector<std::uint8_t>& block) {
    TempFile file(MakeElf({{".text", {0xC3}}, {".blockcalc_version", block}}).bytes);
    return app::VersionTextOf(file.path());
}

// Each word goes out low byte first: {0x0409, 0x04B0} becomes 09 04 B0 04. One word gives a 2-byte
// value and no words an empty one, which the cases below use as translations too short to name a
// table.
std::vector<std::uint8_t> TranslationValue(std::vector<std::uint16_t> words) {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t w : words) bytes.insert(bytes.end(), {std::uint8_t(w & 0xFF), std::uint8_t(w >> 8)});
    return bytes;
}

// A block of a given table key, string entries and translation value; no fixed part needed beyond its place.
std::vector<std::uint8_t> Block(const char16_t* tableKey, std::vector<vb::Node> entries,
                                std::vector<std::uint16_t> translation) {
    // The table key and the translation come in separately, so a case can make them disagree. The
    // root carries the program's real fixed part, which leaves the strings and the translation as
    // the only things that vary.
    vb::Node root = vb::Binary(U(u"VS_VERSION_INFO"), vb::FixedInfo(app::ProgramVersionValues()));
    root.children.push_back(vb::Parent(U(u"StringFileInfo"), {vb::Parent(U(tableKey), std::move(entries))}));
    root.children.push_back(vb::Parent(
        U(u"VarFileInfo"), {vb::Binary(U(u"Translation"), TranslationValue(std::move(translation)))}));
    return vb::Serialize(root);
}

vb::Node Entry(const char16_t* key, const char16_t* value) { return vb::Text(U(key), U(value)); }

// The baseline for the tests below: the undamaged block has to give a text, or the cases that
// expect "" after damage would pass without proving anything.
TEST(VersionText, TheProgramsOwnBlockGivesTheFileVersion) {
    EXPECT_EQ(TextOfBlock(vb::Serialize(vb::VersionInfo(app::ProgramVersionValues()))), "1.0.0.1");
}

// The table is looked up by the first translation pair written as eight upper-case hex digits, so
// {0x0419, 0x04E3} selects "041904E3". Within that table FileVersion wins by being present,
// whatever its place: an empty one beside ProductName "Calc" still gives "", not "Calc".
TEST(VersionText, FollowsTheFirstTranslationAndPrefersFileVersion) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
        std::string expected;
    };
    // Expected texts are bytes in code page 1251, not UTF-8: the four letters of the last case
    // come back as the four bytes C1 EB EE EA.
    const std::vector<Case> cases = {
        {"table under another key than the translation's",
         Block(u"041904E3", {Entry(u"FileVersion", u"1.0.0.1")}, {0x0409, 0x04B0}), ""},
        {"key of 8 upper-case digits from language and code page",
         Block(u"040904B0", {Entry(u"FileVersion", u"2.5")}, {0x0409, 0x04B0}), "2.5"},
        {"zero-padded key", Block(u"0000000A", {Entry(u"FileVersion", u"3")}, {0x0000, 0x000A}), "3"},
        {"only the first translation counts",
         Block(u"041904E3", {Entry(u"FileVersion", u"1.0.0.1")}, {0x0409, 0x04B0, 0x0419, 0x04E3}), ""},
        {"further translations are ignored",
         Block(u"041904E3", {Entry(u"FileVersion", u"7")}, {0x0419, 0x04E3, 0x0409, 0x04B0}), "7"},
        {"product name without file version",
         Block(u"041904E3", {Entry(u"ProductName", u"Calc"), Entry(u"Comments", u"x")}, {0x0419, 0x04E3}),
         "Calc"},
        {"empty file version beside a product name",
         Block(u"041904E3", {Entry(u"ProductName", u"Calc"), Entry(u"FileVersion", u"")}, {0x0419, 0x04E3}),
         ""},
        {"file version stored before the product name",
         Block(u"041904E3", {Entry(u"FileVersion", u"9"), Entry(u"ProductName", u"Calc")}, {0x0419, 0x04E3}),
         "9"},
        {"neither entry", Block(u"041904E3", {Entry(u"CompanyName", u"x")}, {0x0419, 0x04E3}), ""},
        {"translation of 2 bytes", Block(u"041904E3", {Entry(u"FileVersion", u"1")}, {0x0419}), ""},
        {"translation of 0 bytes", Block(u"041904E3", {Entry(u"FileVersion", u"1")}, {}), ""},
        {"product name in code page 1251",
         Block(u"041904E3", {Entry(u"ProductName", u"Блок")}, {0x0419, 0x04E3}), "\xC1\xEB\xEE\xEA"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextOfBlock(c.block), c.expected) << c.what;

    // pop_back counts on VersionInfo adding VarFileInfo as its last child. The string table stays
    // in the block, yet without a translation there is no key to find it by.
    vb::Node noVarFileInfo = vb::VersionInfo(app::ProgramVersionValues());
    noVarFileInfo.children.pop_back();
    EXPECT_EQ(TextOfBlock(vb::Serialize(noVarFileInfo)), "");
}

TEST(VersionText, IsEmptyWithoutAReadableResource) {
    EXPECT_EQ(app::VersionTextOf("/nonexistent/blockcalc"), "");
    EXPECT_EQ(app::VersionTextOf(""), "");
    TempFile noSection(MakeElf({{".text", {0xC3}}}).bytes);
    EXPECT_EQ(app::VersionTextOf(noSection.path()), "");
    // Here the section exists but holds no bytes, unlike the image above, which has no such
    // section at all.
    TempFile emptySection(MakeElf({{".blockcalc_version", {}}}).bytes);
    EXPECT_EQ(app::VersionTextOf(emptySection.path()), "");
}

// Every single damaged byte and every cut of the file: the answer stays "" or a text no longer than the
// stored FileVersion value with its terminator (8 units: a damaged terminator lets the last unit through,
// a damaged letter changes it), and nothing is read or written outside the block (the sanitizer run).
TEST(VersionText, SurvivesEveryDamagedByteAndEveryTruncation) {
    const auto block = vb::Serialize(vb::VersionInfo(app::ProgramVersionValues()));
    const auto image = MakeElf({{".text", {0xC3}}, {".blockcalc_version", block}});
    TempFile file(image.bytes);
    // Offsets run over the block only; dataOffsets[1] is where the data of the second section in
    // the list starts in the file, so the ELF headers and .text stay intact.
    for (std::size_t at = 0; at < block.size(); ++at) {
        // Zero means overwrite with zero, since XOR with it would change nothing; the other values
        // are XOR masks. A byte 0x34 is tried as 0x00, 0x35, 0x4B and 0xCB.
        for (const std::uint8_t damage : {0x00, 0x01, 0x7F, 0xFF}) {
            // A fresh copy each time keeps the damage to a single byte instead of piling it up
            // over the rounds.
            auto bytes = image.bytes;
            auto& byte = bytes[image.dataOffsets[1] + at];
            byte = damage == 0 ? 0 : byte ^ damage;
            file.Write(bytes);
            EXPECT_LE(app::VersionTextOf(file.path()).size(), 8u)
                << "byte " << at << " damage " << int(damage);
        }
    }
    // The section headers come last in the file, so every cut loses them.
    for (std::size_t size = 0; size < image.bytes.size(); size += 3) {
        // Cuts run from an empty file upwards in steps of 3. The loop stops short of the full
        // size, because the whole image would rightly give a text.
        file.Write(std::vector<std::uint8_t>(image.bytes.begin(), image.bytes.begin() + size));
        EXPECT_EQ(app::VersionTextOf(file.path()), "") << "cut at " << size;
    }
}

// Blocks whose inner lengths lie: each hides the entries it covers and nothing crashes.
TEST(VersionText, IsEmptyWhenTheBlockLengthsPointPastTheirParent) {
    const auto good = vb::Serialize(vb::VersionInfo(app::ProgramVersionValues()));
    // Finds a node by its key, searched as UTF-16 bytes, low byte first. Three 16-bit fields stand
    // before the key, hence the 6 bytes taken off. The first match counts, and the key must occur
    // in the block.
    auto findKey = [&](std::u16string_view key) {
        std::vector<std::uint8_t> raw;
        for (char16_t c : key) raw.insert(raw.end(), {std::uint8_t(c & 0xFF), std::uint8_t(c >> 8)});
        const auto it = std::search(good.begin(), good.end(), raw.begin(), raw.end());
        return static_cast<std::size_t>(it - good.begin()) - 6;  // the node's start
    };
    struct Case {
        const char* what;
        std::size_t at;
        std::uint16_t value;
    };
    // Added to a node's start, 0 addresses the length of the whole node and 2 the length of its
    // value; the cases below overwrite one or the other.
    const std::size_t fileVersion = findKey(u"FileVersion");
    const std::size_t translation = findKey(u"Translation");
    for (const Case& c :
         {Case{"string table past StringFileInfo", findKey(u"041904E3"), 0x7FFF},
          Case{"file version value longer than its node", fileVersion + 2, 0x7FFF},
          Case{"translation past the block", translation, 0x7FFF},
          Case{"translation value longer than its node", translation + 2, 0x7FFF},
          Case{"StringFileInfo of odd length past the block", findKey(u"StringFileInfo"), 0x7FFD},
          Case{"node shorter than its header", translation, 3}}) {
        // Every case starts from the good block, so exactly one length lies at a time.
        auto block = good;
        testing_elf::Put(block, c.at, c.value, 2, true);
        EXPECT_EQ(TextOfBlock(block), "") << c.what;
    }
    // An odd block length with a spare byte in the section is still read.
    auto odd = good;
    // Two bytes are appended but the root length grows by one: a good block of N bytes becomes a
    // section of N + 2 whose root claims N + 1.
    odd.push_back(0);
    odd.push_back(0);
    testing_elf::Put(odd, 0, good.size() + 1, 2, true);
    EXPECT_EQ(TextOfBlock(odd), "1.0.0.1");
}

}  // namespace
