// The text forms of the save files: lines ended by CR LF, numbers as " 5 " / "-5 ", one value a
// line, and file names made safe from the names they carry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/checked.h"
#include "settings/records.h"

namespace settings {

inline constexpr std::string_view kLineEnd = "\r\n";

// The lines of a file, at most `maxLines`: CR LF, a lone CR or a lone LF ends a line; a last line
// without an end still counts, an empty file has none.
std::vector<std::string_view> SplitLines(std::string_view bytes, std::size_t maxLines);

// A text value fit for one line: every CR and LF becomes a blank, so it cannot shift the lines after it.
std::string OneLine(std::string_view text);

// A number as the files write it: a blank before a value of 0 or more (a minus sign before a
// negative one), then a blank after the digits.
std::string FormatNumber(std::int64_t value);

// A line that holds nothing but a decimal number (blanks around it allowed), rounded to the nearest
// whole number with halves to even; nothing when the line is not such a number or is far out of range.
std::optional<std::int64_t> ParseNumberLine(std::string_view line);

// The number at the start of a line: leading blanks skipped, then the longest run that forms a
// decimal number (sign, digits, point, digits), rounded half to even; 0 when there is none. Nothing
// only when the number is far out of range.
std::optional<std::int64_t> ParseLeadingNumber(std::string_view line);

// A name made safe as part of a file name: path separators, ":", "*", "?", quotes, "<", ">", "|" and
// control bytes become "_", and dots and blanks at both ends are dropped. Game bytes (TCVN3) stay.
std::string SafeFileNamePart(std::string_view name);

// The value of a member as its line in a save file.
template <typename R>
std::string FieldLine(const R& record, const Field<R>& field) {
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = record.*member;
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, String>) {
                return OneLine(value);
            } else if constexpr (std::is_integral_v<V>) {
                return FormatNumber(value);
            } else {
                return {};  // a variant has no line form; no file carries one
            }
        },
        field.member);
}

// Stores a save-file line into the member: a text as it stands, a number converted to the member's
// width. False, and the member unchanged, when the line does not convert or does not fit.
template <typename R>
bool SetFieldFromLine(R& record, const Field<R>& field, std::string_view line) {
    return std::visit(
        [&](auto member) -> bool {
            auto& value = record.*member;
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, String>) {
                value = String(line);
                return true;
            } else if constexpr (std::is_integral_v<V>) {
                const auto number = ParseNumberLine(line);
                if (!number) {
                    return false;
                }
                const auto fitted = core::Narrow<V>(*number);
                if (!fitted) {
                    return false;
                }
                value = *fitted;
                return true;
            } else {
                return false;
            }
        },
        field.member);
}

}  // namespace settings
