// The nearest-candidate rule of the object searches, shared by every routine that picks the
// nearest fitting object of the table.
#pragma once

#include <cstdint>

#include "core/checked.h"
#include "gameaccess/read_process.h"

namespace gameaccess {

// The running minimum: it starts at 0, which means none, and takes a candidate while it is still 0
// or when the candidate is strictly nearer. So the first found wins a tie, and a candidate at
// distance 0 gives way to the next one; when it is the last, it stays held with best 0, which
// Found() does not count.
struct Nearest {
    std::int32_t best = 0;   // the held candidate's distance
    GameAddress object = 0;  // the held candidate and its position
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool any = false;  // some candidate was offered

    // True when the candidate is now the one held.
    bool Offer(std::int32_t d, GameAddress candidate, std::int32_t cx = 0, std::int32_t cy = 0) {
        any = true;
        if (best != 0 && d >= best) {
            return false;
        }
        best = d;
        object = candidate;
        x = cx;
        y = cy;
        return true;
    }
    bool Found() const { return best >= 1; }
};

// The distance of the searches: Euclidean, halves to even, clamped into 32 bits.
inline std::int32_t DistanceTo(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return core::NarrowClamped<std::int32_t>(core::Distance(x1, y1, x2, y2));
}

}  // namespace gameaccess
