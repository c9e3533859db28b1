// Pacing on a character's millisecond clock: an action due every N ms runs where TimeAuto mod N is 0.
#pragma once

#include <cstdint>

namespace core {

// True on the ticks where an action of period `period` (ms) is due. A period of 0 or less is
// never due: the original would have stopped on a division by zero there.
constexpr bool TimeAutoDue(std::int64_t timeAuto, std::int64_t period) {
    return period > 0 && timeAuto % period == 0;
}

}  // namespace core
