// Test fixture: minimal ELF files with chosen sections, and temporary files to hold them.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_elf {

// One section to place in a made file. MakeElf turns a list of these into an Image, tests can then
// overwrite fields of its bytes at the recorded offsets, and TempFile puts the bytes on disk for
// code that wants a path.
struct Section {
    std::string name;
    std::vector<std::uint8_t> data;
    std::uint32_t type = 1;  // SHT_PROGBITS
};

// Word size and byte order are independent, so four kinds of file can be made; the default is
// 64-bit little-endian.
struct Layout {
    bool is64 = true;
    bool little = true;
};

// Where the interesting fields of a made file sit, so tests can break them.
struct Image {
    std::vector<std::uint8_t> bytes;
    std::size_t sectionHeaders = 0;        // offset of section header 0
    std::size_t headerSize = 0;            // one section header's size
    // Entry i belongs to section header 2 + i, because the null header and the name table come
    // first.
    std::vector<std::size_t> dataOffsets;  // of each given section's data, in order
};

// Overwrites bytes already present and never grows the vector, so the caller must have sized it.
// For 0x1234 in two bytes, little writes 34 12 and big writes 12 34; higher bits of v are dropped.
inline void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint64_t v, int bytes, bool little) {
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * (little ? i : bytes - 1 - i)));
}

// Layout: ELF header, the name table, each section's data, then the section headers
// (0: null, 1: the name table, 2...: the given sections).
inline Image MakeElf(const std::vector<Section>& sections, Layout layout = {}) {
    const bool le = layout.little;
    const std::size_t ehSize = layout.is64 ? 64 : 52;
    const std::size_t shSize = layout.is64 ? 64 : 40;
    // The leading zero byte makes offset 0 the empty name, which the null header uses. ".shstrtab"
    // therefore lands at 1 and the first given name at 11.
    std::vector<std::uint8_t> names{0};
    auto addName = [&](const std::string& n) {
        const std::size_t at = names.size();
        names.insert(names.end(), n.begin(), n.end());
        names.push_back(0);
        return at;
    };
    const std::size_t strtabName = addName(".shstrtab");
    std::vector<std::size_t> nameOffsets;
    for (const Section& s : sections) nameOffsets.push_back(addName(s.name));

    Image img;
    img.bytes.resize(ehSize);
    const std::size_t namesAt = img.bytes.size();
    img.bytes.insert(img.bytes.end(), names.begin(), names.end());
    for (const Section& s : sections) {
        while (img.bytes.size() % 4) img.bytes.push_back(0);
        // Taken after the padding, so each section's data starts on a multiple of 4. With 64-bit
        // headers and one section ".a", the names end at 64 + 14 = 78 and the data starts at 80.
        img.dataOffsets.push_back(img.bytes.size());
        img.bytes.insert(img.bytes.end(), s.data.begin(), s.data.end());
    }
    while (img.bytes.size() % 8) img.bytes.push_back(0);
    img.sectionHeaders = img.bytes.size();
    img.headerSize = shSize;
    const std::size_t count = 2 + sections.size();
    // The new bytes are zero, which already makes header 0 a valid null header and leaves every
    // field not written below at zero.
    img.bytes.resize(img.sectionHeaders + count * shSize);

    auto& b = img.bytes;
    b[0] = 0x7F, b[1] = 'E', b[2] = 'L', b[3] = 'F';
    b[4] = layout.is64 ? 2 : 1;
    b[5] = le ? 1 : 2;
    b[6] = 1;
    Put(b, 0x10, 2, 2, le);  // ET_EXEC
    Put(b, 0x14, 1, 4, le);
    // Name and type sit at the same place in both classes, but the flags and address between them
    // and the offset widen from 4 to 8 bytes each, moving the offset from 16 to 24.
    auto header = [&](std::size_t index, std::size_t name, std::uint32_t type, std::size_t offset,
                      std::size_t size) {
        const std::size_t at = img.sectionHeaders + index * shSize;
        Put(b, at, name, 4, le);
        Put(b, at + 4, type, 4, le);
        if (layout.is64) {
            Put(b, at + 24, offset, 8, le);
            Put(b, at + 32, size, 8, le);
        } else {
            Put(b, at + 16, offset, 4, le);
            Put(b, at + 20, size, 4, le);
        }
    };
    if (layout.is64) {
        Put(b, 0x28, img.sectionHeaders, 8, le);
        Put(b, 0x34, ehSize, 2, le);
        Put(b, 0x3A, shSize, 2, le);
        Put(b, 0x3C, count, 2, le);
        // Index of the name table's header; it must agree with the header(1, ...) call below.
        Put(b, 0x3E, 1, 2, le);
    } else {
        Put(b, 0x20, img.sectionHeaders, 4, le);
        Put(b, 0x28, ehSize, 2, le);
        Put(b, 0x2E, shSize, 2, le);
        Put(b, 0x30, count, 2, le);
        Put(b, 0x32, 1, 2, le);
    }
    header(1, strtabName, 3, namesAt, names.size());
    for (std::size_t i = 0; i < sections.size(); ++i)
        header(2 + i, nameOffsets[i], sections[i].type, img.dataOffsets[i], sections[i].data.size());
    return img;
}

// A file in the test's own temporary folder, removed with the object.
class TempFile {
  public:
    explicit TempFile(const std::vector<std::uint8_t>& bytes) {
        // Keeps several files of one process apart, while the process id keeps parallel test runs
        // apart.
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("blockcalc-version-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        Write(bytes);
    }
    ~TempFile() {
        // The overload taking an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    // A copy would share the path, and whichever object died first would delete the other's file.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Replaces the whole content, so a shorter second write leaves no tail of the first.
    void Write(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace testing_elf
