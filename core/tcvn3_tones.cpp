#include "core/tcvn3_tones.h"

#include <array>
#include <cstddef>

#include "core/tcvn3.h"

namespace core::tcvn3 {

namespace {

// The marks in the order of each row's toned letters.
constexpr std::array<char32_t, 5> kMarks = {0x0300, 0x0309, 0x0303, 0x0301, 0x0323};

struct ToneRow {
    char32_t letter;
    std::array<char32_t, 5> toned;
};

// TCVN3 holds the toned forms of the small vowels only; capitals with a tone have no byte.
constexpr ToneRow kRows[] = {
    {U'a', {U'à', U'ả', U'ã', U'á', U'ạ'}}, {U'ă', {U'ằ', U'ẳ', U'ẵ', U'ắ', U'ặ'}},
    {U'â', {U'ầ', U'ẩ', U'ẫ', U'ấ', U'ậ'}}, {U'e', {U'è', U'ẻ', U'ẽ', U'é', U'ẹ'}},
    {U'ê', {U'ề', U'ể', U'ễ', U'ế', U'ệ'}}, {U'i', {U'ì', U'ỉ', U'ĩ', U'í', U'ị'}},
    {U'o', {U'ò', U'ỏ', U'õ', U'ó', U'ọ'}}, {U'ô', {U'ồ', U'ổ', U'ỗ', U'ố', U'ộ'}},
    {U'ơ', {U'ờ', U'ở', U'ỡ', U'ớ', U'ợ'}}, {U'u', {U'ù', U'ủ', U'ũ', U'ú', U'ụ'}},
    {U'ư', {U'ừ', U'ử', U'ữ', U'ứ', U'ự'}}, {U'y', {U'ỳ', U'ỷ', U'ỹ', U'ý', U'ỵ'}},
};

constexpr bool EveryJoinedLetterHasAByte() {
    for (const auto& row : kRows) {
        for (const char32_t cp : row.toned) {
            if (!EncodeCodePoint(cp)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EveryJoinedLetterHasAByte());

}  // namespace

std::optional<char32_t> JoinTone(char32_t letter, char32_t mark) {
    for (std::size_t m = 0; m < kMarks.size(); ++m) {
        if (kMarks[m] != mark) {
            continue;
        }
        for (const auto& row : kRows) {
            if (row.letter == letter) {
                return row.toned[m];
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::u16string JoinTones(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t unit : text) {
        if (!out.empty() && IsToneMark(unit)) {
            if (const auto joined = JoinTone(out.back(), unit)) {
                // Every letter of the rows lies in the basic plane.
                out.back() = static_cast<char16_t>(*joined);
                continue;
            }
        }
        out.push_back(unit);
    }
    return out;
}

}  // namespace core::tcvn3
