// The guild treasure-chest activity in the event world, for both editions: the way in by the
// envoy of Dương Châu, the patrol of the area's corners, and a chest found by one client that
// sends another to its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

class ChestEvent : public TravelFixture {
  protected:
    void StartAt(std::int32_t map, std::int32_t x, std::int32_t y) {
        Start(WorldOf({"/sim/event_world.scn"}, map, x, y));
        record->Fun2ZK().buocnhanvattromngoc = 0;
    }
    Lines Chest(std::int32_t timeAuto) {
        return Once(timeAuto, [&] { DangKy2().AutoVuotAiTromNgoc(index, W(), P()); });
    }
    std::uint8_t& Corner() { return record->Fun2ZK().buocnhanvattromngoc; }
};

TEST_P(ChestEvent, TheEnvoyOfDuongChauLetsTheCharacterIntoTheArea) {
    StartAt(100, 47000, 92000);
    Step(10, [&] { DangKy2().AutoVuotAiTromNgoc(index, W(), P()); });
    // The long move from Tuyền Châu lands on map 150 within the first second.
    EXPECT_EQ(Maps(), (std::vector<std::int32_t>{150, 8900}));
    // The long move again on its 5000 ms, the talk when both periods meet, the entry option on the
    // next step, then the first corner and, the corner moved on at 8000, the second.
    EXPECT_EQ(Log(), (Lines{"0 move 52898,101382@150", "5000 move 52898,101382@150", "6000 talk 1501",
                            "7000 choose 1", "8000 walk 55808,109568", "9000 walk 56832,109568"}));
}

TEST_P(ChestEvent, OnTheEnvoysMapTheTalkGoesOutEverySixSeconds) {
    StartAt(150, 52898, 101382);
    struct Case {
        std::int32_t timeAuto;
        Lines sent;
    };
    const Case cases[] = {
        {500, {}}, {2000, {}}, {3000, {}}, {6000, {"talk 1501"}}, {12000, {"talk 1501"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeAuto);
        CloseDialog();
        const auto sent = Chest(c.timeAuto);
        // Only the talk: the long move of its own period goes out every 5000 ms.
        Lines talks;
        std::copy_if(sent.begin(), sent.end(), std::back_inserter(talks),
                     [](const std::string& l) { return l.starts_with("talk"); });
        EXPECT_EQ(talks, c.sent);
    }
    OpenDialog("guild");
    EXPECT_EQ(Chest(500), Lines{"choose 1"});
    EXPECT_EQ(Map(), 8900);
}

TEST_P(ChestEvent, OnTheEnvoysMapOnlyTheWayInIsAnswered) {
    using core::literals::operator""_vn;
    struct Case {
        const char* name;
        std::vector<std::string_view> options;
        Lines sent;
    };
    const Case cases[] = {
        {"the whole text beside the text cut at either end",
         {"Rời khỏi"_vn, "Ta muốn vào khu vực hoạt độn"_vn, "a muốn vào khu vực hoạt động"_vn,
          "Ta muốn vào khu vực hoạt động"_vn},
         {"choose 4"}},
        {"no such option: nothing chosen", {"Rời khỏi"_vn, "Ta muốn quay vềThành Đô"_vn}, {}},
    };
    StartAt(150, 52898, 101382);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(150, 52898, 101382);
        Show(c.options);
        EXPECT_EQ(Chest(1000), c.sent);
    }
}

TEST_P(ChestEvent, WithNoChestFoundThePatrolGoesRoundTheCorners) {
    struct Case {
        const char* name;
        std::uint8_t corner;
        std::int32_t timeAuto;
        std::uint8_t state;
        Lines sent;
        std::uint8_t cornerAfter;
    };
    const Case cases[] = {
        {"corner 0, not the period", 0, 1000, 0, {"walk 55808,109568"}, 0},
        {"corner 0 on the period", 0, 4000, 0, {"walk 55808,109568"}, 1},
        {"corner 1", 1, 5000, 0, {"walk 56832,109568"}, 1},
        {"corner 1 at 6000, not the period", 1, 6000, 0, {"walk 56832,109568"}, 1},
        {"corner 2 on the period", 2, 8000, 0, {"walk 56832,111616"}, 3},
        {"corner 3 on the period: back to 0", 3, 12000, 0, {"walk 55808,111616"}, 0},
        {"busy: no walk, the corner still moves", 1, 4000, 2, {}, 2},
        {"busy, not the period", 1, 3000, 2, {}, 1},
        {"a corner of 7: reset, no walk", 7, 4000, 0, {}, 0},
        {"a corner of 4: reset, no walk", 4, 1000, 0, {}, 0},
    };
    StartAt(8900, 56000, 110000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordState(c.state);
        Corner() = c.corner;
        EXPECT_EQ(Chest(c.timeAuto), c.sent);
        EXPECT_EQ(Corner(), c.cornerAfter);
    }
}

TEST_P(ChestEvent, AChestOneClientFoundSendsAnotherToItsPlace) {
    StartAt(8900, 56000, 110000);
    auto second = WorldOf({"/sim/event_world.scn"}, 8900, 55900, 109600);
    second.character.name = "Other";
    auto& other = Attach(std::move(second));
    std::int32_t otherIndex = 0;
    for (int i = 1; i <= list->count(); ++i) {
        if (const auto r = list->Item(i); r && r->Hwnd == other.Window()) {
            otherIndex = i;
        }
    }
    ASSERT_NE(otherIndex, 0);
    const auto otherRecord = list->Item(otherIndex);
    // The second client sees no chest: it patrols.
    const auto patrol = [&] {
        const auto before = Commands(other).size();
        otherRecord->FunctionCls().TimeAuto = 1000;
        DangKy2().AutoVuotAiTromNgoc(otherIndex, otherRecord->Hwnd, otherRecord->hpro);
        Pump();
        Lines lines;
        for (auto c = Commands(other).begin() + static_cast<std::ptrdiff_t>(before);
             c != Commands(other).end(); ++c) {
            lines.push_back(traveltest::Describe(*c));
        }
        return lines;
    };
    EXPECT_EQ(patrol(), Lines{"walk 55808,109568"});
    // The first client's chest shows: it talks to the chest and walks to it.
    client->Client().ShowObject(8901);
    EXPECT_EQ(Chest(1000), (Lines{"talk 8901", "walk 56300,110200"}));
    EXPECT_EQ(patrol(), Lines{"walk 56300,110200"});  // the chest's place, not its corner
    // Gone once talked to, the place still holds for every character.
    EXPECT_EQ(Chest(2000), Lines{"walk 56300,110200"});
    EXPECT_EQ(patrol(), Lines{"walk 56300,110200"});
}

// A chest in sight is talked to and walked to only while the character is idle.
TEST_P(ChestEvent, ABusyCharacterNeitherTalksToNorWalksToAChest) {
    StartAt(8900, 56000, 110000);
    client->Client().ShowObject(8901);
    struct Case {
        const char* name;
        std::uint8_t state;
        Lines sent;
    };
    const Case cases[] = {
        {"busy", 2, {}},
        {"dead", 5, {}},
        {"idle", 0, {"talk 8901", "walk 56300,110200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordState(c.state);
        EXPECT_EQ(Chest(1000), c.sent);
    }
}

// A stored chest position counts only with both coordinates; with one of them 0 the patrol goes on.
TEST_P(ChestEvent, AStoredChestPositionNeedsBothCoordinates) {
    struct Case {
        const char* name;
        std::int32_t x, y;
        Lines sent;
    };
    const Case cases[] = {
        {"X alone", 56300, 0, {"walk 55808,109568"}},
        {"Y alone", 0, 110200, {"walk 55808,109568"}},
        {"both", 56300, 110200, {"walk 56300,110200"}},
    };
    StartAt(8900, 56000, 110000);  // the chest out of sight
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Corner() = 0;
        context->actionState.ToaDoXTimThay = c.x;
        context->actionState.ToaDoYTimThay = c.y;
        EXPECT_EQ(Chest(1000), c.sent);
    }
}

QUORLIN_FOR_BOTH_EDITIONS(ChestEvent);

}  // namespace
