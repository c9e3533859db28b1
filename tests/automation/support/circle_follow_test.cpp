// Circling and following a member in the party world: the TYV point skill onto the member's point
// on the same map or onto the own point; the follower walking to the member, or fighting near it,
// while it is in sight, and travelling to its live position across maps while it is not.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameaccess/character_readers.h"
#include "tests/automation/support/own_support_fixture.h"

namespace {

using partytest::Lines;
using partytest::Player;

class CircleFollowTest : public partytest::OwnSupportFixture {
  protected:
    // The character at (1000, 1000), the member 3000 away on the same map.
    void Start(sim::SimPartyWorldOptions options = {}) {
        Fresh(options);
        Join(Player("Tyv", 1000, 1000));
        Join(Player("Key", 4000, 1000));
        Refresh();
    }
    Lines Circle(std::int32_t t, std::int32_t doituongid, std::int32_t kieuquay) {
        return At(0, t, [&] { pk->TYVTquayquanhdoituong(Index(0), W(0), P(0), doituongid, kieuquay); });
    }
    Lines Follow(std::int32_t t, std::uint8_t cachthuc, std::int32_t doituongid = 2) {
        return At(0, t, [&] { pk->Followdoituong(Index(0), W(0), P(0), doituongid, cachthuc); });
    }
    settings::FunctionCls& Own() { return Record(0).FunctionCls(); }
};
QUORLIN_FOR_BOTH_EDITIONS(CircleFollowTest);

TEST_P(CircleFollowTest, CirclingCastsOntoTheMembersPointWhateverTheDistance) {
    Start();
    Record(0).BlockNV = 4242;  // not what the cast carries: the own second block, read now
    EXPECT_EQ(Circle(1500, Index(1), 0), Lines{"point 1167.7@4000,1000"});
    EXPECT_EQ(LastV(0), Vabo(0));
    EXPECT_EQ(Journal(), Lines{"buff 0"});
    // The member moved: its live point, read from its own client.
    Client(1).SetPosition(9000, 7000);
    EXPECT_EQ(Circle(2000, Index(1), 0), Lines{"point 1167.7@9000,7000"});
    // Off the period (and on its divisors' ticks): the buffs only.
    for (const std::int32_t t : {2100, 2250, 2300}) {
        EXPECT_EQ(Circle(t, Index(1), 0), Lines{}) << t;
        EXPECT_EQ(Journal(), Lines{"buff 0"}) << t;
    }
}

TEST_P(CircleFollowTest, CirclingTheOwnPointAndWhatDoesNothing) {
    Start();
    EXPECT_EQ(Circle(500, 0, 1), Lines{"point 1167.7@1000,1000"});
    EXPECT_EQ(LastV(0), Vabo(0));
    EXPECT_EQ(Circle(700, 0, 1), Lines{});
    EXPECT_EQ(Journal(), Lines{"buff 0"});
    for (const std::int32_t t : combattest::DivisorTicks(500)) {
        EXPECT_EQ(Circle(t, 0, 1), Lines{}) << t;
    }
    struct Case {
        const char* name;
        std::int32_t doituongid;
        std::int32_t kieuquay;
        std::function<void()> setUp;
    };
    const std::vector<Case> cases = {
        {"no member", 0, 0, {}},
        {"an index without a record", 7, 0, {}},
        {"a member without its name yet", 2, 0, [&] { Record(1).NampPlr = "  "; }},
        {"a member on another map", 2, 0, [&] { Client(1).SetMap(200, 4000, 1000); }},
        {"another way", 2, 2, {}},
        {"a negative way", 2, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.setUp) {
            c.setUp();
        }
        EXPECT_EQ(Circle(1000, c.doituongid, c.kieuquay), Lines{});
        EXPECT_EQ(Journal(), Lines{});  // not even the buffs
    }
}

TEST_P(CircleFollowTest, InSightWayOneWalksToTheMemberOnEveryCallOrStepsNearIt) {
    Start();
    EXPECT_EQ(Follow(1234, 1), Lines{"walk 4000,1000"});
    EXPECT_EQ(Journal(), Lines{});
    Client(1).SetPosition(4100, 1200);
    world->Sync();
    EXPECT_EQ(Follow(1235, 1), Lines{"walk 4100,1200"});
    Own().CheckDanhQuai3 = 2;  // only 1 steps at random
    EXPECT_EQ(Follow(1235, 1), Lines{"walk 4100,1200"});
    // Random Move: one step within 5 cells of the member, the generator reseeded first.
    Own().CheckDanhQuai3 = 1;
    random.fractions = {0, 0, 0.2, 0.4};  // one cell right, two cells down
    EXPECT_EQ(Follow(1236, 1), Lines{"walk 4356,2224"});
    EXPECT_EQ(random.reseeds, 1);
}

TEST_P(CircleFollowTest, InSightWayTwoFightsNearTheMemberWithoutMoving) {
    Start();
    EXPECT_EQ(Follow(5000, 2), Lines{});
    EXPECT_EQ(Journal(), (Lines{"buff 0", "FightZK '' 0 1"}));
    Record(0).PK2new().chksa = 1;
    EXPECT_EQ(Follow(5000, 2), Lines{});
    EXPECT_EQ(Journal(), (Lines{"buff 0", "FightZKNew '' 0 1"}));
}

TEST_P(CircleFollowTest, OutOfSightTheFollowerTravelsOnItsPeriodOrWalksWithPvp) {
    struct Case {
        const char* name;
        std::int32_t map;
        std::uint8_t pvp;
        std::int32_t timeAuto;
        Lines sent;
    };
    const std::vector<Case> cases = {
        {"same map, out of view", 100, 0, 5000, {"travel 4000,1000 map 100"}},
        {"another map", 200, 0, 10000, {"travel 4000,1000 map 200"}},
        {"another map, off the period", 200, 0, 7000, {}},
        {"another map, on half the period", 200, 0, 2500, {}},
        {"another map, on a fifth of the period", 200, 0, 1000, {}},
        {"another map, PVP", 200, 1, 7000, {"walk 4000,1000"}},  // on the follower's own map
        {"another map, PVP at 2", 200, 2, 7000, {}},             // only 1 walks
        {"out of view, PVP", 100, 1, 7001, {"walk 4000,1000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::uint8_t way : {1, 2}) {
            Start({.viewRange = 2000});
            Client(1).SetMap(c.map, 4000, 1000);
            world->Sync();
            Own().CheckDanhQuai6 = c.pvp;
            EXPECT_EQ(Follow(c.timeAuto, way), c.sent);
            EXPECT_EQ(Journal(), Lines{});  // no fight out of sight
        }
    }
}

TEST_P(CircleFollowTest, NoTargetOrNoWayDoesNothing) {
    struct Case {
        const char* name;
        std::int32_t doituongid;
        std::uint8_t cachthuc;
        std::function<void()> setUp;
    };
    const std::vector<Case> cases = {
        {"no target", 0, 1, {}},
        {"an index without a record", 9, 1, {}},
        {"no character in its client", 2, 1, [&] { Client(1).Disconnect(); }},
        {"a client whose maximum HP reads 1", 2, 1,
         [&] {
             Fresh();
             Join(Player("Tyv", 1000, 1000));
             auto key = Player("Key", 4000, 1000);
             key.character.hp = key.character.maxHp = 1;
             Join(key);
             Refresh();
             Own().CheckDanhQuai6 = 1;
         }},
        {"no name yet", 2, 2, [&] { Record(1).NampPlr.clear(); }},
        {"way 0", 2, 0, {}},
        {"way 3", 2, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Own().CheckDanhQuai6 = 1;
        if (c.setUp) {
            c.setUp();
            world->Sync();
        }
        EXPECT_EQ(Follow(5000, c.cachthuc, c.doituongid), Lines{});
        EXPECT_EQ(Journal(), Lines{});
    }
}

TEST_P(CircleFollowTest, FollowsAMemberAcrossMapsAndFightsOnceItIsInSight) {
    Start({.viewRange = 1500});
    Client(1).SetMap(200, 5000, 6000);
    world->Sync();
    Refresh();
    const auto lines = Seconds(
        0, 30, [&] { pk->Followdoituong(Index(0), W(0), P(0), Index(1), 2); }, 1000);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "5000 travel 5000,6000 map 200");
    EXPECT_EQ(gameaccess::DocMapHienTai(context->Client(P(0))), 200);
    // Once there, the calls fight and send no move of their own.
    const Lines journal = Journal();
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal.back(), "FightZK '' 0 1");
    const std::size_t fights = static_cast<std::size_t>(std::count(journal.begin(), journal.end(), "buff 0"));
    EXPECT_GE(fights, 10u) << testing::PrintToString(lines);
    for (const auto& line : lines) {
        EXPECT_NE(line.find(" travel 5000,6000 map 200"), std::string::npos) << line;
    }
}

}  // namespace
