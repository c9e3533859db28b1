// Game texts: TCVN3 bytes, one byte a character, never passed through a code page.
#pragma once

#include <string>
#include <string_view>

namespace core {

// A game text (name, dialog option, chat line) as the client holds it: TCVN3 bytes.
using GameText = std::string;

// True when `text` is not empty and holds `part` (exact bytes, case-sensitive).
inline bool ContainsText(std::string_view text, std::string_view part) {
    return !text.empty() && text.find(part) != std::string_view::npos;
}

// True when `text` is not empty and begins with `prefix` (exact bytes, case-sensitive).
inline bool StartsWithText(std::string_view text, std::string_view prefix) {
    return !text.empty() && text.substr(0, prefix.size()) == prefix;
}

// Blanks (space and tab) dropped at both ends, as the original's Trim did.
inline std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace core
