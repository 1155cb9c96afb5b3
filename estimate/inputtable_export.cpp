// Writes the inputs' table for what cannot read C++, to standard output or the file named second: "tsv" gives one line per input (name, kind,
// start-up value, the count a tick needs, then the list's items, tab-separated); "dict" gives
// libFuzzer's dictionary of the report tool's Name=Value lines.
#include <cstdio>
#include <string>
#include <string_view>

#include "estimate/inputtable.h"

namespace {

constexpr std::string_view kKindNames[] = {"text", "count", "tick", "item-index", "item-text"};

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || byte < 0x20 || byte >= 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "tsv";
    std::string out;
    for (const estimate::InputRow& row : estimate::kInputs) {
        if (mode == "dict") {
            const std::string name = std::string(row.name) + "=";
            out += Quoted(name) + "\n";
            if (row.kind == estimate::InputKind::Tick) out += Quoted(name + "1") + "\n";
            if (!row.items.empty()) out += Quoted(name + std::to_string(row.items.size() - 1)) + "\n";
            if (row.kind == estimate::InputKind::ItemText)
                for (const std::string_view item : row.items) out += Quoted(name + std::string(item)) + "\n";
            continue;
        }
        out += std::string(row.name) + "\t" + std::string(kKindNames[static_cast<int>(row.kind)]) + "\t" +
               std::string(row.startUp) + "\t" + std::string(row.count);
        for (const std::string_view item : row.items) out += "\t" + std::string(item);
        out += "\n";
    }
    std::FILE* file = argc > 2 ? std::fopen(argv[2], "wb") : stdout;
    if (!file || std::fputs(out.c_str(), file) < 0 || std::fclose(file) != 0) {
        std::perror(argc > 2 ? argv[2] : "stdout");
        return 1;
    }
    return 0;
}
