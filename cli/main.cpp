// blockcalc-report: the window's estimate report without the window, for scripting and batch use.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "platform/win32/systemlibrary.h"
#endif

#include "app/versiontext.h"
#include "cli/capturedrun.h"
#include "cli/comparetable.h"
#include "cli/inputfile.h"
#include "cli/messagetext.h"
#include "cli/reportjson.h"
#include "estimate/estimate.h"
#include "estimate/inputtable.h"
#include "platform/exception.h"

namespace {

// Fail prints this through %s by its data pointer, so it must stay a view of a whole string
// literal, whose terminating zero ends the output.
constexpr std::string_view kTool = "blockcalc-report";

// The help, its inputs (@INPUTS@) written from the inputs' table.
constexpr std::string_view kHelp = R"(Usage: blockcalc-report [FILE]
       blockcalc-report --json [FILE]
       blockcalc-report --compare [FILE]
       blockcalc-report --help | --version

Prints the estimate report of the blockcalc window for the inputs in FILE, or in standard input
when FILE is absent or "-". --version prints the program version from the executable's own
version resource (nothing after the tool's name when it has none).

--json prints the same report as one JSON object and a line end:
  {"version": "1.0.0.1", "lines": [...], "error": null, "values": {...}}
"lines" are the report's lines without line ends; "error" is null, or the error text when the
estimate failed; "values" holds every number the report wrote under its quantity's name, as the
number's text in the line, e.g. "FoundationLoad": 0.183 (a number that is not finite is written
as a string: "INF", "-INF" or "NAN"). The exit status is that of the report.
  blockcalc-report --json house.txt

--compare prints a CSV table (RFC 4180, "\n" line ends) with one row per catalogue block, 1 to 20,
each the estimate with that block chosen as in the window; the input's Brick, BrickLong,
BrickWidth, BrickHeight and BrickWeight are ignored, its BrickPrice applies to every row:
  Brick,Name,BlockCount,BlocksWeight,BlocksVolume,BlocksPrice,MortarVolume,MortarWeight,
  TotalWeight,FoundationLoad,Error
(one line). A row whose estimate failed holds its error and leaves empty what was not written.
Exit status 0 when the table was written, 2 for malformed input.
  blockcalc-report --compare house.txt

The input is UTF-8 text with one Name=Value per line. The value is everything after the first "="
up to the end of the line, taken exactly as typed into the window's field (no trimming; a
trailing CR is dropped). Blank lines (empty, or blanks and tabs only) and lines starting with "#"
are ignored. Every name is optional and may be given once; a missing one keeps the window's start-up
value.

@INPUTS@
Exit status of the report: 0 it is complete; 1 the estimate failed (the lines written so far on standard
output, the error on standard error); 2 the input could not be read or is malformed.
)";

// Each input with its start-up value, a list's items or index range, grouped by kind.
std::string HelpInputs() {
    using estimate::InputKind;
    // One accumulator per group, so rows of the inputs' table may come in any order of kinds and
    // still end up under their own heading.
    std::string text, counts, ticks, lists, choices;
    // Puts the separator only before an item that follows another, so a group neither starts nor
    // ends with one.
    const auto add = [](std::string& to, const std::string& item, std::string_view separator) {
        to += std::string(to.empty() ? "" : separator) + item;
    };
    const auto items = [](const estimate::InputRow& row) {
        std::string out;
        for (const std::string_view item : row.items) out += (out.empty() ? "" : " | ") + std::string(item);
        return out;
    };
    std::string line;  // text fields wrap before 100 columns
    for (const estimate::InputRow& row : estimate::kInputs) {
        const std::string name(row.name), startUp(row.startUp), pair = name + "=" + startUp;
        switch (row.kind) {
            case InputKind::Text:
                // Counts the indent of 4, the line so far, the separator of 2 and the new pair.
                // With 80 characters in the line, a pair of 14 makes exactly 100 and stays; one of
                // 15 starts a new line.
                if (4 + line.size() + 2 + pair.size() > 100) {
                    text += "    " + line + "\n";
                    line.clear();
                }
                add(line, pair, "  ");
                break;
            case InputKind::Count: add(counts, pair, "  "); break;
            case InputKind::Tick: add(ticks, pair, "  "); break;
            case InputKind::ItemText: lists += "  " + name + ": " + items(row) + " (" + startUp + ")\n"; break;
            case InputKind::ItemIndex: {
                // Indexes start at 0, so the last one is the item count less one: a list of three
                // items shows as 0..2.
                const std::string range = name + "=0.." + std::to_string(row.items.size() - 1) + " (" + startUp + ")";
                // A row with a choice function fills other fields and joins the one line of list
                // choices; any other index row gets an entry of its own with its items spelled
                // out.
                if (row.choice)
                    add(choices, range, ", ");
                else
                    lists += "  " + range + ", the index in the window's list of\n    " + items(row) + "\n";
                break;
            }
        }
    }
    // The last text line never reached the wrapping branch, so it is still in the line variable
    // and is added here.
    return "  Text fields (numbers as typed, comma or point):\n" + text + "    " + line + "\n" +
           "  Counts (whole numbers): " + counts + "\n" + "  Total-area ticks (0 or 1): " + ticks + "\n" + lists +
           "  List choices, applied before the fields above: " + choices + "\n\n";
}

// Standard output as the report: every line is written as soon as it is appended.
class StdoutSink : public estimate::ReportSink {
public:
    // Lines already sent to standard output cannot be taken back. RunEstimate clears before its
    // first line, so there is nothing to drop.
    void Clear() override {}
    // Written by length, because a string_view need not end in a zero byte. The line end is added
    // here, as lines arrive without one.
    void Append(std::string_view line) override {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
};

// Flushes standard output first, so that the report's lines come before the error when both
// streams go to the same place. Handing the code back lets main end with a single return
// statement.
int Fail(int code, const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", kTool.data(), message.c_str());
    return code;
}

}  // namespace

// Settles the mode and the path first, then reads all inputs, and only then runs the estimate, so
// malformed input ends with status 2 before any report output.
int main(int argc, char** argv) {
#ifdef _WIN32
    platform::win32::LoadLibrariesFromSystemFolderOnly();
    // The same bytes as on Linux: no CR added before "\n" nor taken from the input, no Ctrl-Z end.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    enum class Mode { Text, Json, Compare } mode = Mode::Text;
    std::string path = "-";
    // Index of the first argument not yet used; a mode option moves it from 1 to 2, and whatever
    // remains from there can only be the path.
    int next = 1;
    if (argc > 1) {
        const std::string_view arg = argv[1];
        // Help and version count only as the sole argument. With a second one they fall through to
        // the checks below and are refused.
        if (argc == 2 && (arg == "--help" || arg == "-h")) {
            std::string help(kHelp);
            // The 9 is the length of the marker with its line end. HelpInputs ends in a blank line
            // of its own, so the marker's line end goes too. The marker must stay in kHelp, since
            // replace throws when find returns npos.
            help.replace(help.find("@INPUTS@\n"), 9, HelpInputs());
            std::fwrite(help.data(), 1, help.size(), stdout);
            return 0;
        }
        if (argc == 2 && arg == "--version") {
            const std::string line = std::string(kTool) + " " + app::VersionText() + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
            // After fwrite the text may still sit in the stdio buffer, so a full disk may show
            // only at the flush. Its result therefore decides the exit status.
            return std::fflush(stdout) == 0 ? 0 : Fail(1, "cannot write the version");
        }
        if (arg == "--json" || arg == "--compare") {
            mode = arg == "--json" ? Mode::Json : Mode::Compare;
            ++next;
        }
    }
    // For "--json a b" argc is 4 and next is 2, which leaves two arguments where at most one path
    // is allowed.
    if (argc - next > 1) return Fail(2, "too many arguments (see --help)");
    if (argc - next == 1) {
        const std::string_view arg = argv[next];
        // A lone "-" has length 1 and passes as the path for standard input. Anything longer with
        // a leading dash is taken as an option, including a second mode, so a file named that way
        // needs a prefix such as "./".
        if (arg.size() > 1 && arg.front() == '-')
            return Fail(2, "unknown option " + cli::Shortened(arg) + " (see --help)");
        path = arg;
    }

    estimate::EstimateInputs inputs;
    try {
        if (path == "-") {
            inputs = cli::ReadInputs(std::cin, "<stdin>");
        } else {
            // Binary mode hands the bytes over unchanged, as for standard input; ReadInputs drops
            // the CR of a CR LF end itself.
            std::ifstream file(path, std::ios::binary);
            if (!file) return Fail(2, cli::Escaped(path) + ": cannot open");
            inputs = cli::ReadInputs(file, path);
        }
    } catch (const cli::InputError& e) {
        // The message already names the file and, where known, the line, so nothing is added but
        // the tool's name.
        return Fail(2, e.what());
    }

    if (mode == Mode::Json) {
        const cli::CapturedRun run = cli::RunCaptured(inputs);
        const std::string json = cli::ReportJson(run, app::VersionText());
        std::fwrite(json.data(), 1, json.size(), stdout);
        // The JSON object is written before this check, so a failed estimate still gives a
        // complete object, with its error both inside it and on standard error.
        if (run.error) return Fail(1, *run.error);
        return std::fflush(stdout) == 0 ? 0 : Fail(1, "cannot write the report");
    }
    if (mode == Mode::Compare) {
        // A block whose estimate fails only fills its row's Error cell; it does not change the
        // exit status.
        const std::string table = cli::CompareTable(inputs);
        std::fwrite(table.data(), 1, table.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : Fail(1, "cannot write the table");
    }

    StdoutSink sink;
    try {
        // Lines go to the sink while the estimate is computed, so those before a failing step are
        // already written when the exception arrives. The returned result is not needed here.
        estimate::RunEstimate(inputs, sink);
    } catch (const platform::Exception& e) {
        return Fail(1, platform::ErrorBoxText(e.Message));
    }
    return std::fflush(stdout) == 0 ? 0 : Fail(1, "cannot write the report");
}
