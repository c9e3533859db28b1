// The program's pseudo-random source: fractions in [0, 1), one sequence a seed.
#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(SplitMixRandom, FractionsStayBelowOneAndASeedRepeatsItsSequence) {
    core::SplitMixRandom random;
    random.Randomize(42);
    std::vector<double> first;
    double low = 1, high = 0;
    for (int i = 0; i < 10000; ++i) {
        // Over 10000 draws from seed 42, each fraction must lie in [0, 1) and the extremes must
        // come within 0.01 of both ends. Reseeding with 42 must replay the first eight draws
        // exactly, and seed 43 must start differently.
        const double r = random.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
        if (i < 8) {
            first.push_back(r);
        }
    }
    EXPECT_LT(low, 0.01);  // spread over the whole interval
    EXPECT_GT(high, 0.99);
    random.Randomize(42);
    for (const double r : first) {
        EXPECT_EQ(random.Rnd(), r);
    }
    random.Randomize(43);
    EXPECT_NE(random.Rnd(), first[0]);
}

}  // namespace
