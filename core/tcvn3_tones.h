// Tone marks typed after their letter: Windows' Vietnamese keyboard sends a vowel, then the tone as a
// combining mark. TCVN3 holds only the joined letters, so a mark is joined into the letter before it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core::tcvn3 {

// The five combining tone marks: grave, hook above, tilde, acute and dot below.
inline constexpr std::array<char32_t, 5> kToneMarks = {0x0300, 0x0309, 0x0303, 0x0301, 0x0323};

constexpr bool IsToneMark(char32_t cp) {
    return std::find(kToneMarks.begin(), kToneMarks.end(), cp) != kToneMarks.end();
}

// The letter that `letter` with the tone `mark` makes, when TCVN3 holds it; nothing otherwise (a
// capital, a letter that carries a tone already, anything that is not a vowel or not a tone mark).
std::optional<char32_t> JoinTone(char32_t letter, char32_t mark);

// The text with every tone mark that joins the letter before it joined into that letter. A mark
// that joins nothing is left where it stands, for the caller to refuse as any character TCVN3 lacks.
std::u16string JoinTones(std::u16string_view text);

}  // namespace core::tcvn3
