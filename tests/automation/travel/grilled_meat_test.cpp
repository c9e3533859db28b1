// The grilled-meat quest: taking it, collecting at the weekday's spot with a scripted random
// walk, handing it in; the NPC's points by map and the random walks' bounds, for both editions.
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

class GrilledMeat : public TravelFixture {
  protected:
    // The meat world on `map` at (x, y), the local date that day of December 2026 (13: Sunday).
    void StartOn(std::int32_t map, std::int32_t x, std::int32_t y, int day = 13) {
        platform::LocalTime t;
        t.year = 2026;
        t.month = 12;
        t.day = day;
        t.hour = 10;
        desk.SetLocalTime(t);
        Start(WorldOf({"/sim/meat_world.scn"}, map, x, y));
    }
    automation::quests::Auto2thitnuong& Meat() { return automations.ObjAuto2thitnuong(); }
    Lines Run(int seconds, const std::function<void()>& routine, std::int32_t from) {
        ClearTrail();
        Step(seconds, routine, from);
        return Log();
    }
    // One call at TimeAuto t: "t command" for each command.
    Lines At(std::int32_t t, const std::function<void()>& call) {
        Lines lines;
        for (const auto& line : Once(t, call)) {
            lines.push_back(std::to_string(t) + " " + line);
        }
        return lines;
    }
    // The state as the second block holds it; the object and the record hold another.
    void SetState(std::uint8_t state) { OwnState(state); }
};

TEST_P(GrilledMeat, TakesTheQuestCollectsOnSundaysSpotAndHandsItIn) {
    StartOn(100, 46000, 95232);
    // The walk about the spot: a = 5, b = 2 (2.5 to even), c = 1, d = 0: four cells east, two south.
    random.fractions = {0.5, 0.25, 0.1, 0.0};
    const auto log = Run(
        22, [&] { Meat().AutoThitNuong(index, W(), P()); }, 1000);
    EXPECT_EQ(log, (Lines{
                       "3000 talk 1301",  // the talk is due: no walk on this tick
                       "4000 choose 1",   // the quest is taken
                       "8000 move 49920,104960@204",
                       "12000 talk 2041",  // the meat, on a tick of both 1200 and 3000 ms
                       "12000 move 48896,103936@204",
                       "16000 move 43776,91136@200",  // map 204 leads to Biện Kinh's Bạch Tiên Sinh
                       // 18000: the talk is due, the NPC not yet in sight: nothing, and no walk
                       "20000 move 43776,91136@200", "21000 talk 2001",
                       "22000 choose 2",  // handed in
                   }));
    EXPECT_EQ(random.reseeds, 2);                     // each walk reseeds from the clock
    EXPECT_FALSE(client->Client().FindObject(2041));  // the meat was picked up
}

TEST_P(GrilledMeat, BachTienSinhIsSoughtInTheCurrentMapsCity) {
    StartOn(100, 20000, 20000);
    struct Case {
        std::int32_t map;
        const char* want;
    };
    const Case cases[] = {
        {100, "move 46080,95232@100"},  {407, "move 46080,95232@100"},  {209, "move 54016,100864@150"},
        {219, "move 43776,91136@200"},  {305, "move 55040,112640@300"}, {400, "move 48896,94720@400"},
        {500, "move 55552,100352@500"}, {425, "move 45568,95232@350"},  {1, "move 45568,95232@350"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        MoveTo(c.map, 20000, 20000);
        record->NhanVatMapHT = c.map == 500 ? 400 : 500;  // the map is read live, not from the record
        EXPECT_EQ(Once(8000, [&] { Meat().MoveToBachTienSinh(index, W(), P()); }), Lines{c.want});
        EXPECT_EQ(Once(6000, [&] { Meat().MoveToBachTienSinh(index, W(), P()); }), Lines{});
        EXPECT_EQ(Once(800, [&] { Meat().MoveToBachTienSinh(index, W(), P()); }), Lines{});  // a fifth
    }
    SetState(2);
    EXPECT_EQ(Once(8000, [&] { Meat().MoveToBachTienSinh(index, W(), P()); }), Lines{});
}

TEST_P(GrilledMeat, TheCollectingSpotFollowsTheLocalWeekday) {
    struct Case {
        int day;
        const char* want;
    };
    const Case cases[] = {
        {13, "move 48896,103936@204"}, {14, "move 50944,102912@303"}, {15, "move 48896,93184@305"},
        {16, "move 48640,103936@209"}, {17, "move 55552,110080@312"}, {18, "move 49664,104960@407"},
        {19, "move 51456,103936@219"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        StartOn(100, 20000, 20000, c.day);
        random.fractions.clear();  // every draw 0: the spot itself
        EXPECT_EQ(Once(4000, [&] { Meat().MoveToThitNuong(index, W(), P()); }), Lines{c.want});
        EXPECT_EQ(Once(2000, [&] { Meat().MoveToThitNuong(index, W(), P()); }), Lines{});
        EXPECT_EQ(Once(800, [&] { Meat().MoveToThitNuong(index, W(), P()); }), Lines{});
        SetState(1);
        EXPECT_EQ(Once(4000, [&] { Meat().MoveToThitNuong(index, W(), P()); }), Lines{});
    }
}

TEST_P(GrilledMeat, TheRandomWalkStaysWithinItsCellsAndChecksTheStateLive) {
    StartOn(100, 30000, 40000);
    struct Case {
        std::vector<double> fractions;
        std::int32_t x, y, map;
        bool check;
        std::uint8_t state;
        Lines want;
    };
    const Case cases[] = {
        {{0.99, 0.99, 0.0, 0.0}, 48896, 103936, 204, true, 0, {"move 51456,109056@204"}},  // +10, +10 cells
        {{0.0, 0.0, 0.99, 0.99}, 48896, 103936, 204, true, 0, {"move 46336,98816@204"}},   // -10, -10
        {{0.3, 0.7, 0.3, 0.7}, 48896, 103936, 204, true, 0, {"move 48896,103936@204"}},    // on the spot
        {{0.15, 0.0, 0.0, 0.0}, 0, 0, 0, true, 0, {"move 30512,40000@100"}},  // 1.5 to even: about itself
        {{}, 48896, 103936, 204, true, 2, {}},                                // not ordinary: stays
        {{}, 48896, 103936, 204, false, 2, {"move 48896,103936@204"}},        // unless unchecked
        {{0.99, 0.0, 0.0, 0.0}, std::numeric_limits<std::int32_t>::max() - 100, 5, 204, true, 0, {}},  // no
                                                                                                       // fit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.fractions));
        SetState(c.state);
        record->NhanVatMapHT = 407;  // the current map is read live
        random.fractions = c.fractions;
        random.next = 0;
        random.reseeds = 0;
        EXPECT_EQ(Once(1000, [&] { Meat().AutoMoveRandom(index, W(), P(), c.x, c.y, c.map, 10, c.check); }),
                  c.want);
        EXPECT_EQ(random.reseeds, 1);
        EXPECT_EQ(random.next, c.fractions.size());  // four draws, whatever follows
        MoveTo(100, 30000, 40000);
    }
    // The walk: the same point on the current map, with no state check.
    SetState(2);
    random.fractions = {0.0, 0.0, 0.1, 0.0};
    random.next = 0;
    EXPECT_EQ(Once(1000, [&] { Meat().AutoMoveRandomAP(index, W(), P(), 0, 0, 10, 0); }),
              (Lines{"walk 29744,40000"}));
}

TEST_P(GrilledMeat, TheMeatIsTakenOnTicksOfBoth1200And3000Only) {
    StartOn(204, 50000, 104960);
    client->Client().SetStat(table.OffThitNuong, 1, 1);  // collecting
    struct Case {
        std::int32_t timeAuto;
        Lines want;
    };
    // 3000 is of the click's period and of 600's, not of 1200's; the meat is taken at 6000.
    for (const Case& c : {Case{3000, {}}, Case{9000, {}}, Case{6000, {"talk 2041"}}}) {
        SCOPED_TRACE(c.timeAuto);
        EXPECT_EQ(Once(c.timeAuto, [&] { Meat().AutoThitNuong(index, W(), P()); }), c.want);
    }
}

TEST_P(GrilledMeat, TheQuestIsTakenAndHandedInByItsWholeTextsBeforeTheFallback) {
    StartOn(100, 46000, 95232);
    const core::GameText take{"Nhận nhiệm vụ thu thập Thịt Nướng"_vn},
        done{"Hoàn thành nhiệm vụ thu thập Thịt Nướng"_vn}, quest{"Nhiệm vụ thu thập Thịt Nướng"_vn},
        leave{"Rời khỏi"_vn};
    struct Case {
        const char* name;
        std::uint32_t step;
        std::vector<core::GameText> options;
        Lines want;
    };
    // At 3000 the NPC's talk is due: a chosen option leaves it out.
    const Case cases[] = {
        {"take", 0, traveltest::OptionFourOf(take), {"choose 4"}},
        {"take by the fallback", 0, traveltest::OptionFourOf(quest), {"choose 4"}},
        {"take before the fallback", 0, {quest, take}, {"choose 2"}},
        {"the hand-in is not the take", 0, {leave, done}, {"talk 1301"}},
        {"hand in", 2, traveltest::OptionFourOf(done), {"choose 4"}},
        {"hand in by the fallback", 2, traveltest::OptionFourOf(quest), {"choose 4"}},
        {"hand in before the fallback", 2, {quest, done}, {"choose 2"}},
        {"the take is not the hand-in", 2, {leave, take}, {"talk 1301"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->Client().SetStat(table.OffThitNuong, c.step, 1);
        Show({c.options.begin(), c.options.end()});
        EXPECT_EQ(Once(3000, [&] { Meat().AutoThitNuong(index, W(), P()); }), c.want);
    }
}

TEST_P(GrilledMeat, ADeadCharacterIsSentToTownAndTheStepGoesOn) {
    StartOn(100, 46000, 95232);
    SetState(5);
    const auto lines = Once(3000, [&] { Meat().AutoThitNuong(index, W(), P()); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "to town");
    EXPECT_EQ(lines[1], "talk 1301");  // the talk of step 0 on its period
    // The next call still answers the dialog that talk opened: the quest is taken.
    const auto next = Once(4000, [&] { Meat().AutoThitNuong(index, W(), P()); });
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[1], "choose 1");
    // Collecting now, the walk to the spot waits for the state to be 0 again: only the town.
    EXPECT_EQ(Once(8000, [&] { Meat().AutoThitNuong(index, W(), P()); }).size(), 1u);
}

QUORLIN_FOR_BOTH_EDITIONS(GrilledMeat);

}  // namespace
