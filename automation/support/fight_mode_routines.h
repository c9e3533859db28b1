// What the fight-mode dispatcher calls of the combat routines: the event routines' three and the
// fight on one skill word. The composite hands in the combat class; a test may hand in a recorder.
#pragma once

#include <cstdint>
#include <string_view>

#include "automation/events/fight_routines.h"

namespace automation::support {

// FightNPCZK, the fight on one skill word, is part of the shared interface.
class FightModeRoutines : public events::FightRoutines {};

}  // namespace automation::support
