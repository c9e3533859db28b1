// The steps the travel modes and the daily tasks share: a dialog choice on a period, the task
// NPCs' names, and the talk to the nearest of them.
#pragma once

#include <cstdint>
#include <string_view>

#include "automation/events/event_steps.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"

namespace automation::quests::steps {

inline constexpr std::int32_t kOften = 100;         // with the one-second clock, due on every call
inline constexpr std::int32_t kSightUnused = 3000;  // TimDoiTuong's distance, unused in mode 0
inline constexpr std::int16_t kSightMode = 0;

// Chooses the first option containing `text` on the period; true when one was chosen.
inline bool Choose(const gameaccess::GameAccess& game,
                   std::int32_t index,
                   platform::WindowId hwnd,
                   platform::ProcessHandle hpro,
                   std::int32_t period,
                   std::string_view text) {
    return events::Due(game, index, period) && gameaccess::ChonMenuTheoChu(game, hwnd, text, hpro);
}

// A task NPC's name: BangTenNPC category 8 at `entry`; "" without the tables.
inline core::GameText NpcName(const gameaccess::GameAccess& game, int entry) {
    constexpr int kCategoryNpc = 8;
    return game.globals != nullptr ? game.globals->BangTenNPC.Get(kCategoryNpc, entry) : core::GameText{};
}

// Talks to the nearest dialog NPC whose name contains `name` (period 500, distance 300, mode 0).
inline void TalkTo(const gameaccess::GameAccess& game,
                   std::int32_t index,
                   platform::WindowId hwnd,
                   platform::ProcessHandle hpro,
                   std::string_view name) {
    constexpr std::int32_t kTalkPeriod = 500;
    constexpr std::int32_t kTalkDistance = 300;
    constexpr std::int16_t kTalkMode = 0;
    gameaccess::ClickDoiTuongGanNhat(game, index, hwnd, hpro, name, kTalkPeriod, kTalkDistance, kTalkMode);
}

}  // namespace automation::quests::steps
