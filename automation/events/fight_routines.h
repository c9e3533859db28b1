// What the event and quest routines call of the fight routines: the school-skill fight, the fight
// with the user's skill table, the own buffs and the fight of a named NPC with one skill. The composite hands
// in the combat class itself; a test may hand in a recorder, since a fight's own commands would hide which
// fight was asked for.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"

namespace automation::events {

class FightRoutines {
  public:
    virtual ~FightRoutines() = default;

    // AutoPKFight.FightZK: search by mode, then cast by school route.
    virtual void FightZK(std::int32_t index,
                         platform::WindowId Handle,
                         platform::ProcessHandle hProcess,
                         std::string_view S,
                         std::int16_t route,
                         std::int16_t searchMode) = 0;
    // AutoPKFight.FightZKNew: the same search, then the user's skill rows.
    virtual void FightZKNew(std::int32_t index,
                            platform::WindowId Handle,
                            platform::ProcessHandle hProcess,
                            std::string_view S,
                            std::int16_t route,
                            std::int16_t searchMode) = 0;
    // AutoPKFight.buffZK: the school route's own buffs.
    virtual void buffZK(std::int32_t index,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::int16_t fourth) = 0;
    // AutoPKFight.FightNPCZK: approach the nearest object of the mode and strike it with `skill`.
    virtual void FightNPCZK(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::string_view text,
                            std::int32_t skill,
                            std::int32_t sixth,
                            std::int16_t limit,
                            std::int16_t& mode,
                            std::int16_t& hit) = 0;
};

}  // namespace automation::events
