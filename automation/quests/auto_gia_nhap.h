// AutoGiaNhap: the quest and travel routines. For now the NPC visit step DoiThoaiNPC and the
// travel step AutoDiChuyenZK, which the shop run and the schedule call.
#pragma once

#include <cstdint>
#include <string_view>

#include "gameaccess/game_access.h"
#include "gameaccess/inventory_actions.h"

namespace automation::quests {

class AutoGiaNhap final : public gameaccess::NpcVisit {
  public:
    explicit AutoGiaNhap(const gameaccess::GameAccess& game) : m_game(game) {}

    // One step of going to the NPC named S and talking to it: nothing while the character's state
    // is not 0; on its map with such an NPC present, talk to the nearest on the period
    // BangCauHinh (10, 23); otherwise travel to (x, y) on map on the period BangCauHinh (10, 22).
    // The counter is the caller's; this step does not change it.
    void DoiThoaiNPC(std::int32_t index,
                     platform::WindowId hwnd,
                     platform::ProcessHandle hpro,
                     std::string_view S,
                     std::int32_t x,
                     std::int32_t y,
                     std::int32_t map,
                     std::int32_t& counter) override;

    // One step of moving the character toward the place that kieutheosau (1..43) names.
    void AutoDiChuyenZK(std::int32_t index,
                        platform::WindowId hwnd,
                        platform::ProcessHandle hpro,
                        std::uint8_t kieutheosau);

  private:
    const gameaccess::GameAccess& m_game;
};

}  // namespace automation::quests
