// The number reading of the fight dialog's boxes over a table of texts.
#include "ui/dialogs/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SoTuChu, ReadsTheLeadingNumberRoundedHalfToEven) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // A value of nullopt marks a text whose rounded result does not fit a 64-bit signed integer.
    struct Case {
        std::string_view text;
        std::optional<std::int64_t> value;
    };
    // The table pins these rules. Space, tab and newline are skipped even between digits. Halves
    // round to even on the full decimal digits, so "2.5…01" rounds up. E, e, D and d take an
    // exponent that is ignored when no digits follow. &H and &O read hex and octal up to the first
    // bad digit, and reject a leading minus. Values past the 64-bit range give nullopt:
    // "9223372036854775807.5" rounds to 2^63.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"1 2 3", 123},
        {" \t1\n5 ", 15},
        {"1\r5", 1},  // a carriage return is not a blank here
        {"1,5", 1},
        {"$5", 0},
        {"1.5", 2},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"+7", 7},
        {"- 7", -7},
        {"0.5", 0},
        {"0.51", 1},
        {".5", 0},
        {".6", 1},
        {"0.05", 0},
        {"2.5000000000000000000001", 3},
        {"2.4999999999999999999999", 2},
        {"1.5.3", 2},
        {".", 0},
        {"-", 0},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1D2", 100},
        {"1d2", 100},
        {"25e-1", 2},
        {"35E-1", 4},
        {"1.5e1", 15},
        {"1e", 1},
        {"1e+", 1},
        {"1ex", 1},
        {"1e-400", 0},
        {"0e999999999999", 0},
        {"1e400", std::nullopt},
        {"00012", 12},
        {"&H10", 16},
        {"&h1f", 31},
        {"&HFFFFFFFF", 4294967295},
        {"&H1G", 1},
        {"&H", 0},
        {"&O17", 15},
        {"&O18", 1},
        {"&x5", 0},
        {"-&H10", 0},
        {"& H10", 16},  // the blank goes first
        {"9223372036854775807", kMax},
        {"9223372036854775807.4", kMax},
        {"9223372036854775807.5", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775808", kMin},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"9007199254740993", 9007199254740993},  // beyond what a double holds exactly
        {"&H7FFFFFFFFFFFFFFF", kMax},
        {"&H8000000000000000", std::nullopt},
        {"&O777777777777777777777", kMax},
        {"&O1000000000000000000000", std::nullopt},
    };
    for (const auto& c : cases) {
        // Quotes the text so that the failing entry is visible even when it is empty or blank.
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(ui::dialogs::SoTuChu(c.text), c.value);
    }
}

}  // namespace
