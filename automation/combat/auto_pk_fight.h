// AutoPKFight: targeting the nearest monster around the character's anchor point, choosing whom
// to follow, and the entry of the school-skill fight.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/so2game_list.h"

namespace automation::combat {

class AutoPKFight {
  public:
    AutoPKFight(roster::RosterContext& context,
                roster::So2gameList& roster,
                roster::GameActionAccess& actions)
        : m_ctx(context), m_roster(roster), m_actions(actions) {}
    virtual ~AutoPKFight() = default;

    // Starts the school-skill fight with fixed arguments when enable is not 0.
    void AutoFightZK(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::uint8_t enable);

    // The first object whose name contains Doituongtheosau becomes the follow target: 1 when one
    // was written, else 0.
    std::uint8_t AutoTheoSau(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::string_view Doituongtheosau);

    // The nearest monster around the character's anchor point becomes its target. Mode 0 any
    // named monster, 1 the chosen name, 2 the character's own list, 3 the common list. 1 when a
    // target was written, else 0.
    std::uint8_t AutoFightMogNear(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int32_t enable,
                                  std::uint8_t mode);

    // The school-skill fight; the fight routines fill it in. It does nothing here.
    virtual std::uint8_t FightZK(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::string_view S,
                                 std::int32_t route,
                                 std::int32_t searchMode);

  private:
    // What the hook senders and game actions take, built afresh for each call.
    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::So2gameList& m_roster;
    roster::GameActionAccess& m_actions;
};

}  // namespace automation::combat
