// What the two DHC runs share: the dungeon map, the key character's role, the two object
// searches and the rows of the DHC names (BangTenNPC column 1).
#pragma once

#include <cstdint>

#include "core/game_text.h"
#include "gameaccess/character_readers.h"

namespace automation::support::dungeon {

inline constexpr std::int32_t kDungeonMap = 427;
inline constexpr std::uint8_t kKeyRole = 4;  // "Admin": the key character of the party
inline constexpr std::uint8_t kSmodRole = 3;

inline constexpr std::int16_t kSearchBoss = 20;  // a living class-0 object whose name begins with the text
inline constexpr std::int16_t kSearchNpc = 22;   // a class-6 or class-7 object whose name begins with it

inline constexpr int kDhcColumn = 1;
inline constexpr int kRowShaman = 1;  // the boss whose presence holds the key character back
inline constexpr int kRowJailer = 2;
inline constexpr int kRowPalaceLord = 3;  // an NPC at stage 6, a boss at stage 7
inline constexpr int kRowScout = 25;
inline constexpr int kRowNgaMy = 26;
inline constexpr int kRowPatrol = 27;
inline constexpr int kDhcBosses = 19;  // rows 1 to 19 are the bosses fought

inline constexpr std::int32_t kStageTalkPeriod = 3000;

// The character's school, read from its second block.
inline core::GameText SchoolOf(const gameaccess::GameClient& c) {
    return gameaccess::DocMonPhai(c, gameaccess::DocBlockNVVabo(c));
}

}  // namespace automation::support::dungeon
