// The executable's version block, built while compiling and kept in a section of its own, where the
// version functions find it in the file (the Windows build carries packaging/windows/blockcalc.rc instead).
#include "app/versionresource.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/versioninfo.h"

namespace {

constexpr std::vector<std::uint8_t> Block() {
    return platform::versionblock::Serialize(
        platform::versionblock::VersionInfo(app::ProgramVersionValues()));
}

constexpr std::size_t kSize = Block().size();
static_assert(platform::kVersionSectionName == ".blockcalc_version");

}  // namespace

// Nothing refers to it: "used" keeps it, and the section name is what the reader looks for.
[[gnu::used, gnu::section(".blockcalc_version")]] alignas(4) extern const
    std::array<std::uint8_t, kSize> blockcalcVersionBlock = platform::versionblock::ToArray<kSize>(Block());
