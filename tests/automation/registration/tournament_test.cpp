// The single-combat tournament in the simulated world, for both editions: registration with the
// envoy, the stop switch over the round counter, the waiting and single-combat areas with the
// area clock and its random-walk windows, and the weekly reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/automation/registration/registration_fixture.h"

namespace {

using registrationtest::Lines;

// Uses the registration fixture unchanged.
class Tournament : public registrationtest::RegistrationFixture {};

// Selects which of the two routines a table row calls: AutoDangKyTYVo or AutoNhanThuongTYVo.
enum class Routine { Register, Reward };

// One row of the tournament table. clockAfter is checked only for Register rows on map 971. On any
// other row the clock must stay at its value before the call.
struct TourneyCase {
    const char* name;
    Routine routine;
    std::int32_t map, x, y;
    std::int32_t timeAuto;
    Lines commands;
    Lines fights = {};
    std::uint8_t stopSwitch = 0;
    std::uint32_t rounds = 0;
    std::int32_t clock = 0;  // Fun2ZK.tiemdichuyenht1 before the call
    std::int32_t clockAfter = 0;
    std::vector<const char*> dialog = {};  // options of an open dialog
};

TEST_P(Tournament, EachStepByMapSwitchCounterAndClock) {
    constexpr const char* kTravel = "move 44494,90221@200";
    // On map 425 the routine sends move and talk twice: once from the leaving step and once from
    // its own.
    const Lines factionRoad = {"move 55682,103444@425", "talk 4251", "move 55682,103444@425", "talk 4251"};
    // Every Register call inside the single-combat area 971 expects these two fight-recorder
    // calls.
    const Lines buffAndFight = {"buff 0", "FightZK '' 0 5"};
    // The rows show the periods. The travel comes at 0 and 5000 but not at 3000 or 7500. The talk
    // comes on multiples of 11000, and 4400 and 5500 do nothing. The answers come on 600 but not
    // 1000. Only a switch of 1 together with ten or more rounds stops the registration.
    const TourneyCase cases[] = {
        // Registration.
        {"Biện Kinh, the envoy out of sight: the travel, no status line",
         Routine::Register,
         200,
         40000,
         85000,
         0,
         {kTravel}},
        {"the travel only on its period", Routine::Register, 200, 40000, 85000, 3000, {}},
        {"the travel not on a multiple of 2500 alone", Routine::Register, 200, 40000, 85000, 7500, {}},
        {"beside the envoy on a multiple of 11000: the talk, no travel",
         Routine::Register,
         200,
         44450,
         90200,
         22000,
         {"talk 2002"}},
        {"beside the envoy on 2200's period but not the click's: nothing",
         Routine::Register,
         200,
         44450,
         90200,
         4400,
         {}},
        {"beside the envoy on the click's period and 1100's but not 2200's: nothing",
         Routine::Register,
         200,
         44450,
         90200,
         5500,
         {}},
        {"another city: the travel to Biện Kinh", Routine::Register, 350, 40000, 85000, 5000, {kTravel}},
        {"switch on, ten rounds: neither talk nor travel",
         Routine::Register,
         200,
         40000,
         85000,
         0,
         {},
         {},
         1,
         10},
        {"switch on, nine rounds: the travel", Routine::Register, 200, 40000, 85000, 0, {kTravel}, {}, 1, 9},
        {"switch off, forty rounds: the travel",
         Routine::Register,
         200,
         40000,
         85000,
         0,
         {kTravel},
         {},
         0,
         40},
        {"a switch of 2 is not on", Routine::Register, 200, 40000, 85000, 0, {kTravel}, {}, 2, 10},
        {"the waiting area: no travel and no fight", Routine::Register, 7100, 30000, 30000, 0, {}},
        {"Võ Lâm Minh: the road to Tuyền Châu, by the leaving step and its own", Routine::Register, 425,
         55700, 103400, 0, factionRoad},
        {"the answers together, on 600's period",
         Routine::Register,
         200,
         44450,
         90200,
         600,
         {"choose 1", "choose 2", "choose 3"},
         {},
         0,
         0,
         0,
         0,
         {"Đại Hội Tỷ Võ-Đơn đấu", "Ta muốn vào khu vực đơn đấu", "Ta đã chuẩn bị xong!"}},
        {"the answers off their period: nothing",
         Routine::Register,
         200,
         44450,
         90200,
         1000,
         {},
         {},
         0,
         0,
         0,
         0,
         {"Đại Hội Tỷ Võ-Đơn đấu"}},
        {"an empty first option: no answer",
         Routine::Register,
         200,
         44450,
         90200,
         600,
         {},
         {},
         0,
         0,
         0,
         0,
         {"", "Ta muốn vào khu vực đơn đấu"}},
        // The single-combat area.
        {"switch on, ten rounds, in the area: still buffs and fights",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {},
         buffAndFight,
         1,
         10,
         0,
         1000},
        {"the clock at 49000 reaches 50000 and stays",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {},
         buffAndFight,
         0,
         0,
         49000,
         50000},
        {"the clock at 50000 passes the limit and starts over",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {},
         buffAndFight,
         0,
         0,
         50000,
         0},
        {"16000 to 17000: the first window's first walk",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {"walk 51129,103529"},
         buffAndFight,
         0,
         0,
         16000,
         17000},
        {"15000 to 16000: not yet",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {},
         buffAndFight,
         0,
         0,
         15000,
         16000},
        {"24000 to 25000: the first window's last walk",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {"walk 51129,103529"},
         buffAndFight,
         0,
         0,
         24000,
         25000},
        {"25000 to 26000: past the first window",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {},
         buffAndFight,
         0,
         0,
         25000,
         26000},
        {"39000 to 40000: before the second window",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {},
         buffAndFight,
         0,
         0,
         39000,
         40000},
        {"40000 to 41000: the second window",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {"walk 51129,103529"},
         buffAndFight,
         0,
         0,
         40000,
         41000},
        {"48000 to 49000: the second window's last walk",
         Routine::Register,
         971,
         51000,
         103000,
         0,
         {"walk 51129,103529"},
         buffAndFight,
         0,
         0,
         48000,
         49000},
        // The reward.
        {"nine rounds: nothing to collect", Routine::Reward, 200, 40000, 85000, 0, {}, {}, 0, 9},
        {"ten rounds, the envoy out of sight: the travel",
         Routine::Reward,
         200,
         40000,
         85000,
         0,
         {kTravel},
         {},
         0,
         10},
        {"ten rounds beside the envoy on a multiple of 11000: the talk",
         Routine::Reward,
         200,
         44450,
         90200,
         11000,
         {"talk 2002"},
         {},
         0,
         10},
        {"ten rounds in the area: no travel", Routine::Reward, 971, 51000, 103000, 0, {}, {}, 0, 10},
        {"ten rounds in the waiting area: no travel", Routine::Reward, 7100, 30000, 30000, 0, {}, {}, 0, 10},
        {"nine rounds: the reward answers all the same, in their order",
         Routine::Reward,
         200,
         44450,
         90200,
         1000,
         {"choose 2", "choose 3", "choose 1"},
         {},
         0,
         9,
         0,
         0,
         {"Xác nhận nhận thưởng", "Phần thưởng Đại Hội Tỷ Võ", "Nhận thưởng tỷ võ tuần này"}},
        {"nine rounds on a faction map: the road to Tuyền Châu",
         Routine::Reward,
         425,
         55700,
         103400,
         0,
         factionRoad,
         {},
         0,
         9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Place(c.map, c.x, c.y));
        ASSERT_TRUE(record);
        // CheckTyvostop is the stop switch. It stops the registration only together with the round
        // counter.
        Globals().CheckTyvostop = c.stopSwitch;
        // The round counter decides whether the reward routine has anything to collect. Nine
        // rounds is not enough unless a dialog is open or the character is on a faction map.
        SetStat(table.OffDemTYVo, c.rounds);
        // The area clock goes up by 1000 on each Register call in area 971, and one that starts at
        // 50000 goes back to 0. A call walks when the clock is between 16000 and 24000 or between
        // 40000 and 48000 before the call.
        F2().tiemdichuyenht1 = c.clock;
        if (!c.dialog.empty()) {
            ShowOptions(c.dialog);
        }
        // OnceWithFights runs the routine once and returns its commands together with the fight
        // recorder's calls, so both can be checked.
        const auto call = OnceWithFights(c.timeAuto, [&] {
            if (c.routine == Routine::Register) {
                DangKy2().AutoDangKyTYVo(index, W(), P());
            } else {
                DangKy2().AutoNhanThuongTYVo(index, W(), P());
            }
        });
        EXPECT_EQ(call.commands, c.commands);
        EXPECT_EQ(call.fights, c.fights);
        // Only the registration routine inside area 971 moves the clock. Any other map or the
        // reward routine leaves it exactly as it was set.
        EXPECT_EQ(F2().tiemdichuyenht1,
                  c.map == 971 && c.routine == Routine::Register ? c.clockAfter : c.clock);
        // CheckDanhQuai6 is expected to be 1 only where the fights run, which is Register on 971.
        EXPECT_EQ(F().CheckDanhQuai6, c.map == 971 && c.routine == Routine::Register ? 1 : 0);
        Next();
    }
}

// Each answer of the registration and of the reward met only by its whole text: the text cut at
// its end and at its start stand before it.
TEST_P(Tournament, EachAnswerIsMetByItsWholeText) {
    struct Case {
        Routine routine;
        std::vector<const char*> options;
    };
    const Case cases[] = {
        {Routine::Register,
         {"Rời khỏi", "Đại Hội Tỷ Võ-Đơn đấ", "ại Hội Tỷ Võ-Đơn đấu", "Đại Hội Tỷ Võ-Đơn đấu"}},
        {Routine::Register,
         {"Rời khỏi", "Ta muốn vào khu vực đơn đấ", "a muốn vào khu vực đơn đấu",
          "Ta muốn vào khu vực đơn đấu"}},
        {Routine::Register,
         {"Rời khỏi", "Ta đã chuẩn bị xong", "a đã chuẩn bị xong!", "Ta đã chuẩn bị xong!"}},
        {Routine::Reward,
         {"Rời khỏi", "Đại Hội Tỷ Võ-Đơn đấ", "ại Hội Tỷ Võ-Đơn đấu", "Đại Hội Tỷ Võ-Đơn đấu"}},
        {Routine::Reward,
         {"Rời khỏi", "Phần thưởng Đại Hội Tỷ V", "hần thưởng Đại Hội Tỷ Võ", "Phần thưởng Đại Hội Tỷ Võ"}},
        {Routine::Reward,
         {"Rời khỏi", "Nhận phần thưởng đại hội tỷ vỗ tuần trướ", "hận phần thưởng đại hội tỷ vỗ tuần trước",
          "Nhận phần thưởng đại hội tỷ vỗ tuần trước"}},
        {Routine::Reward,
         {"Rời khỏi", "Nhận thưởng tỷ võ tuần nà", "hận thưởng tỷ võ tuần này",
          "Nhận thưởng tỷ võ tuần này"}},
        {Routine::Reward, {"Rời khỏi", "Xác nhận nhận thưởn", "ác nhận nhận thưởng", "Xác nhận nhận thưởng"}},
    };
    for (const auto& c : cases) {
        // The last option is the whole text, so it names the case.
        SCOPED_TRACE(c.options.back());
        Begin(Place(200, 44450, 90200));
        ASSERT_TRUE(record);
        // Ten rounds gives the reward routine something to collect. The call at 600 falls on the
        // answers' period.
        SetStat(table.OffDemTYVo, 10);
        ShowOptions(c.options);
        // "choose 4" means each answer is matched only by its whole text at position 4. The copies
        // cut at the end (2) and at the start (3) are passed over.
        EXPECT_EQ(Once(600,
                       [&] {
                           if (c.routine == Routine::Register) {
                               DangKy2().AutoDangKyTYVo(index, W(), P());
                           } else {
                               DangKy2().AutoNhanThuongTYVo(index, W(), P());
                           }
                       }),
                  Lines{"choose 4"});
        Next();
    }
}

// From Biện Kinh to the envoy, through the answers into the waiting area and on to the
// single-combat area, where every second buffs and fights and the area clock runs.
TEST_P(Tournament, FromTheEnvoyIntoTheArea) {
    Begin(Place(200, 40000, 85000));
    ASSERT_TRUE(record);
    // Forty steps are enough to register and reach the single-combat area.
    Step(40, [&] { DangKy2().AutoDangKyTYVo(index, W(), P()); });
    // The maps visited are Biện Kinh, then the waiting area 7100, then the area 971.
    EXPECT_EQ(Maps(), (std::vector<std::int32_t>{200, 7100, 971}));
    const auto log = Log();
    ASSERT_FALSE(log.empty());
    // The travel goes out on the very first step, at time 0.
    EXPECT_EQ(log.front(), "0 move 44494,90221@200");
    // The envoy is talked to on the first multiple of 11000, and its three questions are answered
    // on the following multiples of 3000.
    EXPECT_NE(std::find(log.begin(), log.end(), "11000 talk 2002"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "12000 choose 1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "15000 choose 1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "18000 choose 1"), log.end());
    // Nothing travels once the answers are given, and the fights begin in the area.
    for (const auto& line : log) {
        // std::stoi reads the leading time and stops at the space. For example, "5000 move
        // 44494,90221@200" gives 5000, which must be below the talk at 11000.
        if (line.find(" move ") != std::string::npos) {
            EXPECT_LT(std::stoi(line), 11000) << line;
        }
    }
    ASSERT_FALSE(fight.calls.empty());
    // The first fight call is the buff.
    EXPECT_EQ(fight.calls.front(), "buff 0");
}

// The area clock's cycle: 51 seconds, eighteen random steps, and back at 0.
TEST_P(Tournament, TheAreaClockCycle) {
    // Starting in the area with the clock at 0, 51 calls see the clock before each call at 0, 1000
    // and so on up to 50000.
    Begin(Place(971, 51000, 103000));
    ASSERT_TRUE(record);
    Step(51, [&] { DangKy2().AutoDangKyTYVo(index, W(), P()); });
    int walks = 0;
    for (const auto& line : Log()) {
        walks += line.find(" walk ") != std::string::npos ? 1 : 0;
    }
    // The windows 16000–24000 and 40000–48000 each hold nine of those values, which gives the
    // eighteen walks.
    EXPECT_EQ(walks, 18);
    // The 51st call sees 50000, which is past the limit, so the clock goes back to 0.
    EXPECT_EQ(F2().tiemdichuyenht1, 0);
    // Each of the 51 seconds makes a buff call and a fight call, so 51 × 2 = 102.
    EXPECT_EQ(fight.calls.size(), 102U);
}

// Registers the tournament tests once for each edition.
QUORLIN_FOR_BOTH_EDITIONS(Tournament);

}  // namespace
