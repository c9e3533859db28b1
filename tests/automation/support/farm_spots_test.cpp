// Farming at fixed spots in the party world: inside the box the character buffs and fights,
// outside it walks back on its period, fighting on the way inside a window of its away clock, and
// off the spot's map it travels there; the Đông Hải spots, the return to the own spot and the
// outer-map routines that choose the spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/automation/support/own_support_fixture.h"

namespace {

using partytest::Lines;
using partytest::Player;

class FarmSpotsTest : public partytest::OwnSupportFixture {
  protected:
    // The farmer alone at (x, y) on `map`, its automation timer at 1000 ms.
    void Start(std::int32_t x = 1000, std::int32_t y = 1000, std::int32_t map = 100) {
        Fresh();
        auto s = Player("Farmer", x, y);
        s.character.map = map;
        Join(s);
        Refresh();
        Record(0).SELFTIMER().SetInterval(1000);
    }
    settings::FunctionCls& F() { return Record(0).FunctionCls(); }
    settings::Fun2ZK& Z() { return Record(0).Fun2ZK(); }
    Lines Ntdh(std::int32_t t, std::int32_t map, std::int32_t x, std::int32_t y) {
        return At(0, t, [&] { pk->FarmNTDH(Index(0), W(0), P(0), map, x, y, 0); });
    }
    Lines ToDo(std::int32_t t, std::int32_t map, std::int32_t x, std::int32_t y) {
        return At(0, t, [&] { pk->AutoFarmQuaiNgoaiThanhToDo(Index(0), W(0), P(0), x, y, map, 0); });
    }
    static std::string Travel(std::int32_t x, std::int32_t y, std::int32_t map) {
        return "travel " + std::to_string(x) + "," + std::to_string(y) + " map " + std::to_string(map);
    }
    const Lines fight = {"buff 0", "FightZK '' 0 1"};
};
QUORLIN_FOR_BOTH_EDITIONS(FarmSpotsTest);

TEST_P(FarmSpotsTest, InsideTheBoxTheFarmBuffsAndFightsTheEdgeIncluded) {
    struct Case {
        std::int32_t dx, dy;
        bool inside;
    };
    const std::vector<Case> cases = {{0, 0, true},     {340, 340, true},  {-340, -340, true}, {341, 0, false},
                                     {0, -341, false}, {340, 341, false}, {-341, 340, false}};
    for (const bool ntdh : {true, false}) {
        const std::int32_t box = ntdh ? 340 : 1500;  // what each makes of an unset half-width
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (ntdh ? "FarmNTDH " : "ToDo ") << c.dx << "," << c.dy);
            Start();
            const std::int32_t x = 1000 + c.dx * box / 340;
            const std::int32_t y = 1000 + c.dy * box / 340;
            const Lines sent = ntdh ? Ntdh(3000, 100, x, y) : ToDo(3000, 100, x, y);
            EXPECT_EQ(F().khoangcach3phe, box);
            EXPECT_EQ(sent, Lines{});  // 3000 is neither walk period
            EXPECT_EQ(Journal(), c.inside ? fight : Lines{});
            EXPECT_EQ(F().timedichuyenht1, c.inside ? 0 : 1000);
        }
    }
    // By the user's skill table when it is chosen.
    Start();
    Record(0).PK2new().chksa = 1;
    Ntdh(0, 100, 1000, 1000);
    EXPECT_EQ(Journal(), (Lines{"buff 0", "FightZKNew '' 0 1"}));
}

TEST_P(FarmSpotsTest, TheFirstFarmToRunFixesTheHalfWidthAndTheTimingGlobals) {
    Start();
    Ntdh(0, 100, 1000, 1000);
    EXPECT_EQ(F().khoangcach3phe, 340);
    ToDo(0, 100, 1000, 1000);
    EXPECT_EQ(F().khoangcach3phe, 340);
    EXPECT_EQ(globals.ThoiGianDiLai, 2000);
    EXPECT_EQ(globals.ThoiGianRoiBaiFarm, 60000);
    EXPECT_EQ(globals.ThoiGianBatDauDanh, 18000);
    EXPECT_EQ(globals.ThoiGianKetThucDanh, 30000);
    Start();
    ToDo(0, 100, 1000, 1000);
    Ntdh(0, 100, 1000, 1000);
    EXPECT_EQ(F().khoangcach3phe, 1500);
    // Set globals stay as they are.
    Start();
    globals.ThoiGianDiLai = 7000;
    Ntdh(0, 100, 1000, 1000);
    EXPECT_EQ(globals.ThoiGianDiLai, 7000);
}

TEST_P(FarmSpotsTest, AwayFromTheSpotTheClockOpensAFightWindowAndStartsAgain) {
    struct Case {
        bool ntdh;
        int fightFrom, fightTo;  // the calls after leaving the box that fight
        std::int32_t walkPeriod;
    };
    for (const Case& c : {Case{true, 19, 29, 2000}, Case{false, 21, 37, 5000}}) {
        SCOPED_TRACE(c.ntdh ? "FarmNTDH" : "ToDo");
        Start();
        std::string timeline, expected;
        for (int n = 1; n <= 62; ++n) {
            const std::int32_t t = 500 * n;     // half the timer's step: the walks' divisors fall between
            Client(0).SetPosition(1000, 1000);  // where the walks would have taken it
            const Lines sent = c.ntdh ? Ntdh(t, 100, 9000, 1000) : ToDo(t, 100, 9000, 1000);
            const Lines journal = Journal();
            timeline += journal == Lines{"FightZK '' 0 1"} ? "f" : journal.empty() ? "." : "?";
            timeline += sent == Lines{Travel(9000, 1000, 100)} ? "w " : sent.empty() ? " " : "? ";
            expected += n >= c.fightFrom && n <= c.fightTo ? "f" : ".";
            expected += t % c.walkPeriod == 0 ? "w " : " ";
            if (n == 60) {
                EXPECT_EQ(F().timedichuyenht1, 60000);
            }
        }
        EXPECT_EQ(timeline, expected);
        EXPECT_EQ(F().timedichuyenht1, 1000);  // set back on call 61, then counting again
    }
}

TEST_P(FarmSpotsTest, OffTheMapTheFarmTravelsThereOnItsPeriodAndKeepsItsClock) {
    for (const bool ntdh : {true, false}) {
        SCOPED_TRACE(ntdh ? "FarmNTDH" : "ToDo");
        Start();
        F().timedichuyenht1 = 5000;
        const std::int32_t period = ntdh ? 4000 : 5000;
        const auto call = [&](std::int32_t t) {
            return ntdh ? Ntdh(t, 200, 3000, 4000) : ToDo(t, 200, 3000, 4000);
        };
        EXPECT_EQ(call(period * 3), Lines{Travel(3000, 4000, 200)});
        EXPECT_EQ(call(period * 3 + 1000), Lines{});
        EXPECT_EQ(call(period * 3 + period / 2), Lines{});  // due for a period of half as long
        EXPECT_EQ(Journal(), Lines{});
        EXPECT_EQ(F().timedichuyenht1, 5000);
    }
}

TEST_P(FarmSpotsTest, APositionThatReadsZeroStopsAndFarPointsStayOutside) {
    for (const bool ntdh : {true, false}) {
        SCOPED_TRACE(ntdh ? "FarmNTDH" : "ToDo");
        Start(0, 1000);
        EXPECT_EQ(ntdh ? Ntdh(0, 200, 0, 1000) : ToDo(0, 200, 0, 1000), Lines{});
        EXPECT_EQ(Journal(), Lines{});
        EXPECT_EQ(F().timedichuyenht1, 0);
        // A spot at the far end of the Long, on the character's map: outside, and walked to.
        constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
        Start(std::numeric_limits<std::int32_t>::max(), 1000);
        EXPECT_EQ(ntdh ? Ntdh(0, 100, kLeast, 1000) : ToDo(0, 100, kLeast, 1000),
                  Lines{Travel(kLeast, 1000, 100)});
        EXPECT_EQ(Journal(), Lines{});
    }
}

TEST_P(FarmSpotsTest, TheOuterMapFarmJudgesByTheRefreshedPositionTheOtherByTheLiveOne) {
    Start();
    Client(0).SetPosition(5000, 5000);  // the record still says (1000, 1000)
    ToDo(1000, 100, 1000, 1000);
    EXPECT_EQ(Journal(), fight);
    Ntdh(1000, 100, 1000, 1000);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_P(FarmSpotsTest, DongHaiFarmsAtTheEvenChoicesAndOnlyWalksToTheOddOnes) {
    struct Case {
        std::int16_t choice;
        std::int32_t x, y;  // the spot on map 103; 0: none
        bool farms;
    };
    const std::vector<Case> cases = {
        {0, 59119, 108511, true},  {1, 59119, 108511, false}, {2, 59154, 109554, true},
        {3, 59154, 109554, false}, {4, 58881, 109326, true},  {5, 58881, 109326, false},
        {6, 59456, 108762, true},  {7, 59456, 108762, false}, {8, 0, 0, false},
        {-1, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        Start();  // on map 100
        Z().intquaiDH = c.choice;
        Z().optcachnhat = 0;
        Z().chknhatdo7 = 0;
        F().chkTuiboss = 0;
        const auto call = [&](std::int32_t t) {
            return At(0, t, [&] { pk->AutoFarmQuaiDongHai(Index(0), W(0), P(0), 0); });
        };
        const Lines there = c.x == 0 ? Lines{} : Lines{Travel(c.x, c.y, 103)};
        EXPECT_EQ(call(12000), there);
        EXPECT_EQ(call(4000), c.farms ? there : Lines{});  // the farm's own period off the map
        EXPECT_EQ(call(3000), c.farms || c.x == 0 ? Lines{} : there);
        for (const std::int32_t off : {1500, 600}) {  // due for the walk's divisors only
            EXPECT_EQ(call(off), Lines{});
        }
        EXPECT_EQ(Z().optcachnhat, 2);
        EXPECT_EQ(Z().chknhatdo7, 1);
        EXPECT_EQ(F().chkTuiboss, 1);
        // At the spot: only the farming choices fight.
        if (c.x != 0) {
            Start(c.x, c.y, 103);
            Z().intquaiDH = c.choice;
            call(1000);
            EXPECT_EQ(Journal(), c.farms ? fight : Lines{});
        }
    }
}

TEST_P(FarmSpotsTest, TheOwnSpotTheOuterMapPointAndTheOuterMapFarm) {
    Start();
    // Back to the own spot every 10000 ms, only while all three are set.
    Z().txtmap = 150;
    Z().txttoadoX = 2000;
    Z().txttoadoy = 3000;
    const auto home = [&](std::int32_t t) {
        return At(0, t, [&] { pk->AutoFarmQuaiDongHai2(Index(0), W(0), P(0), 0); });
    };
    EXPECT_EQ(home(20000), Lines{Travel(2000, 3000, 150)});
    EXPECT_EQ(home(15000), Lines{});
    for (const std::int32_t t : combattest::DivisorTicks(10000)) {
        EXPECT_EQ(home(t), Lines{}) << t;
    }
    for (settings::Long settings::Fun2ZK::*unset :
         {&settings::Fun2ZK::txttoadoX, &settings::Fun2ZK::txttoadoy}) {
        Start();
        Z().txtmap = 150;
        Z().txttoadoX = 2000;
        Z().txttoadoy = 3000;
        Z().*unset = 0;
        EXPECT_EQ(home(20000), Lines{});
    }
    Start();
    Z().txttoadoX = 2000;
    Z().txttoadoy = 3000;
    EXPECT_EQ(home(20000), Lines{});  // no map
    // The outer-map point every 3000 ms, whatever the values, zeros included.
    const auto bot = [&](std::int32_t t) {
        return At(0, t, [&] { pk->AutoBotNgoaithanh(Index(0), W(0), P(0), 0); });
    };
    Start();
    EXPECT_EQ(bot(3000), Lines{Travel(0, 0, 0)});
    EXPECT_EQ(bot(4000), Lines{});
    EXPECT_EQ(bot(1500), Lines{});
    EXPECT_EQ(bot(600), Lines{});
    F().toadoXga = 7000;
    F().toadoYga = 8000;
    Z().txtmap = 160;
    EXPECT_EQ(bot(6000), Lines{Travel(7000, 8000, 160)});
    // The outer-map farm at the own spot, unless told otherwise.
    const auto outer = [&](std::int32_t t) {
        return At(0, t, [&] { pk->AutoFarmQuaiNgoaiThanh(Index(0), W(0), P(0), 1); });
    };
    Start();
    Z().txtmap = 150;
    Z().txttoadoX = 2000;
    Z().txttoadoy = 3000;
    EXPECT_EQ(outer(5000), Lines{Travel(2000, 3000, 150)});
    EXPECT_EQ(F().khoangcach3phe, 1500);
    Z().txtmap = 100;
    Z().txttoadoX = 1000;
    Z().txttoadoy = 1000;
    outer(1000);
    EXPECT_EQ(Journal(), fight);
    for (const std::uint8_t other : {1, 2}) {  // any value but 0
        F().cbdanquaingoaithanh = other;
        EXPECT_EQ(outer(5000), Lines{});
        EXPECT_EQ(Journal(), Lines{});
    }
}

}  // namespace
