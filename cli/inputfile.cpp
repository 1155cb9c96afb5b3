// Parses the report tool's Name=Value files into the estimate's inputs.
#include "cli/inputfile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "cli/messagetext.h"
#include "estimate/inputtable.h"

namespace cli {

namespace {

using estimate::EstimateInputs;
using estimate::kInputs;

std::string Where(const std::string& fileName, std::uint64_t line) {
    return Escaped(fileName) + ":" + std::to_string(line) + ": ";
}

// The file's lines, read in chunks: a line past the limit is refused once the limit is passed, before
// the rest of it is read.
class LineReader {
public:
    enum class Result { Line, TooLong, End };

    explicit LineReader(std::istream& in) : in_(in) {}

    // The next line into `line`, without its "\n" and a CR before it.
    Result Next(std::string& line) {
        line.clear();
        bool any = false;
        while (true) {
            if (at_ == end_ && !Fill()) {
                if (!any) return Result::End;
                break;
            }
            any = true;
            const char* start = chunk_.data() + at_;
            const auto* lineEnd = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
            const std::size_t take = lineEnd ? static_cast<std::size_t>(lineEnd - start) : end_ - at_;
            // One byte over the limit may still be the CR of a CR LF end.
            if (line.size() + take > kMaxLineBytes + 1) return Result::TooLong;
            line.append(start, take);
            at_ += take;
            if (lineEnd) {
                ++at_;
                break;
            }
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line.size() > kMaxLineBytes ? Result::TooLong : Result::Line;
    }

private:
    bool Fill() {
        in_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
        at_ = 0;
        end_ = static_cast<std::size_t>(in_.gcount());
        return end_ > 0;
    }

    std::istream& in_;
    std::array<char, 64 * 1024> chunk_;
    std::size_t at_ = 0, end_ = 0;
};

}  // namespace

EstimateInputs ReadInputs(std::istream& stream, const std::string& fileName) {
    struct Assignment {
        std::uint64_t line;
        std::size_t input;
        std::string value;
    };
    std::vector<Assignment> lists, fields;
    std::map<std::string, std::uint64_t> seen;

    LineReader reader(stream);
    std::string text;
    for (std::uint64_t lineNo = 1;; ++lineNo) {
        const LineReader::Result got = reader.Next(text);
        if (got == LineReader::Result::End) break;
        if (got == LineReader::Result::TooLong)
            throw InputError(Where(fileName, lineNo) + "line longer than " + std::to_string(kMaxLineBytes) +
                             " bytes");
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        if (blank || text.front() == '#') continue;
        const auto eq = text.find('=');
        if (eq == std::string::npos) throw InputError(Where(fileName, lineNo) + "expected Name=Value");
        const std::string name = text.substr(0, eq);
        if (auto [it, fresh] = seen.emplace(name, lineNo); !fresh)
            throw InputError(Where(fileName, lineNo) + "\"" + name + "\" is already given on line " +
                             std::to_string(it->second));
        const std::size_t i = estimate::InputIndex(name);
        if (i == kInputs.size())
            throw InputError(Where(fileName, lineNo) + "unknown name \"" + Shortened(name) + "\"");
        const estimate::InputRow& row = kInputs[i];
        std::string value = text.substr(eq + 1);
        if (!estimate::Allowed(row, value)) {
            std::string message =
                Where(fileName, lineNo) + "bad value \"" + Shortened(value) + "\" for " + name;
            if (row.choice) message += " (0 to " + std::to_string(row.items.size() - 1) + ")";
            throw InputError(message);
        }
        (row.choice ? lists : fields).push_back({lineNo, i, std::move(value)});
    }
    if (stream.bad()) throw InputError(Escaped(fileName) + ": read error");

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
