// AutoPKFight: targeting the nearest monster around the character's anchor point, choosing whom
// to follow, the school-skill fight (target search, casting by school route or by the user's skill
// table), the character's own buffs, and event, monster and corpse fighting. Stateless: every call
// re-reads the character through the roster and keeps its progress only in the character's records.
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

    // Chooses a target by the search mode (0 to 10; 6, 7, 8 and others choose nothing), then
    // approaches it or casts the skills of the character's school route on it, the route argument
    // selecting variants. Runs even when nothing was chosen (casts then go to id 0).
    void FightZK(std::int32_t index,
                 platform::WindowId Handle,
                 platform::ProcessHandle hProcess,
                 std::string_view S,
                 std::int16_t route,
                 std::int16_t searchMode);

    // The route logic of FightZK for a target its caller chose (address, position); no search.
    void XulyFightZK(std::int32_t index,
                     platform::WindowId Handle,
                     platform::ProcessHandle hProcess,
                     std::int32_t MangMin,
                     std::int32_t Xmin,
                     std::int32_t Ymin,
                     std::int16_t route,
                     std::int16_t unused = 0);

    // FightZK's search, then the five rows of the user's skill table a: a row within its distance
    // casts its skill on its period, a row beyond it walks toward the target.
    void FightZKNew(std::int32_t index,
                    platform::WindowId Handle,
                    platform::ProcessHandle hProcess,
                    std::string_view S,
                    std::int16_t route,
                    std::int16_t searchMode);

    // Keeps the school route's own buffs up (and, route NMK, heals itself). fourth 1 leaves out
    // the TLQ charge cast.
    void buffZK(std::int32_t index,
                platform::WindowId Hwnd,
                platform::ProcessHandle hpro,
                std::int16_t fourth);

    // Route HD only: casts the corpse skill on the nearest corpse within 550.
    void FightbuffdocthiHD(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    // Approaches the nearest object of the mode (0 to 7) and strikes it with `skill` once within
    // `limit`. mode 3 and values outside 0 to 7 are written back as 0; hit is set on every return:
    // -1 when the striking stage was reached, else 0.
    void FightNPCZK(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::string_view text,
                    std::int32_t skill,
                    std::int32_t sixth,
                    std::int16_t limit,
                    std::int16_t& mode,
                    std::int16_t& hit);

  private:
    // What the target search leaves for the route logic: the object, its position, its distance
    // (all 0 when nothing was chosen).
    struct FightTarget {
        gameaccess::GameAddress T = 0;
        std::int32_t TX = 0;
        std::int32_t TY = 0;
        std::int32_t D = 0;
    };
    FightTarget SearchFightTarget(roster::So2game& record,
                                  platform::ProcessHandle hProcess,
                                  std::string_view S,
                                  std::int16_t searchMode);
    // One call of the route logic: the character, its window and process, the target, the route
    // argument.
    struct RouteCall {
        std::int32_t index;
        roster::So2game& record;
        platform::WindowId Handle;
        platform::ProcessHandle hProcess;
        const FightTarget& target;
        std::int16_t route;
    };
    void RunFightRoute(const RouteCall& call);
    void RunFightRouteMGB(const RouteCall& call);
    void RunFightRouteTLQ(const RouteCall& call);
    // Walks toward a far target: at once when CheckDanhQuai6 is 1, else travels every 2000 ms to
    // the current map (the record's map when mapFromRecord).
    void Approach(roster::So2game& record,
                  platform::WindowId Handle,
                  platform::ProcessHandle hProcess,
                  std::int32_t TX,
                  std::int32_t TY,
                  bool mapFromRecord = false);

    // What the hook senders and game actions take, built afresh for each call.
    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::So2gameList& m_roster;
    roster::GameActionAccess& m_actions;
};

}  // namespace automation::combat
