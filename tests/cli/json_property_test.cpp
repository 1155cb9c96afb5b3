// Random inputs through the report tool in text and JSON mode: the same lines, the same error and
// exit status, and every named number standing in its own line as the label, the number and the unit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The code stays -1 when the tool could not be started or did not exit normally, so it cannot be
// mistaken for an exit status.
struct Result {
    std::string out, err;
    int code = -1;
};

// Binary mode keeps the bytes as written for exact comparison. A file that cannot be opened reads
// as an empty text.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// popen carries only standard output, so standard error goes to a file in dir, which must exist.
// The command passes through the shell: callers quote the paths in args themselves, and no path
// may hold a single quote. The next run overwrites the error file, so its text is read before
// returning.
Result RunTool(const std::string& args, const std::filesystem::path& dir) {
    const auto errFile = dir / "err";
    const std::string command =
        std::string(BLOCKCALC_REPORT_TOOL) + " " + args + " 2>'" + errFile.string() + "'";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    // pclose waits for the tool to end. It has to come before the error file is read, which might
    // otherwise still be growing.
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadAll(errFile);
    return r;
}

// The numbers of the "values" object with their texts as written.
std::vector<std::pair<std::string, std::string>> RawValues(const std::string& json) {
    // Reads by events because a parsed document keeps a float as a double and loses how it was
    // written. The callback for floats also gets the source text; integers are rebuilt with
    // to_string.
    struct Sax : nlohmann::json_sax<nlohmann::json> {
        std::vector<std::pair<std::string, std::string>> values;
        std::string lastKey;
        int depth = 0;
        bool inValues = false;
        // Keeps the number under the latest key when inside "values" and drops it otherwise.
        // Returning true tells the parser to go on.
        bool Number(std::string text) {
            if (inValues) values.emplace_back(lastKey, std::move(text));
            return true;
        }
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t v) override { return Number(std::to_string(v)); }
        bool number_unsigned(number_unsigned_t v) override { return Number(std::to_string(v)); }
        bool number_float(number_float_t, const string_t& s) override { return Number(s); }
        // Strings inside "values" count as numbers too, since JSON has no literal for infinity or
        // NaN and those are written as quoted texts.
        bool string(string_t& s) override { return inValues ? Number(s) : true; }
        bool binary(binary_t&) override { return false; }
        bool start_object(std::size_t) override {
            // The root object is depth 1, so only an object directly under its "values" key, at
            // depth 2, switches collecting on. An object nested deeper would switch it off again,
            // so "values" has to be flat.
            inValues = ++depth == 2 && lastKey == "values";
            return true;
        }
        bool key(string_t& k) override { return lastKey = k, true; }
        bool end_object() override {
            inValues = false;
            --depth;
            return true;
        }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
            return false;
        }
    } sax;
    EXPECT_TRUE(nlohmann::json::sax_parse(json, &sax));
    return sax.values;
}

// Each quantity's line: its label and unit.
const std::map<std::string, std::pair<std::string, std::string>> kLines{
    {"Perimeter", {"Периметр ограждающих конструкций: ", " м"}},
    {"WallArea", {"Площадь стен: ", " м2"}},
    {"FrontCount", {"Фронтоны: ", " шт"}},
    {"GableArea", {"Площадь фронтона: ", " м2"}},
    {"GablesTotalArea", {"Общая площадь фронтонов: ", " м2"}},
    {"WindowCount", {"Окна: ", " шт"}},
    {"WindowArea", {"Площадь окна: ", " м2"}},
    {"WindowsTotalArea", {"Общая площадь окон: ", " м2"}},
    {"DoorCount", {"Двери: ", " шт"}},
    {"DoorArea", {"Площадь двери: ", " м2"}},
    {"DoorsTotalArea", {"Общая площадь дверей: ", " м2"}},
    {"NetWallArea", {"Общая площадь стен: ", " м2"}},
    {"WallThicknessBlocks", {"Толщина стен: ", " бл."}},
    {"JointThickness", {"Толщина раствора в кладке: ", " м"}},
    {"BlockCount", {"Общее количество блоков: ", " шт"}},
    {"BlocksWeight", {"Общий вес блоков: ", " кг"}},
    {"BlocksVolume", {"Общий объем блоков: ", " м3"}},
    {"BlocksPerCubicMetre", {"Количество блоков в 1 м3: ", " шт"}},
    {"CubicMetreWeight", {"Вес 1 м3 блоков: ", " кг"}},
    {"BlocksPrice", {"Общая цена блоков: ", " р"}},
    {"MortarVolume", {"Общее количество раствора: ", " м3"}},
    {"MortarWeight", {"Общий вес раствора: ", " кг"}},
    {"TotalWeight", {"Общий вес: ", " кг"}},
    {"WallThicknessMm", {"Толщина стены: ", " мм"}},
    {"CourseCount", {"Количество рядов с учетом швов: ", " шт"}},
    {"MeshLength", {"Количество кладочной сетки: ", " м"}},
    {"OptimalWallHeightMm", {"Оптимальная высота стен: ", " мм"}},
    {"FoundationLoad", {"Нагрузка на фундамент от стен: ", " кг/см2"}},
};

// Compares whole lines, so a wrong unit or an extra digit fails where a search for part of the
// line would let it through.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A random input file: plain and odd number texts, counts, ticks, lists and catalogue choices.
std::string RandomInput(std::mt19937& random) {
    // Choices use the generator's raw output with a remainder, not a standard distribution, whose
    // results may differ between libraries.
    auto pick = [&](std::vector<std::string> items) { return items[random() % items.size()]; };
    auto number = [&] {
        // One number in four is an odd text, one in four a whole number from 0 to 39, and half are
        // decimals from 0 to 29.99.
        switch (random() % 4) {
            case 0:
                return pick({"0", "", "abc", "-1", "1e20", "+INF", "-INF", "+NAN", "1e-7", "2,5,1", "0,05"});
            case 1:
                return std::to_string(random() % 40);
            default: {
                std::ostringstream s;
                // A draw of 1250 gives "12.5", and half of these then become "12,5", so both
                // decimal separators reach the reader.
                s << (random() % 3000) / 100.0;
                std::string t = s.str();
                if (random() % 2) std::replace(t.begin(), t.end(), '.', ',');
                return t;
            }
        }
    };
    std::ostringstream in;
    for (const char* name :
         {"BuildingLength", "BuildingWidth", "CornerHeight", "TotalWallArea", "FrontWidth", "FrontLong",
          "FrontS", "WindowHeight", "WindowWidth", "WindowS", "DoorHeight", "DoorWidth", "DoorS", "BrickLong",
          "BrickWidth", "BrickHeight", "BrickWeight", "BrickPrice"})
        if (random() % 3) in << name << '=' << number() << '\n';
    // Gives -1 to 5, so a negative count occurs too. The cast to int comes before the subtraction
    // because the draw is unsigned and 0 - 1 would wrap to a huge number.
    for (const char* name : {"FrontCount", "WindowCount", "DoorCount"})
        if (random() % 2) in << name << '=' << static_cast<int>(random() % 7) - 1 << '\n';
    // A tick is written half the time and is 1 in a quarter of those, so about one in eight ends
    // up set.
    for (const char* name : {"SChecked", "FrontSChecked", "WindowSChecked", "DoorSChecked"})
        if (random() % 2) in << name << '=' << (random() % 4 == 0 ? 1 : 0) << '\n';
    in << "WallThickness=" << pick({"0,5", "1", "1,5", "2", "2,5"}) << '\n';
    in << "SolutionThickness=" << pick({"2", "5", "7", "10", "15", "20"}) << '\n';
    in << "MasonrymeshIndex=" << random() % 6 << '\n';
    // The catalogue choices stay within their ranges, such as 0 to 20 for Brick and 0 to 3 for
    // Door; a number outside them would be refused while reading, before any estimate.
    if (random() % 2) in << "Brick=" << random() % 21 << '\n';
    if (random() % 2) in << "Window=" << random() % 7 << '\n';
    if (random() % 2) in << "Door=" << random() % 4 << '\n';
    return in.str();
}

TEST(JsonMode, AgreesWithTextModeOnRandomInputs) {
    // The process id in the name keeps test processes running side by side out of each other's
    // input and error files.
    const auto dir = std::filesystem::temp_directory_path() / ("blockcalc-json-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string version = RunTool("--version", dir).out;
    // Checked before the loop because the version is cut out from position 17 on, and substr
    // throws when the text is shorter than that.
    ASSERT_EQ(version.rfind("blockcalc-report ", 0), 0u);

    // The fixed seed gives the same inputs on every run, so a failing round can be repeated.
    std::mt19937 random(1217);
    int failed = 0;
    // Stops after the first round with a failure; the trace below prints that round's input along
    // with it.
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const std::string input = RandomInput(random);
        SCOPED_TRACE(input);
        const auto file = dir / "input.txt";
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the tool opens it.
        std::ofstream(file, std::ios::binary) << input;
        const Result text = RunTool("'" + file.string() + "'", dir);
        const Result json = RunTool("--json '" + file.string() + "'", dir);

        ASSERT_EQ(json.code, text.code);
        ASSERT_EQ(json.err, text.err);
        ASSERT_NE(text.code, 2);
        const auto parsed = nlohmann::json::parse(json.out);
        // The parse above throws on empty output, so there is a last character to look at here.
        ASSERT_EQ(json.out.back(), '\n');
        EXPECT_EQ(parsed["version"], version.substr(17, version.size() - 18));

        std::string joined;
        std::vector<std::string> lines;
        for (const auto& line : parsed["lines"]) {
            lines.push_back(line.get<std::string>());
            joined += lines.back() + "\n";
        }
        // Putting a line end after each JSON line must rebuild the text mode's output byte for
        // byte, blank lines included.
        EXPECT_EQ(joined, text.out);
        if (text.code == 1) {
            ++failed;
            EXPECT_EQ("blockcalc-report: " + parsed["error"].get<std::string>() + "\n", text.err);
        } else {
            EXPECT_TRUE(parsed["error"].is_null());
        }

        std::map<std::string, std::string> values;
        for (const auto& [name, number] : RawValues(json.out)) {
            // emplace reports false for a name already there, which catches a quantity written
            // twice; a plain assignment would hide it.
            EXPECT_TRUE(values.emplace(name, number).second) << name << " given twice";
            if (name == "BlockLength" || name == "BlockWidth" || name == "BlockHeight")
                continue;  // the three sizes share one line, checked below
            // A name missing from the table stops the test with that name, before at() would throw
            // on it.
            ASSERT_TRUE(kLines.contains(name)) << name;
            const auto& [label, unit] = kLines.at(name);
            EXPECT_TRUE(HasLine(lines, label + number + unit)) << name << " = " << number;
        }
        if (values.contains("BlockLength"))
            EXPECT_TRUE(HasLine(lines, "Размер блока: " + values["BlockLength"] + "х" + values["BlockWidth"] +
                                           "х" + values["BlockHeight"] + " м"));
        // Every number line gave its number: a complete report names all of its quantities.
        std::size_t numberLines = 0;
        // Each line that is not blank stands for one value, except the block size line, which
        // holds three and so adds 2: ten such lines with the size line among them need twelve
        // values.
        for (const auto& line : lines) numberLines += !line.empty();
        EXPECT_EQ(values.size(), numberLines + (values.contains("BlockLength") ? 2 : 0));
    }
    // Without a single failed estimate the error branch above would never have run, and its checks
    // would prove nothing.
    EXPECT_GT(failed, 0) << "no random input made the estimate fail";
    std::filesystem::remove_all(dir);
}

}  // namespace
