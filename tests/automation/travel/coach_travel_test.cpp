// Travel by coachmen and envoys in the simulated world, for both editions: each destination's
// journey with its long moves, talks and chosen options, and the steps that send nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/automation/travel/travel_fixture.h"

namespace {

using core::literals::operator""_vn;

using traveltest::TravelFixture;
using Lines = std::vector<std::string>;
using Maps = std::vector<std::int32_t>;

class CoachTravel : public TravelFixture {
  protected:
    void Journey(std::int32_t map, std::int32_t x, std::int32_t y) { Start(World(map, x, y)); }
    void Go(std::int32_t kieuden, int seconds, std::int32_t from = 0) {
        Step(
            seconds, [&] { Zk3phe().AutoDangKy3Phe1(index, W(), P(), kieuden); }, from);
    }
};

struct JourneyCase {
    const char* name;
    std::int32_t kieuden;
    std::uint8_t cb3phe;
    std::int32_t map, x, y;
    int seconds;
    Lines log;
    Maps maps;
};

// The ten destinations. Talks go out where TimeAuto is a multiple of 1500 and of the talk's own
// 300 (every 3000 ms); long moves every 5000 ms; options on every call while a dialog is open.
const JourneyCase kJourneys[] = {
    {"1: Tuyền Châu to Võ Lâm Minh, then nothing",
     1,
     0,
     100,
     47000,
     92000,
     8,
     {"0 move 48134,92263@100", "0 talk 1001", "1000 choose 1"},
     {100, 425}},
    {"2: Thất Lạc Nhai to Tuyền Châu through Võ Lâm Minh",
     2,
     0,
     6300,
     44400,
     104000,
     11,
     {"0 move 44396,103976@6300", "0 talk 6301", "1000 choose 1", "3000 talk 4251", "4000 choose 1",
      "5000 move 44470,96095@100", "10000 move 44470,96095@100"},
     {6300, 425, 100}},
    {"3: Tuyền Châu to the own capital Đại Lý; there only walks to its coachman",
     3,
     1,
     100,
     47000,
     92000,
     16,
     {"0 move 48134,92263@100", "0 talk 1001", "1000 choose 1", "3000 talk 4252", "4000 choose 1",
      "5000 move 56317,102534@425", "5000 choose 1", "10000 move 50387,87445@6000",
      "15000 move 50387,87445@6000"},
     {100, 425, 6000}},
    {"4: the Hưng Khánh envoy's reward",
     4,
     2,
     100,
     47000,
     92000,
     11,
     {"0 move 48134,92263@100", "0 talk 1001", "1000 choose 1", "3000 talk 4254", "4000 choose 2",
      "5000 move 56395,101868@425", "6000 talk 4254", "7000 choose 2", "9000 talk 4254",
      "10000 move 56395,101868@425", "10000 choose 2"},
     {100, 425}},
    {"5: Đại Lý to Thất Lạc Nhai, then nothing",
     5,
     0,
     6000,
     50000,
     87000,
     10,
     {"0 move 50387,87445@6000", "0 talk 6001", "1000 choose 1", "3000 talk 4255", "4000 choose 1"},
     {6000, 425, 6300}},
    {"6: Võ Lâm Minh to Lạc Nhai Mật Cốc through the own capital Quỳnh Kết",
     6,
     3,
     425,
     55700,
     103400,
     10,
     {"0 move 55733,101749@425", "0 talk 4253", "1000 choose 1", "2000 choose 1", "3000 talk 6101",
      "4000 choose 2"},
     {425, 6100, 7111}},
    {"7: through the crossing of Thất Lạc Nhai into Hưng Khánh",
     7,
     0,
     6300,
     44000,
     92500,
     8,
     {"0 move 44931,91782@6300", "1000 walk 44999,91682"},
     {6300, 6200}},
    {"9: Võ Lâm Minh to the master's spot",
     9,
     0,
     425,
     55700,
     103400,
     15,
     {"0 move 55801,102441@425", "0 talk 4255", "1000 choose 1", "7000 move 44427,104546@6300",
      "14000 move 44427,104546@6300"},
     {425, 6300}},
    {"11: Đại Lý to Biện Kinh",
     11,
     0,
     6000,
     50000,
     87000,
     11,
     {"0 move 50387,87445@6000", "0 talk 6001", "1000 choose 1", "3000 talk 4251", "4000 choose 2",
      "5000 move 45097,89777@200", "10000 move 45097,89777@200"},
     {6000, 425, 200}},
    {"12: Võ Lâm Minh to the guild steward of Biện Kinh and his daily task",
     12,
     0,
     425,
     55700,
     103400,
     17,
     {"0 move 55682,103444@425", "0 talk 4251", "1000 choose 2", "15000 talk 2001", "16000 choose 1"},
     {425, 200}},
};

TEST_P(CoachTravel, EachDestinationByItsCoachmenAndEnvoys) {
    for (const auto& c : kJourneys) {
        SCOPED_TRACE(c.name);
        Journey(c.map, c.x, c.y);
        record->FunctionCls().cb3phe = c.cb3phe;
        ClearTrail();
        Go(c.kieuden, c.seconds);
        EXPECT_EQ(Log(), c.log) << Trail();
        EXPECT_EQ(Maps(), c.maps) << Trail();
    }
}

TEST_P(CoachTravel, ArrivedOrUnknownDestinationsSendNothing) {
    struct Case {
        std::int32_t kieuden;
        std::int32_t map;
    };
    const Case cases[] = {
        {1, 425}, {5, 6300}, {6, 7111}, {7, 6200},  {7, 7111},  // 7 hands over to 6, arrived there
        {0, 100}, {8, 100},  {10, 425}, {13, 6000}, {-1, 6300}, {8, 6300}, {10, 200},
    };
    Journey(100, 47000, 92000);
    for (const auto& c : cases) {
        SCOPED_TRACE("Kieuden " + std::to_string(c.kieuden) + " on " + std::to_string(c.map));
        MoveTo(c.map, 30000, 30000);
        ClearTrail();
        Go(c.kieuden, 1);  // TimeAuto 0: every period is due
        EXPECT_EQ(Log(), Lines{}) << Trail();
    }
}

TEST_P(CoachTravel, TheDeepestHandOverRunsTheRoadOfItsLastStop) {
    // 7 → 6 → 3 → 1 within one call, from Tuyền Châu: the Tuyền Châu coachman's step.
    Journey(100, 47000, 92000);
    Go(7, 1);
    EXPECT_EQ(Log(), (Lines{"0 move 48134,92263@100", "0 talk 1001"}));
}

TEST_P(CoachTravel, NoFactionTravelsToVoLamMinhAndStays) {
    for (const std::int32_t kieuden : {3, 4, 6}) {
        SCOPED_TRACE(kieuden);
        Journey(100, 47000, 92000);
        record->FunctionCls().cb3phe = 7;
        ClearTrail();
        Go(kieuden, 10);
        EXPECT_EQ(Log(), (Lines{"0 move 48134,92263@100", "0 talk 1001", "1000 choose 1"})) << Trail();
        EXPECT_EQ(Map(), 425);
    }
}

TEST_P(CoachTravel, InsideTheThatLacNhaiBoxItWalksEveryCallAndStillSendsTheLongMove) {
    auto world = World(6300, 43324, 105473);
    world.walkStep = 1;  // the walk barely leaves the box
    Start(std::move(world));
    Go(1, 3, 4000);
    EXPECT_EQ(Log(), (Lines{"4000 walk 44396,103976", "5000 walk 44396,103976", "5000 move 44396,103976@6300",
                            "6000 talk 6301"}));
    // Just outside the box: no walk; the long move on its period, and the coachman's dialog, still
    // open, is answered.
    MoveTo(6300, 43324 + 301, 105473);
    ClearTrail();
    Go(1, 1, 10000);
    EXPECT_EQ(Log(), (Lines{"10000 move 44396,103976@6300", "10000 choose 1"}));
}

TEST_P(CoachTravel, TheHuntersOrderCountsOrderRewardAndReset) {
    Journey(6300, 44427, 104546);
    auto& step = record->FunctionCls().BuocNV3phe1;
    // The order step at a talk tick: the master is talked to, no dialog is open yet to answer.
    Go(9, 1, 15000);
    EXPECT_EQ(step, 1);
    Go(9, 1, 16000);  // the reward step answers the dialog now open
    EXPECT_EQ(step, 2);
    Go(9, 1, 17000);  // the reset step
    EXPECT_EQ(step, 0);
    Go(9, 1, 18000);  // no dialog, no talk tick: it moves on all the same
    EXPECT_EQ(step, 1);
    step = 200;
    Go(9, 1, 21000);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(Log(), (Lines{"15000 talk 6302", "16000 choose 2", "21000 move 44427,104546@6300"})) << Trail();
}

TEST_P(CoachTravel, TheMastersOrderIsTakenByItsOwnTextOnly) {
    Journey(6300, 44427, 104546);
    // The order's text cut at its end and at its start stand before it.
    Show({"Đệ tử nhận lện"_vn, "ệ tử nhận lệnh"_vn, "Đệ tử nhận lệnh"_vn});
    Go(9, 1, 1000);  // no talk tick: only the answer
    EXPECT_EQ(Log(), (Lines{"1000 choose 3"}));
}

TEST_P(CoachTravel, TheGuildStewardWithoutADialogGetsNoAnswer) {
    Journey(200, 45000, 89700);
    Go(12, 2, 1000);  // no talk tick, no dialog: the fallback option finds nothing
    EXPECT_EQ(Log(), Lines{});
    Go(12, 1, 30000);
    EXPECT_EQ(Log(), (Lines{"30000 talk 2001"}));
}

// One call with a dialog of these options open, at a TimeAuto where no long move and no talk is
// due: the option the step takes, or none.
TEST_P(CoachTravel, EachStepTakesItsOwnOptionsInTheirOrder) {
    struct Case {
        const char* name;
        std::int32_t kieuden;
        std::uint8_t cb3phe;
        std::int32_t map, x, y;
        std::vector<std::string_view> options;
        core::GameText body1;
        Lines sent;
    };
    const Case cases[] = {
        {"4: the faction reward before the battle",
         4,
         2,
         425,
         55700,
         103400,
         {"Đại chiến Thất Lạc nhai"_vn, "Nhận phần thưởng thế lực"_vn},
         {},
         {"choose 2"}},
        {"4: the battle when no reward is offered",
         4,
         2,
         425,
         55700,
         103400,
         {"Rời khỏi"_vn, "Đại chiến Thất Lạc nhai"_vn},
         {},
         {"choose 2"}},
        {"3: the journey before the envoy's errand",
         3,
         1,
         425,
         55700,
         103400,
         {"Ta cần xử lý"_vn, "Đến Đại Lý"_vn},
         {},
         {"choose 2"}},
        {"12: without the steward's greeting, the hand-in",
         12,
         0,
         200,
         45000,
         89700,
         {"Nhiệm vụ hằng ngày"_vn, "Chắc chắn hoàn thành"_vn},
         {},
         {"choose 2"}},
        {"12: with the greeting, the daily task",
         12,
         0,
         200,
         45000,
         89700,
         {"Chắc chắn hoàn thành"_vn, "Nhiệm vụ hằng ngày"_vn},
         core::GameText("Có thể giúp gì được bạn?"_vn),
         {"choose 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journey(c.map, c.x, c.y);
        record->FunctionCls().cb3phe = c.cb3phe;
        Show(c.options);
        if (!c.body1.empty()) {
            client->Client().State().dialog.body1 = c.body1;
            client->Client().RefreshDialog();
        }
        EXPECT_EQ(Once(1000, [&] { Zk3phe().AutoDangKy3Phe1(index, W(), P(), c.kieuden); }), c.sent);
    }
}

// Each period on its own tick and on ticks that only a divisor of it, or a multiple, would make due;
// and the approach boxes of Thất Lạc Nhai at their edges. No dialog is open.
TEST_P(CoachTravel, EachPeriodAndApproachBoxHoldsAtItsEdges) {
    struct Case {
        const char* name;
        std::int32_t kieuden;
        std::int32_t map, x, y;
        std::int32_t timeAuto;
        Lines sent;
        std::uint8_t buoc = 0;
    };
    const Case cases[] = {
        {"the coachman's talk at 1500", 1, 6000, 50000, 87000, 1500, {"talk 6001"}},
        {"no talk at 300", 1, 6000, 50000, 87000, 300, {}},
        {"no talk at 1200", 1, 6000, 50000, 87000, 1200, {}},
        {"the long move at 5000", 1, 6000, 50000, 87000, 5000, {"move 50387,87445@6000"}},
        {"no long move at 2500", 1, 6000, 50000, 87000, 2500, {}},
        {"the master at 7500", 9, 6300, 44427, 104546, 7500, {"talk 6302"}},
        {"no master at 1500", 9, 6300, 44427, 104546, 1500, {}},
        {"the master's spot at 7000", 9, 6300, 44400, 104000, 7000, {"move 44427,104546@6300"}, 2},
        {"no master's spot at 3500", 9, 6300, 44400, 104000, 3500, {}, 2},
        {"the steward at 7500", 12, 200, 45000, 89700, 7500, {"talk 2001"}},
        {"no steward at 1500", 12, 200, 45000, 89700, 1500, {}},
        {"7: 300 from the crossing on both axes, the walk",
         7,
         6300,
         45231,
         91482,
         1000,
         {"walk 44999,91682"}},
        {"7: 301 from it, the long move", 7, 6300, 45232, 91782, 0, {"move 44931,91782@6300"}},
        {"1: 300 from the coachman's box on both axes, the walk",
         1,
         6300,
         43024,
         105773,
         1000,
         {"walk 44396,103976"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journey(c.map, c.x, c.y);
        record->FunctionCls().BuocNV3phe1 = c.buoc;
        EXPECT_EQ(Once(c.timeAuto, [&] { Zk3phe().AutoDangKy3Phe1(index, W(), P(), c.kieuden); }), c.sent);
    }
}

QUORLIN_FOR_BOTH_EDITIONS(CoachTravel);

}  // namespace
