// Number forms, line splitting and safe file-name parts of the save files.
#include "settings/save_text.h"

#include <gtest/gtest.h>

namespace settings {
namespace {

// FormatNumber gives a value that is not negative a leading blank where the minus sign would
// stand, and gives every value one trailing blank. So 255 becomes " 255 " and -5 becomes "-5 ".
// The int32 minimum checks the widest negative form the golden files hold.
TEST(SaveText, NumbersAreWrittenWithTheirBlanks) {
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {1, " 1 "}, {0, " 0 "}, {-5, "-5 "}, {255, " 255 "}, {-2147483648LL, "-2147483648 "}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatNumber(value), text) << value;
    }
}

// ParseNumberLine accepts blanks or tabs around the number and a leading plus sign. A fraction
// rounds half to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.51 gives 3. Empty or
// blank lines, trailing text, two numbers, a bare sign or dot, exponents and values past int64 all
// give nullopt.
TEST(SaveText, NumberLinesConvertOrRefuse) {
    struct Case {
        std::string_view line;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {" 1 ", 1},
        {"1", 1},
        {"-5 ", -5},
        {"\t+7\t", 7},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"2.51", 3},
        {".5", 0},
        {"7.", 7},
        {"", {}},
        {"   ", {}},
        {"abc", {}},
        {"3abc", {}},
        {"1 2", {}},
        {"-", {}},
        {".", {}},
        {"1e3", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.line));
        EXPECT_EQ(ParseNumberLine(k.line), k.value);
    }
}

// ParseLeadingNumber reads the decimal run after leading blanks and ignores the rest. Where no run
// exists it gives 0 rather than nullopt, as with "abc" and "x3". In "1.5.9" the run is "1.5",
// which rounds to 2. Only overflow gives nullopt.
TEST(SaveText, LeadingNumberTakesTheLongestDecimalRun) {
    struct Case {
        std::string_view line;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"3abc", 3},  {"abc", 0},
        {"", 0},      {"  12  ", 12},
        {"300", 300}, {"2.5", 2},
        {"3.5", 4},   {"-1", -1},
        {"+4x", 4},   {"1.5.9", 2},
        {"-", 0},     {" 1 ", 1},
        {"x3", 0},    {"99999999999999999999", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.line));
        EXPECT_EQ(ParseLeadingNumber(k.line), k.value);
    }
}

// CR LF, a lone LF and a lone CR each end one line. A last line without an ending still counts,
// and empty lines stay as empty entries. An empty input gives no lines, and the limit caps how
// many lines come back.
TEST(SaveText, LinesEndAtCrLfCrOrLfUpToTheLimit) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::size_t limit;
        std::vector<std::string_view> lines;
    };
    const Case cases[] = {
        {"crlf", "a\r\nb\r\n", 10, {"a", "b"}},
        {"no end on last", "a\r\nb", 10, {"a", "b"}},
        {"empty lines kept", "\r\n\r\nc\r\n", 10, {"", "", "c"}},
        {"lone lf and cr", "a\nb\rc", 10, {"a", "b", "c"}},
        {"limit", "1\r\n2\r\n3\r\n", 2, {"1", "2"}},
        {"empty file", "", 10, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(SplitLines(k.bytes, k.limit), k.lines);
    }
}

TEST(SaveText, LineBreaksInTextsBecomeBlanks) {
    // Each CR and each LF becomes its own blank, so CR LF turns into two blanks: "a\r\nb" becomes
    // "a  b".
    EXPECT_EQ(OneLine("a\r\nb\nc\rd"), "a  b c d");
}

// Slashes, backslashes, colons, the wildcard and quote characters, and control bytes including NUL
// and 0x7F each become "_". Blanks and dots are then trimmed from both ends. So "../x" becomes
// ".._x" and then "_x", and ".." trims to "". Bytes above 0x7F pass unchanged.
TEST(SaveText, SafeFileNamePartKeepsOneNameInsideItsFolder) {
    struct Case {
        std::string_view name;
        std::string_view safe;
    };
    const Case cases[] = {
        {"Abc-12-Xyz", "Abc-12-Xyz"},
        {"\\..\\..\\evil", "_.._.._evil"},
        {"../x", "_x"},
        {"..", ""},
        {" . Abc . ", "Abc"},
        {"C:\\Windows", "C__Windows"},
        {"a*b?c\"d'e<f>g|h/i", "a_b_c_d_e_f_g_h_i"},
        {std::string_view("n\0a\x1f\x7f", 5), "n_a__"},
        {"T\xE8ng", "T\xE8ng"},  // game bytes stay
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.name));
        EXPECT_EQ(SafeFileNamePart(k.name), k.safe);
    }
}

}  // namespace
}  // namespace settings
