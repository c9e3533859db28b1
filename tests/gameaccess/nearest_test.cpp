// The nearest-candidate rule shared by the object searches.
#include "gameaccess/nearest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One candidate to hand to Nearest::Offer: its distance d and its object; the test derives the
// candidate's position from the object value.
struct Offered {
    std::int32_t d;
    gameaccess::GameAddress object;
};

// Offers go in order, and the table pins the rule: a strictly smaller distance replaces the held
// candidate and a tie keeps the first. A held candidate at distance 0 is replaced by the next one,
// however far. Found() is false while best is 0, even though that candidate is still held.
TEST(Nearest, FirstOfATieStaysAndACandidateAtZeroGivesWay) {
    struct Case {
        const char* name;
        std::vector<Offered> offers;
        gameaccess::GameAddress held;
        std::int32_t best;
        bool found;
    };
    const Case cases[] = {
        {"nothing offered", {}, 0, 0, false},
        {"the strictly nearer wins", {{30, 1}, {20, 2}, {25, 3}}, 2, 20, true},
        {"a tie keeps the first", {{20, 1}, {20, 2}}, 1, 20, true},
        {"distance 0 gives way to a farther one", {{0, 1}, {50, 2}}, 2, 50, true},
        {"a last candidate at 0 is held but not found", {{40, 1}, {0, 2}}, 2, 0, false},
        {"a lone candidate at 0 is held but not found", {{0, 7}}, 7, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameaccess::Nearest n;
        for (const auto& o : c.offers) {
            // x = object × 10 and y = object × 100, so each candidate's position is distinct and
            // traceable to it.
            n.Offer(o.d, o.object, static_cast<std::int32_t>(o.object) * 10,
                    static_cast<std::int32_t>(o.object) * 100);
        }
        EXPECT_EQ(n.object, c.held);
        EXPECT_EQ(n.best, c.best);
        EXPECT_EQ(n.Found(), c.found);
        // any turns true on the first offer of any distance, including 0.
        EXPECT_EQ(n.any, !c.offers.empty());
        // The position travels with the candidate held.
        EXPECT_EQ(n.x, static_cast<std::int32_t>(c.held) * 10);
        EXPECT_EQ(n.y, static_cast<std::int32_t>(c.held) * 100);
    }
}

// The last case is √2 × 2147483647 ≈ 3.04e9, which does not fit an int32, so the result saturates
// at the largest int32.
TEST(Nearest, DistanceRoundsToTheNearestAndClampsInto32Bits) {
    EXPECT_EQ(gameaccess::DistanceTo(0, 0, 3, 4), 5);
    EXPECT_EQ(gameaccess::DistanceTo(0, 0, 1, 2), 2);    // 2.236
    EXPECT_EQ(gameaccess::DistanceTo(0, 0, 2, 2), 3);    // 2.828: rounded, not cut
    EXPECT_EQ(gameaccess::DistanceTo(7, 9, 3, 5), 6);    // 5.657, either way round
    EXPECT_EQ(gameaccess::DistanceTo(-3, 0, 0, -3), 4);  // 4.243
    EXPECT_EQ(gameaccess::DistanceTo(10, 10, 10, 10), 0);
    EXPECT_EQ(gameaccess::DistanceTo(0, 0, 2147483647, 2147483647), 2147483647);  // clamped
}

}  // namespace
