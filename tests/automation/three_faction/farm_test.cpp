// Farming on the faction maps in the simulated world, for both editions: at the spot and away
// from it, the fight window and the walking clock, the Đại Lý routes, the user's spot and the
// fruit trees. The fights are recorded, so each case shows which fight was asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/automation/three_faction/three_faction_fixture.h"

namespace {

using core::literals::operator""_vn;

using Lines = std::vector<std::string>;

// Fixture for the farming tests. Its constructor fixes the shared timing globals. The cases below
// depend on those values: the way fight opens only when the walking clock passes from 18000 to
// 19000 and closes at 30000, and the clock starts over after 60000.
class Farming : public threefactiontest::ThreeFactionFixture {
  protected:
    // Each test gets a fresh fixture, so these globals are set again before every test, whatever
    // an earlier test left in them.
    Farming() {
        // As the dispatchers leave them.
        Globals().ThoiGianRoiBaiFarm = 60000;
        Globals().ThoiGianDiLai = 2000;
        Globals().ThoiGianBatDauDanh = 18000;
        Globals().ThoiGianKetThucDanh = 30000;
    }
};

// Picks which of the four Zk3phe routines a SpotCase drives. Vitri uses the Thất Lạc Nhai spot
// only when the case stands on map 6300.
enum class Routine { Farm, TLN, Tedan, Vitri };

constexpr std::int32_t kSpotX = 48510, kSpotY = 85975;  // the catalogue's first Đại Lý spot
// The Thất Lạc Nhai spot on map 6300, used by TLN, Tedan and Vitri on 6300. kMoveTln is built from
// it.
constexpr std::int32_t kTlnX = 42324, kTlnY = 95838;

// One call of a spot routine. The case sets the position, walking clock, chksa and TimeAuto, then
// gives the expected commands, fights and clock.
struct SpotCase {
    const char* name;
    Routine routine;
    std::int32_t map;
    // Offsets are added to the chosen spot, not to kSpotX/kSpotY alone, so a TLN case with dx 5000
    // stands 5000 east of the Thất Lạc Nhai spot.
    std::int32_t dx, dy;  // from the spot
    // Written into khoangcach3phe before the call. Any value below 1 is expected to read 1500
    // afterwards.
    std::int16_t khoangcach;
    // timedichuyenht1 before the call. Away from the spot the cases show it gaining 1000 per call,
    // even off the travel period.
    std::int32_t clock;
    std::uint8_t chksa;
    std::int32_t timeAuto;
    Lines commands;
    Lines fights;
    std::int32_t clockAfter;
};

// The command the recorder logs for the long move to the first Đại Lý spot, in the form "move
// x,y@map".
const std::string kMoveSpot = "move 48510,85975@6000";
const std::string kMoveTln = "move 42324,95838@6300";

// Example, "dx = khoangcach + 1 is away": 701 > 700, so the call sends kMoveSpot, fights nothing,
// and the clock goes 0 → 1000. With dx 700 the character counts as at the spot.
TEST_P(Farming, OneSpotRoutinesAtAndAwayFromTheSpot) {
    const SpotCase cases[] = {
        // At the spot: buff, then the spot fight; the clock stays.
        {"at the spot", Routine::Farm, 6000, 0, 0, 1500, 5000, 0, 0, {}, {"buff 0", "FightZK '' 2 9"}, 5000},
        {"khoangcach 0 becomes 1500 at once",
         Routine::Farm,
         6000,
         1500,
         -1500,
         0,
         0,
         0,
         0,
         {},
         {"buff 0", "FightZK '' 2 9"},
         0},
        {"dx = khoangcach is at the spot",
         Routine::Farm,
         6000,
         700,
         0,
         700,
         0,
         0,
         0,
         {},
         {"buff 0", "FightZK '' 2 9"},
         0},
        {"dx = khoangcach + 1 is away", Routine::Farm, 6000, 701, 0, 700, 0, 0, 0, {kMoveSpot}, {}, 1000},
        {"dy = khoangcach + 1 is away", Routine::Farm, 6000, 0, -701, 700, 0, 0, 0, {kMoveSpot}, {}, 1000},
        {"beyond 16 bits is away, not wrapped onto the spot",
         Routine::Farm,
         6000,
         65536 + 100,
         0,
         1500,
         0,
         0,
         0,
         {kMoveSpot},
         {},
         1000},
        {"chksa 1: the user's skill rows at the spot",
         Routine::Farm,
         6000,
         0,
         0,
         1500,
         0,
         1,
         0,
         {},
         {"buff 0", "FightZKNew '' 2 9"},
         0},
        // Away: the walking clock and its fight window (strictly between 18000 and 30000).
        {"18000 to 19000 fights on the way",
         Routine::Farm,
         6000,
         5000,
         0,
         1500,
         18000,
         0,
         0,
         {kMoveSpot},
         {"FightZK '' 0 1"},
         19000},
        {"17000 to 18000 does not", Routine::Farm, 6000, 5000, 0, 1500, 17000, 0, 0, {kMoveSpot}, {}, 18000},
        {"29000 to 30000 no longer fights",
         Routine::Farm,
         6000,
         5000,
         0,
         1500,
         29000,
         0,
         0,
         {kMoveSpot},
         {},
         30000},
        {"Farm3phe fights on the way by FightZK whatever chksa",
         Routine::Farm,
         6000,
         5000,
         0,
         1500,
         20000,
         1,
         0,
         {kMoveSpot},
         {"FightZK '' 0 1"},
         21000},
        {"60000 to 61000 starts over; the travel still goes out",
         Routine::Farm,
         6000,
         5000,
         0,
         1500,
         60000,
         0,
         0,
         {kMoveSpot},
         {},
         0},
        {"59000 to 60000 is not past the limit",
         Routine::Farm,
         6000,
         5000,
         0,
         1500,
         59000,
         0,
         0,
         {kMoveSpot},
         {},
         60000},
        {"off the travel period", Routine::Farm, 6000, 5000, 0, 1500, 0, 0, 1000, {}, {}, 1000},
        {"off the map: the journey to the own capital",
         Routine::Farm,
         425,
         0,
         0,
         1500,
         5000,
         0,
         0,
         {"move 56317,102534@425"},
         {},
         5000},
        // Thất Lạc Nhai: mode 10 at the spot, the way's fight by chksa, the journey there by Kieuden 5.
        {"TLN at the spot", Routine::TLN, 6300, 0, 0, 1500, 0, 0, 0, {}, {"buff 0", "FightZK '' 2 10"}, 0},
        {"TLN chksa 1 at the spot",
         Routine::TLN,
         6300,
         0,
         0,
         1500,
         0,
         1,
         0,
         {},
         {"buff 0", "FightZKNew '' 2 10"},
         0},
        {"TLN chksa 1 on the way",
         Routine::TLN,
         6300,
         5000,
         0,
         1500,
         18000,
         1,
         0,
         {kMoveTln},
         {"FightZKNew '' 0 1"},
         19000},
        {"TLN off the map", Routine::TLN, 425, 0, 0, 1500, 0, 0, 0, {"move 55801,102441@425"}, {}, 0},
        // The named-monster variant: FightZK only, its own window, limit and period.
        {"Tedan at the spot",
         Routine::Tedan,
         6300,
         0,
         0,
         1500,
         0,
         1,
         0,
         {},
         {"buff 0", "FightZK 'Wolf' 2 0"},
         0},
        {"Tedan 19000 to 20000 does not fight",
         Routine::Tedan,
         6300,
         5000,
         0,
         1500,
         19000,
         0,
         0,
         {kMoveTln},
         {},
         20000},
        {"Tedan 36000 to 37000 fights",
         Routine::Tedan,
         6300,
         5000,
         0,
         1500,
         36000,
         1,
         0,
         {kMoveTln},
         {"FightZK '' 0 1"},
         37000},
        {"Tedan travels every 5000 ms", Routine::Tedan, 6300, 5000, 0, 1500, 0, 0, 2000, {}, {}, 1000},
        {"Tedan 37000 to 38000 no longer fights",
         Routine::Tedan,
         6300,
         5000,
         0,
         1500,
         37000,
         0,
         0,
         {kMoveTln},
         {},
         38000},
        {"Tedan 60000 to 61000 starts over",
         Routine::Tedan,
         6300,
         5000,
         0,
         1500,
         60000,
         0,
         0,
         {kMoveTln},
         {},
         0},
        {"Tedan 59000 to 60000 is not past its limit",
         Routine::Tedan,
         6300,
         5000,
         0,
         1500,
         59000,
         0,
         0,
         {kMoveTln},
         {},
         60000},
        {"Tedan off the map: the journey to Thất Lạc Nhai",
         Routine::Tedan,
         425,
         0,
         0,
         1500,
         0,
         0,
         0,
         {"move 55801,102441@425"},
         {},
         0},
        // The user's spot: Thất Lạc Nhai by Farm3pheTLN, anything else by Farm3phe.
        {"own spot on 6300", Routine::Vitri, 6300, 0, 0, 1500, 0, 0, 0, {}, {"buff 0", "FightZK '' 2 10"}, 0},
        {"own spot on 6000", Routine::Vitri, 6000, 0, 0, 1500, 0, 0, 0, {}, {"buff 0", "FightZK '' 2 9"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Decides which spot coordinates and which spot map the case uses. TLN and Tedan always
        // use Thất Lạc Nhai. Vitri uses it only when standing on 6300, matching which routine it
        // calls there.
        const bool tln = c.routine == Routine::TLN || c.routine == Routine::Tedan ||
                         (c.routine == Routine::Vitri && c.map == 6300);
        const std::int32_t sx = tln ? kTlnX : kSpotX;
        const std::int32_t sy = tln ? kTlnY : kSpotY;
        // The spot's map is passed to the routine separately from c.map. A case standing on 425 is
        // therefore off the spot's map and gets the journey command instead.
        const std::int32_t spotMap = tln ? 6300 : 6000;
        Begin(Region(c.map, sx + c.dx, sy + c.dy));
        // cb3phe 1 is the faction whose own capital the off-map cases travel to (move
        // 56317,102534@425).
        F().cb3phe = 1;
        F().khoangcach3phe = c.khoangcach;
        F().timedichuyenht1 = c.clock;
        record->PK2new().chksa = c.chksa;
        // OnceWithFights runs the lambda once at c.timeAuto and returns both the logged commands
        // and the fight calls, so each case can show which fight was asked for.
        const auto call = OnceWithFights(c.timeAuto, [&] {
            switch (c.routine) {
                case Routine::Farm:
                    // The trailing 0 is the same for Farm, TLN and Vitri. Tedan passes the monster
                    // name instead, and that name shows up in its spot fight as 'Wolf'.
                    Zk3phe().Farm3phe(index, W(), P(), spotMap, sx, sy, 0);
                    break;
                case Routine::TLN:
                    Zk3phe().Farm3pheTLN(index, W(), P(), spotMap, sx, sy, 0);
                    break;
                case Routine::Tedan:
                    Zk3phe().Farm3pheTLNTedan(index, W(), P(), spotMap, sx, sy, "Wolf");
                    break;
                case Routine::Vitri:
                    Zk3phe().Farm3phevitri(index, W(), P(), spotMap, sx, sy, 0);
                    break;
            }
        });
        EXPECT_EQ(call.commands, c.commands);
        EXPECT_EQ(call.fights, c.fights);
        EXPECT_EQ(F().timedichuyenht1, c.clockAfter);
        // The routine rewrites a half-width below 1 to 1500 on every call, at the spot or away.
        // For example, the khoangcach 0 case with dx 1500 still counts as at the spot.
        EXPECT_EQ(F().khoangcach3phe, c.khoangcach < 1 ? 1500 : c.khoangcach);
        Next();
    }
}

// A live X of 0 (not in the game world): nothing, not even the map check; the spot's half-width
// is still made at least 1.
TEST_P(Farming, NotInTheGameWorldNothingHappens) {
    // X of 0 on map 425. Were the map check reached, 425 would produce the journey to the own
    // capital as in the off-map spot cases, so the empty commands show it is skipped.
    Begin(Region(425, 0, 50000));
    F().cb3phe = 1;
    F().khoangcach3phe = 0;
    const auto call = OnceWithFights(0, [&] { Zk3phe().Farm3phe(index, W(), P(), 6000, kSpotX, kSpotY, 0); });
    EXPECT_EQ(call.commands, Lines{});
    EXPECT_EQ(call.fights, Lines{});
    EXPECT_EQ(F().timedichuyenht1, 0);
    EXPECT_EQ(F().khoangcach3phe, 1500);
}

// Walking from afar to the spot with the defaults: the fight on the way from the 19th to the 29th
// call, then the spot, where it buffs and fights on every call.
TEST_P(Farming, TheWalkToTheSpotFightsInsideItsWindowThenFarms) {
    // 30000 east of the spot, well beyond the default half-width of 1500, so every call is a
    // walking call.
    Begin(Region(6000, kSpotX + 30000, kSpotY));
    F().cb3phe = 1;
    // The long move would carry it there within seconds, so it is put back before every call.
    std::vector<int> fightsOnTheWay;
    // The walking clock starts at 0 and gains 1000 per call. Call n moves it from (n−1)·1000 to
    // n·1000. Call 19 (18000 → 19000) is the first inside the window, and call 29 (28000 → 29000)
    // is the last, since 29000 → 30000 no longer fights.
    for (int call = 1; call <= 40; ++call) {
        // Without this reset the long move would bring the character to the spot within seconds,
        // and later calls would farm instead of walk.
        client->Client().SetPosition(kSpotX + 30000, kSpotY);
        record->UpdateNhanVat();
        const auto c = OnceWithFights(F().TimeAuto,
                                      [&] { Zk3phe().Farm3phe(index, W(), P(), 6000, kSpotX, kSpotY, 0); });
        if (!c.fights.empty()) {
            fightsOnTheWay.push_back(call);
        }
        // Advances the routine's time by one second per call, so the travel period lands on some
        // calls and not others.
        F().TimeAuto += 1000;
    }
    std::vector<int> expected;
    for (int call = 19; call <= 29; ++call) {
        expected.push_back(call);
    }
    EXPECT_EQ(fightsOnTheWay, expected);
    // Let it arrive: the long move lands on the spot.
    Step(
        10, [&] { Zk3phe().Farm3phe(index, W(), P(), 6000, kSpotX, kSpotY, 0); }, 0);
    // Drops the fights of the arrival steps, so only the two calls at the spot are compared.
    fight.calls.clear();
    Step(
        2, [&] { Zk3phe().Farm3phe(index, W(), P(), 6000, kSpotX, kSpotY, 0); }, F().TimeAuto);
    // At the spot every call buffs and then fights with mode 9, the Farm3phe mode. TLN and Vitri
    // on 6300 use mode 10.
    EXPECT_EQ(fight.calls, (Lines{"buff 0", "FightZK '' 2 9", "buff 0", "FightZK '' 2 9"}));
}

// One call of Farm3pheDaiLy on map 6000. The route picks the route's points; the cases show routes
// 1 and 2 with their own first points.
struct DaiLyCase {
    const char* name;
    std::uint8_t route;
    std::int32_t x, y;
    std::int32_t clock;
    std::uint8_t chksa;
    std::int32_t timeAuto;
    Lines commands;
    Lines fights;
    std::int32_t clockAfter;
};

// The 22222, 20000 passed as coordinates never appear in the commands. The route alone chooses the
// targets: A for the long move, then B and C near the end.
TEST_P(Farming, TheDaiLyRoutesWalkByTheirMiddlePointToTheirEnd) {
    // The Đại Lý way fight has its own window. 20000 → 21000 and 26000 → 27000 fight, while 19000
    // → 20000 and 27000 → 28000 do not. Past 60000, only the end point resets the clock; far away
    // it keeps counting to 61000.
    const DaiLyCase cases[] = {
        {"far: the long move to A", 1, 30000, 30000, 0, 0, 0, {"move 49145,94913@6000"}, {}, 1000},
        {"far, off its period", 1, 30000, 30000, 0, 0, 1000, {}, {}, 1000},
        {"route 2: its own A", 2, 30000, 30000, 0, 0, 0, {"move 44821,93809@6000"}, {}, 1000},
        {"another route walks toward (0, 0)", 3, 30000, 30000, 0, 0, 0, {"move 0,0@6000"}, {}, 1000},
        {"within 1500 of C but not 1100: the walk to B on every call",
         1,
         51253 + 1200,
         95736,
         0,
         0,
         1000,
         {"walk 49435,95843"},
         {},
         1000},
        {"within 1100: the walk to C on its period, buff and fight",
         1,
         51253 + 1000,
         95736,
         0,
         0,
         0,
         {"walk 51253,95736"},
         {"buff 0", "FightZK '' 2 9"},
         1000},
        {"within 1100 off the period: buff and fight",
         1,
         51253,
         95736 + 1000,
         0,
         1,
         1000,
         {},
         {"buff 0", "FightZKNew '' 2 9"},
         1000},
        {"the window: 20000 to 21000 fights on the way",
         1,
         30000,
         30000,
         20000,
         0,
         0,
         {"move 49145,94913@6000"},
         {"FightZK '' 0 1"},
         21000},
        {"the window by chksa",
         1,
         30000,
         30000,
         26000,
         1,
         0,
         {"move 49145,94913@6000"},
         {"FightZKNew '' 0 1"},
         27000},
        {"19000 to 20000 does not", 1, 30000, 30000, 19000, 0, 0, {"move 49145,94913@6000"}, {}, 20000},
        {"27000 to 28000 does not", 1, 30000, 30000, 27000, 0, 0, {"move 49145,94913@6000"}, {}, 28000},
        {"past 60000 only at the end point",
         1,
         30000,
         30000,
         60000,
         0,
         0,
         {"move 49145,94913@6000"},
         {},
         61000},
        {"past 60000 at the end point starts over",
         1,
         51253,
         95736 + 1000,
         60000,
         0,
         1000,
         {},
         {"buff 0", "FightZK '' 2 9"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(6000, c.x, c.y));
        F().timedichuyenht1 = c.clock;
        record->PK2new().chksa = c.chksa;
        const auto call = OnceWithFights(
            c.timeAuto, [&] { Zk3phe().Farm3pheDaiLy(index, W(), P(), 6000, 22222, 20000, c.route); });
        EXPECT_EQ(call.commands, c.commands);
        EXPECT_EQ(call.fights, c.fights);
        EXPECT_EQ(F().timedichuyenht1, c.clockAfter);
        Next();
    }
    // Off Đại Lý: the journey to the own capital, and the clock stays.
    Begin(Region(425, 55700, 103400));
    F().cb3phe = 1;
    F().timedichuyenht1 = 5000;
    EXPECT_EQ(Once(0, [&] { Zk3phe().Farm3pheDaiLy(index, W(), P(), 6000, 0, 0, 1); }),
              (Lines{"move 56317,102534@425", "talk 4252"}));
    EXPECT_EQ(F().timedichuyenht1, 5000);
}

// One call of DenCayThaiHu. A null dialog means no dialog is open before the call.
struct TreeCase {
    const char* name;
    std::int32_t map;
    std::int32_t timeAuto;
    const char* dialog;
    Lines commands;
};

// The tree routine works on a 2500 ms period. At 5000 it travels to the tree; at 15000 the talk
// step is due and it does not travel; at 2500 and 7500 it sends nothing. With the "dhh" dialog
// open at 5000 it answers choose 2 instead of travelling.
TEST_P(Farming, TheFruitTreeTakesItsRewardTalksOrTravels) {
    const TreeCase cases[] = {
        {"off its 2500 period: nothing", 6200, 1000, nullptr, {}},
        {"off its 2500 period the reward option waits", 6200, 1000, "dhh", {}},
        {"5000: no talk due, the travel", 6200, 5000, nullptr, {"move 39256,91506@6200"}},
        {"15000: the talk step is due, no travel", 6200, 15000, nullptr, {}},
        {"7500: the talk step's period ends the step", 6200, 7500, nullptr, {}},
        {"2500: the talk step not due, the travel not either", 6200, 2500, nullptr, {}},
        {"the reward option stops the step", 6200, 5000, "dhh", {"choose 2"}},
        {"off the map: the journey to the own capital", 425, 5000, nullptr, {"move 56317,102534@425"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(c.map, 30000, 30000));
        F().cb3phe = 1;
        if (c.dialog != nullptr) {
            OpenDialog(c.dialog);
        }
        EXPECT_EQ(Once(c.timeAuto, [&] { Zk3phe().DenCayThaiHu(index, W(), P(), 6200, 39256, 91506, 1); }),
                  c.commands);
        Next();
    }
}

TEST_P(Farming, TheFruitTreeIsKnownByItsWholeName) {
    auto world = Region(6200, 30000, 30000);
    // Nearer than the tree: its name cut at the end and at the start.
    world.objects.push_back(Thing(300, "-Thái Hư C"_vn, 7001, 30010, 30000));
    world.objects.push_back(Thing(304, "Thái Hư Cổ"_vn, 7002, 30020, 30000));
    // The farthest of the three is the only one with the whole name, so the expected talk goes to
    // 7003.
    world.objects.push_back(Thing(308, "-Thái Hư Cổ"_vn, 7003, 30100, 30000));
    Begin(std::move(world));
    F().cb3phe = 1;
    EXPECT_EQ(Once(7500, [&] { Zk3phe().DenCayThaiHu(index, W(), P(), 6200, 39256, 91506, 1); }),
              (Lines{"talk 7003"}));
}

// The TEST_P cases above run only through this instantiation, once for each edition.
QUORLIN_FOR_BOTH_EDITIONS(Farming);

}  // namespace
