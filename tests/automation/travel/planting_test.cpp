// Tree planting: each routine from seed to harvest in the planting fields, its reports and its
// switches, for both editions.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/tcvn3.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

constexpr std::int32_t kTuLinh = 3001, kBatNha = 3002, kSeedTree = 3003, kSprout = 3004;

class Planting : public TravelFixture {
  protected:
    // The planting fields, the character on `map` with these items in its bag.
    void StartWith(std::initializer_list<std::pair<const char*, int>> bag, std::int32_t map = 100) {
        Start(WorldOf({"/sim/planting_world.scn"}, map, 45000, 95000));
        for (const auto& [name, count] : bag) {
            client->Client().GiveItem(core::tcvn3::FromUtf8(name).value_or(""), count);
        }
    }
    // `seconds` calls, one a second from TimeAuto `from`: each command as "TimeAuto command".
    Lines Run(int seconds, const std::function<void()>& routine, std::int32_t from = 1000) {
        ClearTrail();
        Step(seconds, routine, from);
        return Log();
    }
    automation::quests::AutoChucNangChinh& Main() { return automations.ObjAutoChucNangChinh(); }
    settings::FunctionCls& F() { return record->FunctionCls(); }
    // True while the tree of that hook id stands in the world.
    bool Stands(std::int32_t tree) const {
        const auto i = client->Client().FindObject(tree);
        return i && !client->Client().State().objects[*i].hidden;
    }
    std::int32_t Has(const char* item) const {
        const auto name = core::tcvn3::FromUtf8(item).value_or("");
        std::int32_t count = 0;
        for (const auto& it : client->Client().State().items) {
            count += it.place == 2 && it.name == name ? it.count : 0;
        }
        return count;
    }
    static std::string Say(const char* message) {
        return std::string("say Chat(\"Gần\",\"") + message + "\")";
    }
};

TEST_P(Planting, TuLinhGrowsFromTheSeedIsWateredHarvestedAndReplantedUntilNoSeedIsLeft) {
    StartWith({{"Cây Tứ Linh", 2}});
    const auto log = Run(40, [&] { Main().AutoTrongCayTuLinh(index, W(), P()); });
    EXPECT_EQ(log, (Lines{
                       "3000 use Cây Tứ Linh",
                       "5000 talk 3001",  // the tree's dialog: watering, the first option
                       "6000 choose 1",
                       "10000 talk 3001",  // now the harvest
                       "11000 choose 1",
                       "12000 use Cây Tứ Linh",
                       "15000 talk 3001",
                       "16000 choose 1",
                       "20000 " + Say("  <bclr=Yellow> ZK  : <bclr=blue>   Bạn Đang Trồng Cây Tứ Linh"),
                       "20000 talk 3001",
                       "21000 choose 1",
                       "40000 " + Say("  <bclr=Yellow> ZK  : <bclr=blue>   Không có Cây Tứ Linh"),
                   }));
    EXPECT_EQ(Has("Quả Tứ Linh"), 2);
    EXPECT_FALSE(Stands(kTuLinh));
}

TEST_P(Planting, TheTreeIsFoundByThePlantersOwnName) {
    StartWith({{"Cây Tứ Linh", 1}});
    // Another player's tree of the same kind is not the character's own: the seed is planted,
    // and the talks go to the character's own tree.
    const auto added =
        client->Client().AddObject(Thing(400, "Ann trồng Cây Tứ Linh"_vn, 3999, 45100, 95000, "tulinh"));
    ASSERT_LT(added, client->Client().State().objects.size());
    EXPECT_EQ(Run(
                  3, [&] { Main().AutoTrongCayTuLinh(index, W(), P()); }, 3000),
              (Lines{"3000 use Cây Tứ Linh", "5000 talk 3001"}));
    EXPECT_TRUE(Stands(kTuLinh));
}

TEST_P(Planting, ACharacterWithoutANameTendsNoTreeAndPlantsNothing) {
    // " trồng Cây Bạch" is found in another planter's "Ann trồng Cây Bạch Ngân": without its own
    // name the character cannot tell its trees, so no routine that looks for them does anything.
    struct Case {
        const char* name;
        const char* seed;
        std::function<void()> routine;
    };
    const std::vector<Case> cases = {
        {"Tứ Linh", "Cây Tứ Linh", [&] { Main().AutoTrongCayTuLinh(index, W(), P()); }},
        {"large Bát Nhã", "Cây Bát Nhã", [&] { Main().AutoTrongBatNhaTo(index, W(), P()); }},
        {"seed trees", "Hạt giống", [&] { Main().AutoTrongCay(index, P(), W()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = WorldOf({"/sim/planting_world.scn"}, 100, 45000, 95000);
        world.character.name.clear();
        world.objects.push_back(Thing(400, "Ann trồng Cây Bạch Ngân"_vn, 3999, 45100, 95000, "seed"));
        world.objects.push_back(Thing(404, "Ann trồng Cây Tứ Linh"_vn, 3998, 45100, 95000, "tulinh"));
        Start(std::move(world));
        client->Client().GiveItem(core::tcvn3::FromUtf8(c.seed).value_or(""), 1);
        ASSERT_EQ(record->NampPlr, "");
        F().chktrongcay1 = 1;
        EXPECT_EQ(Run(4, c.routine, 15000), Lines{});
        EXPECT_EQ(F().chkTuiboss, 0);
    }
}

TEST_P(Planting, TheLargeBatNhaSetsThePickUpOptionsAndAnswersItsDialogByText) {
    StartWith({{"Cây Bát Nhã", 1}});
    const auto log = Run(12, [&] { Main().AutoTrongBatNhaTo(index, W(), P()); });
    EXPECT_EQ(log, (Lines{
                       "3000 use Cây Bát Nhã",
                       "5000 talk 3002",
                       "6000 choose 1",  // "Hãy mau trồng cây"
                       "6000 choose 1",  // then option 1 on its 500 ms period (the dialog has closed)
                       "10000 talk 3002",
                       "11000 choose 2",  // "Bây giờ thu hoạch" stands second
                       "11000 choose 1",
                   }));
    EXPECT_EQ(Has("Quả Bát Nhã"), 1);
    EXPECT_FALSE(Stands(kBatNha));
    EXPECT_EQ(F().chkTuiboss, 1);
    EXPECT_EQ(record->Fun2ZK().chknhatdo3, 1);
}

TEST_P(Planting, TheLargeBatNhaLeavesADeadCharacterAlone) {
    StartWith({{"Cây Bát Nhã", 1}});
    client->Client().SetState(5);
    record->UpdateNhanVat();
    OpenDialog("batnha");
    EXPECT_EQ(Run(6, [&] { Main().AutoTrongBatNhaTo(index, W(), P()); }), Lines{});
    EXPECT_EQ(F().chkTuiboss, 0);
    EXPECT_EQ(record->Fun2ZK().chknhatdo3, 0);
}

TEST_P(Planting, SeedTreesAreTendedAndASeedBagOpenedOnlyWhenTheSeedUseFoundNothing) {
    StartWith({{"Túi hạt giống", 1}});
    F().chktrongcay1 = 1;
    F().chktrongcay4 = 1;
    const auto tend = [&] { Main().AutoTrongCay(index, P(), W()); };
    // No seed: the bag is opened; the seed it gave is planted on the next call.
    EXPECT_EQ(Run(2, tend, 15000), (Lines{"15000 use Túi hạt giống", "16000 use Hạt giống"}));
    ASSERT_TRUE(Stands(kSeedTree));
    // The four interactions come on multiples of 3200 that the clock meets: 32000 and 48000.
    const auto log = Run(33, tend, 17000);
    EXPECT_EQ(log, (Lines{
                       "32000 talk 3003",  // the seed tree's dialog: watering...
                       "33000 choose 1",   // ...and the end of the talk, on the same call
                       "33000 choose 2",
                       "48000 talk 3003",
                       "49000 choose 1",  // "Hãy nhổ cây đi": the harvest
                       "49000 choose 2",
                   }));
    EXPECT_FALSE(Stands(kSeedTree));
    EXPECT_EQ(Has("Bạch Ngân"), 1);
    // Nothing left to plant: the chat line on multiples of 50000; the status line every minute.
    EXPECT_EQ(Run(11, tend, 50000),
              (Lines{"50000 " + Say("<bclr=yellow>ZK: <bclr=blue>Bạn không có Hạt Giống"),
                     "60000 " + Say(" <bclr=yellow>ZK:  <bclr=blue>Đang trồng cây")}));
}

TEST_P(Planting, SmallBatNhaReportsTheDaysCountAndTendsTheSproutThenTheTree) {
    StartWith({{"Cây Bát Nhã nhỏ", 1}});
    F().chktrongcay2 = 1;
    const auto tend = [&] { Main().AutoTrongCay(index, P(), W()); };
    EXPECT_EQ(Run(1, tend, 2000), (Lines{"2000 use Cây Bát Nhã nhỏ"}));
    ASSERT_TRUE(Stands(kSprout));
    EXPECT_EQ(Run(1, tend, 10000), (Lines{"10000 talk 3004"}));
    EXPECT_EQ(Run(1, tend, 11000), (Lines{"11000 choose 1"}));  // watered: the tree
    EXPECT_EQ(Run(1, tend, 20000), (Lines{"20000 talk 3004"}));
    EXPECT_EQ(Run(1, tend, 21000), (Lines{"21000 choose 1"}));  // harvested: counted
    EXPECT_FALSE(Stands(kSprout));
    // The report every 150000 ms; no sapling left, the missing-sapling line on multiples of 50000.
    const auto missing = Say("<bclr=yellow>ZK: <bclr=blue>Bạn không có Bát Nhã nhỏ");
    EXPECT_EQ(
        Run(1, tend, 150000),
        (Lines{"150000 " + Say("<bclr=yellow>ZK : <bclr=blue> Hôm nay bạn đã trồng : 1 Cây Bát Nhả nhỏ "),
               "150000 " + missing}));
    EXPECT_EQ(Run(1, tend, 100000), (Lines{"100000 " + missing}));
    // The count is the game's byte.
    client->Client().SetStat(client->Client().Table().OffTrongCay, 255, 1);
    EXPECT_EQ(
        Run(1, tend, 300000),
        (Lines{"300000 " + Say("<bclr=yellow>ZK : <bclr=blue> Hôm nay bạn đã trồng : 255 Cây Bát Nhả nhỏ "),
               "300000 " + missing}));
}

TEST_P(Planting, TheOtherSwitchesUseTheLuckyStarAndHandInOnTheSameCall) {
    StartWith({{"Ngôi sao may mắn", 2}});
    const auto tend = [&] { Main().AutoTrongCay(index, P(), W()); };
    // All off: only an open tree dialog is answered.
    OpenDialog("seed");
    EXPECT_EQ(Run(1, tend, 20000), (Lines{"20000 choose 1", "20000 choose 2"}));
    F().chktrongcay6 = 1;
    F().chktrongcay5 = 1;
    // The star every 20000 ms; the hand-in, far from its envoy, travels every 5000 ms.
    EXPECT_EQ(Run(6, tend, 15000), (Lines{"15000 move 47104,95354@100", "20000 use Ngôi sao may mắn",
                                          "20000 move 47104,95354@100"}));
}

TEST_P(Planting, TheShuttleFlipsItsHeadingAndPlantsByTheMap) {
    StartWith({{"Hạt giống", 5}, {"Cây Bát Nhã nhỏ", 5}, {"Cây Tứ Linh", 5}}, 200);
    const auto shuttle = [&] { Main().AutoTrongCayTuLinh2(index, W(), P()); };
    struct Case {
        std::uint8_t heading;
        std::int32_t map, timeAuto;
        Lines want;
        std::uint8_t wantHeading;
    };
    const Case cases[] = {
        {0,
         200,
         15000,
         {"15000 move 38427,85811@200", "15000 use Hạt giống", "15000 use Cây Bát Nhã nhỏ"},
         1},
        {0, 203, 5000, {"5000 move 38427,85811@200", "5000 walk 50685,101372"}, 0},
        {1, 203, 30000, {"30000 move 50485,100772@203", "30000 use Cây Tứ Linh"}, 0},
        {1, 150, 1000, {}, 1},
        {2, 200, 3000, {"3000 use Hạt giống", "3000 use Cây Bát Nhã nhỏ"}, 0},  // reset; only plants
        {7, 203, 15000, {"15000 use Cây Tứ Linh"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.heading) + " on " + std::to_string(c.map) + " at " +
                     std::to_string(c.timeAuto));
        MoveTo(c.map, 45000, 95000);
        F().cachDychuyencay = c.heading;
        Lines log;
        for (const auto& line : Once(c.timeAuto, shuttle)) {
            log.push_back(std::to_string(c.timeAuto) + " " + line);
        }
        EXPECT_EQ(log, c.want);
        EXPECT_EQ(F().cachDychuyencay, c.wantHeading);
    }
}

QUORLIN_FOR_BOTH_EDITIONS(Planting);

}  // namespace
