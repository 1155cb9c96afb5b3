// The version functions over a block in an ELF section: the queries, the 8-bit copies, the file checks.
#include "platform/versioninfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/versionblock.h"
#include "tests/platform/elffile.h"

namespace {

namespace vb = platform::versionblock;
using testing_elf::MakeElf;
using testing_elf::TempFile;

// The one set of values the tests share, so a change here moves their expectations too. Language
// 0x0419 and code page 0x04E3 together name the string table the queries ask for, 041904E3.
vb::Values SampleValues() {
    vb::Values v;
    v.fileVersion = {1, 2, 3, 4};
    v.productVersion = {5, 6, 7, 8};
    v.flagsMask = 0x3F;
    v.os = 4;
    v.fileType = 1;
    v.language = 0x0419;
    v.codePage = 0x04E3;
    // Cyrillic and the euro sign have a byte in code page 1251; U+1F600 has none and takes two
    // UTF-16 units. The x after it shows whether the text goes on correctly past the pair.
    v.strings = {{vb::U(u"ProductName"), vb::U(u"Блок €\U0001F600x")},
                 {vb::U(u"FileVersion"), vb::U(u"1.2")}};
    return v;
}

// The file's block as GetFileVersionInfoA leaves it, or an empty buffer when the calls fail.
std::vector<std::uint8_t> Load(const std::string& path) {
    // Starts at a value other than 0, so the check below proves that the call itself sets it.
    platform::DWORD handle = 7;
    const platform::DWORD size = platform::GetFileVersionInfoSizeA(path.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    if (size == 0) return {};
    // Filled with 0xCC rather than zeros, so a byte the call leaves unwritten cannot pass for a
    // terminator or padding.
    std::vector<std::uint8_t> buffer(size, 0xCC);
    if (!platform::GetFileVersionInfoA(path.c_str(), handle, size, buffer.data())) return {};
    return buffer;
}

TEST(VerQueryValueA, AnswersTheFixedPartTheTranslationAndTextsInCodePage1251) {
    const auto block = vb::Serialize(vb::VersionInfo(SampleValues()));
    // Another section comes first, so the block has to be found by its section's name and not by
    // position.
    TempFile file(MakeElf({{".text", {1, 2, 3}}, {".blockcalc_version", block}}).bytes);
    auto buffer = Load(file.path());
    ASSERT_FALSE(buffer.empty());
    void* value = nullptr;
    platform::UINT length = 0;

    ASSERT_TRUE(platform::VerQueryValueA(buffer.data(), "\\", &value, &length));
    // 13 words of 4 bytes each, which is what the array below holds; a different length would make
    // the copy wrong, hence ASSERT.
    ASSERT_EQ(length, 52u);
    std::uint32_t fixed[13];
    std::memcpy(fixed, value, sizeof fixed);
    EXPECT_EQ(fixed[0], 0xFEEF04BDu);
    EXPECT_EQ(fixed[2], 0x00010002u);  // file version 1.2.3.4
    EXPECT_EQ(fixed[3], 0x00030004u);
    EXPECT_EQ(fixed[4], 0x00050006u);
    EXPECT_EQ(fixed[8], 4u);

    ASSERT_TRUE(platform::VerQueryValueA(buffer.data(), "\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    const auto* t = static_cast<const std::uint8_t*>(value);
    // Language, then code page, each with its low byte first: 0x0419 gives 19 04 and 0x04E3 gives
    // E3 04. The table's key writes the same two numbers as hex digits, high digits first.
    EXPECT_EQ(std::vector<std::uint8_t>(t, t + 4), (std::vector<std::uint8_t>{0x19, 0x04, 0xE3, 0x04}));

    // Keys match without regard to case; a character outside the code page (the pair too) is one "?".
    ASSERT_TRUE(
        platform::VerQueryValueA(buffer.data(), "\\stringfileinfo\\041904e3\\PRODUCTNAME", &value, &length));
    // Four bytes for the Cyrillic word, a space, 0x88 for the euro sign, a single "?" for both
    // halves of the pair, then x.
    EXPECT_EQ(std::string(static_cast<const char*>(value)), "\xC1\xEB\xEE\xEA \x88?x");
    ASSERT_TRUE(
        platform::VerQueryValueA(buffer.data(), "\\StringFileInfo\\041904E3\\FileVersion", &value, &length));
    EXPECT_EQ(std::string(static_cast<const char*>(value)), "1.2");
    EXPECT_EQ(length, 4u);  // characters as stored, the terminator counted

    // Each path fails for its own reason: a table of another language, a text the table lacks, a
    // step below a value, and an unknown name at the top.
    for (const char* missing :
         {"\\StringFileInfo\\040904B0\\FileVersion", "\\StringFileInfo\\041904E3\\Comments",
          "\\VarFileInfo\\Translation\\More", "\\Nothing"})
        EXPECT_FALSE(platform::VerQueryValueA(buffer.data(), missing, &value, &length)) << missing;
}

TEST(ToCodePage1251, MapsEveryCharacterOfTheCodePageAndNothingElse) {
    struct Case {
        char16_t unit;
        unsigned char byte;
    };
    // Only the first entry names its type, which settles the element type for the braced ones
    // after it. The result is cast to unsigned char because plain char may be signed: 0xC0 would
    // then compare as -64.
    for (const Case c : {Case{u'A', 'A'},
                         {u'А', 0xC0},
                         {u'я', 0xFF},
                         {u'Ё', 0xA8},
                         {u'ё', 0xB8},
                         {u'№', 0xB9},
                         {u'€', 0x88},
                         {u'Ђ', 0x80},
                         {u'џ', 0x9F},
                         {0x00A0, 0xA0},
                         {u'ї', 0xBF}})
        EXPECT_EQ(static_cast<unsigned char>(platform::ToCodePage1251(c.unit)), c.byte) << int(c.unit);
    // Code page 1251 leaves byte 0x98 undefined, so U+0098 must not pass through by number. Nor
    // may U+00E9, since byte 0xE9 there is a Cyrillic letter.
    for (const char16_t missing : {char16_t{0x0098}, char16_t{0x00E9}, char16_t{u'中'}, char16_t{0xFFFF}})
        EXPECT_EQ(platform::ToCodePage1251(missing), '?') << int(missing);
}

TEST(GetFileVersionInfoA, RefusesABufferSmallerThanTheSizeItAskedFor) {
    const auto block = vb::Serialize(vb::VersionInfo(SampleValues()));
    TempFile file(MakeElf({{".blockcalc_version", block}}).bytes);
    platform::DWORD handle = 0;
    const platform::DWORD size = platform::GetFileVersionInfoSizeA(file.path().c_str(), &handle);
    // The size asked for exceeds the block's own length, so a buffer allocated from the latter
    // would be too small.
    ASSERT_GT(size, block.size());
    std::vector<std::uint8_t> buffer(size);
    // One byte short and a null buffer are both refused; the last call, with the same file and
    // size, shows that the arguments alone caused it.
    EXPECT_FALSE(platform::GetFileVersionInfoA(file.path().c_str(), 0, size - 1, buffer.data()));
    EXPECT_FALSE(platform::GetFileVersionInfoA(file.path().c_str(), 0, size, nullptr));
    EXPECT_TRUE(platform::GetFileVersionInfoA(file.path().c_str(), 0, size, buffer.data()));
}

// Files the reader must turn down quietly. Each case breaks one thing of a good file.
TEST(GetFileVersionInfoSizeA, FindsNoBlockInBrokenOrForeignFiles) {
    const auto block = vb::Serialize(vb::VersionInfo(SampleValues()));
    const auto good = MakeElf({{".blockcalc_version", block}});
    const std::size_t sh = good.sectionHeaders;
    const std::size_t own = sh + 2 * good.headerSize;  // the version section's header
    // Takes the bytes by value, so each case patches its own copy and nested calls combine two
    // changes. It writes n bytes, low byte first; the offsets used below are those of a 64-bit ELF
    // file.
    auto put = [](std::vector<std::uint8_t> b, std::size_t at, std::uint64_t v, int n) {
        testing_elf::Put(b, at, v, n, true);
        return b;
    };
    std::vector<std::uint8_t> oversized = good.bytes;
    // The block's first two bytes hold its length. Now it claims two bytes more than its section
    // has, while the section header stays correct.
    testing_elf::Put(oversized, good.dataOffsets[0], block.size() + 2, 2, true);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Near names one character shorter and longer rule out prefix matches. "count past the end"
    // also spoils the version section's name, so the search cannot stop there and must meet the
    // false count. In "size wraps", offset plus size overflows to offset - 1, which a check of the
    // plain sum would accept. A length of 5 is below the block's 6-byte header. Index 0xFFFF sends
    // the reader to section 0's link field for the real index, here 77, which is out of range.
    const std::vector<Case> cases = {
        {"empty file", {}},
        {"not ELF", std::vector<std::uint8_t>(200, 'x')},
        {"only the ELF header", std::vector<std::uint8_t>(good.bytes.begin(), good.bytes.begin() + 64)},
        {"other section name", MakeElf({{".blockcalc_versio", block}, {".blockcalc_version_", block}}).bytes},
        {"no bytes in the file", MakeElf({{".blockcalc_version", block, 8}}).bytes},
        {"section table past the end", put(good.bytes, 0x28, good.bytes.size(), 8)},
        {"section table offset wraps", put(good.bytes, 0x28, ~std::uint64_t{0} - 8, 8)},
        {"entry size too small", put(good.bytes, 0x3A, 32, 2)},
        {"count past the end", put(put(good.bytes, 0x3C, 0xFFFF, 2), own, 9999, 4)},
        {"name table index out of range", put(good.bytes, 0x3E, 40, 2)},
        {"name past the name table", put(good.bytes, own, 5000, 4)},
        {"data past the end", put(good.bytes, own + 24, good.bytes.size() - 10, 8)},
        {"size past the end", put(good.bytes, own + 32, good.bytes.size(), 8)},
        {"size wraps", put(good.bytes, own + 32, ~std::uint64_t{0}, 8)},
        {"block longer than its section", oversized},
        {"block length below a header", put(good.bytes, good.dataOffsets[0], 5, 2)},
        {"no section 0 for the escape index", put(put(good.bytes, 0x3E, 0xFFFF, 2), sh + 40, 77, 4)},
    };
    for (const Case& c : cases) {
        TempFile file(c.bytes);
        platform::DWORD handle = 0;
        EXPECT_EQ(platform::GetFileVersionInfoSizeA(file.path().c_str(), &handle), 0u) << c.what;
        // The size call gives 0 here, so the second function gets a fixed buffer and has to find
        // the fault by itself.
        std::vector<std::uint8_t> buffer(4096);
        EXPECT_FALSE(platform::GetFileVersionInfoA(file.path().c_str(), 0, 4096, buffer.data())) << c.what;
    }
    // A missing file and a null path both give 0, and the handle pointer may be null.
    EXPECT_EQ(platform::GetFileVersionInfoSizeA("/nonexistent/blockcalc", nullptr), 0u);
    EXPECT_EQ(platform::GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
}

// The block's bytes are the same in all four files; only the ELF structures around them change
// width and byte order. Reading a text back shows that the block was taken from the right place.
TEST(GetFileVersionInfoSizeA, ReadsEveryElfClassAndByteOrder) {
    const auto block = vb::Serialize(vb::VersionInfo(SampleValues()));
    for (const testing_elf::Layout layout :
         {testing_elf::Layout{true, true}, {true, false}, {false, true}, {false, false}}) {
        TempFile file(MakeElf({{".data", {9}}, {".blockcalc_version", block}}, layout).bytes);
        const auto buffer = Load(file.path());
        void* value = nullptr;
        platform::UINT length = 0;
        ASSERT_FALSE(buffer.empty()) << layout.is64 << layout.little;
        EXPECT_TRUE(platform::VerQueryValueA(buffer.data(), "\\StringFileInfo\\041904E3\\FileVersion", &value,
                                             &length));
    }
}

}  // namespace
