/*
 * Tests joining Unicode combining tone marks onto Vietnamese vowels. IsToneMark accepts the five
 * tone marks and rejects circumflex, breve and letters. JoinTone joins one small vowel and one
 * tone into the precomposed letter, or gives no value. JoinTones applies the same joining across
 * UTF-16 text. Results are then encoded with FromUtf16, so the joined text must reach the TCVN3
 * bytes of the precomposed letters.
 */
#include "core/tcvn3_tones.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/tcvn3.h"

namespace tcvn3 = core::tcvn3;

namespace {

// Grave, hook above, tilde, acute, dot below: the order of each case's toned letters.
constexpr char32_t kGrave = 0x0300;
constexpr char32_t kHook = 0x0309;
constexpr char32_t kTilde = 0x0303;
constexpr char32_t kAcute = 0x0301;
constexpr char32_t kDot = 0x0323;

}  // namespace

TEST(Tcvn3Tones, EachSmallVowelTakesEachTone) {
    struct Case {
        char32_t letter;
        std::u32string toned;
    };
    const Case cases[] = {
        {U'a', U"àảãáạ"}, {U'ă', U"ằẳẵắặ"}, {U'â', U"ầẩẫấậ"}, {U'e', U"èẻẽéẹ"},
        {U'ê', U"ềểễếệ"}, {U'i', U"ìỉĩíị"}, {U'o', U"òỏõóọ"}, {U'ô', U"ồổỗốộ"},
        {U'ơ', U"ờởỡớợ"}, {U'u', U"ùủũúụ"}, {U'ư', U"ừửữứự"}, {U'y', U"ỳỷỹýỵ"},
    };
    // marks follows the order of each toned string, so toned[m] is the letter carrying marks[m].
    const char32_t marks[] = {kGrave, kHook, kTilde, kAcute, kDot};
    for (const auto& c : cases) {
        ASSERT_EQ(c.toned.size(), 5U);
        for (std::size_t m = 0; m < 5; ++m) {
            SCOPED_TRACE(testing::Message() << "letter U+" << std::hex << static_cast<unsigned>(c.letter)
                                            << " mark U+" << static_cast<unsigned>(marks[m]));
            EXPECT_TRUE(tcvn3::IsToneMark(marks[m]));
            EXPECT_EQ(tcvn3::JoinTone(c.letter, marks[m]), std::optional<char32_t>(c.toned[m]));
        }
    }
}

TEST(Tcvn3Tones, JoinsNothingTcvn3Lacks) {
    struct Case {
        const char* name;
        char32_t letter;
        char32_t mark;
    };
    // No capital takes a tone, a letter already toned is not toned again, and circumflex and breve
    // join nothing because they are not tones.
    const Case cases[] = {
        {"capital A acute", U'A', kAcute},
        {"capital E circumflex dot", U'Ê', kDot},
        {"capital U horn grave", U'Ư', kGrave},
        {"a toned letter toned again", U'é', kAcute},
        {"a consonant", U'b', kHook},
        {"d stroke", U'đ', kTilde},
        {"a digit", U'1', kGrave},
        {"a circumflex is no tone", U'a', 0x0302},
        {"a breve is no tone", U'a', 0x0306},
        {"a letter is no mark", U'a', U'b'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tcvn3::JoinTone(c.letter, c.mark), std::nullopt);
    }
    EXPECT_FALSE(tcvn3::IsToneMark(0x0302));
    EXPECT_FALSE(tcvn3::IsToneMark(U'a'));
}

TEST(Tcvn3Tones, DecomposedTextBecomesTheBytesOfThePrecomposed) {
    struct Case {
        const char* name;
        std::u16string decomposed;
        std::u16string joined;
        std::optional<std::string> bytes;
    };
    // A mark with no small untoned vowel just before it stays a separate code unit, so FromUtf16
    // gives no value for the whole text. Only the first tone after a vowel is joined; a second
    // tone is left as it is.
    const Case cases[] = {
        {"Tiếng Việt", u"Tiê\u0301ng Viê\u0323t", u"Tiếng Việt", "Ti\xD5ng Vi\xD6t"},
        {"Mặt Trời", u"Mă\u0323t Trơ\u0300i", u"Mặt Trời", "M\xC6t Tr\xEAi"},
        {"Lữ Sơn", u"Lư\u0303 Sơn", u"Lữ Sơn", "L\xF7 S\xACn"},
        {"Yêu cổ", u"Yêu cô\u0309", u"Yêu cổ", "Y\xAAu c\xE6"},
        {"plain letters and a tone", u"Hu\u0301", u"Hú", "H\xF3"},
        {"precomposed stays", u"Hư Trúc", u"Hư Trúc",
         "H\xAD Tr\xF3"
         "c"},
        {"a mark at the start joins nothing", u"\u0301a", u"\u0301a", std::nullopt},
        {"a second tone joins nothing", u"a\u0301\u0300", u"á\u0300", std::nullopt},
        {"a capital keeps its mark", u"A\u0301", u"A\u0301", std::nullopt},
        {"a mark after a blank", u"a \u0303", u"a \u0303", std::nullopt},
        {"empty", u"", u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Precomposed letters and unjoined marks pass through unchanged; only the pairs that join
        // change.
        const std::u16string joined = tcvn3::JoinTones(c.decomposed);
        EXPECT_EQ(joined, c.joined);
        EXPECT_EQ(tcvn3::FromUtf16(joined), c.bytes);
    }
}
