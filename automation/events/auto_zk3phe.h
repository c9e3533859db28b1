// AutoZK3phe: the three-faction routines. For now the journey by coachmen and envoys,
// AutoDangKy3Phe1, which the other event routines and the travel routines call.
#pragma once

#include <cstdint>

#include "automation/events/quest_routines.h"
#include "platform/types.h"
#include "roster/game_action_access.h"

namespace automation::events {

class AutoZK3phe {
  public:
    AutoZK3phe(roster::GameActionAccess& actions, QuestRoutines& quests)
        : m_actions(actions), m_quests(quests) {}

    // One step toward destination Kieuden (1..12; 8, 10 and any other value do nothing), chosen
    // by the map the character is on now; where the destination cannot be reached from there,
    // the step of an intermediate stop (Võ Lâm Minh, the own capital, Lạc Nhai Mật Cốc) instead.
    void AutoDangKy3Phe1(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::int32_t Kieuden);

  private:
    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::GameActionAccess& m_actions;
    QuestRoutines& m_quests;
};

}  // namespace automation::events
