/*
 * Tests the TCVN3 conversion. The _vn literal turns UTF-8 source text into game bytes. FromUtf8
 * and FromUtf16 encode text into those bytes and give no value for text they cannot encode, while
 * ToUtf8 and ToUtf16 decode the bytes. NextUtf8 reads one scalar value, and DecodeByte and
 * EncodeCodePoint map single bytes both ways. A final test covers the blank and matching helpers
 * from game_text.
 */
#include "core/tcvn3.h"

#include <gtest/gtest.h>

#include "core/game_text.h"

using namespace core::literals;
namespace tcvn3 = core::tcvn3;

TEST(Tcvn3, LiteralsBecomeGameBytes) {
    struct Case {
        const char* name;
        std::string_view encoded;
        std::string_view bytes;
    };
    const Case cases[] = {
        {"ascii", "abc"_vn, "abc"},
        {"a grave", "à"_vn, "\xB5"},
        {"d stroke", "đ"_vn, "\xAE"},
        {"capital D stroke", "Đ"_vn, "\xA7"},
        {"word", "Thợ rèn"_vn, "Th\xEE r\xCCn"},
        {"o horn hook", "ở"_vn, "\xEB"},
        {"y dot", "ỵ"_vn, "\xFE"},
        {"empty", ""_vn, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.encoded, c.bytes);
        // Decoding the bytes to UTF-8 and encoding them back must give the same bytes, so the
        // literal and the runtime encoder agree.
        EXPECT_EQ(tcvn3::FromUtf8(tcvn3::ToUtf8(c.bytes)), std::string(c.bytes));
    }
}

TEST(Tcvn3, RefusesWhatItLacks) {
    // An unencodable character and malformed or overlong UTF-8 all give the same empty result.
    const char* refused[] = {
        "À",                 // capital letters with tone marks are not in TCVN3
        "€",                 // outside Vietnamese
        "日本",              // outside Vietnamese
        "\xC3",              // truncated UTF-8
        "a\xFFz",            // not UTF-8
        "\xF0\x9F\x98\x80",  // outside the basic plane
        "\xC0\x80",          // overlong zero byte
        "a\xC0\xA2",         // overlong double quote
        "\xE0\x80\xAF",      // overlong "/"
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(tcvn3::FromUtf8(text).has_value());
    }
}

TEST(Tcvn3, Utf8ReaderTakesOnlyShortestFormsOfScalarValues) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::optional<char32_t> cp;
    };
    // Each boundary appears from both sides. The least and greatest valid value of each length are
    // read. The overlong forms of smaller values, the surrogates U+D800 to U+DFFF, and anything
    // past U+10FFFF are refused.
    const Case cases[] = {
        {"overlong zero byte", "\xC0\x80", std::nullopt},
        {"overlong double quote", "\xC0\xA2", std::nullopt},
        {"overlong DEL", "\xC1\xBF", std::nullopt},
        {"overlong slash in three", "\xE0\x80\xAF", std::nullopt},
        {"overlong U+07FF", "\xE0\x9F\xBF", std::nullopt},
        {"overlong quote in four", "\xF0\x80\x80\xA2", std::nullopt},
        {"overlong U+FFFF", "\xF0\x8F\xBF\xBF", std::nullopt},
        {"first surrogate", "\xED\xA0\x80", std::nullopt},
        {"last surrogate", "\xED\xBF\xBF", std::nullopt},
        {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"U+0080", "\xC2\x80", U'\u0080'},
        {"U+07FF", "\xDF\xBF", U'\u07FF'},
        {"U+0800", "\xE0\xA0\x80", U'\u0800'},
        {"U+D7FF", "\xED\x9F\xBF", U'\uD7FF'},
        {"U+E000", "\xEE\x80\x80", U'\uE000'},
        {"U+10000", "\xF0\x90\x80\x80", U'\U00010000'},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t pos = 0;
        EXPECT_EQ(tcvn3::NextUtf8(c.bytes, pos), c.cp);
        // On failure the position stays at 0. On success it advances past the whole sequence, so
        // the reader consumes either a full character or nothing.
        EXPECT_EQ(pos, c.cp ? c.bytes.size() : 0U);
    }
}

TEST(Tcvn3, EveryAssignedByteRoundTrips) {
    int assigned = 0;
    for (int b = 1; b < 256; ++b) {
        const char32_t cp = tcvn3::DecodeByte(static_cast<std::uint8_t>(b));
        // DecodeByte reports an unassigned byte as U+FFFD. Byte 0 is left out of the loop, which
        // is why the ASCII count is 127 rather than 128.
        if (cp == 0xFFFD) {
            continue;
        }
        ++assigned;
        ASSERT_EQ(tcvn3::EncodeCodePoint(cp), std::optional<std::uint8_t>(static_cast<std::uint8_t>(b))) << b;
    }
    // 127 ASCII characters and the 74 Vietnamese letters of the upper half.
    EXPECT_EQ(assigned, 127 + 74);
}

TEST(Tcvn3, UnassignedBytesShowAsReplacement) {
    // An unassigned byte decodes to the UTF-8 form of U+FFFD instead of failing the conversion.
    EXPECT_EQ(tcvn3::ToUtf8("\x80"), "\xEF\xBF\xBD");
    EXPECT_EQ(tcvn3::ToUtf16("\xB5z"), u"\u00E0z");
    EXPECT_EQ(tcvn3::FromUtf16(u"\u00E0z"), std::string("\xB5z"));
    // U+00C0 has no TCVN3 byte, so FromUtf16 gives no value, just as FromUtf8 does.
    EXPECT_FALSE(tcvn3::FromUtf16(u"\u00C0").has_value());
}

TEST(GameText, ContainsAndStartsWithNeedANonEmptyName) {
    EXPECT_TRUE(core::ContainsText("Tiem tap hoa", "tap"));
    EXPECT_FALSE(core::ContainsText("Tiem tap hoa", "Tap"));  // case-sensitive
    // An empty name is found inside any non-empty text but never inside empty text. StartsWithText
    // likewise refuses empty text with an empty name.
    EXPECT_FALSE(core::ContainsText("", ""));
    EXPECT_TRUE(core::ContainsText("x", ""));
    EXPECT_TRUE(core::StartsWithText("Tiem", "Ti"));
    EXPECT_FALSE(core::StartsWithText("", ""));
    EXPECT_FALSE(core::StartsWithText("T", "Ti"));
    // Spaces and tabs go from both ends, inner blanks stay, and an all-blank string becomes empty.
    EXPECT_EQ(core::TrimBlanks("  ab c \t"), "ab c");
    EXPECT_EQ(core::TrimBlanks("   "), "");
}
