// Quick registration and the schedule's codes in the simulated world, for both editions: which
// routine each choice of FunctionCls.cbdangky2 reaches (and the choices that reach nothing), the
// short registrations, and the schedule's action codes reaching the event routines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "roster/schedule.h"
#include "tests/automation/registration/registration_fixture.h"

namespace {

using registrationtest::Lines;

// Adds nothing to RegistrationFixture. Every test below drives the character through the fixture's
// Begin, Place, SetSetting, SetStat, F, ShowOptions, Once and Next. It runs once per edition
// through the macro at the end of the file.
class QuickRegistration : public registrationtest::RegistrationFixture {};

// A starting state and what one call does there.
struct Start {
    // Map and coordinates handed to Place, which gives the character's position for Begin.
    std::int32_t map, x, y;
    // Passed to Once as its first argument. Cases choose values such as 1000, 3000, 4000 or 5000
    // to land on or off a routine's period. For example, choice 2 yields two moves at 5000 and
    // nothing at 1000.
    std::int32_t timeAuto = 0;
    // Options shown through ShowOptions before the call, only when non-empty. Answers are "choose
    // N", counting from 1, so the league dialog with choice 5 expects "choose 2".
    std::vector<const char*> dialog = {};
    // Written with SetSetting(10, 19, ...) on every case, so the default 0 clears a value left by
    // an earlier case.
    std::int32_t returnCity = 0;
    // Copied into F().cbnhanthuonganoan before the call.
    std::uint8_t cityswitch = 0;
    // Written to table.OffTMTNgoai with a third argument of 1. Choices 11 and 12 and schedule
    // codes 1 and 2 set it to 1.
    std::uint32_t eventByte = 0;
    // Written to table.OffDemTYVo only in the first test. It is 10 for choice 17 and for the
    // trailing do-nothing choices.
    std::uint32_t rounds = 0;
};

// One call of AutoDangKy3 with cbdangky2 set to choice, and the exact command lines it must
// record.
struct ChoiceCase {
    const char* name;
    std::uint8_t choice;
    Start start;
    Lines commands;
};

// Sets each value of cbdangky2 and checks which command lines one AutoDangKy3 call records. An
// empty list means the choice reaches no routine from that start.
TEST_P(QuickRegistration, EachChoiceReachesItsRoutine) {
    const std::string thienMonTranStatus =
        "say Chat(\"Gần\",\"  <bclr=Yellow> ZK  : <bclr=blue>   Đang Đến Tư Mã Tấn Nguyên để Đăng Ký\")";
    // Shared by choices 4, 5 and 8. Choice 4 picks the first option, while choices 5 and 8 both
    // pick the second.
    const std::vector<const char*> league = {"Tổ đội báo danh", "Báo danh cá nhân", "Rời khỏi"};
    // Trailing Start members left out take their defaults. For example, {100, 40000, 80000, 15000}
    // shows no dialog and writes 0 for the return city, switch, event byte and rounds.
    const ChoiceCase cases[] = {
        {"0: Thiên Môn Trận's registrar, far",
         0,
         {100, 40000, 80000, 15000},
         {thienMonTranStatus, "move 46134,89183@350"}},
        {"2: toward Đại Lý, then to the innkeeper",
         2,
         {100, 40000, 80000, 5000},
         {"move 45999,91609@400", "move 53095,105414@507"}},
        {"2 off the travel period: nothing", 2, {100, 40000, 80000, 1000}, {}},
        {"3: Thần Du Chân Nhân from Tuyền Châu", 3, {100, 40000, 80000, 5000}, {"move 44288,91648@100"}},
        {"4: the party registration", 4, {8899, 45000, 84000, 1000, league}, {"choose 1"}},
        {"5: the single registration", 5, {8899, 45000, 84000, 1000, league}, {"choose 2"}},
        {"6: the tournament", 6, {200, 40000, 85000, 0}, {"move 44494,90221@200"}},
        {"7: the An Oan arena", 7, {8899, 43000, 82000, 3000}, {"walk 43575,83761"}},
        {"8: the league dialog's answer", 8, {8899, 45000, 84000, 1000, league}, {"choose 2"}},
        {"11: Thiên Môn Trận in Đại Lý",
         11,
         {100, 40000, 80000, 4000, {}, 0, 0, 1},
         {"move 45999,91609@400"}},
        {"12: Thiên Môn Trận in Thành Đô",
         12,
         {100, 40000, 80000, 4000, {}, 0, 0, 1},
         {"move 59418,117456@300"}},
        {"13: nothing", 13, {350, 51650, 94250, 4000}, {}},
        {"14: nothing", 14, {350, 51650, 94250, 4000}, {}},
        {"15: the An Oan reward by the return city",
         15,
         {100, 40000, 80000, 5000, {}, 3, 1},
         {"move 59166,113818@300"}},
        {"16 with switch 1: by the switch",
         16,
         {100, 40000, 80000, 5000, {}, 0, 1},
         {"move 56876,99921@150"}},
        {"16 with switch 0: by the switch, the closing answer before the travel",
         16,
         {150, 40000, 80000, 5000, {"Hiện tại chưa thể nhận thưởng"}, 1, 0},
         {"choose 1", "move 56876,99921@150"}},
        {"15 with switch 0: by the return city, the travel first",
         15,
         {150, 40000, 80000, 5000, {"Hiện tại chưa thể nhận thưởng"}, 1, 0},
         {"move 56876,99921@150", "choose 1"}},
        {"16 with switch 2: by the return city",
         16,
         {100, 40000, 80000, 5000, {}, 0, 2},
         {"move 51603,94178@350"}},
        {"17: the tournament reward", 17, {200, 40000, 85000, 0, {}, 0, 0, 0, 10}, {"move 44494,90221@200"}},
        // 18 to 21, the snow fight's styles, are told apart in the event world (snow_event_test).
        // The festival reward by kind 0 to 5: kind 0 the NPC of the city the character stands in.
        {"22: the festival reward, kind 0: this map's NPC",
         22,
         {300, 40000, 85000, 0},
         {"move 55365,112596@300"}},
        {"23: kind 1, map 200's NPC", 23, {300, 40000, 85000, 0}, {"move 43853,91756@200"}},
        {"24: kind 2, map 350's", 24, {300, 40000, 85000, 0}, {"move 45878,95449@350"}},
        {"25: kind 3, map 300's", 25, {200, 40000, 85000, 0}, {"move 55365,112596@300"}},
        {"26: kind 4, map 150's", 26, {200, 40000, 85000, 0}, {"move 53964,101466@150"}},
        {"27: kind 5, map 100's", 27, {200, 40000, 85000, 0}, {"move 45738,95829@100"}},
        {"1: nothing", 1, {200, 40000, 85000, 0, {}, 0, 0, 1, 10}, {}},
        {"9: nothing", 9, {200, 40000, 85000, 0, {}, 0, 0, 1, 10}, {}},
        {"10: nothing", 10, {200, 40000, 85000, 0, {}, 0, 0, 1, 10}, {}},
        {"28: nothing", 28, {200, 40000, 85000, 0, {}, 0, 0, 1, 10}, {}},
        {"255: nothing", 255, {200, 40000, 85000, 0, {}, 0, 0, 1, 10}, {}},
    };
    // Every Start field except dialog is written on each pass, zeros included. Along with Begin
    // and Next around each case, this keeps an earlier case's values from leaking into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Place(c.start.map, c.start.x, c.start.y));
        // Stops this test if Begin left no record, since every later step reads through it.
        ASSERT_TRUE(record);
        SetSetting(10, 19, c.start.returnCity);
        F().cbnhanthuonganoan = c.start.cityswitch;
        SetStat(table.OffTMTNgoai, c.start.eventByte, 1);
        SetStat(table.OffDemTYVo, c.start.rounds);
        // With an empty list no dialog is opened, so the routine sees none.
        if (!c.start.dialog.empty()) {
            ShowOptions(c.start.dialog);
        }
        // Set last, just before the call, so nothing above can overwrite the choice.
        F().cbdangky2 = c.choice;
        // The recorded lines are compared as a whole ordered list. The two switch-0 cases for 15
        // and 16 differ only in whether "choose 1" comes before or after the move.
        EXPECT_EQ(Once(c.start.timeAuto, [&] { DangKy2().AutoDangKy3(index, W(), P()); }), c.commands);
        Next();
    }
}

// Picks which DangKy2 routine the switch in the second test calls.
enum class Short { ThienMonTran, LMT, TH, LSV1, LSV2, LSV3, Super };

struct ShortCase {
    const char* name;
    Short routine;
    Start start;
    Lines commands;
};

// Calls each short routine directly and checks its commands and the chkTuVeThanh flag it leaves.
// The status line, the move and the talk depend on distance to the NPC and on the period value.
TEST_P(QuickRegistration, TheShortRegistrations) {
    const ShortCase cases[] = {
        {"Thiên Môn Trận's registrar off the status period: the travel",
         Short::ThienMonTran,
         {100, 40000, 80000, 5000},
         {"move 46134,89183@350"}},
        {"Thiên Môn Trận's registrar far at 3000: nothing",
         Short::ThienMonTran,
         {100, 40000, 80000, 3000},
         {}},
        {"beside the registrar: the talk on every tick, no travel",
         Short::ThienMonTran,
         {350, 46100, 89150, 5000},
         {"talk 3503"}},
        {"its dialog: the first option",
         Short::ThienMonTran,
         {350, 46100, 89150, 1000, {"Báo danh", "Rời khỏi"}},
         {"choose 1"}},
        {"an empty first option: no answer, but the travel when far",
         Short::ThienMonTran,
         {100, 40000, 80000, 5000, {"", "Rời khỏi"}},
         {"move 46134,89183@350"}},
        {"the innkeeper far on the status period",
         Short::LMT,
         {100, 40000, 80000, 3000},
         {"say Chat(\"Gần\",\"<bclr=yellow>ZK <bclr=blue>: Đang đến chỗ Tiểu nhị để đăng ký\")"}},
        {"the innkeeper far off the status period: nothing", Short::LMT, {100, 40000, 80000, 1000}, {}},
        {"beside the innkeeper on 300's period", Short::LMT, {507, 53050, 105400, 3000}, {"talk 5071"}},
        {"beside the innkeeper off it", Short::LMT, {507, 53050, 105400, 1000}, {}},
        {"Thần Du Chân Nhân away from Tuyền Châu: nothing", Short::TH, {350, 40000, 80000, 5000}, {}},
        {"Thần Du Chân Nhân far in Tuyền Châu off the travel period: nothing",
         Short::TH,
         {100, 40000, 80000, 1000},
         {}},
        {"beside Thần Du Chân Nhân: the talk", Short::TH, {100, 44250, 91600, 1000}, {"talk 1003"}},
        {"his dialog: the way into the illusion",
         Short::TH,
         {100, 44250, 91600, 1000, {"Rời khỏi", "Xin chân nhân đưa vào Thái Hư Huyễn Cảnh"}},
         {"choose 2"}},
        {"the way into the illusion by its whole text",
         Short::TH,
         {100,
          44250,
          91600,
          1000,
          {"Rời khỏi", "Xin chân nhân đưa vào Thái Hư Huyễn Cản", "in chân nhân đưa vào Thái Hư Huyễn Cảnh",
           "Xin chân nhân đưa vào Thái Hư Huyễn Cảnh"}},
         {"choose 4"}},
        {"the party registration by its whole text",
         Short::LSV1,
         {8899, 45050, 84050, 1000, {"Rời khỏi", "Tổ đội báo dan", "ổ đội báo danh", "Tổ đội báo danh"}},
         {"choose 4"}},
        {"the single registration by its whole text",
         Short::LSV2,
         {8899, 45050, 84050, 1000, {"Rời khỏi", "Báo danh cá nhâ", "áo danh cá nhân", "Báo danh cá nhân"}},
         {"choose 4"}},
        {"the timed registration's answer by its whole text",
         Short::LSV3,
         {8899, 45050, 84050, 1000, {"Rời khỏi", "Báo danh cá nhâ", "áo danh cá nhân", "Báo danh cá nhân"}},
         {"choose 4"}},
        {"the league NPC beside, no dialog: the talk",
         Short::LSV1,
         {8899, 45050, 84050, 3000},
         {"talk 8892"}},
        {"the league NPC off 300's period", Short::LSV2, {8899, 45050, 84050, 1000}, {}},
        {"no dialog: nothing but the switch", Short::LSV3, {8899, 45050, 84050, 3000}, {}},
        {"an empty first option: no answer",
         Short::LSV3,
         {8899, 45050, 84050, 3000, {"", "Báo danh cá nhân"}},
         {}},
        {"the empty routine", Short::Super, {8899, 45050, 84050, 3000, {"Báo danh cá nhân"}}, {}},
    };
    // Here only place and dialog are set up; returnCity, cityswitch, eventByte and rounds are not
    // written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Place(c.start.map, c.start.x, c.start.y));
        ASSERT_TRUE(record);
        if (!c.start.dialog.empty()) {
            ShowOptions(c.start.dialog);
        }
        const auto commands = Once(c.start.timeAuto, [&] {
            auto& d = DangKy2();
            switch (c.routine) {
                case Short::ThienMonTran:
                    d.AutoThienMonTran(index, W(), P());
                    break;
                case Short::LMT:
                    d.AutoDangKyLMT(index, W(), P());
                    break;
                case Short::TH:
                    d.AutoDangKyTH(index, W(), P());
                    break;
                case Short::LSV1:
                    d.AutoDangKyLSV1(index, W(), P());
                    break;
                case Short::LSV2:
                    d.AutoDangKyLSV2(index, W(), P());
                    break;
                case Short::LSV3:
                    d.AutoDangKyLSV3(index, W(), P());
                    break;
                case Short::Super:
                    // AutoLSVSuper takes an extra argument, given as 1. Its case expects no
                    // commands even with a matching option shown.
                    d.AutoLSVSuper(index, W(), P(), 1);
                    break;
            }
        });
        EXPECT_EQ(commands, c.commands);
        // Only LSV3 must leave chkTuVeThanh at 1. That includes its cases with no dialog or an
        // empty first option, where no command is recorded.
        EXPECT_EQ(F().chkTuVeThanh, c.routine == Short::LSV3 ? 1 : 0);
        Next();
    }
}

// One schedule action code, its start, and the exact command lines expected from running it.
struct ScheduleCase {
    std::uint8_t code;
    Start start;
    Lines commands;
};

// The schedule reaches the event routines through the composite's routines; nothing starts it,
// so each code is run by hand.
TEST_P(QuickRegistration, TheScheduleCodesReachTheEventRoutines) {
    // Confirms the context routes schedule actions to the composite's Schedule object before any
    // code is run through it.
    ASSERT_EQ(context->scheduleRoutines, &automations.Schedule());
    // Several codes repeat a choice from the first test with the same start and result. Code 1
    // matches choice 11, code 2 matches 12, code 3 matches 7, code 4 matches 15, and code 14
    // matches 6.
    const ScheduleCase cases[] = {
        {1, {100, 40000, 80000, 4000, {}, 0, 0, 1}, {"move 45999,91609@400"}},
        {2, {100, 40000, 80000, 4000, {}, 0, 0, 1}, {"move 59418,117456@300"}},
        {3, {8899, 43000, 82000, 3000}, {"walk 43575,83761"}},
        {4, {100, 40000, 80000, 5000, {}, 3}, {"move 59166,113818@300"}},
        {5, {350, 51650, 94250, 4000}, {}},
        {6, {8899, 45000, 84000, 1000, {"Rời khỏi", "Báo danh cá nhân"}}, {"choose 2"}},
        {7, {150, 40000, 80000, 5000, {}, 1, 1}, {"move 51603,94178@350", "move 56876,99921@150"}},
        {8, {350, 51650, 94250, 4000}, {}},
        {14, {200, 40000, 85000, 0}, {"move 44494,90221@200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        Begin(Place(c.start.map, c.start.x, c.start.y));
        ASSERT_TRUE(record);
        SetSetting(10, 19, c.start.returnCity);
        F().cbnhanthuonganoan = c.start.cityswitch;
        // This test never writes table.OffDemTYVo, unlike the first.
        SetStat(table.OffTMTNgoai, c.start.eventByte, 1);
        if (!c.start.dialog.empty()) {
            ShowOptions(c.start.dialog);
        }
        EXPECT_EQ(Once(c.start.timeAuto,
                       [&] {
                           // The character index is narrowed to std::int16_t for
                           // RunScheduleAction.
                           roster::RunScheduleAction(*context->scheduleRoutines, c.code,
                                                     static_cast<std::int16_t>(index), W(), P());
                       }),
                  c.commands);
        // Codes 1, 2 and 6 must leave chkTuVeThanh at 1 and every other code must leave 0. For
        // example, code 5, which records nothing, still expects 0.
        EXPECT_EQ(F().chkTuVeThanh, c.code == 6 || c.code <= 2 ? 1 : 0);
        Next();
    }
}

// Instantiates the fixture's tests for both editions, so every case above runs twice.
QUORLIN_FOR_BOTH_EDITIONS(QuickRegistration);

}  // namespace
