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

// Hook ids of the character's own trees in the planting world, as the log prints them in "talk
// <id>": 3001 the Tứ Linh, 3002 the large Bát Nhã, 3003 the seed tree, 3004 the small Bát Nhã's
// sprout.
constexpr std::int32_t kTuLinh = 3001, kBatNha = 3002, kSeedTree = 3003, kSprout = 3004;

// Each test builds the planting world, runs a routine of the main automation object once or second
// by second, then checks the logged commands together with the bag, the world and the switches the
// routine wrote.
class Planting : public TravelFixture {
  protected:
    // The planting fields, the character on `map` with these items in its bag.
    void StartWith(std::initializer_list<std::pair<const char*, int>> bag, std::int32_t map = 100) {
        // Start replaces the whole world, so calling StartWith again inside a loop gives each case
        // a fresh character standing at 45000,95000.
        Start(WorldOf({"/sim/planting_world.scn"}, map, 45000, 95000));
        for (const auto& [name, count] : bag) {
            // Names are written in UTF-8 here and turned into the game's TCVN3 text; a name that
            // fails to convert is given as an empty name.
            client->Client().GiveItem(core::tcvn3::FromUtf8(name).value_or(""), count);
        }
    }
    // `seconds` calls, one a second from TimeAuto `from`: each command as "TimeAuto command".
    Lines Run(int seconds, const std::function<void()>& routine, std::int32_t from = 1000) {
        // The trail is cleared first so the log holds only this run; with from 1000 and seconds 40
        // the calls fall on TimeAuto 1000, 2000, … 40000.
        ClearTrail();
        Step(seconds, routine, from);
        return Log();
    }
    // The object is owned by the fixture's automations; each routine is called on it with the
    // roster index and the fixture's W() and P().
    automation::quests::AutoChucNangChinh& Main() { return automations.ObjAutoChucNangChinh(); }
    // The record's function settings: the chktrongcay switches, the shuttle heading and the
    // pick-up flags that the routines read and write.
    settings::FunctionCls& F() { return record->FunctionCls(); }
    // True while the tree of that hook id stands in the world.
    bool Stands(std::int32_t tree) const {
        // FindObject yields an index into objects, or nothing when no object has that hook id.
        const auto i = client->Client().FindObject(tree);
        // A tree that is still listed but hidden counts as gone, so a harvest reads as false
        // either way.
        return i && !client->Client().State().objects[*i].hidden;
    }
    // Sums the stacks whose name equals the item exactly and whose place is 2; two stacks of one
    // each give 2.
    std::int32_t Has(const char* item) const {
        const auto name = core::tcvn3::FromUtf8(item).value_or("");
        std::int32_t count = 0;
        for (const auto& it : client->Client().State().items) {
            count += it.place == 2 && it.name == name ? it.count : 0;
        }
        return count;
    }
    // The message goes between the quotes as it is, with nothing escaped, to match the near-chat
    // command the routines send.
    static std::string Say(const char* message) {
        return std::string("say Chat(\"Gần\",\"") + message + "\")";
    }
};

// With two seeds the routine plants, waters, harvests and replants, then reports that none is
// left.
TEST_P(Planting, TuLinhGrowsFromTheSeedIsWateredHarvestedAndReplantedUntilNoSeedIsLeft) {
    StartWith({{"Cây Tứ Linh", 2}});
    // The seed is used on multiples of 3000 only while no own tree stands: 6000 and 9000 pass with
    // the first tree up, and 12000 replants after the 11000 harvest. The talks fall on multiples
    // of 5000, each answered on the next call.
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
    // One fruit per harvest, and the second tree is gone once it has been harvested.
    EXPECT_EQ(Has("Quả Tứ Linh"), 2);
    EXPECT_FALSE(Stands(kTuLinh));
}

// A stranger's tree of the same kind stands 100 east of the character.
TEST_P(Planting, TheTreeIsFoundByThePlantersOwnName) {
    StartWith({{"Cây Tứ Linh", 1}});
    // Another player's tree of the same kind is not the character's own: the seed is planted,
    // and the talks go to the character's own tree.
    const auto added =
        client->Client().AddObject(Thing(400, "Ann trồng Cây Tứ Linh"_vn, 3999, 45100, 95000, "tulinh"));
    // AddObject returns the new object's index; checking it against the list size makes sure the
    // stranger's tree is really in the world before the run.
    ASSERT_LT(added, client->Client().State().objects.size());
    // Three calls from 3000 cover 3000 to 5000: the seed is used on 3000, a multiple of 3000, and
    // the talk comes on 5000 with the character's own hook 3001, not the stranger's 3999.
    EXPECT_EQ(Run(
                  3, [&] { Main().AutoTrongCayTuLinh(index, W(), P()); }, 3000),
              (Lines{"3000 use Cây Tứ Linh", "5000 talk 3001"}));
    // The seed was planted even though the stranger's tree stood nearby.
    EXPECT_TRUE(Stands(kTuLinh));
}

// Each case starts a new world with no character name and a stranger's trees of both kinds
// standing by.
TEST_P(Planting, ACharacterWithoutANameTendsNoTreeAndPlantsNothing) {
    // " trồng Cây Bạch" is found in another planter's "Ann trồng Cây Bạch Ngân": without its own
    // name the character cannot tell its trees, so no routine that looks for them does anything.
    struct Case {
        const char* name;
        const char* seed;
        std::function<void()> routine;
    };
    // Each case pairs a routine with the seed that would let it plant.
    const std::vector<Case> cases = {
        {"Tứ Linh", "Cây Tứ Linh", [&] { Main().AutoTrongCayTuLinh(index, W(), P()); }},
        {"large Bát Nhã", "Cây Bát Nhã", [&] { Main().AutoTrongBatNhaTo(index, W(), P()); }},
        {"seed trees", "Hạt giống", [&] { Main().AutoTrongCay(index, P(), W()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is built by hand here so the name can be cleared before Start.
        auto world = WorldOf({"/sim/planting_world.scn"}, 100, 45000, 95000);
        world.character.name.clear();
        // Both strangers' names contain the text a nameless character would search for: " trồng
        // Cây Bạch" and " trồng Cây Tứ Linh".
        world.objects.push_back(Thing(400, "Ann trồng Cây Bạch Ngân"_vn, 3999, 45100, 95000, "seed"));
        world.objects.push_back(Thing(404, "Ann trồng Cây Tứ Linh"_vn, 3998, 45100, 95000, "tulinh"));
        Start(std::move(world));
        client->Client().GiveItem(core::tcvn3::FromUtf8(c.seed).value_or(""), 1);
        // The record carries the character's empty name, which shows the world took the cleared
        // name.
        ASSERT_EQ(record->NampPlr, "");
        // The seed routine's first switch is on, so only the missing name can keep it idle.
        F().chktrongcay1 = 1;
        // Calls at 15000 to 18000 include 15000 and 18000, multiples of 3000 and 5000, and 16000,
        // a multiple of 3200, so a period of every routine is due, yet nothing is sent.
        EXPECT_EQ(Run(4, c.routine, 15000), Lines{});
        // The pick-up option stays untouched, unlike the large Bát Nhã run below, which sets it to
        // 1.
        EXPECT_EQ(F().chkTuiboss, 0);
    }
}

// The large Bát Nhã picks its dialog answer by text, not by position.
TEST_P(Planting, TheLargeBatNhaSetsThePickUpOptionsAndAnswersItsDialogByText) {
    StartWith({{"Cây Bát Nhã", 1}});
    // Twelve calls cover 1000 to 12000: the seed on 3000, the talks on 5000 and 10000.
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
    // One harvest gives one fruit and removes the tree.
    EXPECT_EQ(Has("Quả Bát Nhã"), 1);
    EXPECT_FALSE(Stands(kBatNha));
    // Running the large Bát Nhã routine sets both pick-up flags to 1.
    EXPECT_EQ(F().chkTuiboss, 1);
    EXPECT_EQ(record->Fun2ZK().chknhatdo3, 1);
}

// In state 5 the routine sends nothing and leaves the pick-up flags as they were.
TEST_P(Planting, TheLargeBatNhaLeavesADeadCharacterAlone) {
    StartWith({{"Cây Bát Nhã", 1}});
    // UpdateNhanVat comes after SetState so the record holds state 5 before the routine runs.
    client->Client().SetState(5);
    record->UpdateNhanVat();
    OpenDialog("batnha");
    // A dialog is open and a seed is in the bag, yet no answer and no seed use goes out.
    EXPECT_EQ(Run(6, [&] { Main().AutoTrongBatNhaTo(index, W(), P()); }), Lines{});
    EXPECT_EQ(F().chkTuiboss, 0);
    EXPECT_EQ(record->Fun2ZK().chknhatdo3, 0);
}

// Switch 1 tends the seed trees; switch 4 allows the seed bag to be opened.
TEST_P(Planting, SeedTreesAreTendedAndASeedBagOpenedOnlyWhenTheSeedUseFoundNothing) {
    StartWith({{"Túi hạt giống", 1}});
    F().chktrongcay1 = 1;
    F().chktrongcay4 = 1;
    const auto tend = [&] { Main().AutoTrongCay(index, P(), W()); };
    // No seed: the bag is opened; the seed it gave is planted on the next call.
    EXPECT_EQ(Run(2, tend, 15000), (Lines{"15000 use Túi hạt giống", "16000 use Hạt giống"}));
    // The seed from the bag was planted, so the tree is up before the next run.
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
    // The harvest removed the tree and put one Bạch Ngân in the bag.
    EXPECT_FALSE(Stands(kSeedTree));
    EXPECT_EQ(Has("Bạch Ngân"), 1);
    // Nothing left to plant: the chat line on multiples of 50000; the status line every minute.
    EXPECT_EQ(Run(11, tend, 50000),
              (Lines{"50000 " + Say("<bclr=yellow>ZK: <bclr=blue>Bạn không có Hạt Giống"),
                     "60000 " + Say(" <bclr=yellow>ZK:  <bclr=blue>Đang trồng cây")}));
}

// Switch 2 drives the small Bát Nhã: sapling, sprout, tree, and the count of the day's plantings.
TEST_P(Planting, SmallBatNhaReportsTheDaysCountAndTendsTheSproutThenTheTree) {
    StartWith({{"Cây Bát Nhã nhỏ", 1}});
    F().chktrongcay2 = 1;
    const auto tend = [&] { Main().AutoTrongCay(index, P(), W()); };
    // 2000 is a multiple of the sapling's 2000 ms period, so the sapling is used on the first
    // call.
    EXPECT_EQ(Run(1, tend, 2000), (Lines{"2000 use Cây Bát Nhã nhỏ"}));
    ASSERT_TRUE(Stands(kSprout));
    // 10000 is a multiple of the sprout's 10000 ms period; the choose follows on the next call.
    EXPECT_EQ(Run(1, tend, 10000), (Lines{"10000 talk 3004"}));
    EXPECT_EQ(Run(1, tend, 11000), (Lines{"11000 choose 1"}));  // watered: the tree
    EXPECT_EQ(Run(1, tend, 20000), (Lines{"20000 talk 3004"}));
    EXPECT_EQ(Run(1, tend, 21000), (Lines{"21000 choose 1"}));  // harvested: counted
    EXPECT_FALSE(Stands(kSprout));
    // The report every 150000 ms; no sapling left, the missing-sapling line on multiples of 50000.
    const auto missing = Say("<bclr=yellow>ZK: <bclr=blue>Bạn không có Bát Nhã nhỏ");
    // 150000 is a multiple of both 150000 and 50000, so the count report and the missing-sapling
    // line go out on the same call; the count is 1 from the one harvest.
    EXPECT_EQ(
        Run(1, tend, 150000),
        (Lines{"150000 " + Say("<bclr=yellow>ZK : <bclr=blue> Hôm nay bạn đã trồng : 1 Cây Bát Nhả nhỏ "),
               "150000 " + missing}));
    // 100000 is a multiple of 50000 but not of 150000, so only the missing-sapling line goes out.
    EXPECT_EQ(Run(1, tend, 100000), (Lines{"100000 " + missing}));
    // The count is the game's byte.
    client->Client().SetStat(client->Client().Table().OffTrongCay, 255, 1);
    // 300000 is again a multiple of both; the report now reads 255, the value just written to the
    // game's byte.
    EXPECT_EQ(
        Run(1, tend, 300000),
        (Lines{"300000 " + Say("<bclr=yellow>ZK : <bclr=blue> Hôm nay bạn đã trồng : 255 Cây Bát Nhả nhỏ "),
               "300000 " + missing}));
}

// Switch 6 uses the lucky star and switch 5 hands in; both may act on the same call.
TEST_P(Planting, TheOtherSwitchesUseTheLuckyStarAndHandInOnTheSameCall) {
    StartWith({{"Ngôi sao may mắn", 2}});
    const auto tend = [&] { Main().AutoTrongCay(index, P(), W()); };
    // All off: only an open tree dialog is answered.
    OpenDialog("seed");
    // Both answers go out on one call while every switch is off.
    EXPECT_EQ(Run(1, tend, 20000), (Lines{"20000 choose 1", "20000 choose 2"}));
    // With the envoy far away, the hand-in travels on multiples of 5000 (15000 and 20000), and the
    // star is used on 20000, a multiple of 20000.
    F().chktrongcay6 = 1;
    F().chktrongcay5 = 1;
    // The star every 20000 ms; the hand-in, far from its envoy, travels every 5000 ms.
    EXPECT_EQ(Run(6, tend, 15000), (Lines{"15000 move 47104,95354@100", "20000 use Ngôi sao may mắn",
                                          "20000 move 47104,95354@100"}));
}

// The shuttle's heading picks where it goes and is flipped after a move; the map picks what it
// plants.
TEST_P(Planting, TheShuttleFlipsItsHeadingAndPlantsByTheMap) {
    // Starting on map 200 with five of each seed kind.
    StartWith({{"Hạt giống", 5}, {"Cây Bát Nhã nhỏ", 5}, {"Cây Tứ Linh", 5}}, 200);
    const auto shuttle = [&] { Main().AutoTrongCayTuLinh2(index, W(), P()); };
    // heading is written before the call and wantHeading is checked after it.
    struct Case {
        std::uint8_t heading;
        std::int32_t map, timeAuto;
        Lines want;
        std::uint8_t wantHeading;
    };
    // Heading 0 on 200 moves, plants the seed and sapling and flips to 1; heading 1 on 203 moves,
    // plants the Tứ Linh and flips to 0. A heading above 1 becomes 0 and the call only plants by
    // map: seed and sapling on 200, Tứ Linh on 203.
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
        // Off the periods, on their halves and fifths (and thirds): no move, no flip, no planting.
        {0, 150, 2500, {}, 0},
        {0, 150, 1000, {}, 0},
        {1, 150, 2500, {}, 1},
        {0, 150, 7500, {}, 0},
        {0, 150, 3000, {}, 0},
        {1, 150, 7500, {}, 1},
        {1, 150, 3000, {}, 1},
        {2, 200, 1500, {}, 0},
        {2, 200, 1000, {}, 0},
        {2, 203, 1500, {}, 0},
        {2, 203, 600, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.heading) + " on " + std::to_string(c.map) + " at " +
                     std::to_string(c.timeAuto));
        // Only the position changes between cases; the bag is kept, and no stack is used more than
        // twice of its five.
        MoveTo(c.map, 45000, 95000);
        F().cachDychuyencay = c.heading;
        Lines log;
        // Once returns bare commands; the TimeAuto is put in front to match the cases' format.
        for (const auto& line : Once(c.timeAuto, shuttle)) {
            log.push_back(std::to_string(c.timeAuto) + " " + line);
        }
        EXPECT_EQ(log, c.want);
        EXPECT_EQ(F().cachDychuyencay, c.wantHeading);
    }
}

// Each routine answers only its own texts, whole, in a fixed order, and skips the dialog when
// option 1 is empty.
TEST_P(Planting, TheTreeDialogsAreAnsweredByTheirWholeTextsInTheirOrder) {
    enum class Routine { TuLinh, BatNhaTo, Seeds, Shuttle };
    struct Case {
        const char* name;
        Routine routine;
        std::vector<core::GameText> options;
        std::int32_t timeAuto;
        Lines want;
    };
    // Whole texts; OptionFourOf puts cut forms of a text before it, so only option 4 may match.
    const core::GameText leave{"Rời khỏi"_vn};
    const core::GameText water{"Tưới nước"_vn}, harvest{"Bây giờ thu hoạch"_vn},
        plant{"Hãy mau trồng cây"_vn}, pick{"Hãy mau hái để"_vn}, uproot{"Hãy nhổ cây đi"_vn},
        end{"Kết thúc đối thoại"_vn};
    const Case cases[] = {
        // The large Bát Nhã: each text by itself, cut forms first; then option 1 on its 500 ms.
        {"large: water", Routine::BatNhaTo, traveltest::OptionFourOf(water), 1000, {"choose 4", "choose 1"}},
        {"large: harvest",
         Routine::BatNhaTo,
         traveltest::OptionFourOf(harvest),
         1000,
         {"choose 4", "choose 1"}},
        {"large: plant", Routine::BatNhaTo, traveltest::OptionFourOf(plant), 1000, {"choose 4", "choose 1"}},
        {"large: pick", Routine::BatNhaTo, traveltest::OptionFourOf(pick), 1000, {"choose 4", "choose 1"}},
        {"large: the four in their order",
         Routine::BatNhaTo,
         {leave, pick, plant, harvest, water},
         1000,
         {"choose 5", "choose 4", "choose 3", "choose 2", "choose 1"}},
        {"large: the texts also under an empty option 1, which is not chosen",
         Routine::BatNhaTo,
         {"", water},
         1000,
         {"choose 2"}},
        {"large: option 1 off its 500 ms (half)", Routine::BatNhaTo, {leave, water}, 250, {"choose 2"}},
        {"large: option 1 off its 500 ms (a fifth)", Routine::BatNhaTo, {leave, water}, 100, {"choose 2"}},
        // The Tứ Linh: only option 1, on its 500 ms, and only when it has a text.
        {"Tứ Linh: option 1", Routine::TuLinh, {leave}, 1000, {"choose 1"}},
        {"Tứ Linh: an empty option 1", Routine::TuLinh, {"", water}, 1000, {}},
        {"Tứ Linh: off its 500 ms (half)", Routine::TuLinh, {leave}, 250, {}},
        {"Tứ Linh: off its 500 ms (a fifth)", Routine::TuLinh, {leave}, 100, {}},
        // The seed trees' answers, with every switch off.
        {"seeds: water", Routine::Seeds, traveltest::OptionFourOf(water), 1000, {"choose 4"}},
        {"seeds: harvest", Routine::Seeds, traveltest::OptionFourOf(harvest), 1000, {"choose 4"}},
        {"seeds: plant", Routine::Seeds, traveltest::OptionFourOf(plant), 1000, {"choose 4"}},
        {"seeds: uproot", Routine::Seeds, traveltest::OptionFourOf(uproot), 1000, {"choose 4"}},
        {"seeds: end", Routine::Seeds, traveltest::OptionFourOf(end), 1000, {"choose 4"}},
        {"seeds: the five in their order",
         Routine::Seeds,
         {leave, end, uproot, plant, harvest, water},
         1000,
         {"choose 6", "choose 5", "choose 4", "choose 3", "choose 2"}},
        {"seeds: an empty option 1", Routine::Seeds, {"", water, end}, 1000, {}},
        // The shuttle (heading 1, off its periods, on a map it plants nothing on).
        {"shuttle: plant", Routine::Shuttle, traveltest::OptionFourOf(plant), 1000, {"choose 4"}},
        {"shuttle: no other text", Routine::Shuttle, {leave, water, harvest, pick, uproot, end}, 1000, {}},
        {"shuttle: an empty option 1", Routine::Shuttle, {"", plant}, 1000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty bag on map 150 with heading 1: no seed, no tree and no shuttle move, so only
        // dialog answers can show.
        StartWith({}, 150);
        F().cachDychuyencay = 1;
        Show({c.options.begin(), c.options.end()});
        // Indexed by the Routine enum, so the enum and this array must keep the same order.
        const std::function<void()> routines[] = {
            [&] { Main().AutoTrongCayTuLinh(index, W(), P()); },
            [&] { Main().AutoTrongBatNhaTo(index, W(), P()); },
            [&] { Main().AutoTrongCay(index, P(), W()); },
            [&] { Main().AutoTrongCayTuLinh2(index, W(), P()); },
        };
        EXPECT_EQ(Once(c.timeAuto, routines[static_cast<int>(c.routine)]), c.want);
    }
}

// Seed trees are found by their whole kind text after the planter's own name, and tended in a
// fixed order of kinds.
TEST_P(Planting, EachSeedTreeIsKnownByItsWholeKindAndTheFourAreTendedInOrder) {
    const core::GameText own{"Hero trồng"_vn};
    // Each kind starts with a blank, so own + kind reads "Hero trồng Cây …".
    const core::GameText bach{" Cây Bạch"_vn}, heo{" Cây Héo"_vn}, bat{" Cây Bất"_vn}, hoang{" Cây Hoàng"_vn};
    struct Case {
        const char* name;
        std::vector<core::GameText> trees;  // nearest first, one hook id each from 3101
        std::uint8_t chktrongcay1;
        std::int32_t timeAuto;
        Lines want;
    };
    // A kind cut at its end or without its blank stands nearer than the whole one; a found tree
    // leaves the seed in the bag.
    const auto cut = [&](const core::GameText& kind) {
        std::vector<core::GameText> trees;
        for (const auto& k : traveltest::CutThenWhole(kind)) {
            trees.push_back(own + k);
        }
        return trees;
    };
    // With all four, the talks go Bạch, Héo, Bất, Hoàng, although Hoàng stands nearest; 16000 is 5
    // × 3200, while 1600 and 640 are its half and fifth.
    const Case cases[] = {
        {"Bạch", cut(bach), 1, 16000, {"talk 3103"}},
        {"Héo", cut(heo), 1, 16000, {"talk 3103"}},
        {"Bất", cut(bat), 1, 16000, {"talk 3103"}},
        {"Hoàng", cut(hoang), 1, 16000, {"talk 3103"}},
        {"the four in their order",
         {own + hoang, own + bat, own + heo, own + bach},
         1,
         16000,
         {"talk 3104", "talk 3103", "talk 3102", "talk 3101"}},
        {"off the 3200 ms: half", {own + heo}, 1, 1600, {}},
        {"off the 3200 ms: a fifth", {own + heo}, 1, 640, {}},
        {"the switch at 2 is off", {own + heo}, 2, 16000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith({{"Hạt giống", 1}});
        // Hooks count up from 3101 with object ids 400, 404, …, and each tree stands 50 further
        // east of 45050, so list order is distance order from the character at 45000.
        std::int32_t hook = 3101;
        std::int32_t x = 45050;
        for (const auto& tree : c.trees) {
            client->Client().AddObject(
                Thing(static_cast<std::uint32_t>(400 + 4 * (hook - 3101)), tree, hook, x, 95000));
            ++hook;
            x += 50;
        }
        F().chktrongcay1 = c.chktrongcay1;
        EXPECT_EQ(Once(c.timeAuto, [&] { Main().AutoTrongCay(index, P(), W()); }), c.want);
    }
}

// A switch acts only at exactly 1; each case sets one to 2 and sets that action's period as the
// TimeAuto.
TEST_P(Planting, EachSwitchOfTheSeedRoutineIsOnAtOneOnly) {
    struct Case {
        const char* name;
        std::uint8_t one, two, four, five, six;
        std::vector<std::pair<const char*, int>> bag;
        std::int32_t timeAuto;
        Lines want;
    };
    const auto missingSeed = "say Chat(\"Gần\",\"<bclr=yellow>ZK: <bclr=blue>Bạn không có Hạt Giống\")";
    // With switch 4 at 2 the seed bag stays shut, so on 50000 only switch 1's missing-seed line
    // goes out.
    const Case cases[] = {
        {"no seed bag opened at 2", 1, 0, 2, 0, 0, {{"Túi hạt giống", 1}}, 50000, {missingSeed}},
        {"no sapling at 2", 0, 2, 0, 0, 0, {{"Cây Bát Nhã nhỏ", 1}}, 150000, {}},
        {"no star at 2", 0, 0, 0, 0, 2, {{"Ngôi sao may mắn", 1}}, 20000, {}},
        {"no hand-in at 2", 0, 0, 0, 2, 0, {}, 5000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so items and switches from one case never reach the next.
        Start(WorldOf({"/sim/planting_world.scn"}, 100, 45000, 95000));
        for (const auto& [name, count] : c.bag) {
            client->Client().GiveItem(core::tcvn3::FromUtf8(name).value_or(""), count);
        }
        F().chktrongcay1 = c.one;
        F().chktrongcay2 = c.two;
        F().chktrongcay4 = c.four;
        F().chktrongcay5 = c.five;
        F().chktrongcay6 = c.six;
        EXPECT_EQ(Once(c.timeAuto, [&] { Main().AutoTrongCay(index, P(), W()); }), c.want);
    }
}

// Each case lists its period and the ticks that divide it; the line must appear on the period and
// on none of the others.
TEST_P(Planting, EachPeriodIsMetOnItsMultiplesAndNotOnItsHalfOrFifth) {
    enum class Routine { TuLinh, BatNhaTo, Seeds };
    struct Case {
        const char* name;
        Routine routine;
        std::vector<std::pair<const char*, int>> bag;
        std::vector<core::GameText> trees;  // the character's own trees standing by it
        std::uint8_t one, two, six;         // the seed routine's switches
        std::int32_t period;
        std::vector<std::int32_t> off;  // ticks that only a shorter period would make due
        std::string line;
    };
    const core::GameText own{"Hero trồng"_vn};
    // Talks go to the first tree added, hook 3101.
    const std::string tend = "talk 3101";
    const auto say = [](const char* message) { return "say Chat(\"Gần\",\"" + std::string(message) + "\")"; };
    const Case cases[] = {
        {"Tứ Linh: the talk", Routine::TuLinh, {}, {own}, 0, 0, 0, 5000, {2500, 1000}, tend},
        {"Tứ Linh: the seed",
         Routine::TuLinh,
         {{"Cây Tứ Linh", 1}},
         {},
         0,
         0,
         0,
         3000,
         {1500, 1000, 600},
         "use Cây Tứ Linh"},
        {"large: the talk", Routine::BatNhaTo, {}, {own}, 0, 0, 0, 5000, {2500, 1000}, tend},
        {"large: the seed",
         Routine::BatNhaTo,
         {{"Cây Bát Nhã", 1}},
         {},
         0,
         0,
         0,
         3000,
         {1500, 1000, 600},
         "use Cây Bát Nhã"},
        {"seeds: the missing seed",
         Routine::Seeds,
         {},
         {},
         1,
         0,
         0,
         50000,
         {25000, 10000},
         say("<bclr=yellow>ZK: <bclr=blue>Bạn không có Hạt Giống")},
        {"small: the day's count",
         Routine::Seeds,
         {},
         {},
         0,
         1,
         0,
         150000,
         {75000, 50000, 30000},
         say("<bclr=yellow>ZK : <bclr=blue> Hôm nay bạn đã trồng : 0 Cây Bát Nhả nhỏ ")},
        {"small: the sprout",
         Routine::Seeds,
         {},
         {own + core::GameText(" Mầm Bát Nhã"_vn)},
         0,
         1,
         0,
         10000,
         {5000, 2000},
         tend},
        {"small: the sapling",
         Routine::Seeds,
         {{"Cây Bát Nhã nhỏ", 1}},
         {},
         0,
         1,
         0,
         2000,
         {1000, 400},
         "use Cây Bát Nhã nhỏ"},
        {"small: the missing sapling",
         Routine::Seeds,
         {},
         {},
         0,
         1,
         0,
         50000,
         {25000, 10000},
         say("<bclr=yellow>ZK: <bclr=blue>Bạn không có Bát Nhã nhỏ")},
        {"the lucky star",
         Routine::Seeds,
         {{"Ngôi sao may mắn", 1}},
         {},
         0,
         0,
         1,
         20000,
         {10000, 4000},
         "use Ngôi sao may mắn"},
    };
    // The period goes first, then the off ticks, e.g. {5000, 2500, 1000} for the Tứ Linh talk.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int32_t> ticks = {c.period};
        ticks.insert(ticks.end(), c.off.begin(), c.off.end());
        for (const auto t : ticks) {
            SCOPED_TRACE(t);
            // A fresh world for each tick, so a seed planted or a tree tended on one tick cannot
            // change the next.
            Start(WorldOf({"/sim/planting_world.scn"}, 100, 45000, 95000));
            for (const auto& [name, count] : c.bag) {
                client->Client().GiveItem(core::tcvn3::FromUtf8(name).value_or(""), count);
            }
            std::int32_t hook = 3101;
            for (const auto& tree : c.trees) {
                // Each own tree stands 100 east of the character.
                client->Client().AddObject(
                    Thing(static_cast<std::uint32_t>(400 + 4 * (hook - 3101)), tree, hook, 45100, 95000));
                ++hook;
            }
            F().chktrongcay1 = c.one;
            F().chktrongcay2 = c.two;
            F().chktrongcay6 = c.six;
            // Same order as the Routine enum, which picks the entry below.
            const std::function<void()> routines[] = {
                [&] { Main().AutoTrongCayTuLinh(index, W(), P()); },
                [&] { Main().AutoTrongBatNhaTo(index, W(), P()); },
                [&] { Main().AutoTrongCay(index, P(), W()); },
            };
            // Only checks that the line is among the commands sent; other lines on the same call
            // do not count.
            EXPECT_EQ(traveltest::Has(Once(t, routines[static_cast<int>(c.routine)]), c.line), t == c.period);
        }
    }
}

// Runs every Planting test once for each edition.
QUORLIN_FOR_BOTH_EDITIONS(Planting);

}  // namespace
