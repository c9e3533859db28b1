// AutoDangKyChientruong: the two-camp battlefields. In Biện Kinh the registration with the side's
// recruiter and the reward of the last battlefield; on the battlefield maps the soldiers, the gate,
// the camp patrol, the herbs and the provisions battle. Holds no data: every call reads the
// character through the roster and the game, one step per call.
#pragma once

#include <cstdint>
#include <string_view>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/fight_routines.h"
#include "automation/events/quest_routines.h"
#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/roster_context.h"

namespace automation::events {

class AutoDangKyChientruong {
  public:
    AutoDangKyChientruong(roster::RosterContext& context,
                          roster::GameActionAccess& actions,
                          QuestRoutines& quests,
                          FightRoutines& fight,
                          AutoDangKy2& dangKy2)
        : m_ctx(context), m_actions(actions), m_quests(quests), m_fight(fight), m_dangKy2(dangKy2) {}

    // The battlefield main functions: the reward while one is pending and wanted, else the
    // registration; then the provisions battle and the battlefield-map routine when switched on.
    void AutoDangKy(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Collects the last battlefield's reward from the side's recruiter in Biện Kinh, with the merit
    // medal chosen when the bag holds it. Idle on the battlefield maps.
    void AutoNhanThuongChienTruong(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Chooses the battlefield and the side by the main function and registers. (The trailing "_"
    // keeps the member apart from the class's constructor.)
    void AutoDangKyChientruong_(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Walks to the recruiters of side phechientruong (0 Liêu, any other value Tống) and registers
    // for battlefield m.
    void AutoDKTongLieu(std::int32_t i,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::string_view m,
                        std::uint8_t phechientruong);

    // On the battlefield maps: the soldiers and the entry dialog, the gate of map 884, the gathering
    // point, then on 884 the camp patrol with the instructor, or the herbs and the fight.
    // loaichientruong 1 on map 884, 2 on maps 881 to 883.
    void AutoBotTongLieu(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::uint8_t loaichientruong);
    // The patrol of the camp of PK class phechientruong (3 Liêu, 2 Tống) on its clock.
    void AutoBotChientruongDC(std::int32_t i,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::uint8_t phechientruong);
    // The provisions battle on map 882 for camp phe (1 Liêu, 2 Tống): a hoe from the officer,
    // provisions dug up and picked up, the guards fought, the provisions handed in.
    void AutoThaoCocChien(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int16_t phe);

  private:
    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::GameActionAccess& m_actions;
    QuestRoutines& m_quests;
    FightRoutines& m_fight;
    AutoDangKy2& m_dangKy2;
};

}  // namespace automation::events
