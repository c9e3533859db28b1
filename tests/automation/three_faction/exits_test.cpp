// The faction map exits and AutoZK3phe's older registrations in the simulated world, for both
// editions: each exit by its crossings, there and back; the tournament, league, An Oan and
// league-hall routines along their main paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/automation/three_faction/three_faction_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using MapList = std::vector<std::int32_t>;

// Tests AutoChuyenMap3Phe1, the faction-map crossing picked by its Kieuden argument, and four
// registration routines: AutoDangKyTYVo, AutoDangKyLSV3, AutoDangKyAnOan and AutoDenLienSv. The
// round-trip test drives the crossing over 30 steps and checks the first three maps on the trail.
// The crossing test calls the routine once per case and compares the commands. The registration
// test also sets the timedichuyenht1 clock, chksa, the own PK value, the record state and an
// optional dialog. It then compares the commands, the fights, the clock afterwards and
// chkTuVeThanh, after renaming the edition-dependent return-to-town command to "to town".
class Exits : public threefactiontest::ThreeFactionFixture {};

// A Kieuden value with the capital it starts from and the starting position there.
struct RoundTrip {
    std::int32_t kieuden;
    std::int32_t capital, x, y;
};

// Out of the capital into Thất Lạc Nhai, and in again by the crossing of the same Kieuden there.
TEST_P(Exits, EachExitCrossesThereAndBack) {
    // Kieuden 1 starts from 6200, 2 from 6000 and 3 from 6100. Each must reach 6300 and come back
    // to its own capital.
    const RoundTrip trips[] = {{1, 6200, 47000, 85000}, {2, 6000, 50000, 87000}, {3, 6100, 52000, 119000}};
    for (const auto& t : trips) {
        SCOPED_TRACE("Kieuden " + std::to_string(t.kieuden));
        // The trail is cleared for each trip before Begin, and Maps() is read only after that
        // trip's 30 steps.
        ClearTrail();
        Begin(Region(t.capital, t.x, t.y));
        Step(30, [&] { Zk3phe().AutoChuyenMap3Phe1(index, W(), P(), t.kieuden); });
        const auto maps = Maps();
        // ASSERT ends this trip when fewer than three maps were visited, before the three-element
        // slice below would read past the end.
        ASSERT_GE(maps.size(), 3U);
        // Only the first three maps are compared, so anything the 30 steps do after returning to
        // the capital is not checked.
        EXPECT_EQ(MapList(maps.begin(), maps.begin() + 3), (MapList{t.capital, 6300, t.capital}));
        Next();
    }
}

struct CrossingCase {
    const char* name;
    std::int32_t kieuden;
    std::int32_t map, x, y;
    std::int32_t timeAuto;
    Lines commands;
};

// Kieuden 0 and 4, and Kieuden 1 on Đại Lý, send nothing. On 6300 each Kieuden has its own
// crossing point. Around P = (42640, 82592) on 6000, a start within 300 on both axes walks to Q =
// (42440, 82592) even off the period. At 42941, one unit past 300, the long move to P is sent
// instead.
TEST_P(Exits, TheCrossingOfTheKieudenAndTheMap) {
    const CrossingCase cases[] = {
        {"Kieuden 1 on Đại Lý: none", 1, 6000, 50000, 87000, 0, {}},
        {"Kieuden 0: none", 0, 6200, 47000, 85000, 0, {}},
        {"Kieuden 4: none", 4, 6300, 44000, 104000, 0, {}},
        {"Kieuden 2 on 6300: its own crossing into Đại Lý",
         2,
         6300,
         44000,
         104000,
         0,
         {"move 49169,110402@6300"}},
        {"Kieuden 1 on 6300", 1, 6300, 44000, 104000, 0, {"move 44931,91782@6300"}},
        {"Kieuden 3 on 6300", 3, 6300, 44000, 104000, 0, {"move 40149,112700@6300"}},
        {"Kieuden 3 on Quỳnh Kết", 3, 6100, 52000, 119000, 0, {"move 60948,104318@6100"}},
        {"not near, off the period", 3, 6100, 52000, 119000, 1000, {}},
        {"300 from P on both axes: the walk to Q, no long move",
         2,
         6000,
         42940,
         82892,
         0,
         {"walk 42440,82592"}},
        {"near P off the period: the walk all the same", 2, 6000, 42340, 82292, 1000, {"walk 42440,82592"}},
        {"301 from P: the long move", 2, 6000, 42941, 82592, 0, {"move 42640,82592@6000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(c.map, c.x, c.y));
        // Each case is a single call at its own clock; a far start at clock 1000 is off the period
        // and sends nothing.
        EXPECT_EQ(Once(c.timeAuto, [&] { Zk3phe().AutoChuyenMap3Phe1(index, W(), P(), c.kieuden); }),
                  c.commands);
        Next();
    }
}

// Selects which of the four routines the switch below calls for a case.
enum class Older { TYVo, LSV3, AnOan, DenLienSv };

// The expected command and fight lists are compared after the call. clockAfter is the
// timedichuyenht1 value expected afterwards, and pk, state and chksa are applied through OwnPk,
// RecordState and PK2new().chksa.
struct OlderCase {
    const char* name;
    Older routine;
    std::int32_t map, x, y;
    std::int32_t timeAuto;
    Lines commands;
    Lines fights = {};
    const char* dialog = nullptr;
    std::int32_t clock = 0;  // timedichuyenht1 before the call
    std::int32_t clockAfter = 0;
    std::int32_t pk = 0;
    std::uint8_t state = 0;
    std::uint8_t chksa = 0;
};

TEST_P(Exits, TheOlderRegistrationsMainPaths) {
    // The chat line expected only when the envoy is out of sight at clock 0. At 5000 only the
    // travel is sent, and at 7500 neither.
    const std::string status =
        "say Chat(\"Gần\",\"  <bclr=Yellow> ZK  : <bclr=blue>   Đang Đến Đặc sứ Đại Hội Tỷ Võ để Đăng Ký\")";
    // In the arena cases the clock rises by 1000, for example 16000 to 17000 and 40000 to 41000,
    // except at 50000 where it goes back to 0. A random step is expected at 16000 and 40000 but
    // not at 25000. chksa 1 turns FightZK into FightZKNew.
    const OlderCase cases[] = {
        // The tournament.
        {"Biện Kinh, the envoy out of sight: the status line and the travel",
         Older::TYVo,
         200,
         40000,
         85000,
         0,
         {status, "move 44494,90221@200"}},
        {"the envoy out of sight at 5000: the travel, no status line",
         Older::TYVo,
         200,
         40000,
         85000,
         5000,
         {"move 44494,90221@200"}},
        {"beside the envoy at 11000: the talk, no travel",
         Older::TYVo,
         200,
         44450,
         90200,
         11000,
         {"talk 2002"}},
        {"beside the envoy off the talk period: nothing", Older::TYVo, 200, 44450, 90200, 4400, {}},
        {"beside the envoy on 1100's and the click's period, not 2200's: nothing",
         Older::TYVo,
         200,
         44450,
         90200,
         5500,
         {}},
        {"the envoy out of sight at 7500: neither travel nor status line",
         Older::TYVo,
         200,
         40000,
         85000,
         7500,
         {}},
        {"a shown option 1: the three answers on their period",
         Older::TYVo,
         200,
         44450,
         90200,
         600,
         {"choose 1", "choose 2", "choose 3"},
         {},
         "tyvo"},
        // The leaving step and the faction-map step each take the Kieuden 2 step.
        {"Võ Lâm Minh: back to Tuyền Châu, twice in one call",
         Older::TYVo,
         425,
         55700,
         103400,
         0,
         {"move 55682,103444@425", "talk 4251", "move 55682,103444@425", "talk 4251"}},
        {"Thất Lạc Nhai: back to Tuyền Châu, twice in one call",
         Older::TYVo,
         6300,
         30000,
         30000,
         0,
         {"move 44396,103976@6300", "move 44396,103976@6300"}},
        {"Đại Lý: back to Tuyền Châu, twice in one call",
         Older::TYVo,
         6000,
         30000,
         30000,
         0,
         {"move 50387,87445@6000", "move 50387,87445@6000"}},
        {"7100: neither travel nor fight", Older::TYVo, 7100, 30000, 30000, 0, {}},
        {"the arena at 50000: starts over, no random step, fights",
         Older::TYVo,
         971,
         51000,
         103000,
         0,
         {},
         {"buff 0", "FightZK '' 0 5"},
         nullptr,
         50000,
         0},
        {"the arena at 16000: one random step, chksa's fight",
         Older::TYVo,
         971,
         51000,
         103000,
         0,
         {"walk 51129,103529"},
         {"buff 0", "FightZKNew '' 0 5"},
         nullptr,
         16000,
         17000,
         0,
         0,
         1},
        {"the arena at 25000: no step past 26000",
         Older::TYVo,
         971,
         51000,
         103000,
         0,
         {},
         {"buff 0", "FightZK '' 0 5"},
         nullptr,
         25000,
         26000},
        {"the arena at 40000: the second window",
         Older::TYVo,
         971,
         51000,
         103000,
         0,
         {"walk 51129,103529"},
         {"buff 0", "FightZK '' 0 5"},
         nullptr,
         40000,
         41000},
        // The league.
        {"6027 with another camp: only the switch", Older::LSV3, 6027, 50000, 110000, 0, {}},
        {"6027 Liêu with its front line near: the talk",
         Older::LSV3,
         6027,
         59800,
         106480,
         1500,
         {"talk 6271"},
         {},
         nullptr,
         0,
         0,
         70000},
        {"6027 Tống without its front line: the walk there",
         Older::LSV3,
         6027,
         50000,
         110000,
         0,
         {"walk 51810,119566"},
         {},
         nullptr,
         0,
         0,
         1000},
        {"the league hall: the registrar", Older::LSV3, 8899, 45000, 84000, 0, {"talk 8892"}},
        {"the registrar at 1500", Older::LSV3, 8899, 45000, 84000, 1500, {"talk 8892"}},
        {"no registrar at 1200", Older::LSV3, 8899, 45000, 84000, 1200, {}},
        {"6027 Liêu with its front line near at 600: no talk, no walk",
         Older::LSV3,
         6027,
         59800,
         106480,
         600,
         {},
         {},
         nullptr,
         0,
         0,
         70000},
        {"elsewhere: to the league hall", Older::LSV3, 100, 47000, 92000, 0, {"move 51603,94178@350"}},
        // The An Oan arena.
        {"the league hall in the first region: the walk out of it",
         Older::AnOan,
         8899,
         43000,
         82000,
         1000,
         {"walk 43575,83761"}},
        {"the league hall in the fourth region",
         Older::AnOan,
         8899,
         47000,
         87000,
         1000,
         {"walk 47594,88109"}},
        {"the league hall outside the regions: nothing", Older::AnOan, 8899, 50000, 100000, 1000, {}},
        {"the arena alive: nothing", Older::AnOan, 6076, 50000, 100000, 8000, {}},
        {"the arena dead: to town and one random step",
         Older::AnOan,
         6076,
         50000,
         100000,
         8000,
         {"to town", "walk 50000,100000"},
         {},
         nullptr,
         0,
         0,
         0,
         5},
        {"the arena dead off the period: the random step",
         Older::AnOan,
         6076,
         50000,
         100000,
         1000,
         {"walk 50000,100000"},
         {},
         nullptr,
         0,
         0,
         0,
         5},
        {"elsewhere: to the league hall", Older::AnOan, 100, 47000, 92000, 5000, {"move 51603,94178@350"}},
        {"the league hall with the sign-up shown: the league's own answer",
         Older::LSV3,
         8899,
         45000,
         84000,
         1000,
         {"choose 3"},
         {},
         "signup"},
        {"6027 with the sign-up shown: the league's answer, then the way to the camp",
         Older::LSV3,
         6027,
         50000,
         110000,
         1000,
         {"choose 3", "choose 4"},
         {},
         "signup"},
        {"the league hall with the sign-up shown: the arena's own answer",
         Older::AnOan,
         8899,
         50000,
         100000,
         1000,
         {"choose 2"},
         {},
         "signup"},
        {"the tournament's answers at 1800",
         Older::TYVo,
         200,
         44450,
         90200,
         1800,
         {"choose 1", "choose 2", "choose 3"},
         {},
         "tyvo"},
        {"no tournament answer at 300", Older::TYVo, 200, 44450, 90200, 300, {}, {}, "tyvo"},
        // The way to the league hall.
        {"a shown option: ready", Older::DenLienSv, 100, 47000, 92000, 1000, {"choose 3"}, {}, "tyvo"},
        {"by the usher at 4000: the talk", Older::DenLienSv, 8899, 44000, 83950, 4000, {"talk 8891"}},
        {"by the usher at 12000: the talk", Older::DenLienSv, 8899, 44000, 83950, 12000, {"talk 8891"}},
        {"by the usher at 2000: no talk", Older::DenLienSv, 8899, 44000, 83950, 2000, {}},
        {"by the usher at 6000: no talk", Older::DenLienSv, 8899, 44000, 83950, 6000, {}},
        {"by the usher at 20000: the travel and the talk",
         Older::DenLienSv,
         8899,
         44000,
         83950,
         20000,
         {"move 51603,94178@350", "talk 8891"}},
        {"elsewhere at 2500: no travel", Older::DenLienSv, 100, 47000, 92000, 2500, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Region(c.map, c.x, c.y));
        // Every field below is written for each case, with defaults of 0, so no value is carried
        // over from the previous case.
        F().timedichuyenht1 = c.clock;
        record->PK2new().chksa = c.chksa;
        OwnPk(c.pk);
        RecordState(c.state);
        if (c.dialog != nullptr) {
            OpenDialog(c.dialog);
        }
        // OnceWithFights returns the commands and the fight calls separately. Each is checked
        // against its own expected list.
        const auto call = OnceWithFights(c.timeAuto, [&] {
            switch (c.routine) {
                case Older::TYVo:
                    Zk3phe().AutoDangKyTYVo(index, W(), P());
                    break;
                case Older::LSV3:
                    Zk3phe().AutoDangKyLSV3(index, W(), P());
                    break;
                case Older::AnOan:
                    Zk3phe().AutoDangKyAnOan(index, W(), P());
                    break;
                case Older::DenLienSv:
                    Zk3phe().AutoDenLienSv(index, W(), P());
                    break;
            }
        });
        // The normalisation works on a copy, so the routine's own result is left unchanged.
        auto commands = call.commands;
        for (auto& line : commands) {
            // rfind with position 0 is a prefix test, so any line beginning with this text is
            // replaced, whatever follows it.
            if (line.rfind("12 HamVeThanhHoiSinh", 0) == 0) {
                line = "to town";  // its address differs between the editions
            }
        }
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(call.fights, c.fights);
        // Most cases leave the clock default of 0 and so expect timedichuyenht1 to be 0 after the
        // call.
        EXPECT_EQ(F().timedichuyenht1, c.clockAfter);
        // chkTuVeThanh must be 1 only after the league routine on map 6027, and 0 after every
        // other case.
        EXPECT_EQ(F().chkTuVeThanh, c.routine == Older::LSV3 && c.map == 6027 ? 1 : 0);
        Next();
    }
}

// Instantiates every Exits test for both editions.
QUORLIN_FOR_BOTH_EDITIONS(Exits);

}  // namespace
