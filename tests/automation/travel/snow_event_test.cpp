// The snow fight in the event world, for both editions: the entry by the arena's coachman, the
// four styles (fight, follow a role holder, patrol), the powders by HP and MP and the walk back to
// the gathering point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "settings/global_tables.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::Has;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

// The gathering point in the arena on map 960. The walk back heads here and ends once the
// character is within 100 of it on both axes; most tests start the character on it.
constexpr std::int32_t kGatherX = 53248, kGatherY = 102912;

// Builds on the travel fixture. Each test runs once for each edition through the instantiation at
// the end of the file.
class SnowEvent : public TravelFixture {
  protected:
    // The character in the event world on `map` at (x, y), MP and a PK class for the powders.
    void StartAt(std::int32_t map, std::int32_t x, std::int32_t y) {
        // Reads the event world scenario and places the character there before the MP and PK class
        // are set on it.
        auto s = WorldOf({"/sim/event_world.scn"}, map, x, y);
        // Half of the maximum MP. The powder routine uses nothing when MP is 0.
        s.character.mp = 50;
        s.character.maxMp = 100;
        s.character.pk = 100;  // PK class 1
        Start(std::move(s));
    }
    // One call of the snow routine at the given TimeAuto with the given style. It returns the
    // commands that call caused, after its posts are delivered.
    Lines Snow(std::uint8_t style, std::int32_t timeAuto = 1000) {
        return Once(timeAuto, [&] { DangKy2().AutoDanhQuaiTuyet(index, W(), P(), style); });
    }
    settings::FunctionCls& F() { return record->FunctionCls(); }
    // Looks up the item by name in the client's bag. It returns -1 when the bag has no such item.
    std::int32_t Count(std::string_view item) {
        for (const auto& it : client->Client().State().items) {
            if (it.name == item) {
                return it.count;
            }
        }
        return -1;
    }
    // A role holder on arena map 960 at (x, y), its record refreshed; its main-list row.
    std::int32_t AttachHolder(const char* name, std::int32_t x, std::int32_t y) {
        // The holder is a separate client on map 960. Its record is refreshed so that the routine
        // reads the holder's map and position from it. Callers require the returned row to be
        // nonzero.
        auto s = combattest::Character(name, x, y);
        s.character.map = 960;
        const std::int32_t row = RowOf(Attach(std::move(s)));
        if (const auto r = list->Item(row)) {
            r->UpdateNhanVat();
        }
        return row;
    }
};

TEST_P(SnowEvent, TheCoachmanTakesTheCharacterIntoTheArena) {
    StartAt(100, 47000, 92000);
    // The flag is cleared first, so that the check after the call shows the call set it to 1.
    F().chkTuVeThanh = 0;
    EXPECT_EQ(Snow(1, 1000), Lines{});  // not the coachman's period: nothing
    EXPECT_EQ(F().chkTuVeThanh, 1);
    // Six one-second steps starting at TimeAuto 1000, so the steps run at 1000 through 6000 with
    // style 4.
    Step(
        6, [&] { DangKy2().AutoDanhQuaiTuyet(index, W(), P(), 4); }, 1000);
    // The character is still on map 100 before the entry is chosen and on map 960 after it.
    EXPECT_EQ(Maps(), (std::vector<std::int32_t>{100, 960}));
    // The talk on the coachman's period, the entry on the next step, a step setting the first
    // patrol point, then the patrol.
    EXPECT_EQ(Log(), (Lines{"3000 talk 1009", "4000 choose 1", "6000 walk 58368,104960"}));
}

TEST_P(SnowEvent, AnOpenEntryDialogIsAnsweredOnEveryStep) {
    StartAt(100, 47000, 92000);
    // "snow" is a dialog from the world's catalogue. It is answered at TimeAuto 1000 even though
    // that is not the coachman's period.
    OpenDialog("snow");
    EXPECT_EQ(Snow(1, 1000), Lines{"choose 1"});
    EXPECT_EQ(Map(), 960);
}

// The entry is met by its whole text only, and an answered entry takes the place of the
// coachman's talk on its tick.
TEST_P(SnowEvent, TheEntryAnswerIsItsWholeTextAndTakesThePlaceOfTheTalk) {
    struct Case {
        const char* name;
        std::vector<std::string_view> options;
        std::int32_t timeAuto;
        Lines sent;
    };
    // In the first case the cut options stand at 2 and 3, before the whole text at 4. "choose 4"
    // therefore shows that a partial match is never taken.
    const Case cases[] = {
        {"cut at either end",
         {"Rời khỏi"_vn, "Vào Khu ném tuyế"_vn, "ào Khu ném tuyết"_vn, "Vào Khu ném tuyết"_vn},
         1000,
         {"choose 4"}},
        {"answered on the coachman's tick: no talk",
         {"Vào Khu ném tuyết"_vn, "Rời khỏi"_vn},
         3000,
         {"choose 1"}},
        {"another dialog on the coachman's tick: the talk", {"Rời khỏi"_vn}, 3000, {"talk 1009"}},
    };
    StartAt(100, 47000, 92000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A chosen entry takes the character into the arena, so each case puts it back on map 100
        // first.
        MoveTo(100, 47000, 92000);
        Show(c.options);
        EXPECT_EQ(Snow(1, c.timeAuto), c.sent);
    }
}

TEST_P(SnowEvent, StyleOneFightsOnEveryStepAndKeepsTheMapId) {
    StartAt(960, kGatherX, kGatherY);
    // The character is mounted and the record refreshed, so that the first command must be the
    // dismount.
    client->Client().SetMounted(1);
    record->UpdateNhanVat();
    // Only the bystander stands in sight: style 1 fights it anyway.
    const auto first = Snow(1, 1000);
    EXPECT_EQ(first.front(), "dismount");
    // The bystander is object 9602, and the style 1 fight on it shows as a talk.
    EXPECT_TRUE(Has(first, "talk 9602")) << testing::PrintToString(first);
    EXPECT_EQ(record->NhanVatMapHT, 960);
    EXPECT_EQ(record->FunctionCls().BuocThuThapKinhThu1, 0);  // no patrol
    // Object 9601 is the snow monster. Once it is in sight, style 1 strikes it instead.
    client->Client().ShowObject(9601);
    record->UpdateNhanVat();
    const auto second = Snow(1, 2000);
    EXPECT_TRUE(Has(second, "strike 9601")) << testing::PrintToString(second);
    EXPECT_EQ(record->NhanVatMapHT, 960);
}

// The arena maps are the record's: the client stands on 960 throughout, the record on each map.
TEST_P(SnowEvent, OnlyTheFourArenaMapsDismountAndFight) {
    StartAt(960, kGatherX, kGatherY);
    struct Case {
        std::int16_t map;
        bool arena;
    };
    const Case cases[] = {{959, false}, {960, true}, {961, true}, {962, true}, {963, true}, {964, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        // The previous arena case dismounted the character, so it is mounted again for each case.
        client->Client().SetMounted(1);
        record->UpdateNhanVat();
        // This is set after the refresh, because the refresh would read 960 back from the client.
        record->NhanVatMapHT = c.map;
        const auto sent = Snow(1, 1000);
        EXPECT_EQ(Has(sent, "dismount"), c.arena) << testing::PrintToString(sent);
        EXPECT_EQ(Has(sent, "talk 9602"), c.arena) << testing::PrintToString(sent);  // the fight
    }
}

TEST_P(SnowEvent, TheOtherStylesFightOnlyWhenASnowMonsterIsNear) {
    struct Case {
        std::uint8_t style;
        bool monster;
        bool fights;
    };
    // Styles 2 to 4 strike only when the monster is shown. Styles 0 and 5 never strike, even with
    // the monster in sight.
    const Case cases[] = {
        {2, true, true},   {3, true, true},   {4, true, true},  {2, false, false},
        {3, false, false}, {4, false, false}, {5, true, false}, {0, true, false},
    };
    StartAt(960, kGatherX, kGatherY);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << int{c.style} << " monster " << c.monster);
        if (c.monster) {
            client->Client().ShowObject(9601);
        } else {
            client->Client().HideObject(9601);
        }
        // A patrol point is set before each case, so that no case starts from the point-0 reset
        // step.
        F().BuocThuThapKinhThu1 = 2;
        const auto sent = Snow(c.style);
        EXPECT_EQ(Has(sent, "strike 9601"), c.fights) << testing::PrintToString(sent);
        // No style other than 1 fights the bystander.
        EXPECT_EQ(Has(sent, "talk 9602"), false);
        EXPECT_EQ(record->NhanVatMapHT, 960);
    }
}

TEST_P(SnowEvent, StylesTwoAndThreeFollowTheirRoleHolderOnTheSameMap) {
    StartAt(960, kGatherX, kGatherY);
    const std::int32_t keyIndex = AttachHolder("Admin", 55000, 106000);
    ASSERT_NE(keyIndex, 0);
    // This is the holder's client, the one attached last.
    auto& other = *clients.back();
    struct Case {
        const char* name;
        std::uint8_t style;
        std::int32_t admin, smod;  // BangCauHinh (20, 4) and (20, 3)
        std::int32_t keyMap;
        Lines sent;
    };
    // Following needs the holder's row in the style's own table cell and the holder on map 960.
    // Map 961, though an arena map, gets no walk, and row 9 has no record.
    const Case cases[] = {
        {"style 2 follows the Admin", 2, keyIndex, 0, 960, {"walk 55000,106000"}},
        {"style 3 follows the Smod", 3, 0, keyIndex, 960, {"walk 55000,106000"}},
        {"style 2 without an Admin", 2, 0, keyIndex, 960, {}},
        {"style 3 without a Smod", 3, keyIndex, 0, 960, {}},
        {"the holder on another arena map", 2, keyIndex, 0, 961, {}},
        {"a holder index without a record", 2, 9, 0, 960, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        globals.BangCauHinh.Set(20, 4, c.admin);
        globals.BangCauHinh.Set(20, 3, c.smod);
        other.Client().SetMap(c.keyMap, 55000, 106000);
        // Refreshes the holder's record so that its moved map is what the routine reads.
        list->Item(keyIndex)->UpdateNhanVat();
        EXPECT_EQ(Snow(c.style), c.sent);
    }
}

// Quick registration's choices 18 to 21 are the four styles: a holder for each follow style, at
// its own place, tells every choice apart.
TEST_P(SnowEvent, QuickRegistrationChoicesEighteenToTwentyOneRunTheFourStyles) {
    StartAt(960, kGatherX, kGatherY);
    const std::int32_t admin = AttachHolder("Admin", 55000, 106000);
    // The two holders stand at different points, so the walk's target tells styles 2 and 3 apart.
    const std::int32_t smod = AttachHolder("Smod", 56000, 107000);
    ASSERT_NE(admin, 0);
    ASSERT_NE(smod, 0);
    globals.BangCauHinh.Set(20, 4, admin);
    globals.BangCauHinh.Set(20, 3, smod);
    struct Case {
        std::uint8_t choice;
        Lines sent;
    };
    // Choices 18 to 21 map to styles 1 to 4. Choice 21 walks to patrol point 1.
    const Case cases[] = {
        {18, {"talk 9602"}},  // the fight, on the bystander in sight
        {19, {"walk 55000,106000"}},
        {20, {"walk 56000,107000"}},
        {21, {"walk 58368,104960"}},
        {17, {}},  // the tournament reward: nothing on the arena
        {22, {}},  // the festival reward: nobody on the arena map
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "choice " << int{c.choice});
        F().cbdangky2 = c.choice;
        // The patrol is reset to point 1 at clock 0 for each case, so that choice 21 walks to
        // point 1 and does not advance.
        F().BuocThuThapKinhThu1 = 1;
        F().BuocThuThapKinhThu2 = 0;
        EXPECT_EQ(Once(1000, [&] { DangKy2().AutoDangKy3(index, W(), P()); }), c.sent);
        EXPECT_EQ(record->NhanVatMapHT, 960);
    }
}

TEST_P(SnowEvent, ThePatrolMovesOnEveryHundredAndTwentySteps) {
    struct Case {
        const char* name;
        std::uint8_t point;
        std::int32_t clock;
        Lines sent;
        std::uint8_t pointAfter;
        std::int32_t clockAfter;
    };
    // Each call adds 100 to the clock. When it reaches 12000 (from 11900) the point advances and
    // the clock goes back to 0, so a point lasts 120 calls. The points are 1 at 58368,104960, 2 at
    // 53760,107008, 3 at 54528,113664 and 4 at 56832,114688. Point 0 or any point above 4 resets
    // to 1 without a walk. The clock 2147483600 is within 48 of the int32 maximum, and the case
    // expects the same advance as reaching 12000.
    const Case cases[] = {
        {"no point yet: reset to 1, no move", 0, 0, {}, 1, 100},
        {"point 1", 1, 0, {"walk 58368,104960"}, 1, 100},
        {"the clock reaches 12000: point 2", 1, 11900, {"walk 53760,107008"}, 2, 0},
        {"point 3", 3, 500, {"walk 54528,113664"}, 3, 600},
        {"past point 4: a step resetting to 1", 4, 11900, {}, 1, 0},
        {"point 4", 4, 11800, {"walk 56832,114688"}, 4, 11900},
        {"a clock at the top of the range", 2, 2147483600, {"walk 54528,113664"}, 3, 0},
        {"the last point value", 255, 11900, {}, 1, 0},
    };
    StartAt(960, kGatherX, kGatherY);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F().BuocThuThapKinhThu1 = c.point;
        F().BuocThuThapKinhThu2 = c.clock;
        EXPECT_EQ(Snow(4), c.sent);
        EXPECT_EQ(F().BuocThuThapKinhThu1, c.pointAfter);
        EXPECT_EQ(F().BuocThuThapKinhThu2, c.clockAfter);
    }
}

TEST_P(SnowEvent, APatrolWalksThroughThePointsInTurn) {
    StartAt(960, kGatherX, kGatherY);
    F().BuocThuThapKinhThu1 = 0;
    F().BuocThuThapKinhThu2 = 0;
    std::vector<std::string> targets;
    // 483 calls in all. Call 1 sets point 1 with clock 100. Calls 120, 240 and 360 advance to
    // points 2, 3 and 4. Call 480 resets to point 1 without a walk, and calls 481 to 483 walk to
    // point 1 again.
    for (int i = 0; i < 4 * 120 + 3; ++i) {
        for (const auto& line : Snow(4)) {
            // Consecutive repeats are dropped, so each run of walks to one point shows once.
            if (targets.empty() || targets.back() != line) {
                targets.push_back(line);
            }
        }
    }
    EXPECT_EQ(targets, (Lines{"walk 58368,104960", "walk 53760,107008", "walk 54528,113664",
                              "walk 56832,114688", "walk 58368,104960"}));
}

TEST_P(SnowEvent, ThePowdersGoByHpWhileMpAndAPkClassAllowThem) {
    struct Case {
        const char* name;
        std::int32_t hp, mp, pk;
        std::uint8_t state;
        std::int32_t firstUsed, secondUsed;
    };
    // The first powder is used below 65 % HP, and the second also at 30 % (at 35 % only the
    // first). Nothing is used at HP 0, at MP 0, with PK class 0 (value 12, while 13 is class 1) or
    // in state 5.
    const Case cases[] = {
        {"HP 70 %", 70, 50, 100, 0, 0, 0},
        {"HP 65 %", 65, 50, 100, 0, 0, 0},
        {"HP 64 %", 64, 50, 100, 0, 1, 0},
        {"HP 35 %", 35, 50, 100, 0, 1, 0},
        {"HP 30 %: both", 30, 50, 100, 0, 1, 1},
        {"HP 30 % and MP 0", 30, 0, 100, 0, 0, 0},
        {"HP 30 % and PK value 12 (class 0)", 30, 50, 12, 0, 0, 0},
        {"HP 30 % and PK value 13 (class 1)", 30, 50, 13, 0, 1, 1},
        {"HP 30 % and dead", 30, 50, 100, 5, 0, 0},
        {"HP 0", 0, 50, 100, 0, 0, 0},
    };
    StartAt(960, kGatherX, kGatherY);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->Client().SetHP(c.hp);
        client->Client().SetMP(c.mp);
        // These set the value on the routine's own block and a different value on the record's
        // block. A routine reading the wrong block would then decide differently.
        OwnPk(c.pk);
        OwnState(c.state);
        // HP and mana are the client's: the record holds values that would decide otherwise.
        record->NhanVatHP = c.hp < 65 ? 100 : 10;
        record->NhanVatMP = c.mp == 0 ? 50 : 0;
        const auto first = Count("Ngọc Linh tán"_vn), second = Count("Bạch Vân tán"_vn);
        const auto sent = Once(1000, [&] { DangKy2().AutoThuocQuaiTuyet(index, W(), P(), 1); });
        // Each powder used accounts for exactly one command.
        EXPECT_EQ(static_cast<int>(sent.size()), c.firstUsed + c.secondUsed) << testing::PrintToString(sent);
        EXPECT_EQ(first - Count("Ngọc Linh tán"_vn), c.firstUsed);
        EXPECT_EQ(second - Count("Bạch Vân tán"_vn), c.secondUsed);
    }
}

TEST_P(SnowEvent, TheFightStepDrinksFirstUnlessThePowdersAreSwitchedOff) {
    StartAt(960, kGatherX, kGatherY);
    client->Client().SetHP(30);
    record->UpdateNhanVat();
    // A value of 1 switches the powders off. The bag still holds 20 of each afterwards, and once
    // the value is 0 the same step uses one of each.
    F().Dkdungthuocquaituyet = 1;
    Snow(4);
    EXPECT_EQ(Count("Ngọc Linh tán"_vn), 20);
    F().Dkdungthuocquaituyet = 0;
    Snow(4);
    EXPECT_EQ(Count("Ngọc Linh tán"_vn), 19);
    EXPECT_EQ(Count("Bạch Vân tán"_vn), 19);
}

TEST_P(SnowEvent, TheWayBackRidesToTheGatheringPointAndEndsThere) {
    StartAt(960, 56000, 108000);
    // Starts the walk back while the patrol stands at point 2.
    F().DkveQuaiTuyet = 1;
    F().BuocThuThapKinhThu1 = 2;
    EXPECT_EQ(Snow(4), (Lines{"mount", "walk 53248,102912"}));  // no patrol, no fight
    // The flag stays set until the character arrives.
    EXPECT_EQ(F().DkveQuaiTuyet, 1);
    MoveTo(960, kGatherX + 100, kGatherY - 100);  // within 100 on both axes
    EXPECT_EQ(Snow(4), Lines{});
    EXPECT_EQ(F().DkveQuaiTuyet, 0);
    // With the walk back over, the character dismounts and the patrol goes on to point 2.
    EXPECT_EQ(Snow(4), (Lines{"dismount", "walk 53760,107008"}));  // the patrol again
}

// Instantiates every test of the fixture for both editions.
QUORLIN_FOR_BOTH_EDITIONS(SnowEvent);

}  // namespace
