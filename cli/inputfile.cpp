// Parses the report tool's Name=Value files into the estimate's inputs.
#include "cli/inputfile.h"

#include <algorithm>
#include <map>
#include <vector>

#include "estimate/inputtable.h"

namespace cli {

namespace {

using estimate::EstimateInputs;
using estimate::kInputs;

std::string Where(const std::string& fileName, int line) { return fileName + ":" + std::to_string(line) + ": "; }

}  // namespace

EstimateInputs ReadInputs(std::istream& stream, const std::string& fileName) {
    struct Assignment {
        int line;
        std::size_t input;
        std::string value;
    };
    std::vector<Assignment> lists, fields;
    std::map<std::string, int> seen;

    std::string text;
    for (int lineNo = 1; std::getline(stream, text); ++lineNo) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        if (blank || text.front() == '#') continue;
        const auto eq = text.find('=');
        if (eq == std::string::npos) throw InputError(Where(fileName, lineNo) + "expected Name=Value");
        const std::string name = text.substr(0, eq);
        if (auto [it, fresh] = seen.emplace(name, lineNo); !fresh)
            throw InputError(Where(fileName, lineNo) + "\"" + name + "\" is already given on line " +
                             std::to_string(it->second));
        const std::size_t i = estimate::InputIndex(name);
        if (i == kInputs.size()) throw InputError(Where(fileName, lineNo) + "unknown name \"" + name + "\"");
        const estimate::InputRow& row = kInputs[i];
        std::string value = text.substr(eq + 1);
        if (!estimate::Allowed(row, value)) {
            std::string message = Where(fileName, lineNo) + "bad value \"" + value + "\" for " + name;
            if (row.choice) message += " (0 to " + std::to_string(row.items.size() - 1) + ")";
            throw InputError(message);
        }
        (row.choice ? lists : fields).push_back({lineNo, i, std::move(value)});
    }
    if (stream.bad()) throw InputError(fileName + ": read error");

    // The lists in the window's order, so that a later one's fields win as they would on screen.
    EstimateInputs in;
    std::sort(lists.begin(), lists.end(), [](const Assignment& a, const Assignment& b) { return a.input < b.input; });
    for (const Assignment& a : lists)
        for (const estimate::FieldText& ft : kInputs[a.input].choice(estimate::NumberOf(kInputs[a.input], a.value)))
            estimate::Keep(in, estimate::PresetInput(ft.field), ft.text);
    for (const Assignment& a : fields) estimate::Keep(in, a.input, a.value);
    return in;
}

}  // namespace cli
