// Reads the version block from the executable's ELF section and answers queries on it. Every length
// in the file and in the block is checked before use: broken data gives a failure, never a read or
// write outside the file's data, the block or the caller's buffer.
#include "platform/versioninfo.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

// ---- ELF: only the section headers and the section name table are read.

class File {
  public:
    // C stdio rather than a stream: the many small reads of section headers and names are served
    // from its buffer, and nothing sets up a locale.
    explicit File(const char* path) : file_(std::fopen(path, "rb")) {
        if (!file_ || std::fseek(file_, 0, SEEK_END) != 0) return;
        const long end = std::ftell(file_);
        if (end < 0) return;
        size_ = static_cast<std::uint64_t>(end);
        ok_ = true;
    }
    ~File() {
        if (file_) std::fclose(file_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool ok() const { return ok_; }
    std::uint64_t size() const { return size_; }

    bool Read(std::uint64_t offset, void* out, std::uint64_t count) {
        if (!ok_ || offset > size_ || count > size_ - offset) return false;
        // size_ came from ftell, so an offset within it fits in a long.
        if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
        return std::fread(out, 1, static_cast<std::size_t>(count), file_) == count;
    }

  private:
    std::FILE* file_;
    std::uint64_t size_ = 0;
    bool ok_ = false;
};

struct Elf {
    bool is64 = false;
    bool little = true;

    std::uint64_t Get(const std::uint8_t* p, int bytes) const {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const int shift = little ? 8 * i : 8 * (bytes - 1 - i);
            v |= std::uint64_t{p[i]} << shift;
        }
        return v;
    }
};

struct SectionHeader {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t link = 0;
};

constexpr std::uint32_t kNoBits = 8;  // SHT_NOBITS: the section has no bytes in the file

struct SectionTable {
    std::uint64_t offset = 0;
    std::uint64_t entrySize = 0;
    std::uint64_t count = 0;
};

std::optional<SectionHeader> ReadSectionHeader(File& file, const Elf& elf, const SectionTable& table,
                                               std::uint64_t index) {
    // index < 2^32 and entrySize < 2^16, so the product cannot overflow; the sum is checked before it is
    // formed.
    if (index >= table.count || index > 0xFFFFFFFFu || table.offset > file.size()) return std::nullopt;
    const std::uint64_t step = index * table.entrySize;
    if (step > file.size() - table.offset) return std::nullopt;
    std::array<std::uint8_t, 64> raw{};
    if (!file.Read(table.offset + step, raw.data(), elf.is64 ? 64 : 40)) return std::nullopt;
    SectionHeader h;
    h.name = static_cast<std::uint32_t>(elf.Get(&raw[0], 4));
    h.type = static_cast<std::uint32_t>(elf.Get(&raw[4], 4));
    if (elf.is64) {
        h.offset = elf.Get(&raw[24], 8);
        h.size = elf.Get(&raw[32], 8);
        h.link = static_cast<std::uint32_t>(elf.Get(&raw[40], 4));
    } else {
        h.offset = elf.Get(&raw[16], 4);
        h.size = elf.Get(&raw[20], 4);
        h.link = static_cast<std::uint32_t>(elf.Get(&raw[24], 4));
    }
    return h;
}

bool InFile(const File& file, const SectionHeader& h) {
    return h.type != kNoBits && h.offset <= file.size() && h.size <= file.size() - h.offset;
}

// The file range of the version section, when the file is an ELF file that has one.
std::optional<SectionHeader> FindVersionSection(File& file) {
    std::array<std::uint8_t, 64> ident{};
    if (!file.ok() || !file.Read(0, ident.data(), 52)) return std::nullopt;
    if (ident[0] != 0x7F || ident[1] != 'E' || ident[2] != 'L' || ident[3] != 'F') return std::nullopt;
    Elf elf;
    if (ident[4] != 1 && ident[4] != 2) return std::nullopt;
    if (ident[5] != 1 && ident[5] != 2) return std::nullopt;
    elf.is64 = ident[4] == 2;
    elf.little = ident[5] == 1;
    if (elf.is64 && !file.Read(0, ident.data(), 64)) return std::nullopt;

    SectionTable table;
    std::uint64_t nameIndex = 0;
    if (elf.is64) {
        table.offset = elf.Get(&ident[0x28], 8);
        table.entrySize = elf.Get(&ident[0x3A], 2);
        table.count = elf.Get(&ident[0x3C], 2);
        nameIndex = elf.Get(&ident[0x3E], 2);
    } else {
        table.offset = elf.Get(&ident[0x20], 4);
        table.entrySize = elf.Get(&ident[0x2E], 2);
        table.count = elf.Get(&ident[0x30], 2);
        nameIndex = elf.Get(&ident[0x32], 2);
    }
    if (table.offset == 0 || table.entrySize < (elf.is64 ? 64u : 40u)) return std::nullopt;

    // Large files keep the true section count and name-table index in the first section header.
    if (table.count == 0 || nameIndex == 0xFFFF) {
        table.count = std::max<std::uint64_t>(table.count, 1);
        const auto first = ReadSectionHeader(file, elf, table, 0);
        if (!first) return std::nullopt;
        if (elf.Get(&ident[elf.is64 ? 0x3C : 0x30], 2) == 0) table.count = first->size;
        if (nameIndex == 0xFFFF) nameIndex = first->link;
    }
    const auto names = ReadSectionHeader(file, elf, table, nameIndex);
    if (!names || !InFile(file, *names)) return std::nullopt;

    const std::string_view wanted = kVersionSectionName;
    std::vector<char> name(wanted.size() + 1);
    for (std::uint64_t i = 0; i < table.count; ++i) {
        const auto h = ReadSectionHeader(file, elf, table, i);
        if (!h) return std::nullopt;
        if (h->name >= names->size || names->size - h->name < name.size()) continue;
        if (!file.Read(names->offset + h->name, name.data(), name.size())) return std::nullopt;
        if (std::string_view(name.data(), wanted.size()) == wanted && name.back() == '\0')
            return InFile(file, *h) ? h : std::nullopt;
    }
    return std::nullopt;
}

// The block's own length (its first word), when the section holds that much and it is a length at all.
std::optional<std::uint16_t> BlockLength(File& file, const SectionHeader& section) {
    std::array<std::uint8_t, 2> raw{};
    if (section.size < 6 || !file.Read(section.offset, raw.data(), 2)) return std::nullopt;
    const std::uint16_t length = static_cast<std::uint16_t>(raw[0] | (raw[1] << 8));
    if (length < 6 || length > section.size) return std::nullopt;
    return length;
}

// Block plus room for the 8-bit copy of any string value, at the same offset past the block's end.
DWORD BufferSize(std::uint16_t blockLength) { return 2u * blockLength + 4u; }

// ---- The block: nodes of the VS_VERSIONINFO layout, offsets relative to the block's start.

std::uint16_t Word(const std::uint8_t* block, std::size_t at) {
    return static_cast<std::uint16_t>(block[at] | (block[at + 1] << 8));
}

std::size_t Align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

struct BlockNode {
    std::size_t start = 0, end = 0;           // end = start + wLength
    std::size_t keyStart = 0, keyLength = 0;  // in UTF-16 units, without the terminator
    std::size_t valueStart = 0;
    std::uint16_t valueLength = 0;
    std::uint16_t type = 0;
    std::size_t childrenStart = 0;
};

// The node at `start`, which must lie within [start, limit); nullopt when its lengths do not fit.
std::optional<BlockNode> ParseNode(const std::uint8_t* block, std::size_t start, std::size_t limit) {
    if (start > limit || limit - start < 6) return std::nullopt;
    BlockNode n;
    n.start = start;
    const std::uint16_t length = Word(block, start);
    n.valueLength = Word(block, start + 2);
    n.type = Word(block, start + 4);
    if (length < 6 || length > limit - start) return std::nullopt;
    n.end = start + length;
    n.keyStart = start + 6;
    std::size_t at = n.keyStart;
    while (true) {
        if (n.end - at < 2) return std::nullopt;  // the key has no terminator inside the node
        if (Word(block, at) == 0) break;
        at += 2;
    }
    n.keyLength = (at - n.keyStart) / 2;
    const std::size_t valueBytes = n.type == 1 ? 2u * n.valueLength : n.valueLength;
    n.valueStart = std::min(Align4(at + 2), n.end);
    if (valueBytes > n.end - n.valueStart) return std::nullopt;
    n.childrenStart = Align4(n.valueStart + valueBytes);
    return n;
}

// The code-page-1251 letters from 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> kHigh1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFF, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t FromCodePage1251(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return kHigh1251[byte - 0x80];
}

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool KeyIs(const std::uint8_t* block, const BlockNode& n, std::string_view name) {
    if (n.keyLength != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t wanted = FromCodePage1251(static_cast<unsigned char>(name[i]));
        if (FoldAscii(Word(block, n.keyStart + 2 * i)) != FoldAscii(wanted)) return false;
    }
    return true;
}

std::optional<BlockNode> FindChild(const std::uint8_t* block, const BlockNode& parent,
                                   std::string_view name) {
    std::size_t at = parent.childrenStart;
    while (at < parent.end) {
        const auto child = ParseNode(block, at, parent.end);
        if (!child) return std::nullopt;  // a broken child hides everything after it
        if (KeyIs(block, *child, name)) return child;
        at = Align4(child->end);
    }
    return std::nullopt;
}

}  // namespace

char ToCodePage1251(char16_t unit) {
    if (unit < 0x80) return static_cast<char>(unit);
    if (unit >= 0x0410 && unit <= 0x044F) return static_cast<char>(0xC0 + (unit - 0x0410));
    if (unit == 0xFFFF) return '?';  // the table's mark for 0x98, which has no character
    for (std::size_t i = 0; i < kHigh1251.size(); ++i)
        if (kHigh1251[i] == unit) return static_cast<char>(0x80 + i);
    return '?';
}

DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle) {
    if (handle) *handle = 0;
    if (!fileName) return 0;
    File file(fileName);
    const auto section = FindVersionSection(file);
    if (!section) return 0;
    const auto length = BlockLength(file, *section);
    return length ? BufferSize(*length) : 0;
}

BOOL GetFileVersionInfoA(const char* fileName, DWORD /*handle*/, DWORD len, void* data) {
    if (!fileName || !data) return 0;
    File file(fileName);
    const auto section = FindVersionSection(file);
    if (!section) return 0;
    const auto length = BlockLength(file, *section);
    if (!length || len < BufferSize(*length)) return 0;
    auto* out = static_cast<std::uint8_t*>(data);
    if (!file.Read(section->offset, out, *length)) return 0;
    std::memset(out + *length, 0, BufferSize(*length) - *length);
    return 1;
}

BOOL VerQueryValueA(const void* blockPtr, const char* subBlock, void** buffer, UINT* len) {
    if (!blockPtr || !subBlock || !buffer || !len) return 0;
    const auto* block = static_cast<const std::uint8_t*>(blockPtr);
    const std::size_t blockLength = Word(block, 0);
    auto node = ParseNode(block, 0, blockLength);
    if (!node || !KeyIs(block, *node, "VS_VERSION_INFO")) return 0;

    std::string_view path = subBlock;
    while (!path.empty()) {
        const std::size_t skip = path.find_first_not_of('\\');
        if (skip == std::string_view::npos) break;
        path.remove_prefix(skip);
        const std::size_t cut = std::min(path.find('\\'), path.size());
        node = FindChild(block, *node, path.substr(0, cut));
        if (!node) return 0;
        path.remove_prefix(cut);
    }

    if (node->type != 1) {
        // The root's value is the fixed part: without one there is nothing to give.
        if (node->start == 0 && node->valueLength == 0) return 0;
        *buffer = const_cast<std::uint8_t*>(block + node->valueStart);
        *len = node->valueLength;
        return 1;
    }
    // The 8-bit copy goes past the block at the value's own offset: it takes one byte per UTF-16
    // unit plus the terminator, so it never reaches the next copy's place nor the buffer's end.
    auto* out = const_cast<std::uint8_t*>(block) + blockLength + node->valueStart;
    std::size_t written = 0;
    for (std::size_t i = 0; i < node->valueLength; ++i) {
        const char16_t unit = Word(block, node->valueStart + 2 * i);
        if (unit == 0) break;
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < node->valueLength &&
                          Word(block, node->valueStart + 2 * (i + 1)) >= 0xDC00 &&
                          Word(block, node->valueStart + 2 * (i + 1)) <= 0xDFFF;
        if (pair) ++i;  // one character outside the code page: one "?"
        out[written++] = static_cast<std::uint8_t>(pair ? '?' : ToCodePage1251(unit));
    }
    out[written] = 0;
    *buffer = out;
    *len = node->valueLength;
    return 1;
}

}  // namespace platform
