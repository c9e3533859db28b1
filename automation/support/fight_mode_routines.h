// What the fight-mode dispatcher calls of the combat routines: the event routines' three and the
// fight on one skill word. The composite hands in the combat class; a test may hand in a recorder.
#pragma once

#include <cstdint>
#include <string_view>

#include "automation/events/fight_routines.h"

namespace automation::support {

class FightModeRoutines : public events::FightRoutines {
  public:
    // AutoPKFight.FightNPCZK: approach the nearest object of the mode, strike it with `skill`
    // within `limit`; mode and hit come back through their references.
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

}  // namespace automation::support
