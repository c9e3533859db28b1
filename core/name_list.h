// Name lists: texts whose entries are separated by ";", as the monster, login and item lists hold them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_text.h"

namespace core {

// The separator the lists this system builds put between two entries.
inline constexpr std::string_view kNameListSeparator = " ;";

// The entries of a list: split at each ";", blanks trimmed, empty pieces dropped. So "a ;b" and
// "a; b;" read the same.
std::vector<GameText> SplitNameList(std::string_view list);

// The entries joined with " ;", each taken as it stands (nothing trimmed or dropped).
GameText JoinNameList(std::span<const GameText> entries);

}  // namespace core
