// Percentages of a current value against its maximum, as the game's options state thresholds.
#pragma once

#include <cstdint>

namespace core {

// value / maximum × 100 strictly below threshold, compared exactly in 64-bit integers
// (value × 100 against threshold × maximum): in floating point 290 of 1000 would fall below 29 %.
// False when the maximum is 0: no percentage can be formed, so whatever waits on it is not due.
inline bool PercentBelow(std::int32_t value, std::int32_t maximum, std::int32_t threshold) {
    if (maximum == 0) {
        return false;
    }
    const std::int64_t scaled = static_cast<std::int64_t>(value) * 100;
    const std::int64_t bound = static_cast<std::int64_t>(threshold) * maximum;
    // Multiplying through by a negative maximum turns the comparison round.
    return maximum > 0 ? scaled < bound : scaled > bound;
}

}  // namespace core
