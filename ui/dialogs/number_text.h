// The number reading of the fight dialog's text boxes: what a typed text is worth as a whole number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui::dialogs {

// Blanks, tabs and line feeds are dropped wherever they stand; then the longest leading decimal
// number (sign, digits, a decimal point and digits, an exponent E or D with sign and digits) is
// taken to the nearest whole number, an exact half to the even neighbour. A text starting "&H" or
// "&O" is a hexadecimal or octal whole number, its plain unsigned value. No number at the start
// gives 0. Nothing when the result lies outside the 64-bit range.
std::optional<std::int64_t> SoTuChu(std::string_view text);

}  // namespace ui::dialogs
