// Builds version blocks in the Windows VS_VERSIONINFO layout, at compile time for the executable's own
// section and at run time for tests that need odd or broken blocks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::versionblock {

// UTF-16 text. Not std::u16string: g++ 12 rejects moving short strings in constant evaluation.
using Units = std::vector<char16_t>;

constexpr Units U(std::u16string_view text) { return Units(text.begin(), text.end()); }

inline constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;
inline constexpr std::uint32_t kFixedStrucVersion = 0x00010000;

// One node: a 16-bit length, a 16-bit value length, a type, a zero-terminated UTF-16 key, padding,
// the value, padding, the children. Text values count their length in characters, binary ones in bytes.
struct Node {
    Units key;
    std::uint16_t type = 1;  // 1 text, 0 binary
    std::vector<std::uint8_t> value;
    std::uint16_t valueLength = 0;
    std::vector<Node> children;
};

// ASCII only: a byte above 0x7F stops constant evaluation, so a bad literal fails the build.
constexpr Units Widen(std::string_view text) {
    Units out;
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F) throw "version texts are ASCII";
        out.push_back(static_cast<char16_t>(c));
    }
    return out;
}

// A string entry; its value is stored with its terminating zero, which the length counts.
constexpr Node Text(Units key, const Units& value) {
    Node n{std::move(key), 1, {}, static_cast<std::uint16_t>(value.size() + 1), {}};
    for (char16_t c : value) {
        n.value.push_back(static_cast<std::uint8_t>(c & 0xFF));
        n.value.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    n.value.push_back(0);
    n.value.push_back(0);
    return n;
}

constexpr Node Binary(Units key, std::vector<std::uint8_t> bytes) {
    const auto length = static_cast<std::uint16_t>(bytes.size());
    return Node{std::move(key), 0, std::move(bytes), length, {}};
}

constexpr Node Parent(Units key, std::vector<Node> children, std::uint16_t type = 1) {
    return Node{std::move(key), type, {}, 0, std::move(children)};
}

constexpr void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

constexpr void Push32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

constexpr void PadTo4(std::vector<std::uint8_t>& out) {
    while (out.size() % 4 != 0) out.push_back(0);
}

// Offsets are aligned relative to the start of `out`, which must be the start of the block. The node's
// length runs to the end of its value or of its last child, without trailing padding.
constexpr void Append(const Node& n, std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    out.resize(start + 6);
    Put16(out, start + 2, n.valueLength);
    Put16(out, start + 4, n.type);
    for (char16_t c : n.key) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    out.push_back(0);
    out.push_back(0);
    PadTo4(out);
    out.insert(out.end(), n.value.begin(), n.value.end());
    for (const Node& child : n.children) {
        PadTo4(out);
        Append(child, out);
    }
    Put16(out, start, static_cast<std::uint16_t>(out.size() - start));
}

constexpr std::vector<std::uint8_t> Serialize(const Node& root) {
    std::vector<std::uint8_t> out;
    Append(root, out);
    return out;
}

// "041904E3" from 0x0419 and 0x04E3.
constexpr Units TableKey(std::uint16_t language, std::uint16_t codePage) {
    constexpr std::u16string_view digits = u"0123456789ABCDEF";
    const std::uint32_t number = (std::uint32_t{language} << 16) | codePage;
    Units key;
    for (int shift = 28; shift >= 0; shift -= 4) key.push_back(digits[(number >> shift) & 0xF]);
    return key;
}

struct Values {
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::uint32_t flagsMask = 0, flags = 0, os = 0, fileType = 0, fileSubtype = 0;
    std::uint16_t language = 0, codePage = 0;
    std::vector<std::pair<Units, Units>> strings;  // in the table's order
};

// VS_FIXEDFILEINFO: 13 double words.
constexpr std::vector<std::uint8_t> FixedInfo(const Values& v) {
    std::vector<std::uint8_t> out;
    Push32(out, kFixedSignature);
    Push32(out, kFixedStrucVersion);
    Push32(out, (std::uint32_t{v.fileVersion[0]} << 16) | v.fileVersion[1]);
    Push32(out, (std::uint32_t{v.fileVersion[2]} << 16) | v.fileVersion[3]);
    Push32(out, (std::uint32_t{v.productVersion[0]} << 16) | v.productVersion[1]);
    Push32(out, (std::uint32_t{v.productVersion[2]} << 16) | v.productVersion[3]);
    for (std::uint32_t dword : {v.flagsMask, v.flags, v.os, v.fileType, v.fileSubtype, 0u, 0u})
        Push32(out, dword);
    return out;
}

// The whole VS_VERSIONINFO tree: fixed part, one string table, one translation.
constexpr Node VersionInfo(const Values& v) {
    Node fixed = Binary(U(u"VS_VERSION_INFO"), FixedInfo(v));
    std::vector<Node> entries;
    for (const auto& [key, value] : v.strings) entries.push_back(Text(key, value));
    std::vector<std::uint8_t> translation;
    Push32(translation, (std::uint32_t{v.codePage} << 16) | v.language);
    fixed.children.push_back(
        Parent(U(u"StringFileInfo"), {Parent(TableKey(v.language, v.codePage), entries)}));
    fixed.children.push_back(Parent(U(u"VarFileInfo"), {Binary(U(u"Translation"), translation)}));
    return fixed;
}

template <std::size_t N>
constexpr std::array<std::uint8_t, N> ToArray(const std::vector<std::uint8_t>& bytes) {
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N && i < bytes.size(); ++i) out[i] = bytes[i];
    return out;
}

}  // namespace platform::versionblock
