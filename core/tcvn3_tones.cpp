#include "core/tcvn3_tones.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "core/tcvn3.h"

namespace core::tcvn3 {

namespace {

struct ToneRow {
    char32_t letter;
    std::array<char32_t, kToneMarks.size()> toned;  // in the order of kToneMarks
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
    const auto m = std::find(kToneMarks.begin(), kToneMarks.end(), mark);
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [letter](const ToneRow& r) { return r.letter == letter; });
    if (m == kToneMarks.end() || row == std::end(kRows)) {
        return std::nullopt;
    }
    return row->toned[static_cast<std::size_t>(m - kToneMarks.begin())];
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
