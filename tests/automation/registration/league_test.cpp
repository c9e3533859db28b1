// The league hall, the An Oan arena and their rewards in the simulated world, for both editions:
// the road from each return city to the receptionist, the registration in the hall with its
// walk-out, the shop-first run, the arena alive and dead, the camps' front lines, and the
// rewards by kind, city and PK class.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameaccess/inventory_actions.h"
#include "tests/automation/registration/registration_fixture.h"

namespace {

using registrationtest::Lines;

// The routine and kind a case calls.
enum class LeagueCall {
    DenLienSv,
    AnOan,
    BotLsv,
    // The order of these enumerators matters. Run turns LSV0 to LSV2 into kinds 0 to 2 by
    // subtracting LSV0, so they must stay consecutive.
    LSV0,
    LSV1,
    LSV2,
    // In the same way, AnOan0 to AnOan6 become kinds 0 to 6 by subtracting AnOan0. For example,
    // AnOan4 passes kind 4 to NhanThuongAnOan.
    AnOan0,
    AnOan1,
    AnOan2,
    AnOan3,
    AnOan4,
    AnOan5,
    AnOan6
};

class League : public registrationtest::RegistrationFixture {
  protected:
    // The revive command's address differs between the editions.
    static Lines Plain(Lines lines) {
        // rfind with position 0 is a starts-with test. Every line that begins with the revive
        // command becomes "to town", so one expectation serves both editions.
        for (auto& line : lines) {
            if (line.rfind("12 HamVeThanhHoiSinh", 0) == 0) {
                line = "to town";
            }
        }
        return lines;
    }
    void Run(LeagueCall call) {
        auto& d = DangKy2();
        const auto W = this->W();
        const auto P = this->P();
        // The reward routines take a 16-bit index, so the index is narrowed once here for both of
        // them.
        const auto i16 = static_cast<std::int16_t>(index);
        switch (call) {
            case LeagueCall::DenLienSv:
                d.AutoDenLienSv(index, W, P);
                break;
            case LeagueCall::AnOan:
                // The table calls the registration with 0. The separate shop, hall and arena tests
                // pass 1.
                d.AutoDangKyAnOan(index, W, P, 0);
                break;
            case LeagueCall::BotLsv:
                d.AutoBotLsv(index, W, P, 0);
                break;
            case LeagueCall::LSV0:
            case LeagueCall::LSV1:
            case LeagueCall::LSV2:
                d.NhanThuongLSV(
                    i16, W, P,
                    static_cast<std::uint8_t>(static_cast<int>(call) - static_cast<int>(LeagueCall::LSV0)));
                break;
            // Every enumerator not listed above, that is AnOan0 to AnOan6, reaches this branch.
            default:
                d.NhanThuongAnOan(
                    i16, W, P,
                    static_cast<std::uint8_t>(static_cast<int>(call) - static_cast<int>(LeagueCall::AnOan0)));
                break;
        }
    }
};

// One step of one routine. map, x and y place the character, and commands are the expected lines
// after Plain. returnCity goes to setting (10, 19). cityswitch is written to cbnhanthuonganoan
// before the call, and switchAfter is the value expected there afterwards. dialog is shown only
// when nonempty. The cases named dead use state 5.
struct LeagueCase {
    const char* name;
    LeagueCall call;
    std::int32_t map, x, y;
    std::int32_t timeAuto;
    Lines commands;
    std::int32_t returnCity = 0;
    std::uint8_t cityswitch = 0;
    std::uint8_t switchAfter = 0;
    std::vector<const char*> dialog = {};
    std::int32_t pk = 0;  // the raw PK value: 0 class 0, 100 class 1, 1000 class 2, 70000 class 3
    std::uint8_t state = 0;
};

TEST_P(League, EachStepByCityDialogAndClass) {
    // Each constant is a travel command to a point, with the destination map after the '@'.
    constexpr const char* kTuongDuong = "move 51603,94178@350";
    constexpr const char* kDuongChau = "move 56876,99921@150";
    constexpr const char* kThanhDo = "move 59166,113818@300";
    // Return city 1 sets switch 1 and travels to Dương Châu, 2 sets switch 0 (Tương Dương), 3 sets
    // switch 2 (Thành Đô), and 0 keeps the switch. Switch 3 does nothing. "choose N" gives the
    // 1-based position of the first option that matches whole: with two options cut at one end
    // before the full text, the answer is choose 4. An empty first option stops the answer.
    const LeagueCase cases[] = {
        // The road to the receptionist, by the return city.
        {"return city 1: switch 1, Dương Châu",
         LeagueCall::DenLienSv,
         100,
         40000,
         80000,
         0,
         {kDuongChau},
         1,
         0,
         1},
        {"return city 2: switch 0, Tương Dương",
         LeagueCall::DenLienSv,
         100,
         40000,
         80000,
         0,
         {kTuongDuong},
         2,
         2,
         0},
        {"return city 3: switch 2, Thành Đô",
         LeagueCall::DenLienSv,
         100,
         40000,
         80000,
         0,
         {kThanhDo},
         3,
         0,
         2},
        {"return city 0 keeps the switch", LeagueCall::DenLienSv, 100, 40000, 80000, 0, {kThanhDo}, 0, 2, 2},
        {"a switch past the table: neither travel nor talk",
         LeagueCall::DenLienSv,
         350,
         51650,
         94250,
         0,
         {},
         0,
         3,
         3},
        {"beside the receptionist off the travel period: the talk",
         LeagueCall::DenLienSv,
         350,
         51650,
         94250,
         4000,
         {"talk 3501"}},
        {"the talk only on 4000's period", LeagueCall::DenLienSv, 350, 51650, 94250, 6000, {}},
        {"in the hall the leaving step keeps switch 2 and the usher is talked to",
         LeagueCall::DenLienSv,
         8899,
         43000,
         82000,
         0,
         {kThanhDo, "talk 8891"},
         3,
         0,
         2},
        {"the receptionist's answer",
         LeagueCall::DenLienSv,
         350,
         51650,
         94250,
         1000,
         {"choose 1"},
         0,
         0,
         0,
         {"Ta đã chuẩn bị xong", "Rời khỏi"}},
        {"the receptionist's answer by its whole text",
         LeagueCall::DenLienSv,
         350,
         51650,
         94250,
         1000,
         {"choose 4"},
         0,
         0,
         0,
         {"Rời khỏi", "Ta đã chuẩn bị xon", "a đã chuẩn bị xong", "Ta đã chuẩn bị xong"}},
        {"an empty first option: the receptionist's answer is not tried",
         LeagueCall::DenLienSv,
         350,
         51650,
         94250,
         1000,
         {},
         0,
         0,
         0,
         {"", "Ta đã chuẩn bị xong"}},
        // The An Oan registration.
        {"a city: the road to the receptionist", LeagueCall::AnOan, 350, 40000, 80000, 0, {kTuongDuong}},
        {"the hall's first region, the registrar out of sight: the walk",
         LeagueCall::AnOan,
         8899,
         43000,
         82000,
         3000,
         {"walk 43575,83761"}},
        {"the second region", LeagueCall::AnOan, 8899, 40700, 85700, 3000, {"walk 42469,86216"}},
        {"the third region", LeagueCall::AnOan, 8899, 45300, 89500, 3000, {"walk 44462,89636"}},
        {"the fourth region", LeagueCall::AnOan, 8899, 48000, 87000, 3000, {"walk 47594,88109"}},
        {"between the regions: nothing", LeagueCall::AnOan, 8899, 50000, 80000, 3000, {}},
        {"the second region with the registrar in sight: no walk",
         LeagueCall::AnOan,
         8899,
         42000,
         86200,
         3000,
         {}},
        {"beside the registrar on 3500's period: the talk, no walk",
         LeagueCall::AnOan,
         8899,
         43850,
         86150,
         7000,
         {"talk 8893"}},
        {"beside the registrar off it: nothing", LeagueCall::AnOan, 8899, 43850, 86150, 3000, {}},
        {"the registration's answer",
         LeagueCall::AnOan,
         8899,
         43850,
         86150,
         1000,
         {"choose 1"},
         0,
         0,
         0,
         {"Báo danh đơn", "Rời khỏi"}},
        {"the registration's answer by its whole text",
         LeagueCall::AnOan,
         8899,
         43850,
         86150,
         1000,
         {"choose 4"},
         0,
         0,
         0,
         {"Rời khỏi", "Báo danh đơ", "áo danh đơn", "Báo danh đơn"}},
        {"an empty first option: no registration answer",
         LeagueCall::AnOan,
         8899,
         43850,
         86150,
         1000,
         {},
         0,
         0,
         0,
         {"", "Báo danh đơn"}},
        {"the arena alive: nothing", LeagueCall::AnOan, 6076, 50000, 100000, 8000, {}},
        {"the arena alive on a travel and talk tick: no road to the receptionist",
         LeagueCall::AnOan,
         6076,
         50000,
         100000,
         20000,
         {}},
        {"the arena dead on 8000's period: to town and a random step",
         LeagueCall::AnOan,
         6076,
         50000,
         100000,
         8000,
         {"to town", "walk 50000,100000"},
         0,
         0,
         0,
         {},
         0,
         5},
        {"the arena dead off it: the random step",
         LeagueCall::AnOan,
         6076,
         50000,
         100000,
         1000,
         {"walk 50000,100000"},
         0,
         0,
         0,
         {},
         0,
         5},
        {"the arena dead at 4000: the random step only",
         LeagueCall::AnOan,
         6076,
         50000,
         100000,
         4000,
         {"walk 50000,100000"},
         0,
         0,
         0,
         {},
         0,
         5},
        // The front lines.
        {"Liêu beside its front line: the talk and the walk",
         LeagueCall::BotLsv,
         6027,
         59800,
         106480,
         3000,
         {"talk 6271", "walk 59810,106488"},
         0,
         0,
         0,
         {},
         70000},
        {"Liêu off the talk period: the walk",
         LeagueCall::BotLsv,
         6027,
         59800,
         106480,
         1000,
         {"walk 59810,106488"},
         0,
         0,
         0,
         {},
         70000},
        {"Tống: the walk to its front line",
         LeagueCall::BotLsv,
         6027,
         50000,
         110000,
         3000,
         {"walk 51810,119566"},
         0,
         0,
         0,
         {},
         1000},
        {"Liêu dead: the talk, no walk",
         LeagueCall::BotLsv,
         6027,
         59800,
         106480,
         3000,
         {"talk 6271"},
         0,
         0,
         0,
         {},
         70000,
         5},
        {"another class: nothing", LeagueCall::BotLsv, 6027, 59800, 106480, 3000, {}, 0, 0, 0, {}, 100},
        // The An Oan reward.
        {"An Oan off the cities: travel by the return city, no list tried",
         LeagueCall::LSV0,
         100,
         40000,
         80000,
         5000,
         {kThanhDo},
         3,
         0,
         0,
         {"Chiến Trường Ân Oán"}},
        {"An Oan in a city: travel first, then the list",
         LeagueCall::LSV0,
         350,
         40000,
         80000,
         5000,
         {kTuongDuong, "choose 1"},
         0,
         0,
         0,
         {"Chiến Trường Ân Oán", "Rời khỏi"}},
        {"An Oan: the closing answer wherever it stands, then the talk",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         4000,
         {"choose 2", "talk 1502"},
         1,
         1,
         1,
         {"Rời khỏi", "Hiện tại chưa thể nhận thưởng"}},
        {"An Oan at 2000: the closing answer, the talk not due",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         2000,
         {"choose 2"},
         1,
         1,
         1,
         {"Rời khỏi", "Hiện tại chưa thể nhận thưởng"}},
        {"An Oan: the list's second text",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         1000,
         {"choose 2"},
         1,
         1,
         1,
         {"Rời khỏi", "Lập tức nhận thưởng"}},
        {"league: the list's second text",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {"choose 2"},
         1,
         1,
         1,
         {"Rời khỏi", "Nhận phần thưởng lần trước"}},
        {"An Oan: the first text by its whole text",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         1000,
         {"choose 4"},
         1,
         1,
         1,
         {"Rời khỏi", "Chiến Trường Ân Oá", "hiến Trường Ân Oán", "Chiến Trường Ân Oán"}},
        {"An Oan: the second text by its whole text",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         1000,
         {"choose 4"},
         1,
         1,
         1,
         {"Rời khỏi", "Lập tức nhận thưởn", "ập tức nhận thưởng", "Lập tức nhận thưởng"}},
        {"An Oan: the third text by its whole text",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         1000,
         {"choose 4"},
         1,
         1,
         1,
         {"Rời khỏi", "Nhận phần thưởn", "hận phần thưởng", "Nhận phần thưởng"}},
        {"An Oan: the list's first text before its second and third",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         1000,
         {"choose 4"},
         1,
         1,
         1,
         {"Rời khỏi", "Nhận phần thưởng", "Lập tức nhận thưởng", "Chiến Trường Ân Oán"}},
        {"An Oan: the list's second text before its third",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         1000,
         {"choose 3"},
         1,
         1,
         1,
         {"Rời khỏi", "Nhận phần thưởng", "Lập tức nhận thưởng"}},
        {"An Oan: the closing answer by its whole text",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         1000,
         {"choose 4"},
         1,
         1,
         1,
         {"Rời khỏi", "Hiện tại chưa thể nhận thưởn", "iện tại chưa thể nhận thưởng",
          "Hiện tại chưa thể nhận thưởng"}},
        {"An Oan in Thành Đô, a city too: the closing answer",
         LeagueCall::AnOan0,
         300,
         40000,
         80000,
         1000,
         {"choose 1"},
         3,
         2,
         2,
         {"Hiện tại chưa thể nhận thưởng", "Rời khỏi"}},
        {"An Oan from Đại Lý: its road to Tuyền Châu, then the travel",
         LeagueCall::LSV0,
         6000,
         50000,
         87000,
         0,
         {"move 50387,87445@6000", "talk 6001", kTuongDuong}},
        {"An Oan by kind 0 from Đại Lý: the same",
         LeagueCall::AnOan0,
         6000,
         50000,
         87000,
         0,
         {"move 50387,87445@6000", "talk 6001", kTuongDuong}},
        {"An Oan: an empty dialog and no talk tick: nothing",
         LeagueCall::AnOan0,
         150,
         56800,
         99850,
         1000,
         {},
         1,
         1,
         1},
        {"An Oan by switch: the answer before the travel",
         LeagueCall::AnOan1,
         350,
         40000,
         80000,
         5000,
         {"choose 1", kThanhDo},
         3,
         0,
         2,
         {"Hiện tại chưa thể nhận thưởng"}},
        {"An Oan by switch, return city 0, switch 3: never travels",
         LeagueCall::AnOan1,
         100,
         40000,
         80000,
         5000,
         {},
         0,
         3,
         3},
        {"An Oan by switch off the cities: the switch's city",
         LeagueCall::AnOan1,
         100,
         40000,
         80000,
         5000,
         {kDuongChau},
         0,
         1,
         1},
        // The league rewards.
        {"league by the return city on 150: two travels, Tương Dương first",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         5000,
         {kTuongDuong, kDuongChau},
         1,
         1,
         1},
        {"league: 'Quay lại' as the first option",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {"choose 1"},
         1,
         1,
         1,
         {"Quay lại", "Rời khỏi"}},
        {"league: a first option of 'Quay lại' cut at its end is not chosen",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {},
         1,
         1,
         1,
         {"Quay lạ", "Rời khỏi"}},
        {"league: nor one cut at its start",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {},
         1,
         1,
         1,
         {"uay lại", "Rời khỏi"}},
        {"league: the first text by its whole text",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {"choose 4"},
         1,
         1,
         1,
         {"Rời khỏi", "Chiến trường liên đấ", "hiến trường liên đấu", "Chiến trường liên đấu"}},
        {"league: the second text by its whole text",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {"choose 4"},
         1,
         1,
         1,
         {"Rời khỏi", "Nhận phần thưởng lần trướ", "hận phần thưởng lần trước",
          "Nhận phần thưởng lần trước"}},
        {"league: the list's first text before its second and third",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {"choose 4"},
         1,
         1,
         1,
         {"Rời khỏi", "Nhận thưởng tuần này", "Nhận phần thưởng lần trước", "Chiến trường liên đấu"}},
        {"league: the list's second text before its third",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {"choose 3"},
         1,
         1,
         1,
         {"Rời khỏi", "Nhận thưởng tuần này", "Nhận phần thưởng lần trước"}},
        {"league from Đại Lý: its road to Tuyền Châu, then the travel",
         LeagueCall::LSV1,
         6000,
         50000,
         87000,
         0,
         {"move 50387,87445@6000", "talk 6001", kDuongChau},
         1,
         1,
         1},
        {"league: 'Quay lại' later is not chosen",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {},
         1,
         1,
         1,
         {"Rời khỏi", "Quay lại"}},
        {"league: 'Nhận thưởng ' wants its blank",
         LeagueCall::LSV1,
         150,
         40000,
         80000,
         1000,
         {"choose 2"},
         1,
         1,
         1,
         {"Nhận thưởng", "Nhận thưởng tuần này"}},
        {"league off the cities: the return city's only",
         LeagueCall::LSV1,
         100,
         40000,
         80000,
         5000,
         {kDuongChau},
         1,
         1,
         1},
        {"league at Tương Dương on 150: one travel",
         LeagueCall::AnOan2,
         150,
         40000,
         80000,
         5000,
         {kTuongDuong},
         1,
         1,
         1},
        {"league at Dương Châu beside the official: the official clicked twice",
         LeagueCall::AnOan3,
         150,
         56800,
         99850,
         20000,
         {kDuongChau, "talk 1502", "talk 1502"}},
        {"league at Dương Châu: the list ends the step before the second talk",
         LeagueCall::AnOan3,
         150,
         56800,
         99850,
         20000,
         {kDuongChau, "talk 1502", "choose 1"},
         0,
         0,
         0,
         {"Chiến trường liên đấu"}},
        {"league at Dương Châu off the cities", LeagueCall::AnOan3, 100, 40000, 80000, 5000, {kDuongChau}},
        {"the other kinds of NhanThuongLSV do nothing", LeagueCall::LSV2, 150, 56800, 99850, 20000, {}},
        {"kinds past 5 do nothing", LeagueCall::AnOan6, 150, 56800, 99850, 20000, {}},
        // The PK modes.
        {"PK off with class 0: nothing", LeagueCall::AnOan4, 100, 40000, 80000, 5000, {}},
        {"PK off with class 2: the script line",
         LeagueCall::AnOan4,
         100,
         40000,
         80000,
         5000,
         {"say Switch([[pk]],[[0]])"},
         0,
         0,
         0,
         {},
         1000},
        {"PK off off its period: nothing",
         LeagueCall::AnOan4,
         100,
         40000,
         80000,
         4000,
         {},
         0,
         0,
         0,
         {},
         1000},
        {"PK on with class 1: nothing", LeagueCall::AnOan5, 100, 40000, 80000, 5000, {}, 0, 0, 0, {}, 100},
        {"PK on with class 0: the script line",
         LeagueCall::AnOan5,
         100,
         40000,
         80000,
         5000,
         {"say Switch([[pk]],[[1]])"}},
    };
    // Each case builds a new world, sets PK, state, return city and switch, shows the dialog if
    // there is one, runs the call once, and checks the commands and the switch.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = Place(c.map, c.x, c.y);
        Begin(std::move(world));
        ASSERT_TRUE(record);
        OwnPk(c.pk);
        RecordState(c.state);
        // Setting (10, 19) is the return city, and 0 leaves the switch as it was.
        SetSetting(10, 19, c.returnCity);
        F().cbnhanthuonganoan = c.cityswitch;
        if (!c.dialog.empty()) {
            ShowOptions(c.dialog);
        }
        // Once runs the routine at the case's TimeAuto and returns the command lines it sent.
        const auto commands = Once(c.timeAuto, [&] { Run(c.call); });
        EXPECT_EQ(Plain(commands), c.commands);
        // The switch is checked in every case. Most cases expect it to stay 0.
        EXPECT_EQ(F().cbnhanthuonganoan, c.switchAfter);
        Next();
    }
}

// The shop-first run: a bag short of free cells starts it, the run goes on while its flag
// stands, and once the flag is down the character goes to the receptionist.
TEST_P(League, TheShopRunComesFirstWhileItsFlagStands) {
    Begin(Place(350, 40000, 80000));
    ASSERT_TRUE(record);
    const auto step = [&](std::int32_t timeAuto) {
        return Once(timeAuto, [&] { DangKy2().AutoDangKyAnOan(index, W(), P(), 1); });
    };
    const Lines receptionist = {"move 51603,94178@350"};
    // Setting (10, 11) is the shop-first switch, and only the value 1 turns it on. Setting (10,
    // 12) is the threshold of free bag cells.
    SetSetting(10, 11, 1);
    SetSetting(10, 12, 0);  // a threshold of 0: never short
    EXPECT_EQ(step(0), receptionist);
    EXPECT_EQ(F2().chkshopanoan, 0);
    // SoOTrong gives the bag's free cell count, which the thresholds below are built from.
    const auto free = gameaccess::SoOTrong(Game(), index, W(), P(), 2);
    SetSetting(10, 12, free);  // exactly the free cells: not short
    EXPECT_EQ(step(0), receptionist);
    EXPECT_EQ(F2().chkshopanoan, 0);
    SetSetting(10, 12, free + 1);  // one short
    // A threshold one above the free count starts the shop run: the flag goes up and the commands
    // are no longer the receptionist's.
    const auto shopping = step(0);
    EXPECT_EQ(F2().chkshopanoan, 1);
    EXPECT_NE(shopping, receptionist);
    EXPECT_FALSE(shopping.empty());
    SetSetting(10, 12, 0);
    // The threshold is back to 0, yet the raised flag alone repeats the shop run's commands.
    EXPECT_EQ(step(0), shopping);  // the flag keeps the run going
    F2().chkshopanoan = 0;         // as the run clears it when done
    EXPECT_EQ(step(0), receptionist);
    SetSetting(10, 11, 0);
    F2().chkshopanoan = 1;  // with the switch off the flag is not looked at
    EXPECT_EQ(step(0), receptionist);
    SetSetting(10, 11, 2);  // only 1 is on
    SetSetting(10, 12, free + 1);
    F2().chkshopanoan = 0;
    // Switch 2 counts as off, so even a threshold above the free count neither starts the run nor
    // raises the flag.
    EXPECT_EQ(step(0), receptionist);
    EXPECT_EQ(F2().chkshopanoan, 0);
}

// The hall's walk-out regions toward the registrar, corner by corner, with the registrar out of
// sight everywhere.
TEST_P(League, TheHallsRegionsWalkTowardTheRegistrar) {
    struct Case {
        double column, row;
        Lines sent;
    };
    // Each region is checked at two corners inside it, then at points just past its edges. Inside
    // points walk toward that region's target and outside points send nothing.
    const Case cases[] = {
        {167, 159, {"walk 43575,83761"}},
        {173, 163, {"walk 43575,83761"}},
        {159, 167, {"walk 42469,86216"}},
        {166, 171, {"walk 42469,86216"}},
        {172, 172, {"walk 44462,89636"}},
        {178, 177, {"walk 44462,89636"}},
        {183, 169, {"walk 47594,88109"}},
        {190, 172, {"walk 47594,88109"}},
        {166.5, 160, {}},  // rounds to column 166: outside the first region
        {174, 161, {}},
        {158, 168, {}},
        {167, 172, {}},
        {172, 178, {}},
        {179, 175, {}},
        {182, 170, {}},
        {186, 173, {}},
    };
    Begin(Place(8899, 30000, 30000));
    ASSERT_TRUE(record);
    // The registrar is hidden, so every point inside a region leads to a walk rather than a talk.
    client->Client().HideObject(8893);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        // One column is 256 units and one row is 512, so column 167 and row 159 become (42752,
        // 81408).
        MoveTo(8899, static_cast<std::int32_t>(c.column * 256), static_cast<std::int32_t>(c.row * 512));
        EXPECT_EQ(Once(1000, [&] { DangKy2().AutoDangKyAnOan(index, W(), P(), 1); }), c.sent);
    }
}

// Dead in the arena, the random step goes round the live position of the character's own
// object, five cells at most.
TEST_P(League, TheArenasRandomStepIsFiveCellsAroundTheLivePosition) {
    Begin(Place(6076, 50000, 100000));
    ASSERT_TRUE(record);
    RecordState(5);
    // The record, the client and the BlockNV block now hold three different positions.
    client->Client().SetPosition(51000, 101000);  // the record keeps (50000, 100000)
    client->Client().SetBlockPosition(sim::CharacterBlock::BlockNV, 52000, 102000);
    random.fractions = {0, 0, 0.99, 0.99};  // d = 0, 0, 5, 5
    // The target is 280 and 1560 past BlockNV's (52000, 102000), so the step is measured from that
    // block, not from the record's or the client's position.
    EXPECT_EQ(Once(1000, [&] { DangKy2().AutoDangKyAnOan(index, W(), P(), 1); }),
              (Lines{"walk 52280,103560"}));
}

// The PK switch is resent on its period until the game has switched.
TEST_P(League, ThePkSwitchIsResentUntilTheGameSwitches) {
    auto world = Place(100, 40000, 80000);
    // A raw PK of 1000 is class 2, so kind 4 has to send the switch to 0.
    world.character.pk = 1000;
    Begin(std::move(world));
    ASSERT_TRUE(record);
    Step(
        11, [&] { DangKy2().NhanThuongAnOan(static_cast<std::int16_t>(index), W(), P(), 4); }, 1000);
    // Eleven calls produce a single line, at 5000. Once the game has switched, later period ticks
    // send nothing.
    EXPECT_EQ(Log(), (Lines{"5000 say Switch([[pk]],[[0]])"}));
    ClearTrail();
    Step(
        6, [&] { DangKy2().NhanThuongAnOan(static_cast<std::int16_t>(index), W(), P(), 5); }, 5000);
    // With PK now class 0, kind 5 sends the switch to 1 on its first tick at 5000.
    EXPECT_EQ(Log(), (Lines{"5000 say Switch([[pk]],[[1]])"}));
}

// From a city through the receptionist into the hall, to the registrar and into the arena.
TEST_P(League, FromTheCityIntoTheArena) {
    Begin(Place(350, 40000, 80000));
    ASSERT_TRUE(record);
    Step(30, [&] { DangKy2().AutoDangKyAnOan(index, W(), P(), 1); });
    // Thirty steps take the character from the city through the hall (8899) into the arena (6076).
    EXPECT_EQ(Maps(), (std::vector<std::int32_t>{350, 8899, 6076}));
}

// Runs every League test once for each edition, which is why Plain has to even out the revive
// command.
QUORLIN_FOR_BOTH_EDITIONS(League);

}  // namespace
