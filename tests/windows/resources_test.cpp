// The Windows resources as compiled from the resource script, or as linked into the cross-built .exe:
// manifest, one icon group, the version block the Linux build also carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/versionresource.h"
#include "platform/versionblock.h"

namespace {

// Reads a resource file's bytes into a flat list of Resource entries and checks that list.
// ReadResources picks the parser by the first two bytes: ReadPe walks an executable's directory
// tree, ReadRes walks consecutive entries. Both give the same structure, so the tests do not
// depend on the source. The fixture reloads the list before each test, and OfType selects entries
// from it by numeric type.
constexpr std::uint16_t kIcon = 3, kGroupIcon = 14, kVersion = 16, kManifest = 24;
constexpr std::uint16_t kRussian = 0x0419;

// Type and name are each either a number or a string, and the variant keeps the two apart: the
// number 1 and the string "1" do not compare equal.
struct Resource {
    std::variant<std::uint16_t, std::u16string> type, name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

// Little-endian, highest byte first into v: bytes 50 45 00 00 give 0x00004550. Reading through
// at() makes a truncated file throw, not read past the end.
std::uint32_t Dword(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}
std::uint16_t Word(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

// Moves `at` past the id, so that calls can follow one another. A number takes 4 bytes, the 0xFFFF
// mark and the value; a name takes 2 bytes a character plus the terminating zero, so MAINICON
// takes 18.
std::variant<std::uint16_t, std::u16string> ReadId(const std::vector<std::uint8_t>& b, std::size_t& at) {
    if (Word(b, at) == 0xFFFF) {
        at += 4;
        return Word(b, at - 2);
    }
    std::u16string name;
    for (; Word(b, at) != 0; at += 2) name.push_back(static_cast<char16_t>(Word(b, at)));
    at += 2;
    return name;
}

// The .res layout: entries of data size, header size, type, name, (aligned) version, flags, language, ...
std::vector<Resource> ReadRes(const std::vector<std::uint8_t>& b) {
    std::vector<Resource> out;
    std::size_t at = 0;
    // 32 bytes is the smallest header: two sizes (8), two numeric ids (8) and the fixed fields
    // (16).
    while (at + 32 <= b.size()) {
        const std::uint32_t dataSize = Dword(b, at), headerSize = Dword(b, at + 4);
        std::size_t p = at + 8;
        Resource r;
        r.type = ReadId(b, p);
        r.name = ReadId(b, p);
        // The fixed fields start on a 4-byte boundary. With a numeric type and the name MAINICON,
        // p is 8 + 4 + 18 = 30 bytes into the entry and moves to 32.
        p = (p + 3) & ~std::size_t{3};
        r.language = Word(b, p + 6);
        // A .res file opens with an empty entry that marks its format. Its language is 0, so
        // keeping it would fail the language test.
        if (dataSize > 0) {
            const auto first = b.begin() + static_cast<std::ptrdiff_t>(at + headerSize);
            r.data.assign(first, first + dataSize);
            out.push_back(std::move(r));
        }
        // The next entry is aligned too: a 32-byte header at 0 with 5 bytes of data ends at 37,
        // and the next starts at 40.
        at = (at + headerSize + dataSize + 3) & ~std::size_t{3};
    }
    return out;
}

// A resource id in the PE directory: a number, or (high bit set) an offset to a counted UTF-16 name.
std::variant<std::uint16_t, std::u16string> PeId(const std::vector<std::uint8_t>& b, std::size_t rsrc,
                                                 std::uint32_t id) {
    if (!(id & 0x80000000u)) return static_cast<std::uint16_t>(id);
    // The offset counts from the start of the resource directory, not from the start of the file.
    const std::size_t at = rsrc + (id & 0x7FFFFFFFu);
    std::u16string name;
    for (std::size_t i = 0; i < Word(b, at); ++i)
        name.push_back(static_cast<char16_t>(Word(b, at + 2 + 2 * i)));
    return name;
}

// The resources of a PE executable: its resource directory, type / name / language, then the data entries.
std::vector<Resource> ReadPe(const std::vector<std::uint8_t>& b) {
    const std::size_t pe = Dword(b, 0x3C);
    EXPECT_EQ(Dword(b, pe), 0x00004550u);  // "PE\0\0"
    const std::size_t sections = Word(b, pe + 6);
    // The optional header follows the 4-byte signature and the 20-byte file header.
    const std::size_t optional = pe + 24;
    const bool plus = Word(b, optional) == 0x20B;
    // The data directories start at 112 in a 64-bit image (PE32+) and at 96 in a 32-bit one. Each
    // takes 8 bytes and the resource directory has index 2, hence 112 + 16 = 128 or 96 + 16 = 112.
    const std::uint32_t rsrcRva = Dword(b, optional + (plus ? 112 : 96) + 2 * 8);
    const std::size_t sectionTable = optional + Word(b, pe + 20);
    // Turns an address in the loaded image into a file offset. For a section at address 0x5000
    // with its data at file offset 0x3000, 0x5010 becomes 0x3010.
    auto offsetOf = [&](std::uint32_t rva) -> std::size_t {
        for (std::size_t i = 0; i < sections; ++i) {
            const std::size_t h = sectionTable + 40 * i;
            const std::uint32_t va = Dword(b, h + 12), size = std::max(Dword(b, h + 8), Dword(b, h + 16));
            if (rva >= va && rva < va + size) return Dword(b, h + 20) + (rva - va);
        }
        throw std::out_of_range("address outside every section");
    };
    std::vector<Resource> out;
    if (rsrcRva == 0) return out;
    const std::size_t rsrc = offsetOf(rsrcRva);
    // A directory is a 16-byte header, whose last two words count the named and the numbered
    // entries, followed by 8-byte entries of id and offset.
    auto entries = [&](std::size_t dir) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> list;
        const std::size_t n = std::size_t{Word(b, dir + 12)} + Word(b, dir + 14);
        for (std::size_t i = 0; i < n; ++i)
            list.emplace_back(Dword(b, dir + 16 + 8 * i), Dword(b, dir + 20 + 8 * i));
        return list;
    };
    // The high bit of an offset marks a subdirectory and is masked off. At the third level the
    // offset leads to a data entry instead.
    for (const auto& [type, names] : entries(rsrc))
        for (const auto& [name, languages] : entries(rsrc + (names & 0x7FFFFFFFu)))
            for (const auto& [language, data] : entries(rsrc + (languages & 0x7FFFFFFFu))) {
                Resource r;
                r.type = PeId(b, rsrc, type);
                r.name = PeId(b, rsrc, name);
                r.language = static_cast<std::uint16_t>(language);
                // Unlike the directory offsets, the data entry's first field is an image address,
                // so it has to go through offsetOf.
                const std::size_t at = offsetOf(Dword(b, rsrc + data));
                const auto first = b.begin() + static_cast<std::ptrdiff_t>(at);
                r.data.assign(first, first + Dword(b, rsrc + data + 4));
                out.push_back(std::move(r));
            }
    return out;
}

// The compiled script by default; BLOCKCALC_RESOURCES_FROM names another .res file or an .exe.
std::vector<Resource> ReadResources() {
    const char* given = std::getenv("BLOCKCALC_RESOURCES_FROM");
    // An empty variable counts as unset.
    const std::string path = given && *given ? given : BLOCKCALC_RES_FILE;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_FALSE(bytes.empty()) << path;
    if (bytes.size() > 2 && bytes[0] == 'M' && bytes[1] == 'Z') return ReadPe(bytes);
    return ReadRes(bytes);
}

class Resources : public ::testing::Test {
  protected:
    void SetUp() override {
        all_ = ReadResources();
        // Stops the test on an empty list, over which the language loop would pass without
        // checking anything.
        ASSERT_FALSE(all_.empty());
    }
    // The pointers refer into all_ and hold as long as it is not changed; here it is filled once,
    // in SetUp.
    std::vector<const Resource*> OfType(std::uint16_t type) const {
        std::vector<const Resource*> found;
        for (const Resource& r : all_)
            if (r.type == decltype(r.type){type}) found.push_back(&r);
        return found;
    }
    std::vector<Resource> all_;
};

TEST_F(Resources, AreAllRussian) {
    for (const Resource& r : all_) EXPECT_EQ(r.language, kRussian);
}

TEST_F(Resources, HoldTheVersionBlockOfTheLinuxBuildByteForByte) {
    const auto versions = OfType(kVersion);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]->name, decltype(versions[0]->name){std::uint16_t{1}});
    namespace vb = platform::versionblock;
    EXPECT_EQ(versions[0]->data, vb::Serialize(vb::VersionInfo(app::ProgramVersionValues())));
}

TEST_F(Resources, HoldTheManifestWithCommonControls6AndAsInvoker) {
    const auto manifests = OfType(kManifest);
    ASSERT_EQ(manifests.size(), 1u);
    EXPECT_EQ(manifests[0]->name, decltype(manifests[0]->name){std::uint16_t{1}});
    const std::string text(manifests[0]->data.begin(), manifests[0]->data.end());
    for (const char* part : {R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
                             R"(publicKeyToken="6595b64144ccf1df")",
                             R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

// Without these the system stretches the window as a bitmap on a scaled screen, or takes the program
// for one written before Windows 7.
TEST_F(Resources, HoldTheManifestWithDpiAwarenessAndSupportedSystems) {
    const auto manifests = OfType(kManifest);
    ASSERT_EQ(manifests.size(), 1u);
    const std::string text(manifests[0]->data.begin(), manifests[0]->data.end());
    for (const char* part :
         {R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)",
          R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)",
          R"(<compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">)",
          R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)",
          R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>)",
          R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>)",
          R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // Both settings inside the application's windowsSettings, where the system looks for them.
    const auto settings = text.find("<windowsSettings>"), end = text.find("</windowsSettings>");
    ASSERT_NE(settings, std::string::npos);
    EXPECT_LT(settings, text.find("<dpiAwareness"));
    // The space after dpiAware keeps the search from matching dpiAwareness.
    EXPECT_GT(end, text.find("<dpiAware "));
}

TEST_F(Resources, HoldOneIconGroupOfOne16PixelImageWithAlpha) {
    const auto groups = OfType(kGroupIcon);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->name, decltype(groups[0]->name){std::u16string(u"MAINICON")});
    const auto& g = groups[0]->data;
    // A 6-byte group header and one 14-byte image entry, whose last word, at 6 + 12 = 18, is the
    // id of the icon resource.
    ASSERT_EQ(g.size(), 6u + 14u);
    EXPECT_EQ(Word(g, 4), 1u);  // one image
    EXPECT_EQ(g[6], 16);
    EXPECT_EQ(g[7], 16);
    EXPECT_EQ(Word(g, 12), 32u);  // bits per pixel
    const std::uint16_t iconId = Word(g, 18);
    const auto icons = OfType(kIcon);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->name, decltype(icons[0]->name){iconId});
    const auto& dib = icons[0]->data;
    EXPECT_EQ(Dword(dib, 0), 40u);
    EXPECT_EQ(Dword(dib, 4), 16u);
    EXPECT_EQ(Dword(dib, 8), 32u);  // colour and mask halves
    EXPECT_EQ(Word(dib, 14), 32u);
    bool someTransparent = false, someOpaque = false;
    // Pixels follow the 40-byte header, 4 bytes each with alpha last, so the colour half runs from
    // 40 to 1064.
    for (std::size_t p = 40; p < 40 + 16 * 16 * 4; p += 4) {
        someTransparent |= dib.at(p + 3) == 0;
        someOpaque |= dib.at(p + 3) == 0xFF;
    }
    EXPECT_TRUE(someTransparent && someOpaque) << "the alpha channel carries the picture's outline";
}

}  // namespace
