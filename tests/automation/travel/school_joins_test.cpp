// The school joins, for both editions: the chooser's table, the joining tick (the Enter on a
// message, the option texts and their pacing, the flag click, the refusal and already-in-a-school
// lines), each quest's step table, the hunts through the fight routines, and walk-throughs from
// the first NPC to the joined school in the joining world.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "automation/quests/joining_steps.h"
#include "core/tcvn3.h"
#include "gameaccess/hook_commands.h"
#include "settings/records.h"
#include "tests/automation/three_faction/three_faction_fixture.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;
using Options = std::vector<std::string_view>;

// Far from every NPC of its map: out of sight (the view range is 3000).
constexpr std::int32_t kFarX = 20000, kFarY = 20000;
// Just out of sight of an NPC standing 40 east of a point: a long move's second away.
constexpr std::int32_t kOutOfSight = 3500;

// Builds the long-move entry as it appears in the trail, e.g. Move(51682, 101878, 407) gives "move
// 51682,101878@407", so each expected move can be written from a point and its map.
std::string Move(std::int32_t x, std::int32_t y, std::int32_t map) {
    return "move " + std::to_string(x) + "," + std::to_string(y) + "@" + std::to_string(map);
}
// Wraps a line the same way the routines put their chat lines out, then converts it from TCVN3 to
// UTF-8 so it compares equal to the "say" entries in the trail.
std::string Say(std::string_view line) {
    return "say " + core::tcvn3::ToUtf8(gameaccess::ChatScriptLine("Gần"_vn, line));
}
// The line the joins put out for a character that is already in a school; Côn Lôn and the
// chooser's setting 2 put it out even when the character is not.
const std::string kAlreadyIn =
    Say("  <bclr=Yellow> ZK  : <bclr=blue> VOZ chưa mở Song Tu Cho Volam2, Bạn đã vào Phái rồi"_vn);
// Côn Lôn's refusal, which the tests expect for body types 3, 4 and 200.
const std::string kNoWomen =
    Say("  <bclr=Yellow> ZK  : <bclr=blue> Côn Lôn Phái tiếp nhận đệ tử nữ từ bao giờ thế "_vn);
// Thúy Yên's refusal, which the tests expect for body types 0 to 2, and which the chooser's
// setting 3 gives for a character whose body type is not set.
const std::string kNoMen =
    Say("  <bclr=Yellow> ZK  : <bclr=blue> Phải thang Thái xong mới vào Thúy Yên Phái được "_vn);

using Routine = void (automation::quests::AutoGiaNhap::*)(std::int32_t,
                                                          platform::WindowId,
                                                          platform::ProcessHandle);

// Each TEST_P below runs once per edition. Restart does not touch the stats, task values, body
// type, the flags or F(), so whatever a test sets before its loop holds for every case.
class JoiningWorld : public TravelFixture {
  protected:
    // The fixture's constructor runs before SetUp, so the recording fight and the input are wired
    // in before the world starts. Hunts then land in `fight.calls`, and clicks go through `input`.
    JoiningWorld() { GiaNhap().WireJoining(fight, &input); }
    // Starts the scene on map 100 at kFarX, kFarY. These are also Restart's defaults, so Restart()
    // with no arguments puts the character back where the test began.
    void SetUp() override { Start(WorldOf({"/sim/joining_world.scn"}, 100, kFarX, kFarY)); }

    // One call of `routine` for the fixture's character at the time `timeAuto`, returning the
    // lines that call put out. The paces below are read from which times give lines, e.g. 2000 but
    // not 1000 for a 400 ms pace.
    Lines Call(Routine routine, std::int32_t timeAuto) {
        return Once(timeAuto, [&] { (GiaNhap().*routine)(index, W(), P()); });
    }
    // Calls the routine over `seconds` seconds from `from`. Each trail entry gets the time it
    // happened in ms as a prefix, e.g. "6000 talk 5091".
    void Run(Routine routine, int seconds, std::int32_t from = 0) {
        Step(
            seconds, [&] { (GiaNhap().*routine)(index, W(), P()); }, from);
    }
    // Thúy Yên needs its own helpers: it is also called with a fourth argument, so its member
    // pointer does not have the Routine type.
    void RunThuyYen(int seconds, std::int32_t from = 0) {
        Step(
            seconds, [&] { GiaNhap().AutoGiaNhapMonPhaiThuyYen(index, W(), P()); }, from);
    }
    Lines ThuyYen(std::int32_t timeAuto) {
        return Once(timeAuto, [&] { GiaNhap().AutoGiaNhapMonPhaiThuyYen(index, W(), P()); });
    }
    // Puts each case back to a known start: at the given place, with no dialog, an empty trail and
    // no recorded fights. This keeps one case's dialog or log from spilling into the next.
    void Restart(std::int32_t map = 100, std::int32_t x = kFarX, std::int32_t y = kFarY) {
        MoveTo(map, x, y);
        CloseDialog();
        ClearTrail();
        fight.calls.clear();
    }

    // The cast keeps the bit pattern, so a negative value such as the step -1 is written as
    // 0xFFFFFFFF and then cut to `width` bytes by the client.
    void SetStat(std::uint32_t offset, std::int32_t value, int width) {
        client->Client().SetStat(offset, static_cast<std::uint32_t>(value), width);
    }
    // The tests treat 1 here as "the game has taken the character into a school".
    void InSchool(bool in) { client->Client().SetStatic("DiaChiBuocGiaNhap", in ? 1 : 0); }
    // While this is 1, the long joins post the flag click; see the flag test.
    void JoiningFlag(bool set) { client->Client().SetStatic("DiaChiCoGiaNhap", set ? 1 : 0); }
    // Body types 3, 4 and 200 are refused by Côn Lôn, and 0 to 2 by Thúy Yên.
    void Body(std::uint8_t body) { client->Client().SetBodyType(body); }
    // The two 4-byte task values that Minh giáo and Thúy Yên read to choose their step. Both are
    // always written, so a case that names only one still clears the other.
    void TaskValues(std::int32_t a, std::int32_t b) {
        SetStat(table.OffGiaNhapMinhGiao1, a, 4);
        SetStat(table.OffGiaNhapMinhGiao2, b, 4);
    }
    // The function settings whose cbgianhap, BuocNVConLon and BuocNVConLonDangLam the routines
    // read and write. They last for the whole test, so cases reset them as they need.
    settings::FunctionCls& F() { return record->FunctionCls(); }

    // The key-downs of Enter and the left clicks the client received since the last Mark().
    void Mark() { m_mark = client->Client().Log().size(); }
    // Counts only key-downs with value 13 whose extra is exactly 0x1C0001. A key-down with a
    // different extra is not counted.
    int Enters() const { return Count("keydown", 13, 0x1C0001); }
    // Matches any extra, so every key-up counts; the tests expect none.
    int EnterUps() const { return Count("keyup", 13, std::nullopt); }
    // The extra must equal 429 in the high 16 bits and 164 in the low ones, so a left click at any
    // other point is not counted.
    int FlagClicks() const { return Count("lbuttondown", 1, 429 * 65536 + 164); }

    // Records each call to the fight routine as a line, e.g. "FightNPCZK 'Ngọc phong' 327687 1 100
    // 0", so the hunts can be checked without a real fight.
    threefactiontest::RecordingFight fight;

  private:
    // Without `extra`, whatever the event's extra value.
    int Count(std::string_view name, std::int64_t value, std::optional<std::int64_t> extra) const {
        // Only entries from m_mark on are counted, so a count reflects what happened after the
        // last Mark().
        int n = 0;
        const auto& log = client->Client().Log();
        for (std::size_t i = m_mark; i < log.size(); ++i) {
            // With no `extra`, value_or returns the entry's own extra, so that comparison is
            // always true and only the name and value decide.
            n += log[i].name == name && log[i].value == value && extra.value_or(log[i].extra) == log[i].extra
                     ? 1
                     : 0;
        }
        return n;
    }
    // Starts at 0, so a count taken before any Mark() covers the whole log.
    std::size_t m_mark = 0;
};

using automation::quests::AutoGiaNhap;

// Setting 0 and setting 1 both start Ngũ Độc, 2 starts Côn Lôn (line first), 3 starts Thúy Yên
// (refused), 4 starts Minh giáo, and 5 and 255 do nothing.
TEST_P(JoiningWorld, TheChooserRunsTheJoinItsSettingNames) {
    // Task values 0, 0 put Minh giáo on its step 1, whose NPC is the move that case 4 expects.
    TaskValues(0, 0);
    struct Case {
        std::uint8_t cbgianhap;
        Lines first;
    };
    const Case cases[] = {
        {0, {Move(51682, 101878, 407)}},
        {1, {Move(51682, 101878, 407)}},
        {2, {kAlreadyIn, Move(50496, 102273, 509)}},
        {3, {kNoMen}},
        {4, {Move(46507, 96265, 152)}},
        {5, {}},
        {255, {}},
    };
    for (const auto& c : cases) {
        // Cast to int so the uint8_t prints as a number rather than as a character.
        SCOPED_TRACE(static_cast<int>(c.cbgianhap));
        Restart();
        F().cbgianhap = c.cbgianhap;
        // At time 0 each routine puts out its first line and move at once.
        EXPECT_EQ(Call(&AutoGiaNhap::AutoGiaNhapMonPhai, 0), c.first);
    }
}

// Each step value sends the routine to that step's NPC. Steps past the table (8 for Ngũ Độc and
// Thiếu Lâm, 4 for Võ Đang) and -1 give nothing.
TEST_P(JoiningWorld, TheShortJoinsGoToTheNpcOfTheGamesStep) {
    struct Case {
        Routine routine;
        std::uint32_t offset;
        std::int32_t step;
        Lines first;
    };
    // The game's step stat offsets for Ngũ Độc, Võ Đang and Thiếu Lâm.
    const auto five = table.OffGiaNhap5Doc, vo = table.OffGiaNhapVoDang, tl = table.OffGiaNhapThieuLam;
    const auto m5 = &AutoGiaNhap::AutoGiaNhap5doc, mv = &AutoGiaNhap::AutoGiaNhapVoDang,
               mt = &AutoGiaNhap::AutoGiaNhapThieuL;
    const Case cases[] = {
        {m5, five, 0, {Move(51682, 101878, 407)}},
        {m5, five, 1, {Move(50314, 101185, 407)}},
        {m5, five, 2, {Move(49601, 101919, 407)}},
        {m5, five, 3, {Move(49601, 101919, 407)}},
        {m5, five, 4, {Move(52478, 103505, 407)}},
        {m5, five, 5, {Move(51382, 104982, 407)}},
        {m5, five, 6, {Move(50314, 101185, 407)}},
        {m5, five, 7, {Move(51682, 101878, 407)}},
        {m5, five, 8, {}},
        {m5, five, -1, {}},
        {mv, vo, 0, {Move(58604, 106402, 312)}},
        {mv, vo, 1, {Move(61156, 106073, 312)}},
        {mv, vo, 2, {Move(55966, 107002, 312)}},
        {mv, vo, 3, {Move(58604, 106402, 312)}},
        {mv, vo, 4, {}},
        {mt, tl, 0, {Move(51184, 101800, 204)}},
        {mt, tl, 1, {Move(49363, 101118, 204)}},
        {mt, tl, 2, {Move(45386, 104499, 204)}},
        {mt, tl, 3, {Move(49363, 101118, 204)}},
        {mt, tl, 4, {Move(48966, 108116, 204)}},
        {mt, tl, 5, {Move(48966, 108116, 204)}},
        {mt, tl, 6, {Move(49363, 101118, 204)}},
        {mt, tl, 7, {Move(51184, 101800, 204)}},
        {mt, tl, 8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset) + " step " + std::to_string(c.step));
        Restart();
        // The step is a 2-byte stat; -1 is written as its 16-bit pattern.
        SetStat(c.offset, c.step, 2);
        // At 2000: the talk is due, Thiếu Lâm's command 14 is not.
        EXPECT_EQ(Call(c.routine, 2000), c.first);
    }
}

// Step 2 of Võ Đang goes to the master only with at least one of each item. A missing wine or
// sword sends the character to Minh Nguyệt instead, e.g. 0 wine and 2 swords still goes to Minh
// Nguyệt.
TEST_P(JoiningWorld, VoDangsSecondStepWantsBothItemsBeforeTheMaster) {
    struct Case {
        std::int32_t wine, sword;  // "Thiêu tửu" and "Hiệp Thiếu kiếm" in the bag
        Lines first;
    };
    const auto master = Move(61156, 106073, 312), minhNguyet = Move(55966, 107002, 312);
    const Case cases[] = {
        {0, 0, {minhNguyet}}, {1, 0, {minhNguyet}}, {0, 1, {minhNguyet}}, {0, 2, {minhNguyet}},
        {1, 1, {master}},     {2, 1, {master}},     {1, 2, {master}},
    };
    // Set once before the loop, since Restart leaves stats alone.
    SetStat(table.OffGiaNhapVoDang, 2, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wine) + " wine, " + std::to_string(c.sword) + " swords");
        Restart();
        // Empties both items from the bag so the counts of the previous case do not add to this
        // one's. The `||` takes all the wine first, then the swords.
        while (client->Client().TakeItem("Thiêu tửu"_vn) || client->Client().TakeItem("Hiệp Thiếu kiếm"_vn)) {
        }
        // GiveItem is called only for a positive count, so 0 means none in the bag.
        if (c.wine > 0) {
            client->Client().GiveItem("Thiêu tửu"_vn, c.wine);
        }
        if (c.sword > 0) {
            client->Client().GiveItem("Hiệp Thiếu kiếm"_vn, c.sword);
        }
        EXPECT_EQ(Call(&AutoGiaNhap::AutoGiaNhapVoDang, 2000), c.first);
    }
}

// A dialog whose option 1 is empty is a message. Every routine sends it a single Enter key-down
// and chooses nothing.
TEST_P(JoiningWorld, AMessageGetsOneEnterAndNoTextIsTriedOnIt) {
    const Routine all[] = {&AutoGiaNhap::AutoGiaNhap5doc,          &AutoGiaNhap::AutoGiaNhapVoDang,
                           &AutoGiaNhap::AutoGiaNhapThieuL,        &AutoGiaNhap::AutoGiaNhapCLK,
                           &AutoGiaNhap::AutoGiaNhapTYV,           &AutoGiaNhap::AutoGiaNhapTYN,
                           &AutoGiaNhap::AutoGiaNhapMonPhaiConLon, &AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao};
    SetStat(table.OffGiaNhap5Doc, 9, 2);  // steps beyond the tables: the dialog alone
    SetStat(table.OffGiaNhapVoDang, 9, 2);
    SetStat(table.OffGiaNhapThieuLam, 9, 2);
    // Each routine starts from a freshly shown message, so one routine's Enter cannot close the
    // dialog for the next.
    for (const auto routine : all) {
        // A message: option 1 empty. One Enter closes it, and nothing is chosen.
        Restart(407);
        // Option 1 is empty, so the dialog counts as a message even though option 2 is a Ngũ Độc
        // joining text.
        Show({""_vn, "Ta muốn gia nhập Ngũ Độc"_vn});
        Mark();
        const auto lines = Call(routine, 2000);
        EXPECT_EQ(Enters(), 1);
        EXPECT_EQ(EnterUps(), 0);  // the key-down alone
        // The Enter alone closes it in the simulated client.
        EXPECT_FALSE(client->Client().State().dialog.open);
        for (const auto& l : lines) {
            // rfind(..., 0) is 0 only for a line that starts with "choose", so this fails on any
            // choice made.
            EXPECT_NE(l.rfind("choose", 0), 0u) << l;
        }
        // No dialog: no Enter.
        Mark();
        // The Enter closed the dialog, so this second call has nothing to press Enter on.
        Call(routine, 2000);
        EXPECT_EQ(Enters(), 0);
    }
    Body(3);  // Thúy Yên takes women only
    Restart(407);
    Show({""_vn});
    Mark();
    ThuyYen(2000);
    EXPECT_EQ(Enters(), 1);
    EXPECT_EQ(EnterUps(), 0);
}

// Each option a routine knows is chosen in the routine's own order of texts, not the dialog's. For
// example, Ngũ Độc with "Đưa 1 lượng bạc", "2.Làm nhiệm vụ", "1.Tìm Xa phu" chooses 3, then 2,
// then 1. Ngũ Độc also chooses a dialog's only option, even "Rời khỏi", while Võ Đang does not.
// The long joins answer only at multiples of 400 ms: 2000 is 5 × 400 and answers, 1000 is 2.5 ×
// 400 and does not. At 80, any shorter period dividing 400 would also answer, so the empty result
// rules those out.
TEST_P(JoiningWorld, TheJoiningTickAnswersItsTextsInOrderAndOnItsPace) {
    // Steps past the tables, so these three routines only answer the dialog.
    SetStat(table.OffGiaNhap5Doc, 9, 2);
    SetStat(table.OffGiaNhapVoDang, 9, 2);
    SetStat(table.OffGiaNhapThieuLam, 9, 2);
    struct Case {
        Routine routine;
        Options options;
        std::int32_t at;
        Lines chosen;
    };
    const auto m5 = &AutoGiaNhap::AutoGiaNhap5doc;
    const Case cases[] = {
        // Ngũ Độc chooses a dialog's only option first, then tries its texts.
        {m5, {"Ta muốn gia nhập Ngũ Độc"_vn}, 1000, {"choose 1", "choose 1"}},
        {m5, {"Rời khỏi"_vn}, 1000, {"choose 1"}},
        {m5, {"Rời khỏi"_vn, "Ta muốn gia nhập Ngũ Độc"_vn}, 1000, {"choose 2"}},
        {m5,
         {"Đưa 1 lượng bạc"_vn, "2.Làm nhiệm vụ"_vn, "1.Tìm Xa phu"_vn},
         1000,
         {"choose 3", "choose 2", "choose 1"}},
        {&AutoGiaNhap::AutoGiaNhapVoDang, {"Mua"_vn}, 1000, {"choose 1"}},
        {&AutoGiaNhap::AutoGiaNhapVoDang, {"Rời khỏi"_vn}, 1000, {}},
        {&AutoGiaNhap::AutoGiaNhapVoDang, {"Thanh Tịnh"_vn, "Thủy"_vn}, 1000, {"choose 2", "choose 1"}},
        {&AutoGiaNhap::AutoGiaNhapThieuL, {"Đồng ý"_vn, "Đưa 50 đồng"_vn}, 1000, {"choose 2", "choose 1"}},
        // The entry talks and the long joins wait for 400 ms.
        {&AutoGiaNhap::AutoGiaNhapCLK, {"Ta đã nghĩ kỹ"_vn}, 1000, {}},
        {&AutoGiaNhap::AutoGiaNhapCLK,
         {"Ta đã nghĩ kỹ"_vn, "Nhiệm vụ nhập môn Côn Lôn"_vn},
         2000,
         {"choose 2", "choose 1"}},
        {&AutoGiaNhap::AutoGiaNhapTYV, {"Hãy tiễn ta một đoạn"_vn}, 1000, {}},
        {&AutoGiaNhap::AutoGiaNhapTYN,
         {"Hãy tiễn ta một đoạn"_vn, "Nhiệm vụ nhập môn Thúy Yên"_vn},
         2000,
         {"choose 2", "choose 1"}},
        {&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, {"Nhiệm vụ nhập môn Minh giáo"_vn}, 2000, {"choose 1"}},
        {&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, {"Nhiệm vụ nhập môn Côn Lôn"_vn}, 2000, {}},
        {&AutoGiaNhap::AutoGiaNhapTYN, {"Hãy tiễn ta một đoạn"_vn}, 1000, {}},
        {&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, {"Nhiệm vụ nhập môn Minh giáo"_vn}, 1000, {}},
        {&AutoGiaNhap::AutoGiaNhapMonPhaiConLon, {"Ta đã nghĩ kỹ"_vn}, 1000, {}},
        // A fifth of the pace: no shorter period that divides 400 meets it.
        {&AutoGiaNhap::AutoGiaNhapCLK, {"Ta đã nghĩ kỹ"_vn}, 80, {}},
        {&AutoGiaNhap::AutoGiaNhapMonPhaiConLon, {"Ta đã nghĩ kỹ"_vn}, 80, {}},
    };
    for (const auto& c : cases) {
        // The count of expected choices tells the cases apart well enough in a failure message.
        SCOPED_TRACE(c.chosen.size());
        Restart(407);
        TaskValues(500, 0);  // Minh giáo: the step stays 0, nobody to talk to
        // Show leaves the dialog open between the routine's choices, so several texts can be
        // chosen in one call.
        Show(c.options);
        EXPECT_EQ(Call(c.routine, c.at), c.chosen);
    }
}

// Each routine takes each of its option texts only when the whole text matches. Options 1 to 3
// hold the cut forms, option 4 the text itself, and exactly one "choose 4" shows that a partial
// text is never taken and the whole one is taken once.
TEST_P(JoiningWorld, EachJoinTakesItsOptionsByTheirWholeTexts) {
    SetStat(table.OffGiaNhap5Doc, 9, 2);  // steps beyond the tables: the dialog alone
    SetStat(table.OffGiaNhapVoDang, 9, 2);
    SetStat(table.OffGiaNhapThieuLam, 9, 2);
    const auto m5 = &AutoGiaNhap::AutoGiaNhap5doc, vd = &AutoGiaNhap::AutoGiaNhapVoDang,
               tl = &AutoGiaNhap::AutoGiaNhapThieuL, clk = &AutoGiaNhap::AutoGiaNhapCLK,
               tyv = &AutoGiaNhap::AutoGiaNhapTYV, tyn = &AutoGiaNhap::AutoGiaNhapTYN,
               cl = &AutoGiaNhap::AutoGiaNhapMonPhaiConLon, mg = &AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao;
    struct Case {
        Routine routine;  // null: Thúy Yên
        std::string_view text;
    };
    const Case cases[] = {
        {m5, "1.Tìm Xa phu"_vn},
        {m5, "2.Làm nhiệm vụ"_vn},
        {m5, "2.Gửi ở"_vn},
        {m5, "3.Phím V"_vn},
        {m5, "2.Phím L"_vn},
        {m5, "2.Phím Space"_vn},
        {m5, "1.Thiếu Lâm tục gia"_vn},
        {m5, "Đưa 1 lượng bạc"_vn},
        {m5, "Ta muốn gia nhập Ngũ Độc"_vn},
        {vd, "Ta muốn gia nhập Võ Đang"_vn},
        {vd, "Đạo Khả Đạo, Phi Thường Đạo, Danh Khả Danh, Phi Thường Danh"_vn},
        {vd, "Huyền Tẵn"_vn},
        {vd, "Thủy"_vn},
        {vd, "Thanh Tịnh"_vn},
        {vd, "Tự nhiên"_vn},
        {vd, "Ta muốn mua vật phẩm bái sư"_vn},
        {vd, "Mua"_vn},
        {vd, "Để ta đọc thuộc Đạo Đức kinh"_vn},
        {tl, "Ta muốn gia nhập Thiếu Lâm"_vn},
        {tl, "Đưa 50 đồng"_vn},
        {tl, "Đồng ý"_vn},
        {clk, "Nhiệm vụ nhập môn Côn"_vn},
        {clk, "Hãy tiễn ta một đoạn"_vn},
        {clk, "Ta đã nghĩ"_vn},
        {tyv, "Nhiệm vụ nhập môn"_vn},
        {tyv, "Hãy tiễn ta một đoạn"_vn},
        {tyv, "Ta đã nghĩ"_vn},
        {tyn, "Nhiệm vụ nhập môn"_vn},
        {tyn, "Hãy tiễn ta một đoạn"_vn},
        {tyn, "Ta đã nghĩ"_vn},
        {cl, "Nhiệm vụ nhập môn Côn"_vn},
        {cl, "Hãy tiễn ta một đoạn"_vn},
        {cl, "Ta đã nghĩ"_vn},
        {mg, "Nhiệm vụ nhập môn Minh giáo"_vn},
        {mg, "Hãy tiễn ta một đoạn"_vn},
        {mg, "Ta đã nghĩ"_vn},
        {nullptr, "Nhiệm vụ nhập môn Thúy"_vn},
        {nullptr, "Hãy tiễn ta một đoạn"_vn},
        {nullptr, "Ta đã nghĩ"_vn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(core::tcvn3::ToUtf8(c.text));
        Restart(407);
        TaskValues(500, 0);  // Minh giáo and Thúy Yên: the step stays as it is, 0
        // Reset each case, since F() lasts across the loop and a routine may have moved the step.
        F().BuocNVConLon = 0;
        // Thúy Yên refuses bodies 0 to 2 and Côn Lôn refuses 3, so each routine gets a body it
        // accepts.
        Body(c.routine == nullptr ? 3 : 0);
        // The text cut at its end and at its start stand before it.
        const auto options = traveltest::OptionFourOf(c.text);
        Show({options.begin(), options.end()});
        // At 2000: the 400 ms pace passes; no talk, status line or command is due.
        const auto lines = c.routine != nullptr ? Call(c.routine, 2000) : ThuyYen(2000);
        // A case that fails names its text through the scoped trace.
        EXPECT_EQ(lines, Lines{"choose 4"});
    }
}

// In a school, the joins put out only the already-in line, at multiples of 8000 ms. For example,
// 8000 gives the line, while 2000 and 1600 (a fifth of 8000) do not. The shown dialog is not
// answered, except by Minh giáo.
TEST_P(JoiningWorld, ACharacterInASchoolOnlyHearsSoEveryEightSeconds) {
    InSchool(true);
    struct Case {
        Routine routine;
        std::int32_t at;
        Lines lines;
    };
    const Case cases[] = {
        {&AutoGiaNhap::AutoGiaNhap5doc, 8000, {kAlreadyIn}},
        {&AutoGiaNhap::AutoGiaNhap5doc, 2000, {}},
        {&AutoGiaNhap::AutoGiaNhap5doc, 1600, {}},  // a fifth of the line's period
        {&AutoGiaNhap::AutoGiaNhapVoDang, 16000, {kAlreadyIn}},
        {&AutoGiaNhap::AutoGiaNhapVoDang, 6000, {}},
        // Thiếu Lâm's command 14 goes out all the same.
        {&AutoGiaNhap::AutoGiaNhapThieuL, 8000, {"command14 1", kAlreadyIn}},
        {&AutoGiaNhap::AutoGiaNhapThieuL, 4000, {"command14 1"}},
        {&AutoGiaNhap::AutoGiaNhapThieuL, 2000, {}},
        {&AutoGiaNhap::AutoGiaNhapThieuL, 800, {}},  // a fifth of the command's period
        {&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, 8000, {kAlreadyIn}},
        {&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, 6000, {}},
        // The entry talks do not ask.
        {&AutoGiaNhap::AutoGiaNhapCLK, 6000, {Move(50496, 102273, 509)}},
        {&AutoGiaNhap::AutoGiaNhapTYN, 6000, {Move(50309, 89172, 404)}},
        // Côn Lôn says it whatever the school, and works its step all the same.
        {&AutoGiaNhap::AutoGiaNhapMonPhaiConLon, 24000, {kAlreadyIn, Move(50496, 102273, 509)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        Restart();
        // Two joining texts are shown so any routine that answered dialogs here would show a
        // "choose" line.
        Show({"Ta muốn gia nhập Ngũ Độc"_vn, "Ta muốn gia nhập Võ Đang"_vn});
        EXPECT_EQ(Call(c.routine, c.at), c.lines);
    }
    // Minh giáo answers its dialog before asking, and leaves its step as it was.
    Restart();
    // Minh giáo at step 6 with remembered 0. Task values 406, 0 would otherwise give step 2 and
    // remember 406, as the Minh giáo table shows, so step 6 and 0 afterwards prove the step choice
    // is skipped.
    F().BuocNVConLon = 6;
    TaskValues(406, 0);
    Show({"Nhiệm vụ nhập môn Minh giáo"_vn});
    EXPECT_EQ(Call(&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, 8000), (Lines{"choose 1", kAlreadyIn}));
    EXPECT_EQ(F().BuocNVConLon, 6);
    EXPECT_EQ(F().BuocNVConLonDangLam, 0);
    // Not in a school: Côn Lôn still says it.
    InSchool(false);
    // With the flag and the body left as the tests set them, Côn Lôn at 8000 puts out only the
    // line.
    Restart();
    EXPECT_EQ(Call(&AutoGiaNhap::AutoGiaNhapMonPhaiConLon, 8000), (Lines{kAlreadyIn}));
}

// While the joining flag is set, each long join posts one flag click at multiples of 400 ms. 2000
// clicks, while 1000 and 80 (a fifth of 400) add none, and with the flag cleared nothing is
// posted.
TEST_P(JoiningWorld, TheFlagClickIsPostedToTheWindowEvery400ms) {
    // 500 keeps Minh giáo's step, and body 3 lets Thúy Yên run.
    TaskValues(500, 0);
    Body(3);
    const std::function<void(std::int32_t)> calls[] = {
        [&](std::int32_t at) { Call(&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, at); },
        [&](std::int32_t at) { ThuyYen(at); },
        [&](std::int32_t at) {
            // Côn Lôn refuses body 3 and would not click, so its call switches to body 0 and back.
            Body(0);
            Call(&AutoGiaNhap::AutoGiaNhapMonPhaiConLon, at);
            Body(3);
        },
    };
    // Taken before any click, to check afterwards that the clicks left the cursor unmoved.
    const auto cursor = input.CursorPosition();
    for (const auto& call : calls) {
        JoiningFlag(true);
        Mark();
        call(2000);
        EXPECT_EQ(FlagClicks(), 1);
        call(1000);
        EXPECT_EQ(FlagClicks(), 1);
        call(80);  // a fifth of the period
        EXPECT_EQ(FlagClicks(), 1);
        JoiningFlag(false);
        call(2000);
        EXPECT_EQ(FlagClicks(), 1);
    }
    // Through the game window, the cursor put back where it stood.
    EXPECT_EQ(input.CursorPosition(), cursor);
}

// Starting just out of sight of the NPC, the entry talks move at 0 and, once there, talk at 6000.
// Chu Tử Văn (TYV) also repeats the long move every 3000 ms and talks only within 200 of the NPC.
TEST_P(JoiningWorld, TheEntryTalksRepeatTheirOneTalk) {
    Restart(100, 50496 - kOutOfSight, 102273);
    Run(&AutoGiaNhap::AutoGiaNhapCLK, 7);
    EXPECT_EQ(Log(), (Lines{"0 " + Move(50496, 102273, 509), "6000 talk 5091"}));
    Restart(100, 50309 - kOutOfSight, 89172);
    Run(&AutoGiaNhap::AutoGiaNhapTYN, 7);
    EXPECT_EQ(Log(), (Lines{"0 " + Move(50309, 89172, 404), "6000 talk 4042"}));
    // Chu Tử Văn: the long move every 3000 ms, whether there or not; the talk once within 200.
    Restart(100, 48717 - kOutOfSight, 87393);
    Run(&AutoGiaNhap::AutoGiaNhapTYV, 7);
    EXPECT_EQ(Log(), (Lines{"0 " + Move(48717, 87393, 404), "3000 " + Move(48717, 87393, 404),
                            "6000 " + Move(48717, 87393, 404), "6000 talk 4043"}));
    // 201 is one past the 200 limit, so at 6000 only the move comes out, with no talk.
    Restart(404, 48717 + 201, 87393);
    EXPECT_EQ(Call(&AutoGiaNhap::AutoGiaNhapTYV, 6000), (Lines{Move(48717, 87393, 404)}));
}

// Ngũ Độc travels to its first NPC, talks at 2000 and takes the dialog's only option. Once the
// game's step has moved on, it talks to the next NPC every 2000 ms. After the character joins,
// only the already-in line remains, every 8000 ms.
TEST_P(JoiningWorld, NguDocFromItsFirstNpcToTheSchool) {
    Restart(100, 51682 - kOutOfSight, 101878);
    Run(&AutoGiaNhap::AutoGiaNhap5doc, 4);
    // The travel, the talk, then the dialog's only option, which moves the game's step on.
    EXPECT_EQ(Log(),
              (Lines{"0 " + Move(51682, 101878, 407), "2000 talk 4071", "3000 choose 1", "3000 choose 1"}));
    // The choices at 3000 close the dialog.
    EXPECT_EQ(client->Client().State().dialog.open, false);
    ClearTrail();
    // Resumed from 4000, the talks come at 4000 and 6000, two seconds apart, to hook 4072.
    Run(&AutoGiaNhap::AutoGiaNhap5doc, 3, 4000);
    EXPECT_EQ(Log(), (Lines{"4000 talk 4072", "6000 talk 4072"}));
    // The game takes the character in: from then on only the line.
    InSchool(true);
    ClearTrail();
    // Running again from 0 over 9 seconds gives the line at 0 and 8000 only, with no talk or move.
    Run(&AutoGiaNhap::AutoGiaNhap5doc, 9, 0);
    EXPECT_EQ(Log(), (Lines{"0 " + kAlreadyIn, "8000 " + kAlreadyIn}));
}

// Côn Lôn refuses bodies 3, 4 and 200 every 8000 ms and does nothing else. It accepts bodies 0 to
// 2 and sets their step to 3 whatever it was before.
TEST_P(JoiningWorld, ConLonTakesMenAndAlwaysWorksItsThirdStep) {
    // Women: the refusal every 8000 ms, nothing else even with the flag set and a dialog open.
    for (const std::uint8_t body : {3, 4, 200}) {
        SCOPED_TRACE(static_cast<int>(body));
        Restart();
        Body(body);
        // The flag and the dialog are there to show that a refused body gets neither the click nor
        // a choice.
        JoiningFlag(true);
        Show({"Nhiệm vụ nhập môn Côn Lôn"_vn});
        Mark();
        Run(&AutoGiaNhap::AutoGiaNhapMonPhaiConLon, 9);
        EXPECT_EQ(Log(), (Lines{"0 " + kNoWomen, "8000 " + kNoWomen}));
        EXPECT_EQ(FlagClicks(), 0);
        // The refusal leaves the step where it was.
        EXPECT_EQ(F().BuocNVConLon, 0);
    }
    JoiningFlag(false);
    // Body types 0 to 2 (the tour's women's shop takes 2; this quest does not refuse it).
    for (const std::uint8_t body : {0, 1, 2}) {
        SCOPED_TRACE(static_cast<int>(body));
        // Just out of sight of Côn Lôn's entry NPC, so the move at 0 is expected.
        Restart(100, 50496 - kOutOfSight, 102273);
        Body(body);
        // 7 is overwritten: the routine always works step 3.
        F().BuocNVConLon = 7;
        Run(&AutoGiaNhap::AutoGiaNhapMonPhaiConLon, 7);
        EXPECT_EQ(Log(), (Lines{"0 " + kAlreadyIn, "0 " + Move(50496, 102273, 509), "6000 talk 5091"}));
        EXPECT_EQ(F().BuocNVConLon, 3);
    }
    // The talk opens the quest's dialog, which is answered on the 400 ms pace.
    ClearTrail();
    // From 7000, the first multiple of 400 is 8000 (20 × 400). The quest's option is chosen then,
    // next to the line's 8000 ms beat, and not at 7000 (17.5 × 400).
    Run(&AutoGiaNhap::AutoGiaNhapMonPhaiConLon, 2, 7000);
    EXPECT_EQ(Log(), (Lines{"8000 choose 1", "8000 " + kAlreadyIn}));
    // The game's answer to the choice replaces the dialog's body.
    EXPECT_EQ(client->Client().State().dialog.body, core::GameText("Hãy đến gặp Chu Bất Hoặc"_vn));
    // Step 3 left behind makes the festival reward await its online-time option.
    Show({"Đăng nhập - nhận thưởng"_vn, "Online đủ 30 phút - nhận thưởng"_vn});
    // The festival reward, called with 9, is expected to take option 2.
    EXPECT_EQ(Once(1000, [&] { GiaNhap().AutoNhanThuongTet(index, W(), P(), 9); }), (Lines{"choose 2"}));
}

// ConLonStep works every step, not only the third. Each step has its own NPC and its own move
// period, e.g. step 1 moves at 2000 and step 7 at 3000, and step 10 does nothing.
TEST_P(JoiningWorld, ConLonsOtherStepsWaitBehindTheThirdButAreThere) {
    // The game actions the step is worked through, taken from the combat fixture.
    const auto game = combat->Actions().Game();
    // The skill word defaults to 0. The hunts pass 0x50007, which the fight call prints as 327687
    // (5 × 65536 + 7).
    const auto step = [&](std::uint8_t n, std::int32_t at, std::int32_t skill = 0) {
        return Once(at, [&] {
            automation::quests::joining::ConLonStep(GiaNhap(), game, &fight, index, W(), P(), n, skill);
        });
    };
    EXPECT_EQ(step(1, 2000), (Lines{Move(51040, 102551, 509)}));
    EXPECT_EQ(step(2, 6000), (Lines{Move(50500, 103954, 509)}));
    EXPECT_EQ(step(4, 6000), (Lines{Move(45639, 110135, 509)}));
    EXPECT_EQ(step(7, 3000), (Lines{Move(50297, 103891, 509)}));
    EXPECT_EQ(step(8, 5000), (Lines{Move(50636, 99736, 509)}));
    EXPECT_EQ(step(9, 6000), (Lines{Move(50467, 103844, 509)}));
    EXPECT_EQ(step(10, 0), Lines{});
    // The hunts: away from map 509 the long move to the grounds, and the fight with the animal.
    Restart(304, 48703, 95591);
    EXPECT_EQ(step(5, 7000, 0x50007), (Lines{Move(48703, 95591, 304)}));
    EXPECT_EQ(fight.calls, (Lines{"FightNPCZK 'Thỏ rừng' 327687 1 100 0"}));
    fight.calls.clear();
    // At 1000 there is no move, only the fight, so the hunt fights more often than it travels.
    EXPECT_EQ(step(6, 1000, 0x50007), Lines{});
    EXPECT_EQ(fight.calls, (Lines{"FightNPCZK 'Thỏ xám' 327687 1 100 0"}));
    // On map 509, Vương Bất Phàm instead (the talk walks up to him: start again after each).
    Restart(509, 45639, 110135);
    EXPECT_EQ(step(6, 6000), Lines{});
    EXPECT_EQ(step(6, 10000), (Lines{"talk 5092"}));
    Restart(509, 45639, 110135);
    EXPECT_EQ(step(5, 6000), (Lines{"talk 5092"}));
    // No fight happened on map 509.
    EXPECT_EQ(fight.calls, Lines{});
}

// The task values choose the step. Value A from 406 to 411 sets step A − 404 and remembers A, e.g.
// 406 gives step 2 and 411 gives step 7. 412 and 413 give step 1. For a lone value B the
// remembered value counts: B 406 gives step 1 with 0 remembered and step 2 with 406. Values such
// as A 405, 414 or −1 leave the step as it was.
TEST_P(JoiningWorld, MinhGiaoChoosesItsStepFromTheTaskValues) {
    struct Case {
        std::int32_t a, b;
        std::int16_t rememberedBefore;
        std::uint8_t stepBefore;
        std::uint8_t step;
        std::int16_t rememberedAfter;
    };
    const Case cases[] = {
        {406, 0, 0, 0, 2, 406},   {407, 0, 0, 0, 3, 407},   {408, 0, 0, 0, 4, 408},
        {409, 0, 0, 0, 5, 409},   {410, 0, 0, 0, 6, 410},   {411, 0, 0, 0, 7, 411},
        {412, 0, 0, 5, 1, 412},   {413, 0, 0, 5, 1, 413},   {0, 406, 0, 0, 1, 0},
        {0, 406, 406, 0, 2, 406}, {0, 409, 408, 0, 4, 408}, {0, 409, 409, 0, 5, 409},
        {0, 411, 410, 0, 6, 410}, {0, 411, 413, 0, 7, 413}, {0, 412, 411, 0, 7, 411},
        {0, 412, 412, 0, 1, 412}, {0, 413, 413, 6, 1, 413}, {0, 0, 410, 6, 1, 410},
        {0, 500, 0, 6, 1, 0},     {405, 409, 0, 6, 6, 0},   {414, 0, 409, 4, 4, 409},
        {-1, 0, 0, 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("A " + std::to_string(c.a) + " B " + std::to_string(c.b) + " D " +
                     std::to_string(c.rememberedBefore));
        Restart();
        TaskValues(c.a, c.b);
        F().BuocNVConLonDangLam = c.rememberedBefore;
        F().BuocNVConLon = c.stepBefore;
        // At 1000 no talk or move is due, so only the step choice is checked.
        Call(&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, 1000);
        EXPECT_EQ(F().BuocNVConLon, c.step);
        EXPECT_EQ(F().BuocNVConLonDangLam, c.rememberedAfter);
    }
}

// Steps 1 to 8 each talk to their own hook on map 152, and step 8 goes back to step 5's NPC (1525
// at the same point). Step 9 does nothing.
TEST_P(JoiningWorld, MinhGiaoTalksToTheNpcOfEachStep) {
    const std::int32_t hooks[] = {1521, 1522, 1523, 1524, 1525, 1526, 1527, 1525};
    const std::int32_t points[][2] = {{46507, 96265},  {47240, 96982}, {48268, 94631}, {49996, 96917},
                                      {46707, 100279}, {44882, 97980}, {41017, 88154}, {46707, 100279}};
    // 500 leaves the step set below unchanged.
    TaskValues(500, 0);  // a value that keeps the step
    for (std::uint8_t step = 1; step <= 8; ++step) {
        SCOPED_TRACE(static_cast<int>(step));
        const auto& p = points[step - 1];
        // Just out of sight of the step's NPC, so the move comes at 0 and the talk at 6000.
        Restart(100, p[0] - kOutOfSight, p[1]);
        F().BuocNVConLon = step;
        Run(&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, 7);
        EXPECT_EQ(Log(),
                  (Lines{"0 " + Move(p[0], p[1], 152), "6000 talk " + std::to_string(hooks[step - 1])}));
    }
    Restart();
    F().BuocNVConLon = 9;
    Run(&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, 4);
    EXPECT_EQ(Log(), Lines{});
    // The step chosen on a call is acted on at once: a task value moves the talk on.
    Restart(152, 46507, 96265);
    TaskValues(0, 0);
    EXPECT_EQ(Call(&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, 6000), (Lines{"talk 1521"}));
    Restart(152, 46507, 96265);
    TaskValues(406, 0);
    EXPECT_EQ(Call(&AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao, 6000), (Lines{"talk 1522"}));
}

// Thúy Yên refuses bodies 0 to 2 every 8000 ms with no flag click. For a woman, being in a school
// gives only the line and keeps the step. Out of a school, task value 141 puts her on step 1 and
// sends her to its NPC.
TEST_P(JoiningWorld, ThuyYenTakesWomenOnly) {
    for (const std::uint8_t body : {0, 1, 2}) {
        SCOPED_TRACE(static_cast<int>(body));
        Restart();
        Body(body);
        JoiningFlag(true);
        Show({"Nhiệm vụ nhập môn Thúy Yên"_vn});
        Mark();
        // Called directly because this call passes a fourth argument that the helpers do not.
        Step(9, [&] { GiaNhap().AutoGiaNhapMonPhaiThuyYen(index, W(), P(), 7); });
        EXPECT_EQ(Log(), (Lines{"0 " + kNoMen, "8000 " + kNoMen}));
        EXPECT_EQ(FlagClicks(), 0);
    }
    JoiningFlag(false);
    Body(3);
    Restart();
    TaskValues(141, 0);
    InSchool(true);
    EXPECT_EQ(ThuyYen(8000), (Lines{kAlreadyIn}));
    // In a school the task values are not read, so the step stays 0.
    EXPECT_EQ(F().BuocNVConLon, 0);
    InSchool(false);
    EXPECT_EQ(ThuyYen(8000), (Lines{Move(50177, 87323, 404)}));
    EXPECT_EQ(F().BuocNVConLon, 1);
}

// Examples of the table: A 135 gives step 8, or 9 when the quest byte is 1. A 140 gives step 5
// with fewer than five honey (0 or 4) and step 2 with five. A 141 gives step 1, and B 150 gives
// step 1. A 134, or A 142 with B 137, keeps the step as it was.
TEST_P(JoiningWorld, ThuyYenChoosesItsStepFromTheTaskValues) {
    Body(3);
    struct Case {
        std::int32_t a, b;
        std::int32_t honey;
        std::uint8_t questByte;
        std::uint8_t stepBefore, step;
    };
    const Case cases[] = {
        {135, 0, 0, 0, 0, 8}, {135, 0, 0, 1, 0, 9}, {136, 0, 0, 0, 0, 7}, {138, 0, 0, 0, 0, 7},
        {137, 0, 0, 0, 0, 3}, {139, 0, 0, 0, 0, 2}, {140, 0, 4, 0, 0, 5}, {140, 0, 5, 0, 0, 2},
        {140, 0, 0, 0, 0, 5}, {141, 0, 0, 0, 0, 1}, {0, 136, 0, 0, 0, 7}, {0, 137, 0, 0, 0, 7},
        {0, 139, 0, 0, 0, 7}, {0, 138, 0, 0, 0, 3}, {0, 140, 0, 0, 0, 2}, {0, 141, 0, 0, 0, 2},
        {0, 150, 0, 0, 0, 1}, {0, 0, 0, 0, 6, 1},   {134, 0, 0, 0, 6, 6}, {142, 137, 0, 0, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("A " + std::to_string(c.a) + " B " + std::to_string(c.b) + " honey " +
                     std::to_string(c.honey));
        Restart();
        // Empties the honey so each case's count is exact.
        while (client->Client().TakeItem("Mật Ong"_vn)) {
        }
        if (c.honey > 0) {
            client->Client().GiveItem("Mật Ong"_vn, c.honey);
        }
        TaskValues(c.a, c.b);
        // The quest byte is a single-byte stat.
        SetStat(table.OffGiaNhapThuyYen, c.questByte, 1);
        F().BuocNVConLon = c.stepBefore;
        // At 500 nothing is due, so only the step choice is checked.
        ThuyYen(500);
        EXPECT_EQ(F().BuocNVConLon, c.step);
    }
}

// Each step's NPC or hunt, with its own pace. Step 2 moves at 6000 but not 2000. The bees are
// fought every 1000 ms, so 1500 gives nothing. On map 509 step 6 talks at 10000 but not 6000. Step
// 10 does nothing.
TEST_P(JoiningWorld, ThuyYenWorksEachStep) {
    Body(3);
    TaskValues(900, 0);  // a value that keeps the step
    // The skill word becomes 5 × 65536 + 7 = 327687, as in the expected fight lines.
    client->Client().SetSkill1(7, 5);
    struct Case {
        std::uint8_t step;
        std::int32_t map, x, y;
        std::int32_t at;
        Lines lines;
        Lines fights;
    };
    const Case cases[] = {
        {1, 100, kFarX, kFarY, 2000, {Move(50177, 87323, 404)}, {}},
        {2, 100, kFarX, kFarY, 6000, {Move(50309, 89172, 404)}, {}},
        {2, 100, kFarX, kFarY, 2000, {}, {}},
        {3, 100, kFarX, kFarY, 6000, {Move(45204, 95557, 400)}, {}},
        {4, 100, kFarX, kFarY, 6000, {Move(45639, 110135, 509)}, {}},
        // The bees: the long move to their ground every 7000 ms, the fight every 1000 ms in sight.
        {5, 100, kFarX, kFarY, 7000, {Move(44002, 90188, 404)}, {}},
        {5, 404, 44002, 90188, 7000, {Move(44002, 90188, 404)}, {"FightNPCZK 'Ngọc phong' 327687 1 100 0"}},
        {5, 404, 44002, 90188, 1000, {}, {"FightNPCZK 'Ngọc phong' 327687 1 100 0"}},
        {5, 404, 44002, 90188, 1500, {}, {}},
        // The grey rabbits away from map 509; Vương Bất Phàm every 5000 ms on it.
        {6, 304, 50085, 95568, 7000, {Move(50085, 95568, 304)}, {"FightNPCZK 'Thỏ xám' 327687 1 100 0"}},
        {6, 509, 45639, 110135, 10000, {"talk 5092"}, {}},
        {6, 509, 45639, 110135, 6000, {}, {}},
        {7, 100, kFarX, kFarY, 3000, {Move(48717, 87393, 404)}, {}},
        {7, 404, 48717, 87393, 6000, {Move(48717, 87393, 404), "talk 4043"}, {}},
        {8, 100, kFarX, kFarY, 5000, {Move(50636, 99736, 509)}, {}},
        {8, 509, 50636, 99736, 6000, {"talk 5093"}, {}},
        {9, 100, kFarX, kFarY, 6000, {Move(50467, 103844, 509)}, {}},
        {10, 100, kFarX, kFarY, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " on " + std::to_string(c.map) + " at " +
                     std::to_string(c.at));
        Restart(c.map, c.x, c.y);
        F().BuocNVConLon = c.step;
        EXPECT_EQ(ThuyYen(c.at), c.lines);
        EXPECT_EQ(fight.calls, c.fights);
    }
}

// A bee in state 5 is not hunted. The skill word is built from the level pair, e.g. 7, 5 gives
// 327687 and 65535, 1 gives 131071 (1 × 65536 + 65535), while 3, 40000 gives 0.
TEST_P(JoiningWorld, TheHuntsSpareDeadAnimalsAndTakeTheSkillWordThatFits) {
    Body(3);
    TaskValues(900, 0);
    F().BuocNVConLon = 5;
    Restart(404, 44002, 90188);
    // A dead bee is not hunted.
    const auto bee = client->Client().FindObject(4044);
    ASSERT_TRUE(bee.has_value());
    auto dead = client->Client().State().objects[*bee];
    dead.state = 5;
    client->Client().UpdateObject(*bee, dead);
    // The change takes effect only after the objects are refreshed.
    client->Client().RefreshObjects();
    ThuyYen(1000);
    EXPECT_EQ(fight.calls, Lines{});
    // Brought back alive so the skill-word cases below have a bee to fight.
    dead.state = 0;
    client->Client().UpdateObject(*bee, dead);
    client->Client().RefreshObjects();
    // A level that does not fit the word gives 0; a failed read gives 0 too.
    struct Case {
        std::int32_t low, high;
        std::string word;
    };
    const Case cases[] = {{7, 5, "327687"}, {7, 0, "7"}, {3, 40000, "0"}, {0, 0, "0"}, {65535, 1, "131071"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        fight.calls.clear();
        client->Client().SetSkill1(c.low, c.high);
        ThuyYen(1000);
        EXPECT_EQ(fight.calls, (Lines{"FightNPCZK 'Ngọc phong' " + c.word + " 1 100 0"}));
    }
}

// Walks Thúy Yên from Sài Hoàng Nhi, through the honey hunt, to the school. Each change of task
// value or honey count moves her to the step the table gives.
TEST_P(JoiningWorld, ThuyYenFromHerFirstNpcToTheSchool) {
    Body(3);
    // The first task value the game keeps moves her from Sài Hoàng Nhi to Hồ Man Thành.
    Restart(100, 50177 - kOutOfSight, 87323);
    TaskValues(141, 0);
    RunThuyYen(3);
    EXPECT_EQ(Log(), (Lines{"0 " + Move(50177, 87323, 404), "2000 talk 4041"}));
    // 139 gives step 2. She is within the 3000 view range of Hồ Man Thành, so from 3000 there is
    // only the talk at 6000.
    TaskValues(139, 0);
    ClearTrail();
    RunThuyYen(4, 3000);
    EXPECT_EQ(Log(), (Lines{"6000 talk 4042"}));
    // The honey: fewer than five sends her hunting, then back to Hồ Man Thành.
    TaskValues(140, 0);
    client->Client().GiveItem("Mật Ong"_vn, 4);
    ClearTrail();
    RunThuyYen(2, 7000);
    EXPECT_EQ(Log(), (Lines{"7000 " + Move(44002, 90188, 404)}));
    EXPECT_EQ(fight.calls, (Lines{"FightNPCZK 'Ngọc phong' 0 1 100 0"}));
    // The fifth honey turns 140 into step 2, so she heads back to Hồ Man Thành.
    client->Client().GiveItem("Mật Ong"_vn, 1);
    ClearTrail();
    RunThuyYen(1, 6000);
    EXPECT_EQ(Log(), (Lines{"6000 " + Move(50309, 89172, 404)}));
    // Joined: only the line.
    InSchool(true);
    ClearTrail();
    RunThuyYen(2, 8000);
    EXPECT_EQ(Log(), (Lines{"8000 " + kAlreadyIn}));
}

// Positions 0, −1 and 2 name no character. Even with the line due at 0 and a message open, which
// would otherwise get an Enter, every routine puts out nothing.
TEST_P(JoiningWorld, ARosterPositionWithoutACharacterDoesNothing) {
    InSchool(true);
    Show({""_vn});
    const Routine all[] = {&AutoGiaNhap::AutoGiaNhapMonPhai,
                           &AutoGiaNhap::AutoGiaNhap5doc,
                           &AutoGiaNhap::AutoGiaNhapVoDang,
                           &AutoGiaNhap::AutoGiaNhapThieuL,
                           &AutoGiaNhap::AutoGiaNhapCLK,
                           &AutoGiaNhap::AutoGiaNhapTYV,
                           &AutoGiaNhap::AutoGiaNhapTYN,
                           &AutoGiaNhap::AutoGiaNhapMonPhaiConLon,
                           &AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao};
    for (const std::int32_t position : {0, -1, 2}) {
        Mark();
        for (const auto routine : all) {
            EXPECT_EQ(Once(0, [&] { (GiaNhap().*routine)(position, W(), P()); }), Lines{});
        }
        EXPECT_EQ(Once(0, [&] { GiaNhap().AutoGiaNhapMonPhaiThuyYen(position, W(), P()); }), Lines{});
        EXPECT_EQ(Enters(), 0);
    }
}

// Instantiates every JoiningWorld test for both editions.
QUORLIN_FOR_BOTH_EDITIONS(JoiningWorld);

}  // namespace
