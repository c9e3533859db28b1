// The event routines' helpers: leaving a special map, the cell-rectangle test and the two
// random steps with a scripted random source, for both editions.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "automation/events/event_steps.h"
#include "core/tcvn3.h"
#include "settings/global_tables.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

class EventHelpers : public TravelFixture {
  protected:
    Lines Leave(std::int32_t timeAuto) {
        return Once(timeAuto, [&] { DangKy2().RoiKhoiBanDo(index, W(), P(), 0, 0, 0, 100, 1); });
    }
    void ReturnCity(std::int32_t value) { globals.BangCauHinh.Set(10, 19, value); }
    std::uint8_t& Switch() { return record->FunctionCls().cbnhanthuonganoan; }
    // The world point at the centre of a league-hall cell.
    static std::int32_t X(double column) { return static_cast<std::int32_t>(column * 256); }
    static std::int32_t Y(double row) { return static_cast<std::int32_t>(row * 512); }
};

TEST_P(EventHelpers, LeavingDoesNothingOnAnAllowedMapOrBeforeTheMapIsRead) {
    Start(World(100, 47000, 92000));
    ReturnCity(1);
    record->NhanVatMapHT = 0;  // not read yet: not even the return-city bookkeeping
    EXPECT_EQ(Leave(0), Lines{});
    EXPECT_EQ(Switch(), 0);
    record->UpdateNhanVat();
    EXPECT_EQ(Leave(0), Lines{});  // Tuyền Châu is allowed
    EXPECT_EQ(Switch(), 1);        // the bookkeeping runs on every read map
    ReturnCity(2);
    EXPECT_EQ(Leave(0), Lines{});
    EXPECT_EQ(Switch(), 0);  // return city 2 sets it back to 0
    ReturnCity(1);
    MoveTo(200, 45000, 89700);
    EXPECT_EQ(Once(0, [&] { DangKy2().RoiKhoiBanDo(index, W(), P(), 0, 0, 200, 200, 1); }), Lines{});
    MoveTo(300, 50000, 50000);  // a map with no way out: nothing
    EXPECT_EQ(Leave(0), Lines{});
}

TEST_P(EventHelpers, TheFactionMapsTakeTheRoadToTuyenChau) {
    Start(World(6000, 50000, 87000));
    EXPECT_EQ(Leave(0), (Lines{"move 50387,87445@6000", "talk 6001"}));
    MoveTo(425, 55700, 103400);
    EXPECT_EQ(Leave(0), (Lines{"move 55682,103444@425", "talk 4251"}));
    // The other capitals by their coachmen, Thất Lạc Nhai from outside its approach box.
    struct Case {
        std::int32_t map, x, y;
        Lines sent;
    };
    const Case cases[] = {
        {6100, 52000, 119000, {"move 52615,119222@6100", "talk 6101"}},
        {6200, 47000, 85000, {"move 47435,85616@6200", "talk 6201"}},
        {6300, 44000, 104000, {"move 44396,103976@6300", "talk 6301"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        CloseDialog();
        MoveTo(c.map, c.x, c.y);
        EXPECT_EQ(Leave(0), c.sent);
    }
}

TEST_P(EventHelpers, Map808TalksToItsCoachmanAndKeepsTheCharacterByHim) {
    struct Case {
        const char* name;
        std::int32_t y, timeAuto;
        Lines sent;
    };
    const Case cases[] = {
        {"north of 89000, a talk tick", 88500, 4000, {"talk 8081", "walk 56092,87378"}},
        {"between 89000 and 93000, a talk tick", 91000, 4000, {"talk 8081"}},
        {"between, no talk tick", 91000, 2000, {}},
        {"exactly 89000", 89000, 1000, {}},
        {"exactly 93000", 93000, 1000, {}},
        {"south of 93000", 94000, 1000, {"walk 56161,97329"}},
    };
    Start(World(808, 56150, 91000));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseDialog();
        MoveTo(808, 56150, c.y);
        EXPECT_EQ(Leave(c.timeAuto), c.sent);
    }
    MoveTo(808, 56150, 91000);
    Show({"Biện Kin"_vn, "iện Kinh"_vn, "Biện Kinh"_vn});  // only the whole text is the answer
    EXPECT_EQ(Leave(1000), (Lines{"choose 3"}));
    MoveTo(808, 56150, 91000);
    OpenDialog("xa808");
    EXPECT_EQ(Leave(1000), (Lines{"choose 1"}));  // "Biện Kinh", on every call
    EXPECT_EQ(Map(), 200);
}

TEST_P(EventHelpers, TheLeagueHallUsherAnswersByTheReturnCity) {
    Start(World(8899, 30000, 30000));  // outside every walk-out region
    // A stray switch is only set back on this call; the next answers by the return city.
    Switch() = 2;
    OpenDialog("usher");
    EXPECT_EQ(Leave(1000), Lines{});
    EXPECT_EQ(Switch(), 0);
    EXPECT_EQ(Leave(1000), (Lines{"choose 3"}));  // "Ta muốn quay vềThành Đô"
    EXPECT_EQ(Map(), 300);

    struct Case {
        std::int32_t returnCity;
        const char* option;
        std::uint8_t switchAfter;
        std::uint8_t switchBefore = 0;
    };
    const Case cases[] = {
        {0, "choose 3", 0},
        {2, "choose 2", 0},  // "Ta muốn quay vềTương Dương"
        {1, "choose 1", 1},  // the switch is forced to 1: the shortened "Ta muốn quay vềDươ"
        {3, "choose 3", 0},
        {2, "choose 2", 0, 1},  // return city 2 sets the switch back to 0 before the answer
        {0, "choose 1", 1, 1},  // any other return city leaves the switch
        {3, "choose 1", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.returnCity) + " from switch " + std::to_string(c.switchBefore));
        MoveTo(8899, 30000, 30000);
        ReturnCity(c.returnCity);
        Switch() = c.switchBefore;
        OpenDialog("usher");
        EXPECT_EQ(Leave(1000), (Lines{c.option}));
        EXPECT_EQ(Switch(), c.switchAfter);
    }
}

TEST_P(EventHelpers, TheUsherIsAnsweredByTheWholeTextOfItsOption) {
    struct Case {
        const char* name;
        std::int32_t returnCity;
        std::vector<std::string_view> options;
        Lines sent;
    };
    const Case cases[] = {
        {"Tương Dương",
         2,
         {"Ta muốn quay vềTương Dươn"_vn, "a muốn quay vềTương Dương"_vn, "Ta muốn quay vềTương Dương"_vn},
         {"choose 3"}},
        {"Thành Đô",
         0,
         {"Ta muốn quay vềThành Đ"_vn, "a muốn quay vềThành Đô"_vn, "Ta muốn quay vềThành Đô"_vn},
         {"choose 3"}},
        {"the shortened text of switch 1",
         1,
         {"Ta muốn quay vềDư"_vn, "a muốn quay vềDươ"_vn, "Ta muốn quay vềDương Châu"_vn},
         {"choose 3"}},
    };
    Start(World(8899, 30000, 30000));  // outside every walk-out region
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(8899, 30000, 30000);
        ReturnCity(c.returnCity);
        Switch() = 0;
        Show(c.options);
        EXPECT_EQ(Leave(1000), c.sent);
    }
}

// Switch 0 answers whatever the answer gives and walks out unless the usher's talk was due;
// switch 1 stops at an answer or the talk tick.
TEST_P(EventHelpers, EachSwitchStopsWhereItsOwnStepsSay) {
    struct Case {
        const char* name;
        std::int32_t returnCity;
        bool usherDialog, usherInSight;
        std::int32_t timeAuto;
        Lines sent;
    };
    const Case cases[] = {
        {"switch 0: the answer, then the walk-out", 0, true, true, 1000, {"choose 3", "walk 43107,82986"}},
        {"switch 1: the answer ends the step", 1, true, true, 1000, {"choose 1"}},
        {"switch 1 on the talk tick: the talk, no walk-out", 1, false, true, 3000, {"talk 8891"}},
        {"switch 1 on the talk tick, the usher out of sight: nothing", 1, false, false, 3000, {}},
        {"switch 1 off the talk tick: the walk-out", 1, false, true, 1000, {"walk 43107,82986"}},
    };
    Start(World(8899, X(170), Y(161)));  // inside the first region
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseDialog();
        MoveTo(8899, X(170), Y(161));
        if (c.usherInSight) {
            client->Client().ShowObject(8891);
        } else {
            client->Client().HideObject(8891);
        }
        ReturnCity(c.returnCity);
        Switch() = 0;
        OpenDialog(c.usherDialog ? "usher" : "steward");
        EXPECT_EQ(Leave(c.timeAuto), c.sent);
    }
}

TEST_P(EventHelpers, TheUsherTalkTickSendsNoWalkOut) {
    Start(World(8899, X(170), Y(161)));  // inside the first region
    EXPECT_EQ(Leave(3000), (Lines{"talk 8891"}));
    client->Client().HideObject(8891);
    OpenDialog("steward");            // a dialog without the usher's options
    EXPECT_EQ(Leave(3000), Lines{});  // the talk step returns True on its period all the same
    EXPECT_EQ(Leave(1000), (Lines{"walk 43107,82986"}));
}

TEST_P(EventHelpers, EachLeagueHallRegionWalksToItsOwnPoint) {
    struct Case {
        double column, row;
        Lines sent;
    };
    const Case cases[] = {
        {167, 159, {"walk 43107,82986"}},
        {173, 163, {"walk 43107,82986"}},  // the first region's corners
        {159, 167, {"walk 41339,86249"}},
        {166, 171, {"walk 41339,86249"}},
        {172, 172, {"walk 45750,89977"}},
        {178, 177, {"walk 45750,89977"}},
        {183, 169, {"walk 48374,87191"}},
        {190, 172, {"walk 48374,87191"}},
        {166.5, 160, {}},  // rounds to column 166 (halves to even): outside the first region
        {174, 161, {}},
        {191, 170, {}},
    };
    Start(World(8899, 30000, 30000));
    client->Client().HideObject(8891);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        MoveTo(8899, X(c.column), Y(c.row));
        EXPECT_EQ(Leave(1000), c.sent);
    }
}

TEST_P(EventHelpers, TheCellRectangleRoundsHalvesToEvenAndIncludesItsBounds) {
    struct Case {
        std::int32_t x, y, map;
        std::uint8_t inside;
    };
    const Case cases[] = {
        {42752, 161 * 512, 8899, 1},        // exactly column 167
        {42624, 161 * 512, 8899, 0},        // 166.5 rounds to 166
        {42880, 161 * 512, 8899, 1},        // 167.5 rounds to 168
        {44160, 161 * 512, 8899, 1},        // 172.5 rounds to 172
        {44416, 161 * 512, 8899, 0},        // 173.5 rounds to 174
        {42752, 159 * 512, 8899, 1},        // the lowest row
        {42752, 163 * 512 + 256, 8899, 0},  // 163.5 rounds to 164
        {42752, 161 * 512, 100, 0},         // another map
    };
    Start(World(8899, 30000, 30000));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "@" + std::to_string(c.map));
        MoveTo(c.map, c.x, c.y);
        EXPECT_EQ(DangKy2().SoSanhVitriMap(index, W(), P(), 167, 173, 159, 163, 8899, 0), c.inside);
    }
    // The live position of the second block counts, not the one the record last saw nor the
    // object block's.
    MoveTo(8899, 30000, 30000);
    client->Client().SetPosition(42752, 161 * 512);
    client->Client().SetBlockPosition(sim::CharacterBlock::BlockNV, 30000, 30000);
    EXPECT_EQ(DangKy2().SoSanhVitriMap(index, W(), P(), 167, 173, 159, 163, 8899, 0), 1);
    client->Client().SetBlockPosition(sim::CharacterBlock::BlockNV, 42752, 161 * 512);
    client->Client().SetBlockPosition(sim::CharacterBlock::BlockNVVabo, 30000, 30000);
    EXPECT_EQ(DangKy2().SoSanhVitriMap(index, W(), P(), 167, 173, 159, 163, 8899, 0), 0);
}

TEST_P(EventHelpers, RandomStepsTakeTheirTargetFromFourReseededDraws) {
    struct Case {
        const char* name;
        std::vector<double> fractions;
        std::int32_t x, y, map, range;
        bool checkState;
        std::uint8_t state;
        Lines sent;
    };
    constexpr auto kMost = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        // d = 0, 1, 4, 2: X + 256 × (4 − 0), Y + 512 × (2 − 1)
        {"the target", {0.1, 0.2, 0.9, 0.6}, 10000, 20000, 0, 4, false, 0, {"move 11024,20512@100"}},
        {"halves to even", {0.5, 0.0, 0.7, 0.0}, 10000, 20000, 0, 5, false, 0, {"move 10512,20000@100"}},
        {"range 0", {0.9, 0.9, 0.9, 0.9}, 10000, 20000, 0, 0, false, 0, {"move 10000,20000@100"}},
        {"the cached position", {0, 0, 0, 0}, 0, 0, 0, 3, false, 0, {"move 47000,92000@100"}},
        {"a given map", {0, 0, 0, 0}, 1, 2, 150, 3, false, 0, {"move 1,2@150"}},
        {"dead and checked", {0, 0, 0, 0}, 1, 2, 0, 3, true, 5, {}},
        {"dead, unchecked", {0, 0, 0, 0}, 1, 2, 0, 3, false, 5, {"move 1,2@100"}},
        {"a target past the Long", {0, 0, 0.99, 0}, kMost - 1000, 2, 0, 10, false, 0, {}},
    };
    Start(World(100, 47000, 92000));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(100, 47000, 92000);  // where the last case's move took it
        RecordState(c.state);
        // The position and map the record last saw count, not the client's of this instant.
        client->Client().SetMap(150, 47100, 92200);
        random = traveltest::ScriptedRandom{};
        random.fractions = c.fractions;
        const auto seed = context->ClockSeed();
        EXPECT_EQ(
            Once(0,
                 [&] { DangKy2().AutoMoveRandom(index, W(), P(), c.x, c.y, c.map, c.range, c.checkState); }),
            c.sent);
        EXPECT_EQ(random.reseeds, 1);
        EXPECT_EQ(random.next, 4u);
        EXPECT_EQ(random.lastSeed, seed);  // the platform clock at the call
    }
}

TEST_P(EventHelpers, TheRandomWalkStepsOnTheCurrentMapWhateverTheState) {
    Start(World(100, 47000, 92000));
    client->Client().SetState(5);
    record->UpdateNhanVat();
    random.fractions = {0.1, 0.2, 0.9, 0.6, 0, 0, 0, 0};
    EXPECT_EQ(Once(0, [&] { DangKy2().AutoMoveRandomAP(index, W(), P(), 10000, 20000, 4, true); }),
              (Lines{"walk 11024,20512"}));
    EXPECT_EQ(Once(0, [&] { DangKy2().AutoMoveRandomAP(index, W(), P(), 0, 0, 4, true); }),
              (Lines{"walk 47000,92000"}));  // around the cached position
    EXPECT_EQ(random.reseeds, 2);
}

TEST_P(EventHelpers, AHelperForAPositionWithoutARecordDoesNothing) {
    Start(World(6000, 50000, 87000));
    for (const std::int32_t i : {0, -1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Once(0,
                       [&] {
                           DangKy2().RoiKhoiBanDo(i, W(), P(), 0, 0, 0, 100, 1);
                           DangKy2().AutoMoveRandom(i, W(), P(), 1, 2, 0, 3, false);
                           DangKy2().AutoMoveRandomAP(i, W(), P(), 1, 2, 3, true);
                           Zk3phe().AutoDangKy3Phe1(i, W(), P(), 1);
                       }),
                  Lines{});
        EXPECT_EQ(DangKy2().SoSanhVitriMap(i, W(), P(), 0, 1000, 0, 1000, 6000, 0), 0);
    }
}

TEST_P(EventHelpers, TheStepPatternAnswersTheFirstOptionAndPostsStatusLines) {
    Start(World(100, 47000, 92000));
    const auto game = combat->Actions().Game();
    EXPECT_EQ(Once(0, [&] { EXPECT_FALSE(automation::events::ChooseFirstOption(game, W(), P())); }), Lines{});
    OpenDialog("xa100");
    EXPECT_EQ(Once(0, [&] { EXPECT_TRUE(automation::events::ChooseFirstOption(game, W(), P())); }),
              (Lines{"choose 1"}));
    EXPECT_EQ(Map(), 425);
    // A first option without text is not chosen.
    client->Client().State().dialog =
        sim::SimDialog{.open = true, .options = {"", std::string("Rời khỏi"_vn)}};
    client->Client().RefreshDialog();
    EXPECT_EQ(Once(0, [&] { EXPECT_FALSE(automation::events::ChooseFirstOption(game, W(), P())); }), Lines{});
    // A status line is a Chat script line to the nearby channel, its quote made safe.
    EXPECT_EQ(Once(0, [&] { automation::events::Status(game, W(), "<bclr=yellow>ZK: \"Xong\""); }),
              (Lines{"say Chat(\"Gần\",\"<bclr=yellow>ZK: 'Xong'\")"}));
}

QUORLIN_FOR_BOTH_EDITIONS(EventHelpers);

}  // namespace
