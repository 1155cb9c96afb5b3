// The input reader on what a file from a stranger may hold: control bytes and broken UTF-8 in its
// messages, lines too long to hold, and more lines than a 32-bit counter counts.
#include "cli/inputfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/messagetext.h"

namespace {

using cli::InputError;
using cli::kMaxLineBytes;

// The message ReadInputs refuses `text` with, or "" when it reads it.
std::string Refusal(std::istream& in) {
    try {
        cli::ReadInputs(in, "in");
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

std::string Refusal(const std::string& text) {
    std::istringstream in(text);
    return Refusal(in);
}

TEST(MessageText, EscapesControlsAndWhatIsNotUtf8) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Высота 3,5 м", "Высота 3,5 м"},
        {"C:\\Users\\a.txt", "C:\\Users\\a.txt"},  // a backslash is no control: Windows paths stay readable
        {"a\x1B]0;t\x07\x1B[2Jb", "a\\x1B]0;t\\x07\\x1B[2Jb"},
        {"\t\r\n\x7F", "\\x09\\x0D\\x0A\\x7F"},
        {"\u009B2J", "\\xC2\\x9B2J"},                              // U+009B, the one-character CSI
        {"\xC2\xA0\xF0\x9F\x98\x80", "\xC2\xA0\xF0\x9F\x98\x80"},  // U+00A0 and a character outside the BMP
        {"\xFF\xC0\xAF", "\\xFF\\xC0\\xAF"},                       // never UTF-8, an overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
        {"\xE2\x82=", "\\xE2\\x82="},                              // a sequence cut short
    };
    for (const auto& c : cases) EXPECT_EQ(cli::Escaped(c.text), c.shown) << "expected " << c.shown;
    EXPECT_EQ(cli::Escaped(std::string("a\0b", 3)), "a\\x00b");
}

TEST(MessageText, ShortensByCharactersAfterEscaping) {
    const std::string a64(64, 'a');
    std::string zhe64;
    for (int i = 0; i < 64; ++i) zhe64 += "Ж";
    EXPECT_EQ(cli::Shortened(a64), a64);
    EXPECT_EQ(cli::Shortened(a64 + "b"), a64 + "…");
    EXPECT_EQ(cli::Shortened(zhe64), zhe64);
    EXPECT_EQ(cli::Shortened(zhe64 + "Ж"), zhe64 + "…");
    std::string escaped64;
    for (int i = 0; i < 64; ++i) escaped64 += "\\xFF";
    EXPECT_EQ(cli::Shortened(std::string(70, '\xFF')), escaped64 + "…");
}

// Serves `head`, then `count` bytes `fill`, then `tail`, in pieces as a file would come, and counts
// what the reader drew.
class MadeInput : public std::streambuf {
  public:
    MadeInput(std::string head, char fill, std::uint64_t count, std::string tail)
        : head_(std::move(head)), tail_(std::move(tail)), fillLeft_(count), block_(1 << 20, fill) {}

    std::uint64_t Drawn() const { return drawn_ - static_cast<std::uint64_t>(egptr() - gptr()); }

  protected:
    int_type underflow() override {
        std::string* piece = nullptr;
        std::size_t size = 0;
        if (!head_.empty()) {
            current_.swap(head_);
            piece = &current_;
            size = current_.size();
        } else if (fillLeft_ > 0) {
            size = static_cast<std::size_t>(std::min<std::uint64_t>(fillLeft_, block_.size()));
            fillLeft_ -= size;
            piece = &block_;
        } else if (!tail_.empty()) {
            current_.swap(tail_);
            piece = &current_;
            size = current_.size();
        } else {
            return traits_type::eof();
        }
        setg(piece->data(), piece->data(), piece->data() + size);
        drawn_ += size;
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string head_, tail_, current_;
    std::uint64_t fillLeft_;
    std::string block_;
    std::uint64_t drawn_ = 0;
};

TEST(InputFile, LineAtTheLimitIsReadAndOneByteMoreIsRefusedByItsNumber) {
    const std::string atLimit = "#" + std::string(kMaxLineBytes - 1, 'x');
    EXPECT_EQ(Refusal(atLimit + "\nBrick=2\n"), "");
    EXPECT_EQ(Refusal(atLimit + "\r\nBrick=2\r\n"), "");  // the CR of a CR LF end is not the line's
    EXPECT_EQ(Refusal(atLimit), "");
    EXPECT_EQ(Refusal("Brick=2\n" + atLimit + "x\nBrick=3\n"), "in:2: line longer than 1048576 bytes");
    EXPECT_EQ(Refusal("\n\n" + atLimit + "x"), "in:3: line longer than 1048576 bytes");
    EXPECT_EQ(Refusal("\n\n" + atLimit + "x\r\n"), "in:3: line longer than 1048576 bytes");
}

TEST(InputFile, EndlessLineIsRefusedAfterLittleMoreThanTheLimit) {
    // 64 MB with no line end: read whole, the line would take that much memory before any check.
    MadeInput made("BrickPrice=1\nWindowCount=", '7', std::uint64_t{64} << 20, "");
    std::istream in(&made);
    EXPECT_EQ(Refusal(in).substr(0, 100), "in:2: line longer than 1048576 bytes");
    EXPECT_LT(made.Drawn(), kMaxLineBytes + (std::uint64_t{1} << 20)) << "bytes read";
}

TEST(InputFile, CountsLinesPastTwoToThe31) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "minutes under the sanitizers; the other builds run it";
#endif
    // 2^31 empty lines, then a line without "=": its number does not fit in an int.
    MadeInput made("", '\n', std::uint64_t{1} << 31, "no equals sign\n");
    std::istream in(&made);
    EXPECT_EQ(Refusal(in), "in:2147483649: expected Name=Value");
}

TEST(InputFile, NamesAndValuesInMessagesAreEscapedAndShortened) {
    // The same reading in every message that shows a file's text (the golden cases show the tool's).
    const std::string longName(100, 'N');
    EXPECT_EQ(Refusal("Door=1\x1B[2J\n"), "in:1: bad value \"1\\x1B[2J\" for Door (0 to 3)");
    EXPECT_EQ(Refusal("X\r=1\n"), "in:1: unknown name \"X\\x0D\"");
    EXPECT_EQ(Refusal(longName + "=1\n"), "in:1: unknown name \"" + std::string(64, 'N') + "…\"");
    std::istringstream in("Brick=x\n");
    try {
        cli::ReadInputs(in, "dir/\x1B]0;t\x07.txt");
        ADD_FAILURE() << "read";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "dir/\\x1B]0;t\\x07.txt:1: bad value \"x\" for Brick (0 to 20)");
    }
}

}  // namespace
