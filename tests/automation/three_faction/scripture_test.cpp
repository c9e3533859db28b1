// The scripture spots and the scripture task in the simulated world, for both editions: the
// nine-spot circuit with its dwell time and counter, the box edges, the task from the gateway map
// through the crossing to the spots, the three scriptures, the hand-in and a new task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/events/three_faction_places.h"
#include "tests/automation/three_faction/three_faction_fixture.h"

namespace {

using automation::events::places::Place;
using Lines = std::vector<std::string>;

// The nine spots of each capital, in the order of the counter.
const Place kDaiLySpots[9] = {{6000, 48560, 87586}, {6000, 47793, 83515}, {6000, 44924, 85440},
                              {6000, 44077, 80001}, {6000, 46477, 81201}, {6000, 49855, 80636},
                              {6000, 42021, 89600}, {6000, 44450, 94086}, {6000, 48585, 93791}};
const Place kQuynhKetSpots[9] = {{6100, 60867, 106242}, {6100, 56896, 105241}, {6100, 50224, 103813},
                                 {6100, 51264, 112042}, {6100, 55088, 110860}, {6100, 60773, 114336},
                                 {6100, 60496, 124098}, {6100, 56373, 118909}, {6100, 53198, 121435}};
const Place kHungKhanhSpots[9] = {{6200, 45656, 100710}, {6200, 43116, 100470}, {6200, 37784, 100376},
                                  {6200, 39506, 93346},  {6200, 43429, 93267},  {6200, 49790, 93262},
                                  {6200, 48843, 87608},  {6200, 43549, 87344},  {6200, 37421, 85421}};

class Scripture : public threefactiontest::ThreeFactionFixture {
  protected:
    void Circuit(std::uint8_t cachbuff = 0) { Zk3phe().AutoKinhThuThapVoLam(index, W(), P(), cachbuff); }
    void CircuitHere() { Zk3phe().TienHanhTTNV3pheKinhThu(index, W(), P(), 0, 0); }
    void Task() { Zk3phe().AutoKinhThu3phe(index, W(), P(), 0); }

    // One call per second from the current TimeAuto: the counter before the call, the dwell clock
    // after it.
    struct Tick {
        std::int32_t timeAuto;
        std::uint8_t counterBefore;
        std::int32_t dwellAfter;
        std::uint8_t counterAfter;
        Lines commands;
    };
    std::vector<Tick> Run(int seconds, const std::function<void()>& routine) {
        std::vector<Tick> ticks;
        for (int i = 0; i < seconds; ++i) {
            Tick t{F().TimeAuto, F().BuocThuThapKinhThu1, 0, 0, {}};
            const auto before = Log().size();
            Step(1, routine, t.timeAuto);
            const auto log = Log();
            for (auto l = log.begin() + static_cast<std::ptrdiff_t>(before); l != log.end(); ++l) {
                t.commands.push_back(l->substr(l->find(' ') + 1));
            }
            t.dwellAfter = F().timethuthapkinhthu2;
            t.counterAfter = F().BuocThuThapKinhThu1;
            ticks.push_back(std::move(t));
        }
        return ticks;
    }
};

std::string Move(const Place& p) {
    return "move " + std::to_string(p.x) + "," + std::to_string(p.y) + "@" + std::to_string(p.map);
}

// Hưng Khánh's nine spots in order, each with its dwell of nine calls, then 10 → 1 and the travel
// to spot 1 again. The circuit in the own capital never talks.
TEST_P(Scripture, TheOwnCapitalsNineSpotsInOrderWithTheirDwell) {
    Begin(Region(6200, 47000, 85000));
    F().cb3phe = 2;
    const auto& spots = kHungKhanhSpots;
    const auto ticks = Run(200, [&] { Circuit(); });

    Lines moves;
    for (const auto& t : ticks) {
        for (const auto& c : t.commands) {
            EXPECT_NE(c.rfind("talk", 0), 0U) << "no talk without a name";
            if (c.rfind("move", 0) == 0) {
                EXPECT_EQ(t.timeAuto % 5000, 0) << "the travel goes out every ThoiGianDiLaiKinhThu ms";
                if (moves.empty() || moves.back() != c) {
                    moves.push_back(c);
                }
            }
        }
    }
    Lines expected;
    for (const auto& s : spots) {
        expected.push_back(Move(s));
    }
    expected.push_back(Move(spots[0]));
    ASSERT_GE(moves.size(), expected.size());
    moves.resize(expected.size());
    EXPECT_EQ(moves, expected);

    // Each spot of the first round: nine calls inside (1000 .. 9000 on the dwell clock), the ninth
    // moves it on.
    for (std::uint8_t step = 1; step <= 9; ++step) {
        SCOPED_TRACE("spot " + std::to_string(step));
        std::vector<std::int32_t> dwell;
        for (const auto& t : ticks) {
            if (t.counterBefore == 10) {
                break;
            }
            if (t.counterBefore == step && t.dwellAfter > 0) {
                dwell.push_back(t.dwellAfter);
            }
        }
        EXPECT_EQ(dwell, (std::vector<std::int32_t>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}));
    }
    // Past the ninth: one call only sets the counter to 1 and sends nothing.
    bool wrapped = false;
    for (std::size_t i = 0; i + 1 < ticks.size() && !wrapped; ++i) {
        if (ticks[i].counterBefore == 10) {
            wrapped = true;
            EXPECT_EQ(ticks[i].counterAfter, 1);
            EXPECT_EQ(ticks[i].commands, Lines{});
        }
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(Globals().ThoiGianThuThapKinhThu, 9000);
    EXPECT_EQ(Globals().ThoiGianDiLaiKinhThu, 5000);
}

// The global dwell time and travel period, once set, are kept.
TEST_P(Scripture, ASetDwellTimeIsKept) {
    Globals().ThoiGianThuThapKinhThu = 3000;
    Globals().ThoiGianDiLaiKinhThu = 7000;
    const auto& spot = kHungKhanhSpots[0];
    Begin(Region(6200, spot.x, spot.y));
    F().cb3phe = 2;
    F().BuocThuThapKinhThu1 = 1;
    const auto ticks = Run(3, [&] { Circuit(); });
    EXPECT_EQ(ticks[1].counterAfter, 1);
    EXPECT_EQ(ticks[2].counterAfter, 2) << "the third call inside reaches 3000";
    EXPECT_EQ(Globals().ThoiGianThuThapKinhThu, 3000);
    EXPECT_EQ(Globals().ThoiGianDiLaiKinhThu, 7000);
}

struct BoxCase {
    const char* name;
    std::int32_t dx, dy;
    std::int32_t timeAuto;
    std::int32_t dwellAfter;  // from 4000 before the call
    Lines commands;
};

TEST_P(Scripture, TheSpotsBoxReaches300OnBothAxes) {
    const auto& spot = kHungKhanhSpots[3];
    const BoxCase cases[] = {
        {"300 on both axes is inside", 300, 300, 0, 5000, {}},
        {"-300 on both axes is inside", -300, -300, 0, 5000, {}},
        {"301 on X is outside", 301, 0, 0, 0, {Move(spot)}},
        {"-301 on Y is outside", 0, -301, 0, 0, {Move(spot)}},
        {"outside off the travel period", 301, 0, 3000, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(6200, spot.x + c.dx, spot.y + c.dy));
        F().cb3phe = 2;
        F().BuocThuThapKinhThu1 = 4;
        F().timethuthapkinhthu2 = 4000;
        EXPECT_EQ(Once(c.timeAuto, [&] { Circuit(); }), c.commands);
        EXPECT_EQ(F().timethuthapkinhthu2, c.dwellAfter);
        EXPECT_EQ(F().BuocThuThapKinhThu1, 4);
        Next();
    }
}

struct CounterCase {
    const char* name;
    std::uint8_t counter;
};

TEST_P(Scripture, ACounterOutsideOneToNineIsOnlySetToOne) {
    const CounterCase cases[] = {{"0", 0}, {"10", 10}, {"255", 255}};
    for (const bool own : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (own ? " in the own capital" : " in the capital it is in"));
            Begin(Region(6100, 50000, 110000));
            F().cb3phe = 3;
            F().BuocThuThapKinhThu1 = c.counter;
            EXPECT_EQ(Once(0, [&] { own ? Circuit() : CircuitHere(); }), Lines{});
            EXPECT_EQ(F().BuocThuThapKinhThu1, 1);
            Next();
        }
    }
}

struct OwnCircuitCase {
    const char* name;
    std::uint8_t cb3phe;
    std::uint8_t cachbuff;
    std::int32_t map, x, y;
    Lines commands;
};

TEST_P(Scripture, TheOwnCapitalsCircuitFirstTravelsThereAndNeedsCachbuffZero) {
    const OwnCircuitCase cases[] = {
        {"cachbuff 1 does nothing", 3, 1, 6100, 50000, 110000, {}},
        {"cachbuff 9 does nothing", 3, 9, 6100, 50000, 110000, {}},
        {"no faction does nothing", 0, 0, 6100, 50000, 110000, {}},
        {"another capital: the journey to the own one",
         3,
         0,
         6000,
         50000,
         87000,
         {"move 50387,87445@6000", "talk 6001"}},
        {"the own capital: spot 1", 3, 0, 6100, 50000, 110000, {Move(kQuynhKetSpots[0])}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(c.map, c.x, c.y));
        F().cb3phe = c.cb3phe;
        F().BuocThuThapKinhThu1 = 1;
        EXPECT_EQ(Once(0, [&] { Circuit(c.cachbuff); }), c.commands);
        Next();
    }
}

struct TalkCase {
    std::int32_t timeAuto;
    bool talks;
};

// At a spot of the capital it is in, the circuit talks to "Truyền Đạo" every 500 ms of its clock
// with the talk's own 300: on multiples of 1500.
TEST_P(Scripture, TheCircuitHereTalksToTheKeeperOnMultiplesOf1500) {
    const auto& spot = kQuynhKetSpots[0];
    const TalkCase cases[] = {{0, true},     {300, false}, {500, false},
                              {1000, false}, {1500, true}, {4500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeAuto);
        Begin(Region(6100, spot.x, spot.y));
        F().BuocThuThapKinhThu1 = 1;
        EXPECT_EQ(Once(c.timeAuto, [&] { CircuitHere(); }), c.talks ? Lines{"talk 6121"} : Lines{});
        EXPECT_EQ(Scriptures(), c.talks ? 1 : 0);
        Next();
    }
    Begin(Region(425, 55700, 103400));
    F().BuocThuThapKinhThu1 = 1;
    EXPECT_EQ(Once(0, [&] { CircuitHere(); }), Lines{}) << "off the capitals nothing";
}

// Far from every spot, the counter's spot of the capital it stands in is the travel's target.
TEST_P(Scripture, EachCapitalsSpotsByTheCounter) {
    const struct {
        std::int32_t map;
        const Place* spots;
    } capitals[] = {{6000, kDaiLySpots}, {6100, kQuynhKetSpots}, {6200, kHungKhanhSpots}};
    for (const auto& capital : capitals) {
        for (std::uint8_t step = 1; step <= 9; ++step) {
            SCOPED_TRACE(std::to_string(capital.map) + " spot " + std::to_string(step));
            Begin(Region(capital.map, 30000, 30000));
            F().BuocThuThapKinhThu1 = step;
            EXPECT_EQ(Once(0, [&] { CircuitHere(); }), Lines{Move(capital.spots[step - 1])});
            Next();
        }
    }
}

QUORLIN_FOR_BOTH_EDITIONS(Scripture);

}  // namespace
