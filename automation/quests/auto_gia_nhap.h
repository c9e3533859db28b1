// AutoGiaNhap: the quest and travel routines. For now the NPC visit DoiThoaiNPC, the position
// test Zelsosanhtoado, the long move ShowLongMove and the travel step AutoDiChuyenZK, which the
// shop run, the event routines and the schedule call.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/auto_zk3phe.h"
#include "automation/events/quest_routines.h"
#include "gameaccess/game_access.h"
#include "gameaccess/inventory_actions.h"

namespace automation::quests {

class AutoGiaNhap final : public gameaccess::NpcVisit, public events::QuestRoutines {
  public:
    // `game` gives what the game actions take, built afresh on each call.
    explicit AutoGiaNhap(std::function<gameaccess::GameAccess()> game) : m_game(std::move(game)) {}

    // The event routines ShowLongMove and AutoDiChuyenZK travel with; without them those two
    // leave no special map and take no coachman.
    void Wire(events::AutoDangKy2& dangKy2, events::AutoZK3phe& zk3phe) {
        m_dangKy2 = &dangKy2;
        m_zk3phe = &zk3phe;
    }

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

    // 1 when the character is on MapID and its live position lies within khoangcach of
    // (toadoX, toadoy) on both axes, bounds included; else 0. Compared in 64 bits.
    std::uint8_t Zelsosanhtoado(std::int32_t index,
                                platform::ProcessHandle hpro,
                                std::int32_t toadoX,
                                std::int32_t toadoy,
                                std::int32_t MapID,
                                std::int32_t khoangcach) override;

    // One travel step: out of a special map first; on the faction maps and Võ Lâm Minh the road
    // to Tuyền Châu; elsewhere the long move to (toadoX, toadoy) on MapID every 5000 ms.
    void ShowLongMove(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::int32_t toadoX,
                      std::int32_t toadoy,
                      std::int32_t MapID) override;

    // One step of moving the character toward the place that kieutheosau (1..43) names. Mode 21
    // takes the road to Võ Lâm Minh; the other modes come with the follow and travel modes.
    void AutoDiChuyenZK(std::int32_t index,
                        platform::WindowId hwnd,
                        platform::ProcessHandle hpro,
                        std::uint8_t kieutheosau);

  private:
    std::function<gameaccess::GameAccess()> m_game;
    events::AutoDangKy2* m_dangKy2 = nullptr;
    events::AutoZK3phe* m_zk3phe = nullptr;
};

}  // namespace automation::quests
