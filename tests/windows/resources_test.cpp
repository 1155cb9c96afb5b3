// The Windows resources as compiled from the resource script (or, with BLOCKCALC_RES_FILE set, those
// extracted from an executable): manifest, one icon group, the version block the Linux build also carries.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "app/versionresource.h"
#include "platform/versionblock.h"

namespace {

constexpr std::uint16_t kIcon = 3, kGroupIcon = 14, kVersion = 16, kManifest = 24;
constexpr std::uint16_t kRussian = 0x0419;

struct Resource {
    std::variant<std::uint16_t, std::u16string> type, name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

std::uint32_t Dword(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}
std::uint16_t Word(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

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
std::vector<Resource> ReadRes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    std::vector<Resource> out;
    std::size_t at = 0;
    while (at + 32 <= b.size()) {
        const std::uint32_t dataSize = Dword(b, at), headerSize = Dword(b, at + 4);
        std::size_t p = at + 8;
        Resource r;
        r.type = ReadId(b, p);
        r.name = ReadId(b, p);
        p = (p + 3) & ~std::size_t{3};
        r.language = Word(b, p + 6);
        if (dataSize > 0) {
            const auto first = b.begin() + static_cast<std::ptrdiff_t>(at + headerSize);
            r.data.assign(first, first + dataSize);
            out.push_back(std::move(r));
        }
        at = (at + headerSize + dataSize + 3) & ~std::size_t{3};
    }
    return out;
}

std::string ResFile() {
    const char* given = std::getenv("BLOCKCALC_RES_FILE");
    return given && *given ? given : BLOCKCALC_RES_FILE;
}

class Resources : public ::testing::Test {
  protected:
    void SetUp() override {
        all_ = ReadRes(ResFile());
        ASSERT_FALSE(all_.empty()) << ResFile();
    }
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

TEST_F(Resources, HoldOneIconGroupOfOne16PixelImageWithAlpha) {
    const auto groups = OfType(kGroupIcon);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->name, decltype(groups[0]->name){std::u16string(u"MAINICON")});
    const auto& g = groups[0]->data;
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
    for (std::size_t p = 40; p < 40 + 16 * 16 * 4; p += 4) {
        someTransparent |= dib.at(p + 3) == 0;
        someOpaque |= dib.at(p + 3) == 0xFF;
    }
    EXPECT_TRUE(someTransparent && someOpaque) << "the alpha channel carries the picture's outline";
}

}  // namespace
