/*
 * Small helpers the event routines share: pacing on the character's TimeAuto, talking to and
 * answering NPCs, reading the live position, the combat clock, and cell arithmetic whose every
 * Long add, multiply and rounding is checked. Each function works from the GameAccess and handles
 * it is given. The only state carried between calls is the clock passed to AdvanceCombatClock by
 * reference and the Random passed to FourDraws.
 */
#include "automation/events/event_steps.h"

#include "core/checked.h"
#include "core/pacing.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {
// Handed to ClickDoiTuongGanNhat on every TalkStep, so every talk step uses the same search mode.
constexpr std::int16_t kTalkMode = 0;
// The same 50 bytes as FirstOptionShown's default, so a first option that FirstOptionShown accepts
// is also read with that length here.
constexpr std::int16_t kFirstOptionLength = 50;
}  // namespace

bool Due(const gameaccess::GameAccess& game, std::int32_t index, std::int32_t period) {
    auto* character = game.Character(index);
    // A missing character yields false before TimeAutoDue is reached, so callers need no null
    // check of their own.
    return character != nullptr && core::TimeAutoDue(character->Function().TimeAuto, period);
}

bool TalkStep(const gameaccess::GameAccess& game,
              std::int32_t index,
              platform::WindowId Hwnd,
              platform::ProcessHandle hpro,
              std::string_view name,
              std::int32_t period,
              std::int32_t distance) {
    return gameaccess::ClickDoiTuongGanNhat(game, index, Hwnd, hpro, name, period, distance, kTalkMode);
}

bool FirstOptionShown(const gameaccess::GameAccess& game,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::int16_t length) {
    // The && stops at a closed menu, so the first line is read only while a dialog is open.
    return gameaccess::MenuDangMo(game, Hwnd, hpro) &&
           !gameaccess::DocDongMenu(game, hpro, 1, length).empty();
}

core::GameText NpcName(const gameaccess::GameAccess& game, int column, int row) {
    // Without the global tables the name is an empty GameText.
    return game.globals != nullptr ? game.globals->BangTenNPC.Get(column, row) : core::GameText{};
}

bool ChooseFirstOption(const gameaccess::GameAccess& game,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro) {
    // Unlike FirstOptionShown, this does not ask MenuDangMo whether a dialog is open; an empty
    // first line alone makes it return false without a click.
    if (gameaccess::DocDongMenu(game, hpro, 1, kFirstOptionLength).empty()) {
        return false;
    }
    return gameaccess::ClickDongMenu(game, Hwnd, 1, hpro);
}

void Status(const gameaccess::GameAccess& game, platform::WindowId Hwnd, std::string_view message) {
    gameaccess::ChatGan(game, Hwnd, message);
}

std::int32_t LiveX(const gameaccess::GameAccess& game, platform::ProcessHandle hpro) {
    const auto client = game.Client(hpro);
    // LiveX and LiveY each read the character's block and coordinate separately, so one X and one
    // Y come from two reads taken at different moments.
    return gameaccess::DocToaDoXDoiTuong(client, gameaccess::DocBlockNVVabo(client));
}

std::int32_t LiveY(const gameaccess::GameAccess& game, platform::ProcessHandle hpro) {
    const auto client = game.Client(hpro);
    return gameaccess::DocToaDoYDoiTuong(client, gameaccess::DocBlockNVVabo(client));
}

bool AdvanceCombatClock(std::int32_t& clock, std::int32_t interval) {
    constexpr std::int32_t kLimit = 50000;
    constexpr std::int32_t kLow1 = 16000, kHigh1 = 26000;
    constexpr std::int32_t kLow2 = 40000, kHigh2 = 50000;
    // Add32 yields nothing on overflow, and value_or then keeps the old clock. Example: 49900 +
    // 200 = 50100, which is past 50000, so the clock becomes 0 and the result is false.
    clock = core::Add32(clock, interval).value_or(clock);
    if (clock > kLimit) {
        clock = 0;
    }
    // The bounds are excluded: a clock of exactly 16000 or 26000 is false, and 16050 is true.
    return (clock > kLow1 && clock < kHigh1) || (clock > kLow2 && clock < kHigh2);
}

std::int32_t Cell(std::int32_t coordinate, std::int32_t size) {
    // Any Long divided by 256 or 512 fits a Long again.
    return core::RoundTo<std::int32_t>(static_cast<double>(coordinate) / size).value_or(0);
}

std::array<std::int64_t, 4> FourDraws(core::Random& random, std::uint64_t seed, std::int32_t range) {
    // Because the generator is reseeded on every call, the same seed always gives the same four
    // draws.
    random.Randomize(seed);
    std::array<std::int64_t, 4> d{};
    // Each draw is rounded as an int32 and stored widened to int64; a failed rounding stores 0.
    for (auto& v : d) {
        // A fraction below 1 times a Long stays within a Long.
        v = core::RoundTo<std::int32_t>(random.Rnd() * range).value_or(0);
    }
    return d;
}

std::optional<WorldPoint> CellsFrom(std::int32_t x,
                                    std::int32_t y,
                                    std::int64_t cellsX,
                                    std::int64_t cellsY) {
    // Mul32 takes the int64 cell count and yields nothing if the product leaves the Long range.
    // Example: x 40000 and cellsX 2 give dx 512 and newX 40512.
    const auto dx = core::Mul32(kCellWidth, cellsX);
    const auto dy = core::Mul32(kCellHeight, cellsY);
    // An offset that already failed skips the add, and that axis stays empty.
    const auto newX = dx ? core::Add32(x, *dx) : std::nullopt;
    const auto newY = dy ? core::Add32(y, *dy) : std::nullopt;
    if (!newX || !newY) {
        return std::nullopt;
    }
    return WorldPoint{*newX, *newY};
}

}  // namespace automation::events
