/*
 * Turns typed text into a 64-bit whole number. Blanks are stripped first. An &H or &O prefix sends
 * the rest to a radix reader. Any other text goes to a decimal reader, which keeps the significant
 * digits as text together with a power of ten, so rounding works on exact digits. Both readers
 * build an unsigned magnitude through Append, which refuses to go past 2^63. Signed then maps that
 * magnitude into the signed range or gives nothing.
 */
#include "ui/dialogs/number_text.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ui::dialogs {

namespace {

constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 63;  // the 64-bit minimum's magnitude

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Any character that is not a digit gives 99. That is at least every base used here (8, 10 and
    // 16), so ReadRadix stops on it.
    return 99;
}

// magnitude * base + digit, nothing past kMaxMagnitude.
std::optional<std::uint64_t> Append(std::uint64_t magnitude, unsigned base, unsigned digit) {
    // The test is rearranged so it cannot overflow: magnitude*base+digit stays within 2^63 exactly
    // when magnitude is at most (2^63-digit)/base, rounded down. With base 10 and digit 9, the
    // largest magnitude allowed is 922337203685477579.
    if (magnitude > (kMaxMagnitude - digit) / base) {
        return std::nullopt;
    }
    return magnitude * base + digit;
}

std::optional<std::int64_t> Signed(std::uint64_t magnitude, bool negative) {
    if (negative) {
        // Only a negative number can reach 2^63, and negating it as a signed value would overflow.
        // The minimum is therefore returned directly, so -9223372036854775808 reads back as the
        // 64-bit minimum.
        return magnitude == kMaxMagnitude ? std::numeric_limits<std::int64_t>::min()
                                          : -static_cast<std::int64_t>(magnitude);
    }
    // A positive magnitude of 2^63 is one past the maximum, so it gives nothing.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::optional<std::int64_t> ReadRadix(std::string_view digits, unsigned base) {
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        const int d = DigitValue(c);
        // Reading stops at the first character that is not a digit of the base and keeps what came
        // before it. So &H1G reads as 1, &O9 reads as 0, and a bare &H reads as 0.
        if (d < 0 || static_cast<unsigned>(d) >= base) {
            break;
        }
        const auto next = Append(magnitude, base, static_cast<unsigned>(d));
        if (!next) {
            return std::nullopt;
        }
        magnitude = *next;
    }
    // Hexadecimal and octal values are never negative here. For example, &H8000000000000000 passes
    // Append as exactly 2^63, but Signed then gives nothing.
    return Signed(magnitude, false);
}

// The decimal number at the start, exactly: its significant digits and the power of ten they are
// scaled by, so long runs of digits and fractions round without binary error.
std::optional<std::int64_t> ReadDecimal(std::string_view s) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    std::string digits;
    std::int64_t scale = 0;  // the value is digits x 10^scale
    bool any = false;
    for (; pos < s.size() && IsDigit(s[pos]); ++pos) {
        any = true;
        // Leading zeros are dropped, so digits holds only significant digits; zeros after the
        // first significant digit are kept. For example, 007.50 gives digits 750 with a scale of
        // -2.
        if (!digits.empty() || s[pos] != '0') {
            digits += s[pos];
        }
    }
    if (pos < s.size() && s[pos] == '.') {
        for (++pos; pos < s.size() && IsDigit(s[pos]); ++pos) {
            any = true;
            if (!digits.empty() || s[pos] != '0') {
                digits += s[pos];
            }
            // Every fractional digit lowers the scale, even a leading zero that was not stored.
            // For example, 0.05 gives digits 5 with a scale of -2.
            --scale;
        }
    }
    if (!any) {
        // A bare sign, a lone point or an empty text is not a number and reads as 0. In that case
        // any exponent after it is never looked at.
        return 0;
    }
    // D counts as an exponent letter alongside E. An exponent letter with no digits after it is
    // ignored, and the mantissa stays as read.
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
        std::size_t at = pos + 1;
        bool expNegative = false;
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
            expNegative = s[at] == '-';
            ++at;
        }
        if (at < s.size() && IsDigit(s[at])) {
            // Beyond a million the result is 0 or out of range either way.
            std::int64_t exponent = 0;
            for (; at < s.size() && IsDigit(s[at]); ++at) {
                // The clamp also keeps the accumulator from overflowing on an exponent with very
                // many digits.
                exponent = std::min<std::int64_t>(exponent * 10 + (s[at] - '0'), 1'000'000);
            }
            scale += expNegative ? -exponent : exponent;
        }
    }
    // Text whose digits are all zeros, such as 0.000 or 0E5, reads as 0.
    if (digits.empty()) {
        return 0;
    }
    // The whole part and the first dropped digit, with whether anything after it is non-zero.
    const std::int64_t wholeLength = static_cast<std::int64_t>(digits.size()) + scale;
    // Twenty digits already reach 10^19, which is past 2^63. A count within 20 still relies on
    // Append's check in the loop.
    if (wholeLength > 20) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (std::int64_t k = 0; k < wholeLength; ++k) {
        // Positions past the stored digits are the trailing zeros that a positive scale implies.
        const unsigned d = k < static_cast<std::int64_t>(digits.size())
                               ? static_cast<unsigned>(digits[static_cast<std::size_t>(k)] - '0')
                               : 0;
        const auto next = Append(magnitude, 10, d);
        if (!next) {
            return std::nullopt;
        }
        magnitude = *next;
    }
    // This rounds to the nearest whole number, with ties going to the even neighbour. For example,
    // 2.5 gives 2, 3.5 gives 4, 2.51 gives 3 and 0.6 gives 1. For 0.05, wholeLength is -1, so the
    // dropped digit counts as 0 and the result is 0.
    if (wholeLength < static_cast<std::int64_t>(digits.size())) {
        const std::size_t first = wholeLength < 0 ? 0 : static_cast<std::size_t>(wholeLength);
        // A first dropped digit that lies past the decimal point's first place is below a half.
        const int dropped = wholeLength < 0 ? 0 : digits[first] - '0';
        const bool rest = digits.find_first_not_of('0', wholeLength < 0 ? 0 : first + 1) != std::string::npos;
        const bool up = dropped > 5 || (dropped == 5 && (rest || magnitude % 2 == 1));
        if (up) {
            // A base of 1 makes this add one under Append's limit. So 9223372036854775807.5 rounds
            // up to 2^63, which a leading minus turns into the minimum, while without a minus
            // Signed then gives nothing.
            const auto next = Append(magnitude, 1, 1);
            if (!next) {
                return std::nullopt;
            }
            magnitude = *next;
        }
    }
    return Signed(magnitude, negative);
}

}  // namespace

// Only blank, tab and line feed are stripped, and from anywhere in the text, so "1 2 3" reads as
// 123. A carriage return is kept and ends the number where it stands.
std::optional<std::int64_t> SoTuChu(std::string_view text) {
    std::string s;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            s += c;
        }
    }
    // The prefix test runs after stripping, so "& H1F" is also read as hexadecimal. A sign before
    // the ampersand is not a prefix: the decimal reader then finds no digits and gives 0.
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') {
            return ReadRadix(std::string_view(s).substr(2), 16);
        }
        if (s[1] == 'O' || s[1] == 'o') {
            return ReadRadix(std::string_view(s).substr(2), 8);
        }
    }
    return ReadDecimal(s);
}

}  // namespace ui::dialogs
