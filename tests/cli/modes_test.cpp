// The JSON number rule over every form the number writer makes, and the CSV field quoting.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "cli/comparetable.h"
#include "cli/reportjson.h"
#include "estimate/numbers.h"

namespace {

using cli::JsonNumber;
using estimate::FormatNumber;

// The number's text exactly as the JSON parser saw it.
std::string ParsedNumberText(const std::string& json) {
    // Accepts a document that is one bare number and nothing else: every other callback returns
    // false, which ends the parse as failed. A quoted "INF" is therefore turned down here, though
    // it is valid JSON.
    struct Sax : nlohmann::json_sax<nlohmann::json> {
        std::string text;
        bool null() override { return false; }
        bool boolean(bool) override { return false; }
        bool number_integer(number_integer_t v) override { return text = std::to_string(v), true; }
        bool number_unsigned(number_unsigned_t v) override { return text = std::to_string(v), true; }
        // Keeps the source text and ignores the converted value; comparing doubles would miss a
        // change in the digits or the exponent's form.
        bool number_float(number_float_t, const string_t& s) override { return text = s, true; }
        bool string(string_t&) override { return false; }
        bool binary(binary_t&) override { return false; }
        bool start_object(std::size_t) override { return false; }
        bool key(string_t&) override { return false; }
        bool end_object() override { return false; }
        bool start_array(std::size_t) override { return false; }
        bool end_array() override { return false; }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
            return false;
        }
    } sax;
    // The refusal comes back as a text no number can equal, so the caller's comparison fails and
    // shows the offending input.
    if (!nlohmann::json::sax_parse(json, &sax)) return "(not a JSON number: " + json + ")";
    return sax.text;
}

// The largest number a report line can show: a block size in metres from the largest millimetre
// input (rounded quantities fail long before). The largest double itself writes as 1.79769313486232E308,
// which rounds beyond the double range and which the JSON library then refuses as out of range.
constexpr long double kLargestShown = std::numeric_limits<double>::max() * 0.001L;

// Two checks per value: JsonNumber must hand the report's text back unchanged, and a JSON parser
// must see those same characters as a number. The values cover both zeros, whole numbers,
// fractions, small and large magnitudes and the ends of the range.
TEST(JsonNumber, EveryFiniteFormIsTheReportTextAsAValidJsonNumber) {
    const long double values[] = {0.0L,
                                  -0.0L,
                                  7,
                                  -3.75L,
                                  1.0L / 3,
                                  0.0001L,
                                  0.00001L,
                                  0.00000015L,
                                  999999999999999.0L,
                                  1e15L,
                                  1.234567890123456e15L,
                                  -2e15L,
                                  9.2e16L,
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::min(),
                                  kLargestShown,
                                  -kLargestShown};
    for (const long double v : values) {
        const std::string text = FormatNumber(numeric::FromNative(v));
        EXPECT_EQ(JsonNumber(text), text);
        EXPECT_EQ(ParsedNumberText(JsonNumber(text)), text) << text;
    }
}

TEST(JsonNumber, RandomDoublesAllGiveValidJsonNumbers) {
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 100000; ++i) {
        // Random bits taken as a double spread evenly over the exponents, so tiny and huge numbers
        // come up as often as ordinary ones. A uniform range would give almost only large ones.
        const double v = std::bit_cast<double>(random());
        // Drops infinities, NaNs and what lies above the largest shown number, about 11 of the
        // 2048 exponent values, so nearly all rounds still count.
        if (!std::isfinite(v) || std::fabs(v) > kLargestShown) continue;
        const std::string text = FormatNumber(v);
        // An assertion rather than an expectation, so a broken rule stops at the first number
        // instead of reporting thousands.
        ASSERT_EQ(ParsedNumberText(JsonNumber(text)), text) << text;
    }
}

TEST(JsonNumber, NonFiniteNumbersBecomeTheirTextAsAString) {
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    // Matched by index with the expected texts below, so both lists must keep the same order.
    const long double values[] = {inf, -inf, std::numeric_limits<long double>::quiet_NaN()};
    const char* expected[] = {"\"INF\"", "\"-INF\"", "\"NAN\""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(JsonNumber(FormatNumber(numeric::FromNative(values[i]))), expected[i]);
        EXPECT_TRUE(nlohmann::json::accept(JsonNumber(FormatNumber(numeric::FromNative(values[i])))));
    }
}

TEST(ReportJson, EscapesTextsAndKeepsNumbersRaw) {
    cli::CapturedRun run;
    // Covers quotes and a backslash that need escaping, a blank line that must keep its place in
    // the array, and Cyrillic that is written as it is.
    run.lines = {"a \"quoted\" \\ line", "", "Общий вес: 1E15 кг"};
    run.values = {{"TotalWeight", "1E15"}};
    run.error = "Floating point overflow.";
    // Comparing the whole text pins the order of the keys, the single line end after the object,
    // and 1E15 standing unquoted in the form the report gave it. A parsed comparison would show
    // none of these.
    EXPECT_EQ(cli::ReportJson(run, "1.0.0.1"),
              R"({"version": "1.0.0.1", "lines": ["a \"quoted\" \\ line", "", "Общий вес: 1E15 кг"], )"
              R"("error": "Floating point overflow.", "values": {"TotalWeight": 1E15}})"
              "\n");
    // A run without an error must still have the key, with null as its value, so a reader can test
    // it without first asking whether it exists.
    run.error.reset();
    const auto parsed = nlohmann::json::parse(cli::ReportJson(run, ""));
    EXPECT_TRUE(parsed["error"].is_null());
    EXPECT_EQ(parsed["version"], "");
}

// A comma, a quote, a line feed or a carriage return brings on the quoting; spaces, asterisks and
// brackets do not. Quotes inside are doubled, so a field of one quote becomes four: two for the
// doubled character and two around it.
TEST(CsvField, QuotesOnlyWhatRfc4180Requires) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", ""},
        {"600*200*300 (D300)", "600*200*300 (D300)"},
        {"Invalid floating point operation.", "Invalid floating point operation."},
        {"a, b", "\"a, b\""},
        {"say \"no\"", "\"say \"\"no\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases) EXPECT_EQ(cli::CsvField(c.text), c.field) << c.text;
}

}  // namespace
