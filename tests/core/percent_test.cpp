// Percent thresholds: exact, strictly below, and no share at a maximum of 0.
#include "core/percent.h"

#include <gtest/gtest.h>

namespace {

// The cases fix an exact, strictly-below comparison with no rounding: 290 of 1000 is exactly 29 %
// and so not below 29, while 289 is. A maximum of 0 gives false whatever the value. A negative
// maximum turns a negative value into a positive share, so -10 of -100 is 10 %. Values at the
// int32 limits must still give the exact answer, so the check cannot rest on a plain 32-bit
// product.
TEST(PercentBelow, ExactIntegerComparison) {
    struct Case {
        const char* name;
        std::int32_t value, maximum, threshold;
        bool below;
    };
    const Case cases[] = {
        {"290 of 1000 is not below 29 %", 290, 1000, 29, false},
        {"289 of 1000 is below 29 %", 289, 1000, 29, true},
        {"290 of 1000 is below 30 %", 290, 1000, 30, true},
        {"291 of 1000 is not below 29 %", 291, 1000, 29, false},
        {"570 of 1000 is not below 57 %", 570, 1000, 57, false},
        {"569 of 1000 is below 57 %", 569, 1000, 57, true},
        {"571 of 1000 is not below 57 %", 571, 1000, 57, false},
        {"580 of 1000 is not below 58 %", 580, 1000, 58, false},
        {"579 of 1000 is below 58 %", 579, 1000, 58, true},
        {"581 of 1000 is not below 58 %", 581, 1000, 58, false},
        {"a maximum of 0 with a negative value", -5, 0, 50, false},
        {"the least 32-bit value", -2147483647 - 1, 2147483647, -100, true},
        {"30 of 100 at 30 %: strict", 30, 100, 30, false},
        {"a maximum of 0 forms no share", 0, 0, 50, false},
        {"a full bar below 101 %", 2147483647, 2147483647, 101, true},
        {"no product overflows", 2147483647, 2147483647, 100, false},
        {"a negative maximum: -10 of -100 is 10 %", -10, -100, 11, true},
        {"a negative maximum at the threshold", -10, -100, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::PercentBelow(c.value, c.maximum, c.threshold), c.below);
    }
}

}  // namespace
