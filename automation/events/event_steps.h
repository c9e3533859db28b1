// The pieces every event routine is made of: pacing on the character's clock, the talk step, the
// first-option answer, the status line, the live position and the map cell.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/game_text.h"
#include "core/random.h"
#include "gameaccess/game_access.h"

namespace automation::events {

// True when the character at `index` is due for an action of period `period` ms: its TimeAuto,
// read now, is a multiple of it. No character, or a period of 0 or less: never due.
bool Due(const gameaccess::GameAccess& game, std::int32_t index, std::int32_t period);

// The talk step: on its own period, go to and talk to the nearest dialog NPC whose name contains
// `name` (ClickDoiTuongGanNhat mode 0). True on the period, also when no such NPC is near.
bool TalkStep(const gameaccess::GameAccess& game,
              std::int32_t index,
              platform::WindowId Hwnd,
              platform::ProcessHandle hpro,
              std::string_view name,
              std::int32_t period,
              std::int32_t distance);

// True when a dialog is open and its first option's text (`length` bytes) is not empty.
bool FirstOptionShown(const gameaccess::GameAccess& game,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::int16_t length = 50);

// The name at BangTenNPC (column, row); empty without the global tables.
core::GameText NpcName(const gameaccess::GameAccess& game, int column, int row);

// Chooses the open dialog's first option when its text (50 bytes) is not empty; True when chosen.
bool ChooseFirstOption(const gameaccess::GameAccess& game,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro);

// A status line in the game's nearby chat, the message as given (made safe for the script line).
void Status(const gameaccess::GameAccess& game, platform::WindowId Hwnd, std::string_view message);

// The live position of the character's own object (its second block); 0 where a read fails.
std::int32_t LiveX(const gameaccess::GameAccess& game, platform::ProcessHandle hpro);
std::int32_t LiveY(const gameaccess::GameAccess& game, platform::ProcessHandle hpro);

// The single-combat area's clock: adds the timer interval (keeping the value where the add would
// overflow) and starts over once past 50000; true while it stands in one of the two random-walk
// windows (16000..26000 and 40000..50000, bounds excluded).
bool AdvanceCombatClock(std::int32_t& clock, std::int32_t interval);

// The map cell of a world coordinate: coordinate / size, rounded halves to even (columns 256,
// rows 512).
inline constexpr std::int32_t kCellWidth = 256;
inline constexpr std::int32_t kCellHeight = 512;
std::int32_t Cell(std::int32_t coordinate, std::int32_t size);

// The random walks' draws: `random` reseeded with `seed`, then four fractions, each times
// `range` and rounded halves to even.
std::array<std::int64_t, 4> FourDraws(core::Random& random, std::uint64_t seed, std::int32_t range);
// (x + 256 × cellsX, y + 512 × cellsY); nothing when it does not fit a Long.
struct WorldPoint {
    std::int32_t x, y;
};
std::optional<WorldPoint> CellsFrom(std::int32_t x, std::int32_t y, std::int64_t cellsX, std::int64_t cellsY);
// True when `map` is one of `maps`.
template <std::size_t N>
constexpr bool IsOneOf(std::int32_t map, const std::array<std::int32_t, N>& maps) {
    return std::find(maps.begin(), maps.end(), map) != maps.end();
}

}  // namespace automation::events
