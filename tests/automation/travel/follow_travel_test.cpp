// The follow and travel modes, for both editions: each mode's first command, the role holders'
// checks, the named follow, the daily task sequence's counter, and whole runs across maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "settings/records.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;
using MapList = std::vector<std::int32_t>;

constexpr int kAdmin = 4;
constexpr int kSmod = 3;

// The hero on map 100, far from every NPC of the task world; "Partner" and the leader "Chief"
// stand beside it (or wherever a test puts the leader).
class FollowTravel : public TravelFixture {
  protected:
    static constexpr std::int32_t kX = 52000, kY = 100000;

    // Attaches the hero, then the leader on `leaderMap` at (lx, ly); the hero sees the leader
    // when `inSight`.
    void StartPair(std::int32_t leaderMap = 100,
                   std::int32_t lx = kX + 300,
                   std::int32_t ly = kY + 400,
                   bool inSight = true) {
        auto world = WorldOf({"/sim/task_world.scn"}, 100, kX, kY);
        sim::SimObject partner;
        partner.slot = 400;
        partner.name = "Partner";
        partner.hookId = 901;
        partner.kieu = 5;
        partner.map = 100;
        partner.x = kX - 200;
        partner.y = kY - 100;
        world.objects.push_back(partner);
        if (inSight) {
            sim::SimObject chief = partner;
            chief.slot = 404;
            chief.name = "Chief";
            chief.hookId = 902;
            chief.map = leaderMap;
            chief.x = lx;
            chief.y = ly;
            world.objects.push_back(chief);
        }
        Start(std::move(world));
        auto c = combattest::Character("Chief", lx, ly);
        c.character.map = leaderMap;
        leaderClient = &Attach(std::move(c));
        for (int i = 1; i <= list->count(); ++i) {
            const auto r = list->Item(i);
            if (r && r->Hwnd == client->Window()) {
                index = i;
            }
            if (r && r->Hwnd == leaderClient->Window()) {
                leader = i;
            }
        }
        ASSERT_NE(leader, 0);
        ASSERT_NE(leader, index);
        SetHolder(kAdmin, leader);
        SetHolder(kSmod, leader);
    }

    void SetHolder(int role, std::int32_t row) { globals.BangCauHinh.Set(20, role, row); }

    Lines Mode(std::uint8_t mode, std::int32_t timeAuto = 0) {
        return Once(timeAuto, [&] { GiaNhap().AutoDiChuyenZK(index, W(), P(), mode); });
    }
    void Run(std::uint8_t mode, int seconds, std::int32_t from = 0) {
        Step(
            seconds, [&] { GiaNhap().AutoDiChuyenZK(index, W(), P(), mode); }, from);
    }
    std::uint8_t& Counter() { return record->FunctionCls().BuocNVDangLam; }

    sim::SimClientProcess* leaderClient = nullptr;
    std::int32_t leader = 0;
};

TEST_P(FollowTravel, EveryModeSendsItsFirstCommand) {
    struct Case {
        std::uint8_t mode;
        Lines first;
    };
    const std::string walkToChief = "walk " + std::to_string(kX + 300) + "," + std::to_string(kY + 400);
    const std::string moveToChief =
        "move " + std::to_string(kX + 300) + "," + std::to_string(kY + 400) + "@100";
    const Case cases[] = {
        {0, {"walk 51800,99900"}},
        {1, {walkToChief}},
        {2, {walkToChief}},
        {3, {moveToChief}},
        {4, {walkToChief}},
        {5, {walkToChief}},
        {6, {moveToChief}},
        {7, {}},
        {8, {"move 44415,92854@350"}},
        {9, {"move 46101,89273@350"}},
        {10, {"move 55498,111810@300"}},
        {11, {"move 59267,117461@300"}},
        {12, {"move 45057,89869@200"}},
        {13, {"move 45717,91257@200"}},
        {14, {"move 45717,91257@200"}},
        {15, {"move 53531,99251@150"}},
        {16, {"move 52898,101382@150"}},
        {17, {"move 56347,99059@500"}},
        {18, {"move 54595,98041@500"}},
        {19, {"move 48304,94657@400"}},
        {20, {"move 45992,91751@400"}},
        {21, {"move 48134,92263@100"}},
        {22, {"move 45057,89869@200"}},
        {23, {"move 49243,93892@201"}},
        {24, {"move 48372,96720@201"}},
        {25, {"move 50696,96432@201"}},
        {26, {"move 44139,90929@200"}},
        {27, {"move 56907,99269@500"}},
        {28, {"move 37098,91655@200"}},
        {29, {"move 54486,97970@500"}},
        {30, {}},
        {31, {}},
        {32, {"move 57807,110226@103"}},
        {33, {"move 58022,110784@103"}},
        {34, {"move 58645,111776@103"}},
        {35, {"move 58294,107181@103"}},
        {36, {"move 58156,108720@300"}},
        {37, {"move 55700,115221@300"}},
        {38, {"move 58294,94159@100"}},
        {39, {"move 55432,112802@300"}},
        {40, {"move 45625,94543@100"}},
        {41, {"move 55432,112802@300"}},
        {42, {"move 45625,94543@100"}},
        {43, {"move 45738,95829@100"}},
        {44, {}},
        {200, {}},
        {255, {}},
    };
    StartPair();
    record->FunctionCls().chktheosau = 1;
    record->FunctionCls().cbtheosau = "Partner";
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        MoveTo(100, kX, kY);
        EXPECT_EQ(Mode(c.mode), c.first);
    }
}

TEST_P(FollowTravel, LeaderModesNeedAHolderInTheListWithAName) {
    StartPair();
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"no holder",
         [&] {
             SetHolder(kAdmin, 0);
             SetHolder(kSmod, 0);
         }},
        {"a holder below the list's rows",
         [&] {
             SetHolder(kAdmin, 3);
             SetHolder(kSmod, 3);
         }},
        {"a holder without a name", [&] { list->Item(leader)->NampPlr.clear(); }},
        {"the holder is the character itself",
         [&] {
             SetHolder(kAdmin, index);
             SetHolder(kSmod, index);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        for (std::uint8_t mode = 1; mode <= 6; ++mode) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            EXPECT_EQ(Mode(mode), Lines{});
        }
        SetHolder(kAdmin, leader);
        SetHolder(kSmod, leader);
        list->Item(leader)->NampPlr = "Chief";
        EXPECT_EQ(Mode(3), (Lines{"move 52300,100400@100"}));  // the set-up is undone
    }
}

TEST_P(FollowTravel, TheSameMapModesWaitWhileTheHolderIsOnAnotherMap) {
    StartPair(200, 45000, 89700, false);
    EXPECT_EQ(Mode(2), Lines{});
    EXPECT_EQ(Mode(5), Lines{});
    EXPECT_EQ(Mode(3), (Lines{"move 45000,89700@200"}));
}

TEST_P(FollowTravel, OutOfSightTheLeaderIsReachedByALongMoveEveryTwoSeconds) {
    StartPair(100, kX + 300, kY + 400, false);
    // The long move brings the hero to the leader at once; the world keeps no object for the
    // leader, so the hero never sees it and goes on with the long move.
    Run(1, 5);
    EXPECT_EQ(Log(),
              (Lines{"0 move 52300,100400@100", "2000 move 52300,100400@100", "4000 move 52300,100400@100"}));
    ClearTrail();
    Run(6, 3, 1000);
    EXPECT_EQ(Log(), (Lines{"2000 move 52300,100400@100"}));
    // A fifth of the period: no shorter period that divides 2000 meets it.
    for (const std::uint8_t mode : {1, 3, 4, 6}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(Mode(mode, 400), Lines{});
    }
}

TEST_P(FollowTravel, InSightTheLeaderIsWalkedToOnEveryCall) {
    StartPair();
    Run(4, 3, 1000);
    EXPECT_EQ(Log(), (Lines{"1000 walk 52300,100400", "2000 walk 52300,100400", "3000 walk 52300,100400"}));
}

TEST_P(FollowTravel, TheWalkGoesToTheCharactersOwnWindow) {
    StartPair();
    const auto other = list->Item(leader)->Hwnd;
    for (const std::uint8_t mode : {1, 2, 4, 5}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        EXPECT_EQ(Once(1000, [&] { GiaNhap().AutoDiChuyenZK(index, other, P(), mode); }),
                  (Lines{"walk 52300,100400"}));
    }
    EXPECT_TRUE(Commands(*leaderClient).empty());
}

TEST_P(FollowTravel, TheNamedFollowNeedsItsSwitchAndAName) {
    StartPair();
    struct Case {
        std::uint8_t on;
        const char* name;
        Lines expected;
    };
    const Case cases[] = {
        {0, "Partner", {}},
        {1, "   ", {}},
        {1, "", {}},
        {1, "Nobody", {}},
        {1, "Part", {"walk 51800,99900"}},
        {1, "Partner", {"walk 51800,99900"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.on) + " '" + c.name + "'");
        record->FunctionCls().chktheosau = c.on;
        record->FunctionCls().cbtheosau = c.name;
        EXPECT_EQ(Mode(0, 1000), c.expected);
    }
}

// The daily task sequence at its envoy: the task kinds alternate, each for two seconds.
TEST_P(FollowTravel, TheDailyTaskSequenceCyclesItsCounterThroughBothKinds) {
    StartPair();
    struct Case {
        std::int32_t timeAuto;
        std::uint8_t before, after;
        Lines chosen;
    };
    const Case cases[] = {
        {1000, 0, 1, {}},  // the first call only starts the count
        {1000, 1, 1, {"choose 1"}}, {2000, 1, 2, {"choose 1"}}, {3000, 2, 2, {"choose 2"}},
        {4000, 2, 3, {"choose 2"}}, {5000, 3, 1, {}},           {7000, 200, 1, {}},
    };
    for (const std::uint8_t mode : {41, 42}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " at " + std::to_string(c.timeAuto) + " from " +
                         std::to_string(c.before));
            MoveTo(100, kX, kY);
            Show({"Nhiệm vụ phó bản"_vn, "Nhiệm vụ PVP"_vn});
            Counter() = c.before;
            Lines commands = Mode(mode, c.timeAuto);
            std::erase_if(commands, [](const std::string& line) { return line.starts_with("move"); });
            EXPECT_EQ(commands, c.chosen);
            EXPECT_EQ(Counter(), c.after);
        }
    }
}

TEST_P(FollowTravel, TheSequencesChooseTheirOptionsInOrder) {
    StartPair();
    const std::vector<std::string_view> all = {
        "Võ Lâm Tân Tú"_vn,      "Code Uy Hổ Lệnh 4"_vn, "Người Năng Động"_vn,
        "Nhiệm vụ hằng ngày"_vn, "Uy Hổ Lệnh 3"_vn,      "(Chưa nhận) Lệnh bài"_vn,
        "Có thể giao"_vn,        "Đăng nhập Online"_vn,  "Đăng nhập online"_vn};
    struct Case {
        std::uint8_t mode;
        Lines chosen;
    };
    // "Uy Hổ Lệnh 4" is found inside "Code Uy Hổ Lệnh 4"; the lower-case login text finds nothing.
    const Case cases[] = {
        {39, {"choose 2", "choose 3", "choose 1"}},
        {40, {"choose 2", "choose 3", "choose 1"}},
        {41, {"choose 4", "choose 2", "choose 6", "choose 7"}},
        {42, {"choose 4", "choose 5", "choose 6", "choose 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        MoveTo(100, kX, kY);
        Show(all);
        Counter() = 0;
        Lines commands = Mode(c.mode, 1000);
        EXPECT_EQ(commands, c.chosen);
    }
}

TEST_P(FollowTravel, TheSequencesTakeEachOptionByItsWholeText) {
    StartPair();
    struct Case {
        std::uint8_t mode;
        std::string_view text;
        std::uint8_t counter;  // the daily task kind of modes 41 and 42
    };
    const Case cases[] = {
        {39, "Code Uy Hổ Lệnh 4"_vn, 0},
        {39, "Kích hoạt code Uy Hổ Lệnh 4 miễn phí"_vn, 0},
        {39, "Người Năng Động"_vn, 0},
        {39, "Võ Lâm Tân Tú"_vn, 0},
        {40, "Kích hoạt code Uy Hổ Lệnh 4 miễn phí"_vn, 0},
        {41, "Nhiệm vụ hằng ngày"_vn, 0},
        {41, "Uy Hổ Lệnh 4"_vn, 0},
        {41, "(Chưa nhận)"_vn, 0},
        {41, "Có thể giao"_vn, 0},
        {41, "Nhiệm vụ phó bản"_vn, 1},
        {41, "Nhiệm vụ PVP"_vn, 2},
        {42, "Uy Hổ Lệnh 3"_vn, 0},
        {42, "Nhiệm vụ PVP"_vn, 2},
        {43, "Đăng nhập Online"_vn, 0},
        {43, "Đăng nhập online"_vn, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " '" + core::tcvn3::ToUtf8(c.text) + "'");
        MoveTo(100, kX, kY);
        // The text cut at its end and at its start stand before it.
        const auto options = traveltest::OptionFourOf(c.text);
        Show({options.begin(), options.end()});
        Counter() = c.counter;
        Lines commands = Mode(c.mode, 1000);  // off the talks' and the travel's periods
        EXPECT_EQ(commands, Lines{"choose 4"});
    }
}

TEST_P(FollowTravel, TheSequencesTalkToTheEnvoyOnMultiplesOf5000Only) {
    StartPair();
    struct Case {
        std::int32_t timeAuto;
        bool talk;
    };
    // 2500 and 1000 are the half and the fifth of the period: every shorter period that divides
    // 5000 divides one of them.
    const Case cases[] = {{5000, true},  {2500, false}, {7500, false},
                          {1000, false}, {4000, false}, {10000, true}};
    for (const std::uint8_t mode : {39, 40, 41, 42}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " at " + std::to_string(c.timeAuto));
            MoveTo(100, 45723, 94588);  // beside the envoy
            CloseDialog();
            EXPECT_EQ(traveltest::Has(Mode(mode, c.timeAuto), "talk 1101"), c.talk);
        }
    }
}

// From Tuyền Châu to Dương Châu over the pumps, and on to the login reward's NPC.
TEST_P(FollowTravel, ATravelModeArrivesOnAnotherMapAndStaysThere) {
    StartPair();
    Run(15, 7);
    EXPECT_EQ(Maps(), (MapList{150}));
    EXPECT_EQ(Log(), (Lines{"0 move 53531,99251@150", "5000 move 53531,99251@150"}));
    EXPECT_EQ(client->Client().State().character.x, 53531);
    EXPECT_EQ(client->Client().State().character.y, 99251);
}

TEST_P(FollowTravel, TheLoginRewardTravelsTalksAndChoosesBothTexts) {
    StartPair();
    MoveTo(150, 53000, 99000);
    Run(43, 4);
    EXPECT_EQ(Maps(), (MapList{100})) << Trail();
    EXPECT_EQ(Log(), (Lines{"0 move 45738,95829@100", "2000 talk 1102", "3000 choose 1"})) << Trail();
    bool rewarded = false;
    for (const auto& i : client->Client().State().items) {
        rewarded = rewarded || i.name == "Phần thưởng online"_vn;
    }
    EXPECT_TRUE(rewarded);
}

TEST_P(FollowTravel, TheLeaderIsFollowedOntoItsMapAndThenWalkedTo) {
    StartPair(200, 45000, 89700);  // the hero's table shows the leader once it is on map 200
    Run(1, 4);
    // Out of sight on arrival the long move waits for its period; once in sight the hero walks.
    EXPECT_EQ(Log(), (Lines{"0 move 45000,89700@200", "2000 walk 45000,89700", "3000 walk 45000,89700"}))
        << Trail();
    EXPECT_EQ(Maps(), (MapList{200}));
}

TEST_P(FollowTravel, TheGuildTaskModeReachesTheStewardAndAsksForTheTask) {
    StartPair();
    Run(22, 7);
    EXPECT_EQ(Maps(), (MapList{200}));
    // The steward is talked to every 4 s, its task asked for every 3 s; the hand-in dialog opens.
    EXPECT_EQ(Log(), (Lines{"0 move 45057,89869@200", "4000 talk 2103", "5000 move 45057,89869@200",
                            "6000 choose 1"}))
        << Trail();
    EXPECT_EQ(client->Client().State().dialog.id, "guild");
}

TEST_P(FollowTravel, TheScheduleStartsTheTravelModeOfItsAction) {
    StartPair();
    context->BangHenGio.Set(2, 17, 9);  // "Ve Duong Chau" at 8:00 for group 2
    record->FunctionCls().TimeAuto = 0;
    record->AutoDinhGioGroup(index, W(), P(), 2, 17);
    Pump();
    ASSERT_FALSE(Commands(*client).empty());
    EXPECT_EQ(traveltest::Describe(Commands(*client).back()), "move 53531,99251@150");
}

QUORLIN_FOR_BOTH_EDITIONS(FollowTravel);

}  // namespace
