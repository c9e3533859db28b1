// The scripture task in the simulated world, for both editions: from the gateway map through
// Thất Lạc Nhai and its crossing into the task's capital, its spots and three scriptures, the way
// back to the own capital's quest NPC, the hand-in and a new task; and the steps' edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/automation/three_faction/three_faction_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using MapList = std::vector<std::int32_t>;

class ScriptureTask : public threefactiontest::ThreeFactionFixture {
  protected:
    void RunTask() { Zk3phe().AutoKinhThu3phe(index, W(), P(), 0); }
    // Where `line` first stands in the log after position `from`; the log's size when it does not.
    static std::size_t Find(const Lines& log, const std::string& line, std::size_t from = 0) {
        for (std::size_t i = from; i < log.size(); ++i) {
            if (log[i].substr(log[i].find(' ') + 1) == line) {
                return i;
            }
        }
        return log.size();
    }
};

// A Đại Lý character holding a task for Quỳnh Kết, standing in Võ Lâm Minh.
TEST_P(ScriptureTask, FromTheGatewayThroughTheCrossingToTheSpotsTheHandInAndANewTask) {
    Begin(Region(425, 55700, 103400));
    F().cb3phe = 1;
    SetTask(6100);
    Step(100, [&] { RunTask(); });

    const auto maps = Maps();
    ASSERT_GE(maps.size(), 6U);
    EXPECT_EQ(MapList(maps.begin(), maps.begin() + 6), (MapList{425, 6300, 6100, 6300, 425, 6000}));

    const auto log = Log();
    // To Thất Lạc Nhai by the western coachman, then the crossing into Quỳnh Kết.
    const auto coach = Find(log, "talk 4255");
    const auto approach = Find(log, "move 40149,112700@6300", coach);
    const auto crossing = Find(log, "walk 40149,113170", approach);
    // The first three spots of Quỳnh Kết, a scripture from each keeper.
    const auto spot1 = Find(log, "move 60867,106242@6100", crossing);
    const auto keeper1 = Find(log, "talk 6121", spot1);
    const auto spot2 = Find(log, "move 56896,105241@6100", keeper1);
    const auto keeper2 = Find(log, "talk 6122", spot2);
    const auto spot3 = Find(log, "move 50224,103813@6100", keeper2);
    const auto keeper3 = Find(log, "talk 6123", spot3);
    // Three in the bag: out of Quỳnh Kết by its exit and home to Đại Lý's quest NPC.
    const auto exit = Find(log, "walk 61248,104318", keeper3);
    const auto npc = Find(log, "talk 6010", exit);
    const auto handIn = Find(log, "choose 2", npc);
    const auto retake = Find(log, "choose 1", handIn);
    for (const auto at : {coach, approach, crossing, spot1, keeper1, spot2, keeper2, spot3, keeper3, exit,
                          npc, handIn, retake}) {
        EXPECT_LT(at, log.size());
    }
    EXPECT_GT(Find(log, "move 51264,112042@6100"), handIn) << "three scriptures end the spots before spot 4";
    EXPECT_EQ(Scriptures(), 0) << "handed in";
    EXPECT_EQ(TaskHeld(), 6100) << "a new task";
    EXPECT_EQ(F().timthay3kimcang, 0);
}

struct DriverCase {
    const char* name;
    std::int16_t scriptures;
    std::uint8_t flag;
    Lines commands;
};

// In Quỳnh Kết with a task for it (own capital Đại Lý): exactly three scriptures, or the flag,
// hand in (the way home starts at the exit); any other count goes on with the spots.
TEST_P(ScriptureTask, OnlyExactlyThreeScripturesOrTheFlagHandIn) {
    const DriverCase cases[] = {
        {"none: the spots", 0, 0, {"move 60867,106242@6100"}},
        {"two: the spots", 2, 0, {"move 60867,106242@6100"}},
        {"three: hand in", 3, 0, {"move 60948,104318@6100"}},
        {"four: the spots", 4, 0, {"move 60867,106242@6100"}},
        {"the flag with none: hand in", 0, 1, {"move 60948,104318@6100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(6100, 50000, 110000));
        F().cb3phe = 1;
        F().BuocThuThapKinhThu1 = 1;
        F().timthay3kimcang = c.flag;
        SetTask(6100);
        if (c.scriptures > 0) {
            client->Client().GiveItem("Kim Cang Kinh", c.scriptures);
        }
        // 5000: on the travel periods, not on the flag's reset.
        EXPECT_EQ(Once(5000, [&] { RunTask(); }), c.commands);
        Next();
    }
}

struct TakeCase {
    const char* name;
    std::uint8_t cb3phe;
    std::int32_t map, x, y;
    std::int32_t timeAuto;
    const char* dialog;
    Lines commands;
};

TEST_P(ScriptureTask, TheTakeStepHeadsForTheOwnCapitalsNpc) {
    const TakeCase cases[] = {
        {"no faction: idle", 0, 6000, 50000, 87000, 0, nullptr, {}},
        {"the own capital: the walk to the NPC and the talk",
         1,
         6000,
         50000,
         87000,
         0,
         nullptr,
         {"move 50399,87646@6000", "talk 6010"}},
        {"the walk is resent while the dialog is answered",
         1,
         6000,
         50000,
         87000,
         5000,
         "task6000",
         {"move 50399,87646@6000", "choose 1"}},
        {"the answer without the walk", 1, 6000, 50000, 87000, 2500, "task6000", {"choose 1"}},
        {"no answer off its period", 1, 6000, 50000, 87000, 3000, "task6000", {}},
        {"without the take option: the task's own name, not its cut forms",
         1,
         6000,
         50000,
         87000,
         2500,
         "taskbyname",
         {"choose 3"}},
        {"a foreign capital is left by its exit",
         1,
         6200,
         47000,
         85000,
         0,
         nullptr,
         {"move 44668,101583@6200"}},
        {"inside the exit's box: the walk beyond it, on every call",
         1,
         6200,
         44600,
         101500,
         1000,
         nullptr,
         {"walk 44668,101783"}},
        {"Quỳnh Kết's NPC for faction 3",
         3,
         6100,
         51000,
         117000,
         0,
         nullptr,
         {"move 51196,117063@6100", "talk 6110"}},
        {"elsewhere: the journey to the own capital",
         1,
         425,
         55700,
         103400,
         0,
         nullptr,
         {"move 56317,102534@425", "talk 4252"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(c.map, c.x, c.y));
        F().cb3phe = c.cb3phe;
        F().timthay3kimcang = 1;
        if (c.dialog != nullptr) {
            OpenDialog(c.dialog);
        }
        EXPECT_EQ(Once(c.timeAuto, [&] { RunTask(); }), c.commands);
        EXPECT_EQ(F().timthay3kimcang, 0) << "cleared after every take step";
        Next();
    }
}

// With the task in the own capital and the character there, the circuit runs, not the NPC.
TEST_P(ScriptureTask, ATaskInTheCapitalItIsInRunsTheSpots) {
    Begin(Region(6000, 50000, 87000));
    F().cb3phe = 1;
    F().BuocThuThapKinhThu1 = 1;
    SetTask(6000);
    EXPECT_EQ(Once(0, [&] { RunTask(); }), (Lines{"move 48560,87586@6000"}));
}

struct TravelCase {
    const char* name;
    std::int32_t task;
    std::int32_t map, x, y;
    Lines commands;
};

TEST_P(ScriptureTask, TheWayIntoTheTasksCapitalGoesThroughThatLacNhai) {
    const TravelCase cases[] = {
        {"Quỳnh Kết from Võ Lâm Minh: to Thất Lạc Nhai first",
         6100,
         425,
         55700,
         103400,
         {"move 55801,102441@425", "talk 4255"}},
        {"Quỳnh Kết on 6300: the approach", 6100, 6300, 44000, 104000, {"move 40149,112700@6300"}},
        {"Quỳnh Kết at the approach: the crossing", 6100, 6300, 40149, 112500, {"walk 40149,113170"}},
        {"Đại Lý on 6300: the task's own crossing", 6000, 6300, 44000, 104000, {"move 51246,103571@6300"}},
        {"Hưng Khánh on 6300", 6200, 6300, 44000, 104000, {"move 44931,91782@6300"}},
        {"a capital out of the Integer range: nothing", 70000, 6300, 44000, 104000, {}},
        {"not a capital: nothing", 200, 6300, 44000, 104000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(c.map, c.x, c.y));
        F().cb3phe = 1;
        SetTask(c.task);
        EXPECT_EQ(Once(0, [&] { RunTask(); }), c.commands);
        Next();
    }
}

struct FlagCase {
    std::int32_t timeAuto;
    std::uint8_t after;
};

TEST_P(ScriptureTask, TheFlagIsClearedEvery300000MsWhileCarryingOut) {
    const FlagCase cases[] = {{0, 0},      {100000, 1}, {150000, 1}, {200000, 1},
                              {300000, 0}, {301000, 1}, {600000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeAuto);
        Begin(Region(6300, 44000, 104000));
        SetTask(6100);
        F().timthay3kimcang = 1;
        Once(c.timeAuto, [&] { Zk3phe().ThuThapNV3pheKinhThu(index, W(), P(), 6100, 1); });
        EXPECT_EQ(F().timthay3kimcang, c.after);
        Next();
    }
}

QUORLIN_FOR_BOTH_EDITIONS(ScriptureTask);

}  // namespace
