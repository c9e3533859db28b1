// Percentages of a current value against its maximum, as the game's options state thresholds.
#pragma once

#include <cstdint>

namespace core {

// value / maximum × 100 in double precision, strictly below threshold. False when the maximum is
// 0: no percentage can be formed, so whatever waits on it is not due.
inline bool PercentBelow(std::int32_t value, std::int32_t maximum, std::int32_t threshold) {
    if (maximum == 0) {
        return false;
    }
    return static_cast<double>(value) / static_cast<double>(maximum) * 100.0 < threshold;
}

}  // namespace core
