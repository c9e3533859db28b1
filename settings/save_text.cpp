// Line splitting, number forms and safe file-name parts of the save files.
#include "settings/save_text.h"

#include "core/game_text.h"

namespace settings {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Far beyond every member's width; a number past it is out of range whatever it rounds to.
constexpr std::uint64_t kMagnitudeLimit = std::uint64_t{1} << 40;

// Reads [sign] digits [. digits] from `pos`; nothing when no digit stands there. Rounds half to even.
struct ParsedNumber {
    std::optional<std::int64_t> value;  // nothing when far out of range
    std::size_t end = 0;
};

std::optional<ParsedNumber> ReadDecimal(std::string_view s, std::size_t pos) {
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    // Digits accumulate unsigned; once the value passes kMagnitudeLimit it is pinned there, so a
    // long run of digits cannot wrap the 64-bit value, and tooLarge records that it is out of
    // range.
    std::uint64_t whole = 0;
    bool tooLarge = false;
    bool anyDigit = false;
    for (; pos < s.size() && IsDigit(s[pos]); ++pos) {
        anyDigit = true;
        whole = whole * 10 + static_cast<std::uint64_t>(s[pos] - '0');
        if (whole > kMagnitudeLimit) {
            tooLarge = true;
            whole = kMagnitudeLimit;
        }
    }
    // Fraction: only whether it is below, at or above one half matters.
    int half = -1;  // -1 below, 0 exactly, 1 above; stays -1 without a fraction
    // A point belongs to the number only after a digit or before one, so "5." and ".5" parse,
    // while "-." has no digit and gives nothing.
    if (pos < s.size() && s[pos] == '.' && (anyDigit || (pos + 1 < s.size() && IsDigit(s[pos + 1])))) {
        ++pos;
        bool first = true;
        for (; pos < s.size() && IsDigit(s[pos]); ++pos) {
            anyDigit = true;
            if (first) {
                // Only the first fraction digit decides below, at or above a half; when it is 5,
                // any later non-zero digit tips it above, so "2.50" stays at a half and "2.51" is
                // above.
                half = s[pos] > '5' ? 1 : (s[pos] == '5' ? 0 : -1);
                first = false;
            } else if (half == 0 && s[pos] != '0') {
                half = 1;
            }
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    // Halves round to the even neighbour: "2.5" gives 2 and "3.5" gives 4, while "2.6" gives 3;
    // "-0.4" becomes 0.
    if (half == 1 || (half == 0 && whole % 2 == 1)) {
        ++whole;
    }
    ParsedNumber parsed;
    parsed.end = pos;
    // Rounding up can push a value held at the limit one past it, and that result is also
    // rejected.
    if (!tooLarge && whole <= kMagnitudeLimit) {
        const auto magnitude = static_cast<std::int64_t>(whole);
        parsed.value = negative ? -magnitude : magnitude;
    }
    return parsed;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view bytes, std::size_t maxLines) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Parsing stops after maxLines lines, so any bytes beyond them are never split.
    while (start < bytes.size() && lines.size() < maxLines) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        lines.push_back(bytes.substr(start, end - start));
        // CR followed by LF counts as one ending; a lone CR or LF ends a line by itself. "a\n\nb"
        // gives "a", "" and "b", and in "a\n" the trailing LF adds no empty line.
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

std::string OneLine(std::string_view text) {
    std::string line(text);
    for (auto& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

std::string FormatNumber(std::int64_t value) {
    // 5 becomes " 5 " and -5 becomes "-5 ", so both take the same width before the digits.
    return (value < 0 ? std::string() : std::string(" ")) + std::to_string(value) + " ";
}

std::optional<std::int64_t> ParseNumberLine(std::string_view line) {
    const auto trimmed = core::TrimBlanks(line);
    const auto parsed = ReadDecimal(trimmed, 0);
    // The number must reach the end of the trimmed text: "5x" gives nothing, even though it starts
    // with 5.
    if (!parsed || parsed->end != trimmed.size()) {
        return std::nullopt;
    }
    return parsed->value;
}

std::optional<std::int64_t> ParseLeadingNumber(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
    const auto parsed = ReadDecimal(line, pos);
    if (!parsed) {
        // A line with no number, such as "abc", reads as 0, and text after a number is ignored, so
        // "12abc" gives 12.
        return 0;
    }
    return parsed->value;
}

std::string SafeFileNamePart(std::string_view name) {
    std::string safe;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        constexpr std::string_view kRefused = "\\/:*?\"'<>|";
        // Bytes from 0x80 upward pass through unchanged; only control bytes, DEL and the refused
        // characters become '_', so "a:b" gives "a_b".
        safe += (byte < 0x20 || byte == 0x7F || kRefused.find(c) != std::string_view::npos) ? '_' : c;
    }
    // Dots and blanks are trimmed at both ends only, so ". x. " gives "x"; a name made only of
    // them becomes an empty part.
    const auto first = safe.find_first_not_of(". ");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = safe.find_last_not_of(". ");
    return safe.substr(first, last - first + 1);
}

}  // namespace settings
