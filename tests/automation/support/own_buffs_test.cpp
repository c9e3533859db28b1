// A supporter's own care and the small buffs of nearby players in the party world: the NMK
// self-heal and self-mana after the school buffs, the CS Yêu cổ on the nearest player of the own
// side within 500 (or the move toward the last of them), the NMK Liên Hoa once for each player,
// its names noted in the served list.
#include <gtest/gtest.h>

#include "tests/automation/support/own_support_fixture.h"

namespace {

using partytest::Lines;
using partytest::Player;

class OwnBuffsTest : public partytest::OwnSupportFixture {
  protected:
    // The supporter alone at (1000, 1000) with HP and mana at 300 of 1000, asking for both.
    void Nurse(std::int32_t hp = 300, std::int32_t maxHp = 1000, std::int32_t maxMp = 1000) {
        Fresh();
        auto s = Player("Nurse", 1000, 1000);
        s.character.hp = hp;
        s.character.maxHp = maxHp;
        s.character.mp = maxMp == 0 ? 0 : 300;
        s.character.maxMp = maxMp;
        Join(s);
        Refresh();
        auto& w = Record(0).Fun2ZK();
        w.chknhanhotro9 = w.chknhanhotro10 = 1;
        w.numhotro1 = w.numhotro2 = 50;
    }
    Lines Mine(std::int32_t t) {
        return At(0, t, [&] { pk->NMKbuffmine(Index(0), W(0), P(0)); });
    }
    // The steps of the last NMKbuffmine call, after its own journal line.
    Lines Steps() {
        Lines j = Journal();
        if (j.empty() || j.front() != "NMKbuffmine") {
            ADD_FAILURE() << "no NMKbuffmine call";
            return j;
        }
        j.erase(j.begin());
        return j;
    }
    Lines Yeuco(std::int32_t t) {
        return At(0, t, [&] { pk->CSyeucopk(Index(0), W(0), P(0)); });
    }
    Lines Ttd(std::int32_t t = 1000) {
        return At(0, t, [&] { pk->NMKTTDall(Index(0), W(0), P(0)); });
    }
    std::string Travel(std::int32_t x, std::int32_t y) const {
        return "travel " + std::to_string(x) + "," + std::to_string(y) + " map 100";
    }
    std::string Walk(std::int32_t x, std::int32_t y) const {
        return "walk " + std::to_string(x) + "," + std::to_string(y);
    }
    const std::string buff = "buff 0";
    const std::string heal = "UseSKillZKPK 76.6 'Nurse' 100 900 0";
    const std::string mana = "UseSKillZKPK 79.6 'Nurse' 100 900 0";
};
QUORLIN_FOR_BOTH_EDITIONS(OwnBuffsTest);

TEST_P(OwnBuffsTest, SelfCareHealsThenGivesManaAfterTheSchoolBuffs) {
    Nurse();
    EXPECT_EQ(Mine(500), (Lines{CastOn(76, 6, 0), CastOn(79, 6, 0)}));
    EXPECT_EQ(Steps(), (Lines{buff, heal, mana}));
    // Both reached the supporter's own client.
    EXPECT_EQ(CastLog(), (Lines{"0 -> 0 skill 76.6 at 0 applied", "0 -> 0 skill 79.6 at 0 applied"}));
    // Nothing is due any more; off the period nothing is cast however low.
    EXPECT_EQ(Mine(1000), Lines{});
    EXPECT_EQ(Steps(), Lines{buff});
    Client(0).SetHP(100);
    for (const std::int32_t t : {1200, 250, 100}) {  // off 500, and its divisors' ticks
        EXPECT_EQ(Mine(t), Lines{}) << t;
        EXPECT_EQ(Steps(), Lines{buff}) << t;
    }
}

TEST_P(OwnBuffsTest, SelfCareThresholdsAndWhatEndsIt) {
    struct Case {
        const char* name;
        std::int32_t hp, maxHp, maxMp;
        std::uint8_t state;
        std::int16_t threshold;  // both numhotro1 and numhotro2
        bool named;
        Lines journal;
    };
    const std::string b = buff;
    const std::vector<Case> cases = {
        {"exactly at the threshold", 500, 1000, 1000, 0, 30, true, {b}},        // mana 300/1000 = 30 %
        {"just below", 499, 1000, 1000, 0, 50, true, {b, heal, mana}},          // 49.9 % and 30 %
        {"maximum mana 0", 300, 1000, 0, 0, 50, true, {b, heal}},               // no division
        {"HP 1 of 1", 1, 1, 1000, 0, 50, true, {}},                             // nothing loaded
        {"HP 0", 0, 1000, 1000, 0, 50, true, {}},                               //
        {"HP 1 of 2", 1, 2, 1000, 0, 60, true, {b, heal, mana}},                // the least it takes
        {"dead", 300, 1000, 1000, 5, 50, true, {}},                             //
        {"a record without its name yet", 300, 1000, 1000, 0, 50, false, {b}},  // never aimed at ""
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Nurse(c.hp, c.maxHp, c.maxMp);
        Client(0).SetState(c.state);
        auto& w = Record(0).Fun2ZK();
        w.numhotro1 = w.numhotro2 = c.threshold;
        if (!c.named) {
            Record(0).NampPlr.clear();
        }
        Mine(0);
        EXPECT_EQ(Steps(), c.journal);
    }
    // Not asked for: the school buffs only.
    Nurse();
    Record(0).Fun2ZK().chknhanhotro9 = 0;
    Record(0).Fun2ZK().chknhanhotro10 = 0;
    EXPECT_EQ(Mine(0), Lines{});
    EXPECT_EQ(Steps(), Lines{buff});
}

TEST_P(OwnBuffsTest, YeuCoGoesToTheNearestOfTheOwnSideWithinReachAfterTheKey) {
    struct Case {
        std::int32_t distance;
        std::int32_t timeAuto;
        std::uint8_t mayCast;  // DieuKienThiTrien
        std::uint8_t pvp;      // CheckDanhQuai6
        Lines sent;            // "cast" for the Yêu cổ
        bool keys;
    };
    const std::vector<Case> cases = {
        {300, 1500, 1, 0, {"cast"}, true},
        {499, 3000, 1, 0, {"cast"}, true},
        {300, 1000, 1, 0, {}, false},  // in reach, off the period: not even a move
        {300, 750, 1, 0, {}, false},   // the 1500 ms period's divisors
        {300, 300, 1, 0, {}, false},
        {300, 1500, 0, 0, {}, false},  // may not cast
        {500, 1500, 1, 0, {}, false},  // exactly 500: out of reach, and off the travel period
        {500, 2000, 1, 0, {"travel"}, false},
        {500, 1000, 1, 0, {}, false},  // the 2000 ms travel period's divisors
        {500, 400, 1, 0, {}, false},
        {500, 1500, 1, 1, {"walk"}, false},  // PVP: a walk on every call
        {900, 2000, 1, 1, {"walk"}, false},
        {900, 2000, 1, 2, {"travel"}, false},  // only 1 walks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.distance << " t " << c.timeAuto << " may "
                                        << int(c.mayCast) << " pvp " << int(c.pvp));
        Fresh();
        Join(Player("Cs", 1000, 1000));
        Join(Player("Bob", 1000, 1000 + c.distance));
        Refresh();
        Record(0).DieuKienThiTrien = c.mayCast;
        Record(0).FunctionCls().CheckDanhQuai6 = c.pvp;
        const std::size_t posted = desk.Posted().size();
        Lines expected;
        for (const auto& s : c.sent) {
            expected.push_back(s == "cast"   ? CastOn(359, 5, 1)
                               : s == "walk" ? Walk(1000, 1000 + c.distance)
                                             : Travel(1000, 1000 + c.distance));
        }
        EXPECT_EQ(Yeuco(c.timeAuto), expected);
        EXPECT_EQ(Keys(posted), c.keys ? (Lines{"down 53 1835009", "up 53 1835009"}) : Lines{});
        if (c.keys) {
            EXPECT_EQ(CastLog(), Lines{"0 -> 1 skill 359.5 at " + std::to_string(c.distance) + " applied"});
        }
    }
}

TEST_P(OwnBuffsTest, YeuCoTakesTheEarlierOfATieAndHeadsForTheLastWhenAllAreFar) {
    Fresh();
    Join(Player("Cs", 1000, 1000));
    Join(Player("Ann", 1300, 1000));
    Join(Player("Bob", 1000, 1300));
    Refresh();
    Record(0).DieuKienThiTrien = 1;
    EXPECT_EQ(Yeuco(0), Lines{CastOn(359, 5, 1)});
    // All 500 or farther: the move goes to the last in table order, not to the nearest.
    Client(1).SetPosition(1600, 1000);
    Client(2).SetPosition(1000, 1900);
    world->Sync();
    EXPECT_EQ(Yeuco(2000), Lines{Travel(1000, 1900)});
    // Back at its point, with Ann come within reach: Ann again, though not last in the table.
    Client(0).SetPosition(1000, 1000);
    Client(1).SetPosition(1000, 1200);
    world->Sync();
    EXPECT_EQ(Yeuco(3000), Lines{CastOn(359, 5, 1)});
}

TEST_P(OwnBuffsTest, YeuCoAndLienHoaTakeOnlyLivingPlayersOfTheOwnSide) {
    struct Case {
        const char* name;
        std::function<void(sim::Scenario& own, sim::Scenario& bob)> setUp;
        std::function<void()> after;  // once joined
    };
    const std::vector<Case> cases = {
        {"another PK class", [](auto&, auto& bob) { bob.character.pk = 100; }, {}},
        {"the same class, not 0",
         [](auto& own, auto& bob) {
             own.character.pk = 100;
             bob.character.pk = 200;
         },
         {}},
        {"dead", [](auto&, auto&) {}, [&] { world->Die(1); }},
        {"state 13", [](auto&, auto&) {}, [&] { Client(1).SetState(13); }},
        {"its name already marked in the game",
         [](auto& own, auto&) {
             sim::SimObject marked;
             marked.slot = 16;
             marked.name = "Bob";
             marked.kieu = 3;
             marked.value3 = 7;
             own.objects.push_back(marked);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool yeuco : {true, false}) {
            Fresh();
            auto own = Player("Cs", 1000, 1000);
            auto bob = Player("Bob", 1000, 1300);
            c.setUp(own, bob);
            Join(own);
            Join(bob);
            Refresh();
            if (c.after) {
                c.after();
                world->Sync();
            }
            Record(0).DieuKienThiTrien = 1;
            Record(0).FunctionCls().CheckDanhQuai6 = 1;
            // The marked name only rules Yêu cổ out; Liên Hoa looks at its own list instead.
            const bool marked = std::string_view(c.name).starts_with("its name");
            const bool same = std::string_view(c.name).starts_with("the same");
            const Lines cast = {yeuco ? CastOn(359, 5, 1) : CastOn(81, 4, 1)};
            EXPECT_EQ(yeuco ? Yeuco(1500) : Ttd(), same || (!yeuco && marked) ? cast : Lines{});
        }
    }
}

// "Ann" below both thresholds with "Anna", whose name contains hers, near and far: the self-heal
// and self-mana go to Ann, and she never walks toward Anna.
TEST_P(OwnBuffsTest, SelfCareNeverGoesToANamesake) {
    for (const std::int32_t annaX : {1300, 2200}) {
        SCOPED_TRACE(annaX);
        Fresh();
        auto ann = Player("Ann", 1000, 1000);
        ann.character.hp = 300;
        ann.character.mp = 300;
        Join(ann);
        Join(Player("Anna", annaX, 1000));
        Refresh();
        auto& w = Record(0).Fun2ZK();
        w.chknhanhotro9 = w.chknhanhotro10 = 1;
        w.numhotro1 = w.numhotro2 = 50;
        EXPECT_EQ(Mine(1000), (Lines{CastOn(76, 6, 0), CastOn(79, 6, 0)}));
        EXPECT_EQ(CastLog(), (Lines{"0 -> 0 skill 76.6 at 0 applied", "0 -> 0 skill 79.6 at 0 applied"}));
    }
}

TEST_P(OwnBuffsTest, ATitledSupporterNeverTakesItself) {
    // Its own listing carries the title, at distance 0; alone, nothing is sent at all.
    for (const bool yeuco : {true, false}) {
        Fresh();
        Join(Player("Ngoc*Cs", 1000, 1000));
        Refresh();
        ASSERT_EQ(Record(0).NampPlr, "Cs");
        Record(0).DieuKienThiTrien = 1;
        Record(0).FunctionCls().CheckDanhQuai6 = 1;
        EXPECT_EQ(yeuco ? Yeuco(0) : Ttd(0), Lines{});
        EXPECT_EQ(Record(0).Fun2ZK().danhsachbuffttd, "");
    }
}

TEST_P(OwnBuffsTest, AStateBeyondSixteenBitsIsNeitherDeadNorThirteen) {
    Fresh();
    auto own = Player("Cs", 1000, 1000);
    sim::SimObject far;
    far.slot = 8;
    far.name = "Far";
    far.kieu = 5;
    far.hookId = 777;
    far.state = 5;
    far.state32 = 0x10005;
    far.x = 1000;
    far.y = 1200;
    own.objects.push_back(far);
    Join(own);
    Refresh();
    Record(0).DieuKienThiTrien = 1;
    EXPECT_EQ(Yeuco(1500), Lines{"cast 359.5@777"});
    EXPECT_EQ(Ttd(), Lines{"cast 81.4@777"});
}

TEST_P(OwnBuffsTest, LienHoaServesEachPlayerOnceNearestFirstAndNotesTheNames) {
    Fresh();
    Join(Player("Nmk", 1000, 1000));
    Join(Player("Ann", 1000, 5000));  // no distance limit
    Join(Player("Bob", 1000, 1300));
    Refresh();
    Record(0).DieuKienThiTrien = 1;
    Record(0).BlockNV = 0;                          // the routine stores the second block itself
    EXPECT_EQ(Ttd(1234), Lines{CastOn(81, 4, 2)});  // no period
    EXPECT_EQ(Record(0).BlockNV, Vabo(0));
    EXPECT_EQ(LastV(0), Vabo(0));
    EXPECT_EQ(Record(0).Fun2ZK().danhsachbuffttd, " Bob");
    EXPECT_EQ(Ttd(), Lines{CastOn(81, 4, 1)});
    EXPECT_EQ(Record(0).Fun2ZK().danhsachbuffttd, " Bob Ann");
    // Everybody served: nothing is sent and the list stays.
    EXPECT_EQ(Ttd(), Lines{});
    EXPECT_EQ(Record(0).Fun2ZK().danhsachbuffttd, " Bob Ann");
    EXPECT_EQ(CastLog(), (Lines{"0 -> 2 skill 81.4 at 300 applied", "0 -> 1 skill 81.4 at 4000 applied"}));
    // A name inside a longer name on the list counts as served; may-not-cast keeps the list.
    Record(0).Fun2ZK().danhsachbuffttd = " Annie";
    Record(0).DieuKienThiTrien = 0;
    EXPECT_EQ(Ttd(), Lines{});
    EXPECT_EQ(Record(0).Fun2ZK().danhsachbuffttd, " Annie");
    Record(0).DieuKienThiTrien = 1;
    EXPECT_EQ(Ttd(), Lines{CastOn(81, 4, 2)});
    EXPECT_EQ(Record(0).Fun2ZK().danhsachbuffttd, " Annie Bob");
}

TEST_P(OwnBuffsTest, EachReadsItsOwnSideAndStateFromItsOwnBlock) {
    // The self-care's death test is the second block's.
    Nurse();
    Client(0).SetSecondBlockOnly(5, 0);
    Mine(0);
    EXPECT_EQ(Steps(), Lines{});
    Nurse();
    Client(0).SetState(5);
    Client(0).SetSecondBlockOnly(0, 0);
    Mine(0);
    EXPECT_EQ(Steps(), (Lines{buff, heal, mana}));

    // Yêu cổ takes the side of the object the refresh stored; Liên Hoa stores the second block
    // first and takes its side. Ann stands on side 1 (a PK value of 100), Bob, nearer, on side 0.
    struct Case {
        std::int32_t object, second;  // the caster's PK value in each block
        std::size_t yeuCo, lienHoa;   // the member each goes to
    };
    for (const Case& c : {Case{100, 0, 1, 2}, Case{0, 100, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << "object " << c.object << " second " << c.second);
        Fresh();
        Join(Player("Cs", 1000, 1000));
        Join(Player("Ann", 1000, 1300, 100));
        Join(Player("Bob", 1000, 1200, 0));
        Client(0).SetPk(c.object);
        Client(0).SetSecondBlockOnly(0, c.second);
        Refresh();
        Record(0).DieuKienThiTrien = 1;
        EXPECT_EQ(Yeuco(1500), Lines{CastOn(359, 5, c.yeuCo)});
        EXPECT_EQ(Ttd(), Lines{CastOn(81, 4, c.lienHoa)});
    }
}

TEST_P(OwnBuffsTest, TheFourEmptyRoutinesSendNothing) {
    Nurse();
    EXPECT_EQ(At(0, 0,
                 [&] {
                     pk->NMKbuffDonThe(Index(0), W(0), P(0));
                     pk->NMKbuffNhom(Index(0), W(0), P(0));
                     pk->CSbuffmine(Index(0), W(0), P(0));
                     pk->NMKbuffNgoai(Index(0), W(0), P(0));
                 }),
              Lines{});
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
