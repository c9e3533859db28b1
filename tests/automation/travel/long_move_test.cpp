// The long move, the NPC visit and the square test, for both editions.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;
using MapList = std::vector<std::int32_t>;

class LongMove : public TravelFixture {
  protected:
    void Travel(int seconds, std::int32_t from = 0) {
        Step(
            seconds, [&] { GiaNhap().ShowLongMove(index, W(), P(), 50000, 100000, 150); }, from);
    }
};

TEST_P(LongMove, FromTheStartingCityTheLongMoveGoesOutEveryFiveSeconds) {
    Start(World(100, 47000, 92000));
    Travel(11);
    EXPECT_EQ(Log(), (Lines{"0 move 50000,100000@150", "5000 move 50000,100000@150",
                            "10000 move 50000,100000@150"}));
    EXPECT_EQ(Maps(), (MapList{150}));  // the first second's move already took it there
}

TEST_P(LongMove, OnTheFactionMapsTheRoadToTuyenChauRunsTwiceAndNoLongMove) {
    Start(World(6000, 50000, 87000));
    EXPECT_EQ(Once(0, [&] { GiaNhap().ShowLongMove(index, W(), P(), 50000, 100000, 150); }),
              (Lines{"move 50387,87445@6000", "talk 6001", "move 50387,87445@6000", "talk 6001"}));
    MoveTo(425, 55700, 103400);
    EXPECT_EQ(Once(5000, [&] { GiaNhap().ShowLongMove(index, W(), P(), 50000, 100000, 150); }),
              (Lines{"move 55682,103444@425", "move 55682,103444@425"}));
}

TEST_P(LongMove, EachFactionMapAsTheGameShowsItHoldsTheLongMoveBack) {
    Start(World(100, 47000, 92000));
    struct Case {
        std::int32_t live, recorded;  // the map in the game, and in the record
        bool moves;
    };
    const Case cases[] = {
        {425, 100, false},  {6000, 100, false}, {6100, 100, false}, {6200, 100, false}, {6300, 100, false},
        {424, 6100, true},  {426, 6100, true},  {5999, 6100, true}, {6001, 6100, true}, {6099, 6100, true},
        {6101, 6100, true}, {6400, 6100, true}, {100, 6100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.live) + " in the game, " + std::to_string(c.recorded) + " recorded");
        MoveTo(c.live, 20000, 20000);
        record->NhanVatMapHT = c.recorded;
        const auto lines = Once(5000, [&] { GiaNhap().ShowLongMove(index, W(), P(), 50000, 100000, 150); });
        EXPECT_EQ(traveltest::Has(lines, "move 50000,100000@150"), c.moves);
    }
}

TEST_P(LongMove, FromAFactionCapitalItLeavesByTheCoachmenFirst) {
    Start(World(6000, 50000, 87000));
    Travel(11);
    EXPECT_EQ(Log(),
              (Lines{"0 move 50387,87445@6000", "0 talk 6001", "0 move 50387,87445@6000", "0 talk 6001",
                     "1000 choose 1", "1000 choose 1", "3000 talk 4251", "3000 talk 4251", "4000 choose 1",
                     "4000 choose 1", "5000 move 50000,100000@150", "10000 move 50000,100000@150"}))
        << Trail();
    EXPECT_EQ(Maps(), (MapList{6000, 425, 100, 150})) << Trail();
}

TEST_P(LongMove, FromTheLeagueHallTheUsherSendsItBackAndTheLongMoveStillGoesOut) {
    Start(World(8899, 44500, 83500));  // by the usher, outside the walk-out regions
    Travel(3, 3000);
    EXPECT_EQ(Log(), (Lines{"3000 talk 8891", "4000 choose 3", "5000 move 50000,100000@150"})) << Trail();
    EXPECT_EQ(Maps(), (MapList{8899, 300, 150}));
}

TEST_P(LongMove, OnMap808TheLeavingStepRunsOnEveryCall) {
    Start(World(808, 56150, 91000));
    EXPECT_EQ(Once(4000, [&] { GiaNhap().ShowLongMove(index, W(), P(), 50000, 100000, 150); }),
              (Lines{"talk 8081"}));
    OpenDialog("usher");  // a dialog without "Biện Kinh"
    EXPECT_EQ(Once(5000, [&] { GiaNhap().ShowLongMove(index, W(), P(), 50000, 100000, 150); }),
              (Lines{"move 50000,100000@150"}));
}

TEST_P(LongMove, TheTravelModeToVoLamMinhTakesTheCoachmen) {
    Start(World(100, 47000, 92000));
    Step(3, [&] { GiaNhap().AutoDiChuyenZK(index, W(), P(), 21); });
    EXPECT_EQ(Log(), (Lines{"0 move 48134,92263@100", "0 talk 1001", "1000 choose 1"}));
    EXPECT_EQ(Map(), 425);
}

class SquareTest : public TravelFixture {};

TEST_P(SquareTest, TheSquareIncludesItsEdgesAndComparesIn64Bits) {
    struct Case {
        std::int32_t x, y, map, d;
        std::uint8_t inside;
    };
    constexpr auto kMost = std::numeric_limits<std::int32_t>::max();
    constexpr auto kLeast = std::numeric_limits<std::int32_t>::min();
    const Case cases[] = {
        {10300, 20300, 100, 300, 1},  // d away on both axes: a corner, about 1.41 d away
        {9700, 19700, 100, 300, 1},      {10301, 20000, 100, 300, 0}, {9699, 20000, 100, 300, 0},
        {10000, 20301, 100, 300, 0},     {10000, 19699, 100, 300, 0}, {10000, 20000, 6000, 300, 0},
        {10000, 20000, 100, 0, 1},       {10001, 20000, 100, 0, 0},   {10000, 20000, 100, -1, 0},
        {kMost, kMost, 100, kMost, 1},  // the bounds pass the Long
        {kLeast, kLeast, 100, kMost, 0},
    };
    Start(World(100, 10000, 20000));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "@" + std::to_string(c.map) + " d " +
                     std::to_string(c.d));
        EXPECT_EQ(GiaNhap().Zelsosanhtoado(index, P(), c.x, c.y, c.map, c.d), c.inside);
    }
    client->Client().SetPosition(50000, 50000);  // live, before the record sees it
    EXPECT_EQ(GiaNhap().Zelsosanhtoado(index, P(), 50000, 50000, 100, 0), 1);
    EXPECT_EQ(GiaNhap().Zelsosanhtoado(0, P(), 50000, 50000, 100, 0), 0);
}

TEST_P(SquareTest, TheNpcVisitTalksInSightOnItsMapAndTravelsOtherwise) {
    Start(World(100, 47000, 92000));
    std::int32_t counter = 1;
    const auto visit = [&](std::int32_t timeAuto, std::string_view npc, std::int32_t map) {
        return Once(timeAuto,
                    [&] { GiaNhap().DoiThoaiNPC(index, W(), P(), npc, 48000, 92000, map, counter); });
    };
    // The talk period is BangCauHinh (10, 23), the walk period (10, 22): given apart here.
    context->globals.BangCauHinh.Set(10, 22, 3000);
    context->globals.BangCauHinh.Set(10, 23, 2000);
    EXPECT_EQ(visit(2000, "Xa phu", 100), (Lines{"talk 1001"}));
    EXPECT_EQ(visit(1000, "Xa phu", 100), Lines{});
    EXPECT_EQ(visit(3000, "Xa phu", 100), Lines{});
    // In sight, but the visit wants the same name on another map: the long move.
    EXPECT_EQ(visit(2000, "Xa phu", 6000), Lines{});
    EXPECT_EQ(visit(3000, "Xa phu", 6000), (Lines{"move 48000,92000@6000"}));
    MoveTo(100, 47000, 92000);  // back from where that move took it
    // The map is the record's: the client on 100, the record on 6000.
    record->NhanVatMapHT = 6000;
    EXPECT_EQ(visit(6000, "Xa phu", 100), (Lines{"move 48000,92000@100"}));
    MoveTo(100, 47000, 92000);
    // Seen by the start of its name, but no dialog NPC contains it: neither a talk nor a move.
    EXPECT_EQ(visit(6000, "Tiêu"_vn, 100), Lines{});
    // Not in sight: the long move, even when standing at the point.
    EXPECT_EQ(visit(3000, "Đoạn Hòa Huyền"_vn, 100), (Lines{"move 48000,92000@100"}));
    EXPECT_EQ(counter, 1);
    // Not in the ordinary state (the record's): nothing at all.
    RecordState(5);
    EXPECT_EQ(visit(6000, "Xa phu", 100), Lines{});
    EXPECT_EQ(visit(6000, "Xa phu", 6000), Lines{});
}

QUORLIN_FOR_BOTH_EDITIONS(LongMove);
QUORLIN_FOR_BOTH_EDITIONS(SquareTest);

}  // namespace
