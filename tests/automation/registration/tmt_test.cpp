// Thiên Môn Trận and the military rank in the simulated world, for both editions: the entry's
// choice between the event and the rank, the close-client post, the registration single and by
// party, the battle map, the event's end and the after-event point, the medal answers, the rank
// officials per camp with their talk boxes and answers, and a walk through the whole event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gameaccess/inventory_actions.h"
#include "tests/automation/registration/registration_fixture.h"

namespace {

using registrationtest::Lines;
using core::literals::operator""_vn;

// Adds three helpers to the registration fixture. SetEvent writes the event's stats before a
// routine runs. Destroys counts the client posts that the entry routine makes. IsParty spots the
// party command in a command list or a time-stamped log line.
class ThienMonTran : public registrationtest::RegistrationFixture {
  protected:
    // The event's game state: its state byte, the reward flag, the win and the event byte.
    void SetEvent(std::uint32_t state, std::uint32_t reward, std::uint32_t won, std::uint32_t takesPart) {
        // The state is written one byte wide, while the reward uses the default four-byte width.
        SetStat(table.OffTMT1, state, 1);
        SetStat(table.OffTMT2, reward);
        // Any nonzero win is stored as 1000 and zero as 0. For example, SetEvent(4, 1, 1, 1)
        // writes 1000 at OffTMT3.
        SetStat(table.OffTMT3, won != 0 ? 1000 : 0);
        // The event byte is one byte wide. The entry test expects chkTuVeThanh to follow it: 1
        // when it is nonzero, 0 otherwise.
        SetStat(table.OffTMTNgoai, takesPart, 1);
    }
    // Counts the messages posted to the desk whose message code is 2. The entry loop clears the
    // desk before each case, so the count belongs to that case alone.
    std::size_t Destroys() const {
        return static_cast<std::size_t>(std::count_if(desk.Posted().begin(), desk.Posted().end(),
                                                      [](const auto& m) { return m.message == 2; }));
    }
    // The party command as the trail shows it: its code first.
    static bool IsParty(const std::string& line) {
        // Builds the command code of MaHook::TaoDoi as a decimal number followed by a space. The
        // space stops a longer code that merely begins with the same digits from matching.
        const auto code = std::to_string(static_cast<int>(gameaccess::MaHook::TaoDoi)) + " ";
        // The first test matches a command line that starts with the code. The second matches a
        // log line where the code follows a time stamp, such as "36000 <code> ...". The end-to-end
        // test counts party creations with the second form.
        return line.rfind(code, 0) == 0 || line.find(" " + code) != std::string::npos;
    }
};

// One row of the entry table. The fields run in the order of the positional initializers: place,
// time, the three event values, the close switch in setting (4, 1), the rank stat, the expected
// commands and the expected number of code-2 posts.
struct EntryCase {
    const char* name;
    std::int32_t map, x, y;
    std::int32_t timeAuto;
    std::uint32_t state, reward, takesPart;
    std::int32_t closeSwitch;
    std::uint32_t rank;
    Lines commands;
    std::size_t destroys;
};

// Each row puts the character somewhere with a given event state, rank and close switch, then runs
// AutoTreoTMTNgoai once. It checks the commands, the code-2 posts and chkTuVeThanh.
TEST_P(ThienMonTran, TheEntryChoosesTheEventOrTheRankAndClosesTheClient) {
    // The after-event point. It is expected whenever the event is over (state 4) with no reward
    // waiting, on 5000's period, whatever the switch holds.
    constexpr const char* kAfterEvent = "move 45138,93452@400";
    // The period comes from the timeAuto rows. With the event over, 5000 acts and 4000 does
    // nothing. With no event, 16000 talks to the coachman, while 1000 and 8000 do nothing. A
    // waiting reward sends the character toward the general at 20000.
    const EntryCase cases[] = {
        {"no event, no rank: only the coachman", 100, 48100, 92300, 16000, 0, 0, 0, 0, 0, {"talk 1001"}, 0},
        {"no event, off the coachman's period: nothing", 100, 48100, 92300, 1000, 0, 0, 0, 1, 0, {}, 0},
        {"no event at 8000: nothing", 100, 48100, 92300, 8000, 0, 0, 0, 0, 0, {}, 0},
        {"no event with a rank: the rank registration",
         200,
         40000,
         85000,
         5000,
         4,
         0,
         0,
         1,
         1,
         {"move 43103,91654@200"},
         0},
        {"the event over, switch on, on 5000's period: the post and the after-event point",
         100,
         40000,
         80000,
         5000,
         4,
         0,
         1,
         1,
         0,
         {kAfterEvent},
         1},
        {"the same off 5000's period: neither", 100, 40000, 80000, 4000, 4, 0, 1, 1, 0, {}, 0},
        {"switch off: no post", 100, 40000, 80000, 5000, 4, 0, 1, 0, 0, {kAfterEvent}, 0},
        {"a switch of 2 is not on", 100, 40000, 80000, 5000, 4, 0, 1, 2, 0, {kAfterEvent}, 0},
        {"a reward waiting: no post, the road to the general",
         100,
         40000,
         80000,
         20000,
         4,
         1,
         1,
         1,
         0,
         {"move 45999,91609@400"},
         0},
        {"the event not over: no post", 100, 40000, 80000, 5000, 3, 0, 1, 1, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = Place(c.map, c.x, c.y);
        // Every entry case starts with 50 mana in the client's world.
        world.character.mp = 50;
        Begin(std::move(world));
        ASSERT_TRUE(record);
        // The desk is cleared after Begin. Without this, posts left from the world's start or from
        // the previous case would be counted by Destroys.
        desk.ClearPosted();
        SetEvent(c.state, c.reward, 0, c.takesPart);
        // A nonzero rank with no event (state 4 on map 200) makes the routine choose the rank
        // registration, so it travels to camp 0's official.
        SetStat(table.OffQuanHam, c.rank);
        // Setting (4, 1) is the close switch. Only the value 1 produces a post: the rows with 0
        // and with 2 both travel to the after-event point with no post.
        SetSetting(4, 1, c.closeSwitch);
        // Once runs the routine with the given timeAuto and returns the commands it issued.
        // Whether a row acts therefore depends on that time's period.
        const auto commands = Once(c.timeAuto, [&] { DangKy2().AutoTreoTMTNgoai(index, W(), P(), 0); });
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(Destroys(), c.destroys);
        // Only a nonzero event byte is expected to turn chkTuVeThanh on.
        EXPECT_EQ(F().chkTuVeThanh, c.takesPart != 0 ? 1 : 0);
        // Next closes the case so that the following Begin starts a fresh world.
        Next();
    }
}

// One row of the event table. Registration 1 answers single, 2 answers party, and other values
// fall back to the first option. cityKind 0 targets Đại Lý's general on map 400 and 1 targets
// Thành Đô's on map 300. party is copied into the character's party byte.
struct EventCase {
    const char* name;
    std::int32_t map, x, y;
    std::int32_t timeAuto;
    std::uint8_t registration, cityKind;
    std::uint32_t state, reward, party;
    std::vector<const char*> dialog;
    Lines commands;  // the party command shows as "party"
};

// Walks AutoTreoTMT through each of its steps. The steps are the road to the general, the
// coachman's map, the battle map, the talk, the answers, the event's end and a waiting reward.
// Each step is checked on and off its period.
TEST_P(ThienMonTran, EachStepOfTheEvent) {
    // The status line is sent only at 40000 among the road times tried. At 20000 and 24000 the
    // move goes out alone, and at 6000 nothing is sent.
    const std::string road =
        "say Chat(\"Gần\",\"<bclr=yellow>ZK : <bclr=blue> Đang đến :Phiêu kỵ tướng quân Quách Quân Để báo "
        "danh \")";
    // The battle map 6006 sends only this line at 72000. It sends nothing at 18000 and 24000, and
    // nothing at 40000 with registration 2.
    const std::string battle =
        "say Chat(\"Gần\",\"<bclr=yellow>ZK : <bclr=blue> Sếp đang treo thôi, Giết dc sếp chẳng chứng tỏ gì "
        "\")";
    // With these two options, registration 1 chooses 1 and registration 2 chooses 2. A case's
    // cityKind must match the map: Thành Đô's kind gets no answer on 400.
    const std::vector<const char*> registration = {"Đăng ký tham gia Thiên Môn Trận cá nhân",
                                                   "Đăng ký tham gia Thiên Môn Trận tổ đội"};
    // The whole-text rows put two cut copies of the answer before it at positions 2 and 3. The
    // expected "choose 4" shows that a prefix or suffix never matches.
    const EventCase cases[] = {
        {"on the road to Đại Lý's general, with the status line",
         100,
         40000,
         80000,
         40000,
         1,
         0,
         0,
         0,
         0,
         {},
         {"move 45999,91609@400", road}},
        {"on the road at 6000: nothing", 100, 40000, 80000, 6000, 1, 0, 0, 0, 0, {}, {}},
        {"on the road at 20000: the travel without the status line",
         100,
         40000,
         80000,
         20000,
         1,
         0,
         0,
         0,
         0,
         {},
         {"move 45999,91609@400"}},
        {"on the road at 24000: the travel without the status line",
         100,
         40000,
         80000,
         24000,
         1,
         0,
         0,
         0,
         0,
         {},
         {"move 45999,91609@400"}},
        {"on the coachman's map the leaving step walks first",
         808,
         56150,
         88000,
         1000,
         1,
         0,
         0,
         0,
         0,
         {},
         {"walk 56092,87378"}},
        {"on the road to Thành Đô's general",
         100,
         40000,
         80000,
         4000,
         1,
         1,
         0,
         0,
         0,
         {},
         {"move 59418,117456@300"}},
        {"the battle map: the battle line only",
         6006,
         50000,
         100000,
         72000,
         1,
         0,
         0,
         0,
         0,
         registration,
         {battle}},
        {"the battle map at 18000: nothing", 6006, 50000, 100000, 18000, 1, 0, 0, 0, 0, registration, {}},
        {"the battle map at 24000: nothing", 6006, 50000, 100000, 24000, 1, 0, 0, 0, 0, registration, {}},
        {"the battle map off its period: nothing",
         6006,
         50000,
         100000,
         40000,
         2,
         0,
         0,
         0,
         0,
         registration,
         {}},
        {"beside the general without a dialog: the travel and the talk",
         300,
         59450,
         117450,
         4000,
         1,
         1,
         0,
         0,
         0,
         {},
         {"move 59418,117456@300", "talk 3003"}},
        {"beside the general at 2000: nothing", 300, 59450, 117450, 2000, 1, 1, 0, 0, 0, {}, {}},
        {"the answer chosen on the talk tick: no talk",
         400,
         46000,
         91600,
         4000,
         1,
         0,
         0,
         0,
         0,
         registration,
         {"move 45999,91609@400", "choose 1"}},
        {"the single answer by its whole text",
         400,
         46000,
         91600,
         1000,
         1,
         0,
         0,
         0,
         0,
         {"Rời khỏi", "Đăng ký tham gia Thiên Môn Trận cá nhâ", "ăng ký tham gia Thiên Môn Trận cá nhân",
          "Đăng ký tham gia Thiên Môn Trận cá nhân"},
         {"choose 4"}},
        {"the party answer by its whole text",
         400,
         46000,
         91600,
         1000,
         2,
         0,
         0,
         0,
         1,
         {"Rời khỏi", "Đăng ký tham gia Thiên Môn Trận tổ độ", "ăng ký tham gia Thiên Môn Trận tổ đội",
          "Đăng ký tham gia Thiên Môn Trận tổ đội"},
         {"choose 4"}},
        {"the general's dialog: the single answer",
         400,
         46000,
         91600,
         1000,
         1,
         0,
         0,
         0,
         0,
         registration,
         {"choose 1"}},
        {"party without a party: the party first, then the answer",
         400,
         46000,
         91600,
         1000,
         2,
         0,
         0,
         0,
         0,
         registration,
         {"party", "choose 2"}},
        {"party with a party: the answer only",
         400,
         46000,
         91600,
         1000,
         2,
         0,
         0,
         0,
         1,
         registration,
         {"choose 2"}},
        {"another registration kind: the empty answer takes the first option",
         400,
         46000,
         91600,
         1000,
         3,
         0,
         0,
         0,
         0,
         {"Rời khỏi", "Đăng ký tham gia Thiên Môn Trận tổ đội"},
         {"choose 1"}},
        {"the target map is the city kind's: no answer on 400 for Thành Đô",
         400,
         46000,
         91600,
         1000,
         1,
         1,
         0,
         0,
         0,
         registration,
         {}},
        {"the event over, no reward: the after-event point",
         400,
         46000,
         91600,
         5000,
         1,
         0,
         4,
         0,
         0,
         registration,
         {"move 45138,93452@400"}},
        {"the same in Thành Đô", 300, 59450, 117450, 5000, 1, 1, 4, 0, 0, {}, {"move 61416,115747@300"}},
        {"the event over off 5000's period: the step ends",
         400,
         46000,
         91600,
         4000,
         1,
         0,
         4,
         0,
         0,
         registration,
         {}},
        {"a reward waiting: the reward's answers in place of the registration",
         400,
         46000,
         91600,
         1000,
         1,
         0,
         4,
         1,
         0,
         {"Đăng ký tham gia Thiên Môn Trận cá nhân", "Nhận phần thưởng Thiên Môn Trận"},
         {"choose 2"}},
        {"a reward waiting away from the city: only the road",
         100,
         40000,
         80000,
         4000,
         1,
         0,
         4,
         1,
         0,
         {"Nhận phần thưởng Thiên Môn Trận"},
         {"move 45999,91609@400"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = Place(c.map, c.x, c.y);
        // The party byte decides whether party registration creates a party first ("party",
        // "choose 2") or only answers ("choose 2").
        world.character.party = static_cast<std::uint8_t>(c.party);
        Begin(std::move(world));
        ASSERT_TRUE(record);
        // Every event case sets the event byte to 1, which is why chkTuVeThanh is expected to be 1
        // for all of them.
        SetEvent(c.state, c.reward, 0, 1);
        // The dialog is shown only when the row has options, so the rows without one exercise the
        // travel and talk path.
        if (!c.dialog.empty()) {
            ShowOptions(c.dialog);
        }
        auto commands =
            Once(c.timeAuto, [&] { DangKy2().AutoTreoTMT(index, W(), P(), c.registration, c.cityKind); });
        // The party command's full text carries MaHook::TaoDoi's number. Replacing it with "party"
        // lets the expected lists stay readable.
        for (auto& line : commands) {
            line = IsParty(line) ? "party" : line;
        }
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(F().chkTuVeThanh, 1);
        Next();
    }
}

// One row of the medal table. choice is setting (4, 4), won goes through SetEvent, and kieunhan is
// passed straight to AutoNhanThuongTMT.
struct MedalCase {
    std::int32_t choice;
    bool won;
    int medalRow;  // BangQuanCong (1, row) in the bag; 0 none
    std::uint8_t kieunhan;
    int chosen;  // the option chosen
};

// The medal answer among the options: 1 "Rời khỏi" (what an empty answer takes), 2 the direct
// reward, 3 to 6 the four medals.
TEST_P(ThienMonTran, TheMedalAnswerByChoiceWinAndBag) {
    // These six options fix the numbering used by the chosen column, so their order must not
    // change.
    const std::vector<const char*> options = {
        "Rời khỏi",           "Nhận thưởng trực tiếp", "Dùng quân công chương vinh dự",
        "Dùng Quân Công Huy", "Dùng Quân Công Đại",    "Dùng Quân Công Chương"};
    // Choices 1 to 4 need a win and medal rows 4, 3, 2, 1 (options 3 to 6). Choices 5 to 8 take
    // the same medals without a win. For example, {1, true, 4} picks 3. A missing medal falls back
    // to 2, as in {1, true, 3}. A loss on 1 to 4 takes 1, as does choice 9 or -1. Choice 0 always
    // takes 2. A kieunhan of 1 takes 1.
    const MedalCase cases[] = {
        {0, false, 0, 0, 2}, {0, true, 4, 0, 2},  {1, true, 4, 0, 3},  {1, true, 3, 0, 2},
        {1, false, 4, 0, 1}, {2, true, 3, 0, 4},  {2, true, 0, 0, 2},  {2, false, 3, 0, 1},
        {3, true, 2, 0, 5},  {3, false, 2, 0, 1}, {4, true, 1, 0, 6},  {4, true, 2, 0, 2},
        {4, false, 1, 0, 1}, {5, false, 4, 0, 3}, {5, true, 0, 0, 2},  {6, false, 3, 0, 4},
        {6, false, 4, 0, 2}, {7, false, 2, 0, 5}, {8, false, 1, 0, 6}, {8, false, 0, 0, 2},
        {9, true, 4, 0, 1},  {-1, true, 4, 0, 1}, {0, true, 0, 1, 1},  {5, true, 4, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("choice " + std::to_string(c.choice) + (c.won ? " won" : " lost") + " medal row " +
                     std::to_string(c.medalRow) + " kind " + std::to_string(c.kieunhan));
        Begin(Place(100, 40000, 80000));
        ASSERT_TRUE(record);
        // State 4 with the reward flag set puts the routine in the reward step. Only the win
        // changes between rows.
        SetEvent(4, 1, c.won ? 1 : 0, 1);
        SetSetting(4, 4, c.choice);
        if (c.medalRow != 0) {
            // The bag gets one item whose name is taken from BangQuanCong column 1 at the row. Row
            // 0 leaves the bag without a medal.
            client->Client().GiveItem(Globals().BangQuanCong.Get(1, c.medalRow), 1);
        }
        ShowOptions(options);
        // The routine runs once at 1000, and exactly one answer is expected.
        const auto commands = Once(1000, [&] { DangKy2().AutoNhanThuongTMT(index, W(), P(), c.kieunhan); });
        EXPECT_EQ(commands, (Lines{"choose " + std::to_string(c.chosen)}));
        Next();
    }
}

// Each reward answer, and each medal answer of the choices that need no win, met only by its
// whole text: the text cut at its end and at its start stand before it.
TEST_P(ThienMonTran, TheRewardAnswersAreMetByTheirWholeTexts) {
    // The choice is given for each case so that the medal answers can be reached. The medal row
    // supplies the medal that the choice needs.
    struct Case {
        const char* name;
        std::int32_t choice;
        int medalRow;  // BangQuanCong (1, row) in the bag; 0 none
        std::vector<const char*> options;
    };
    // Only choices 5 to 8 are used for medals, because SetEvent at the loop writes no win. Each is
    // paired with the row its medal needs: 5 with 4, 6 with 3, 7 with 2 and 8 with 1.
    const Case cases[] = {
        {"the reward",
         0,
         0,
         {"Rời khỏi", "Nhận phần thưởng Thiên Môn Trậ", "hận phần thưởng Thiên Môn Trận",
          "Nhận phần thưởng Thiên Môn Trận"}},
        {"the direct reward",
         0,
         0,
         {"Rời khỏi", "Nhận thưởng trực tiế", "hận thưởng trực tiếp", "Nhận thưởng trực tiếp"}},
        {"the confirmation",
         0,
         0,
         {"Rời khỏi", "Đúng, ta muốn nhận thưởn", "úng, ta muốn nhận thưởng", "Đúng, ta muốn nhận thưởng"}},
        {"the honour medal",
         5,
         4,
         {"Rời khỏi", "Dùng quân công chương vinh d", "ùng quân công chương vinh dự",
          "Dùng quân công chương vinh dự"}},
        {"the glory medal",
         6,
         3,
         {"Rời khỏi", "Dùng Quân Công Hu", "ùng Quân Công Huy", "Dùng Quân Công Huy"}},
        {"the great medal",
         7,
         2,
         {"Rời khỏi", "Dùng Quân Công Đạ", "ùng Quân Công Đại", "Dùng Quân Công Đại"}},
        {"the medal",
         8,
         1,
         {"Rời khỏi", "Dùng Quân Công Chươn", "ùng Quân Công Chương", "Dùng Quân Công Chương"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(Place(100, 40000, 80000));
        ASSERT_TRUE(record);
        SetEvent(4, 1, 0, 1);
        SetSetting(4, 4, c.choice);
        if (c.medalRow != 0) {
            client->Client().GiveItem(Globals().BangQuanCong.Get(1, c.medalRow), 1);
        }
        ShowOptions(c.options);
        // "choose 4" is the whole text. The cut copies at 2 and 3 are passed over, and "Rời khỏi"
        // at 1 is not the fallback here.
        EXPECT_EQ(Once(1000, [&] { DangKy2().AutoNhanThuongTMT(index, W(), P(), 0); }), (Lines{"choose 4"}));
        Next();
    }
}

// The options sit in the reverse of the order the routine takes them. On one call at 3000 it
// chooses the reward (3), then the direct reward (2), then the confirmation (1), and then talks to
// 4001.
TEST_P(ThienMonTran, TheRewardAnswersInTheirOrderAndTheTalkOnItsPeriod) {
    Begin(Place(400, 46000, 91600));
    ASSERT_TRUE(record);
    ShowOptions({"Đúng, ta muốn nhận thưởng", "Nhận thưởng trực tiếp", "Nhận phần thưởng Thiên Môn Trận"});
    EXPECT_EQ(Once(3000, [&] { DangKy2().AutoNhanThuongTMT(index, W(), P(), 0); }),
              (Lines{"choose 3", "choose 2", "choose 1", "talk 4001"}));
}

// Defaults: a rank of 1, 50 mana, no event byte and no dialog. A row only has to state what it
// changes, though the table spells most fields out.
struct RankCase {
    const char* name;
    std::int32_t map, x, y;
    std::int32_t timeAuto;
    std::uint8_t camp, campAfter;
    std::uint32_t rank = 1;
    std::int32_t mp = 50;
    std::uint32_t takesPart = 0;
    std::vector<const char*> dialog = {};
    const char* body = "";
    Lines commands = {};
};

// Runs BaoDanhQuanHam per camp. It covers the travel to each official, the talk box around each,
// the stop conditions (no rank, no mana, the event byte), the answers with their bodies, and the
// rewrite of camp 2.
TEST_P(ThienMonTran, TheRankRegistrationPerCamp) {
    constexpr const char* kCamp0 = "move 43103,91654@200";
    constexpr const char* kCamp1 = "move 44025,92660@200";
    const std::vector<const char*> rank = {"Tham gia đánh giá quân hàm", "Ta muốn nhận quân hàm",
                                           "Tham gia nhận quân hàm"};
    // The talk box rows probe each side of camp 0 at 43150,91650 and of camp 1 at 44000,92650 with
    // a point just outside. The talk comes on 6000 and 30000 but not 3000 or 4000, and 30000 also
    // travels.
    const RankCase cases[] = {
        {"camp 0 away: the travel to its official",
         200,
         40000,
         85000,
         5000,
         0,
         0,
         1,
         50,
         0,
         {},
         "",
         {kCamp0}},
        {"camp 1 away", 200, 40000, 85000, 5000, 1, 1, 1, 50, 0, {}, "", {kCamp1}},
        {"camp 2 is set to 1 and travels there at once",
         200,
         40000,
         85000,
         5000,
         2,
         1,
         1,
         50,
         0,
         {},
         "",
         {kCamp1}},
        {"no rank: nothing", 200, 40000, 85000, 5000, 2, 2, 0, 50, 0, {}, "", {}},
        {"MP 0: nothing", 200, 40000, 85000, 5000, 2, 2, 1, 0, 0, {}, "", {}},
        {"taking part in the event: nothing", 200, 40000, 85000, 5000, 2, 2, 1, 50, 1, {}, "", {}},
        {"camp 0 inside its box on both periods: the travel and the talk",
         200,
         43150,
         91650,
         30000,
         0,
         0,
         1,
         50,
         0,
         {},
         "",
         {kCamp0, "talk 2003"}},
        {"camp 0 inside its box on the talk period",
         200,
         43150,
         91650,
         6000,
         0,
         0,
         1,
         50,
         0,
         {},
         "",
         {"talk 2003"}},
        {"camp 0 inside its box at 3000: no talk", 200, 43150, 91650, 3000, 0, 0, 1, 50, 0, {}, "", {}},
        {"camp 0 inside its box at 4000: no talk", 200, 43150, 91650, 4000, 0, 0, 1, 50, 0, {}, "", {}},
        {"camp 0 at X 43303: outside", 200, 43303, 91650, 6000, 0, 0, 1, 50, 0, {}, "", {}},
        {"camp 0 at X 43003: outside", 200, 43003, 91650, 6000, 0, 0, 1, 50, 0, {}, "", {}},
        {"camp 0 at Y 91754: outside", 200, 43150, 91754, 6000, 0, 0, 1, 50, 0, {}, "", {}},
        {"camp 1 inside its box", 200, 44000, 92650, 6000, 1, 1, 1, 50, 0, {}, "", {"talk 2004"}},
        {"camp 0 at Y 91554: outside", 200, 43150, 91554, 6000, 0, 0, 1, 50, 0, {}, "", {}},
        {"camp 1 at X 43925: outside", 200, 43925, 92650, 6000, 1, 1, 1, 50, 0, {}, "", {}},
        {"camp 1 at X 44125: outside", 200, 44125, 92650, 6000, 1, 1, 1, 50, 0, {}, "", {}},
        {"camp 1 at Y 92560: outside", 200, 44000, 92560, 6000, 1, 1, 1, 50, 0, {}, "", {}},
        {"camp 1 at Y 92760: outside", 200, 44000, 92760, 6000, 1, 1, 1, 50, 0, {}, "", {}},
        {"camp 1 in camp 0's box: no talk", 200, 43150, 91650, 6000, 1, 1, 1, 50, 0, {}, "", {}},
        {"the assessment and the rank answers",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         rank,
         "Tham gia đánh giá quân hàm tuần này",
         {"choose 1", "choose 2", "choose 3"}},
        {"this week's body skips the assessment",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         rank,
         "Nếu tuần này chưa tham gia thì hãy đến",
         {"choose 2", "choose 3"}},
        {"the other body skips it too",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         rank,
         "Ngươi muốn tham gia tro quân hàm?",
         {"choose 2", "choose 3"}},
        {"on the coachman's map both leaving steps walk, the last after the travel",
         808,
         56150,
         88000,
         5000,
         0,
         0,
         1,
         50,
         0,
         {},
         "",
         {"walk 56092,87378", kCamp0, "walk 56092,87378"}},
        {"a body with the first text cut at its end: the assessment is asked for",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         rank,
         "Nếu tuần này chưa tham gi",
         {"choose 1", "choose 2", "choose 3"}},
        {"the first text cut at its start: the same",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         rank,
         "ếu tuần này chưa tham gia",
         {"choose 1", "choose 2", "choose 3"}},
        {"a body with the second text cut at its end: the same",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         rank,
         "Ngươi muốn tham gia tro quân hà",
         {"choose 1", "choose 2", "choose 3"}},
        {"the second text cut at its start: the same",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         rank,
         "gươi muốn tham gia tro quân hàm",
         {"choose 1", "choose 2", "choose 3"}},
        {"the assessment by its whole text",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         {"Rời khỏi", "Tham gia đánh giá quân hà", "ham gia đánh giá quân hàm", "Tham gia đánh giá quân hàm"},
         "",
         {"choose 4"}},
        {"the rank by its whole text",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         {"Rời khỏi", "Ta muốn nhận quân hà", "a muốn nhận quân hàm", "Ta muốn nhận quân hàm"},
         "",
         {"choose 4"}},
        {"the rank's other answer by its whole text",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         {"Rời khỏi", "Tham gia nhận quân hà", "ham gia nhận quân hàm", "Tham gia nhận quân hàm"},
         "",
         {"choose 4"}},
        {"an empty first option: no answer",
         200,
         40000,
         85000,
         1000,
         0,
         0,
         1,
         50,
         0,
         {"", "Ta muốn nhận quân hàm"},
         "",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = Place(c.map, c.x, c.y);
        world.character.mp = c.mp;
        Begin(std::move(world));
        ASSERT_TRUE(record);
        // The record's mana is set to the opposite of the client's (50 when the client has 0,
        // otherwise 0). A row's result therefore only comes out right if the routine reads the
        // client's mana.
        record->NhanVatMP = c.mp == 0 ? 50 : 0;  // the mana is the client's, not the record's
        SetStat(table.OffQuanHam, c.rank);
        // A nonzero event byte stops the rank registration ("taking part in the event: nothing").
        SetStat(table.OffTMTNgoai, c.takesPart, 1);
        // The camp is written before the call, and campAfter is checked after it. Camp 2 is
        // expected to come back as 1 when the routine acts, and to stay 2 in the rows where it
        // does nothing.
        F().phechientruong = c.camp;
        if (!c.dialog.empty()) {
            ShowOptions(c.dialog, c.body);
        }
        const auto commands =
            Once(c.timeAuto, [&] { DangKy2().BaoDanhQuanHam(static_cast<std::int16_t>(index), W(), P()); });
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(F().phechientruong, c.campAfter);
        Next();
    }
}

// From Tuyền Châu to Đại Lý's general by party registration, through the battle and its end, to
// the reward and on to the after-event point; the party is created once.
TEST_P(ThienMonTran, FromRegistrationThroughTheBattleToTheAfterEventPoint) {
    Begin(Place(100, 40000, 80000));
    ASSERT_TRUE(record);
    // The event is not over and no reward is waiting, with the event byte on, so the routine
    // starts at the registration step.
    SetEvent(0, 0, 0, 1);
    // Party registration (2) toward Đại Lý's general (city kind 0), run over 120 steps.
    Step(120, [&] { DangKy2().AutoTreoTMT(index, W(), P(), 2, 0); });
    // The long move carries the character across to 400 within the first second.
    EXPECT_EQ(Maps(), (std::vector<std::int32_t>{400, 6006, 400}));
    const auto log = Log();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) {
                               // Log lines begin with their time. This finds the battle line,
                               // which has "Sếp" in it, sent at 36000 on the battle map.
                               return l.rfind("36000 say", 0) == 0 && l.find("Sếp") != std::string::npos;
                           }),
              log.end());
    // Exactly one log line holds the party command, so the party is not created again after the
    // first time.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return IsParty(l); }), 1);
    EXPECT_EQ(gameaccess::DemSoLuongItem(Game(), P(), "Thiên Môn Lễ Bao"_vn), 1);
    EXPECT_FALSE(gameaccess::CoThuongTMT(Game().Client(P())));
    ASSERT_FALSE(log.empty());
    // The last thing logged is the move to the after-event point on 400.
    EXPECT_NE(log.back().find("move 45138,93452@400"), std::string::npos) << log.back();
}

// Registers the fixture's tests once for each edition.
QUORLIN_FOR_BOTH_EDITIONS(ThienMonTran);

}  // namespace
