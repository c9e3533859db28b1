// The daily and weekly tasks, for both editions: reaching each kind's NPC, the options of each
// kind by their dialog texts, the step counter across calls and kinds, and whole runs that hand in.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "settings/records.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;
using MapList = std::vector<std::int32_t>;
using Options = std::vector<std::string_view>;

// Each kind's travel point, and the hook of its NPC, which stands 40 east of it.
struct Npc {
    // The kind number handed to AutoNhanNVHangNgay, and the key NpcOf searches on.
    std::int32_t cachnhan;
    // The travel point: the long move's target, printed by LongMoveTo as "move x,y@map", and where
    // ChoicesAt puts the character.
    std::int32_t map, x, y;
    // The entry in row 8 of globals.BangTenNPC that the far-away test renames, so that the NPC is
    // never recognised.
    int entry;
    // The object id sent as "talk <hook>" when the kind talks to its NPC.
    std::int32_t hook;
};
// Kinds 1, 3 and 11 share one point and hook 5001. Kind 5, the guild task, is absent, so its tests
// give its point by hand.
constexpr Npc kNpcs[] = {
    {0, 200, 37098, 91655, 8, 2101},  {1, 500, 56907, 99269, 9, 5001},  {2, 100, 45633, 94588, 6, 1101},
    {3, 500, 56907, 99269, 9, 5001},  {4, 500, 54486, 97970, 14, 5002}, {10, 200, 44139, 90929, 6, 2102},
    {11, 500, 56907, 99269, 9, 5001},
};

// A linear search by kind. The first match wins, which is harmless because every kind appears
// once.
const Npc& NpcOf(std::int32_t cachnhan) {
    for (const auto& n : kNpcs) {
        if (n.cachnhan == cachnhan) {
            return n;
        }
    }
    // This throws for any kind outside the table, such as 5. A case for kind 5 must therefore
    // never reach ChoicesAt or NpcOf.
    throw std::logic_error("no such kind");
}

// A Trăm Trận Trăm Thắng body: the title between the game's colour marks, then `rest`.
core::GameText Titled(std::string_view rest = {}) {
    // The body cases later keep only one of the two marks to show that the title counts only with
    // both around it.
    return "\x15" + core::GameText("Trăm Trận Trăm Thắng"_vn) + "\x03" + core::GameText(rest);
}

// Builds the line Log() gives for a long move, e.g. kind 1 yields "move 56907,99269@500".
std::string LongMoveTo(const Npc& n) {
    return "move " + std::to_string(n.x) + "," + std::to_string(n.y) + "@" + std::to_string(n.map);
}

class DailyTasks : public TravelFixture {
  protected:
    // The character on map 100, far from every NPC of the task world.
    void SetUp() override { Start(WorldOf({"/sim/task_world.scn"}, 100, 52000, 100000)); }

    // One call at the given TimeAuto. It returns the lines that call sent, without the time prefix
    // that Log() carries.
    Lines Kind(std::int32_t cachnhan, std::int32_t timeAuto) {
        return Once(timeAuto, [&] { GiaNhap().AutoNhanNVHangNgay(index, W(), P(), cachnhan); });
    }
    // At the kind's NPC, with the dialog of these options (and body) open, at TimeAuto 1000 (no
    // talk, no long move due): what the kind chooses.
    Lines ChoicesAt(std::int32_t cachnhan,
                    Options options,
                    core::GameText body = {},
                    std::int32_t at = 1000) {
        // Standing on the travel point is near enough that no long move goes out, and at the
        // default 1000 no talk is due either, so only choices remain.
        const auto& n = NpcOf(cachnhan);
        MoveTo(n.map, n.x, n.y);
        Show(std::move(options), std::move(body));
        return Kind(cachnhan, at);
    }
    // Calls once per simulated second, starting at `from`. The log lines carry each call's
    // TimeAuto, so 11 seconds from 0 reach 10000.
    void Run(std::int32_t cachnhan, int seconds, std::int32_t from = 0) {
        Step(
            seconds, [&] { GiaNhap().AutoNhanNVHangNgay(index, W(), P(), cachnhan); }, from);
    }
    // A reference, so tests can both preset and read BuocNVDangLam. Every kind and the daily task
    // sequence read the same byte.
    std::uint8_t& Counter() { return record->FunctionCls().BuocNVDangLam; }
    // Exact name equality over the client's inventory; a partial name does not count.
    bool Holds(std::string_view item) const {
        for (const auto& i : client->Client().State().items) {
            if (i.name == item) {
                return true;
            }
        }
        return false;
    }
};

// Even at TimeAuto 0, where every period is due, and with options that several kinds would take,
// an unknown kind sends nothing.
TEST_P(DailyTasks, KindsOutsideTheListDoNothing) {
    for (const std::int32_t kind : {-1, 6, 7, 8, 9, 12, 100, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(kind);
        Show({"Nhiệm vụ ngày"_vn, "Có thể giao"_vn, "Hoàng Kim Lệnh"_vn, "Vượt ải thường"_vn});
        EXPECT_EQ(Kind(kind, 0), Lines{});
    }
}

TEST_P(DailyTasks, FarFromItsNpcOnlyTheLongMoveGoesOutEveryFiveSeconds) {
    // Nobody answers to these names, so the character never sees its NPC, even on arrival.
    for (const int entry : {6, 8, 9, 14}) {
        // The entries the table uses, so that no kind's NPC is recognised on arrival and the long
        // move keeps repeating.
        globals.BangTenNPC.Set(8, entry, "Nobody");
    }
    for (const auto& n : kNpcs) {
        SCOPED_TRACE(n.cachnhan);
        // Every kind starts again from map 100, because the previous kind's journey left the
        // character elsewhere.
        MoveTo(100, 52000, 100000);
        ClearTrail();
        Run(n.cachnhan, 11);
        // With a 5000 ms period, 11 calls from 0 give moves at 0, 5000 and 10000.
        EXPECT_EQ(Log(), (Lines{"0 " + LongMoveTo(n), "5000 " + LongMoveTo(n), "10000 " + LongMoveTo(n)}));
        EXPECT_EQ(Map(), n.map);
        // Off the multiples of 5000, also on those of 2500: no move.
        for (const std::int32_t at : {2500, 7500}) {
            SCOPED_TRACE(at);
            // 2500 and 7500 are multiples of 2500 but not of 5000. A period halved by mistake
            // would make them send.
            EXPECT_EQ(Kind(n.cachnhan, at), Lines{});
        }
    }
}

TEST_P(DailyTasks, AtItsNpcEachKindTalksOnItsPeriod) {
    for (const auto& n : kNpcs) {
        SCOPED_TRACE(n.cachnhan);
        // 50 east of the point, which puts the character within reach of its NPC, 10 past the
        // hook. No long move goes out there, even at 5000.
        MoveTo(n.map, n.x + 50, n.y);
        // 2500 and 1500 are halves of the periods, 1000 a fifth of one and a third of the other.
        for (const std::int32_t at : {1000, 3000, 5000, 2500, 1500}) {
            SCOPED_TRACE(at);
            // Closing the dialog keeps an earlier talk's options from being answered, so only the
            // talk is compared.
            CloseDialog();
            // Kind 10 talks every 3000 ms and the others every 5000 ms. At 3000 only kind 10
            // talks, at 5000 only the others, and 1000, 1500 and 2500 fit neither.
            const bool due = at % (n.cachnhan == 10 ? 3000 : 5000) == 0;
            EXPECT_EQ(Kind(n.cachnhan, at), due ? Lines{"talk " + std::to_string(n.hook)} : Lines{});
        }
    }
}

TEST_P(DailyTasks, EachKindChoosesItsOptionsByTheirTexts) {
    struct Case {
        const char* name;
        std::int32_t cachnhan;
        std::uint8_t counter;
        Options options;
        core::GameText body;
        Lines chosen;
    };
    // A call may send several choices, and their order in the lines is the order the kind asks for
    // them.
    const Case cases[] = {
        {"battle: the request, then the first variant",
         0,
         0,
         {"Ta đến nhận nhiệm vụ"_vn, "Tống chiến đoạt quân"_vn},
         {},
         {"choose 1", "choose 2"}},
        {"battle: the reward and the third variant",
         0,
         2,
         {"Tống chiến sơ diễn"_vn, "#Nhận thưởng"_vn, "#Nhận nhiệm vụ"_vn},
         {},
         {"choose 2", "choose 3", "choose 1"}},
        {"battle: another variant than the counter's", 0, 0, {"Tống chiến trung dũng"_vn}, {}, {}},
        {"daily: accept and hand in",
         1,
         0,
         {"Có thể chấp nhận"_vn, "Nhiệm vụ ngày"_vn, "Số 3 (Có thể giao)"_vn},
         {},
         {"choose 2", "choose 3", "choose 1"}},
        {"daily: nothing of its own", 1, 0, {"Vượt ải thường"_vn}, {}, {}},
        {"hundred battles: the golden order before all",
         2,
         1,
         {"Nhiệm vụ Trăm Trận Trăm Thắng"_vn, "Hoàng Kim Lệnh"_vn},
         {},
         {"choose 2"}},
        {"hundred battles: the task when no golden order",
         2,
         1,
         {"Nhiệm vụ Trăm Trận Trăm Thắng"_vn, "Rời khỏi"_vn},
         {},
         {"choose 1"}},
        {"hundred battles: unclaimed and deliverable",
         2,
         1,
         {"Có thể giao"_vn, "(Chưa nhận) Lệnh bài"_vn},
         {},
         {"choose 2", "choose 1"}},
        {"hundred battles: the dungeon variant under its title",
         2,
         1,
         {"Nhiệm vụ PVP"_vn, "Nhiệm vụ phó bản"_vn},
         Titled(" Trận Trăm Thắng-Nhiệm vụ phó bản"_vn),
         {"choose 2", "choose 2"}},
        {"hundred battles: without the title only option 2",
         2,
         1,
         {"Nhiệm vụ PVP"_vn, "Nhiệm vụ phó bản"_vn},
         core::GameText("Trăm Trận Trăm Thắng Trận Trăm Thắng-Nhiệm vụ phó bản"_vn),
         {"choose 2"}},
        {"hundred battles: the fight variant",
         2,
         2,
         {"Nhiệm vụ PVP"_vn, "Rời khỏi"_vn},
         Titled(" Trận Trăm Thắng-Nhiệm vụ"_vn),
         {"choose 1", "choose 2"}},
        {"hundred battles: option 2 needs two options",
         2,
         2,
         {"Nhiệm vụ PVP"_vn},
         Titled(" Trận Trăm Thắng-Nhiệm vụ"_vn),
         {"choose 1"}},
        {"exploration: the day's task under its greeting",
         3,
         0,
         {"Nhiệm vụ ngày"_vn, "Sơ thám Địa cung"_vn},
         core::GameText("Nghe nói ngờ các bằng hữu võ lâm"_vn),
         {"choose 1", "choose 2"}},
        {"exploration: no greeting, only the variant",
         3,
         1,
         {"Nhiệm vụ ngày"_vn, "Đại phá Địa cung"_vn},
         {},
         {"choose 2"}},
        {"sword valley: the day's task, then the clearing",
         4,
         0,
         {"Nhiệm vụ ngày Vạn Kiếm Trũng"_vn, "Nhiệm vụ tuần Vạn Kiếm Trũng"_vn,
          "Thông quan 1 lần Vạn Kiếm Trũng (Có thể tiếp nhận)"_vn},
         {},
         {"choose 1", "choose 3"}},
        {"sword valley: the week's task",
         4,
         1,
         {"Nhiệm vụ ngày Vạn Kiếm Trũng"_vn, "Nhiệm vụ tuần Vạn Kiếm Trũng"_vn},
         {},
         {"choose 2"}},
        {"sword valley: deliverable when no task is offered",
         4,
         0,
         {"Số 2 (Có thể tiếp nhận)"_vn, "Số 1 (Có thể giao)"_vn},
         {},
         {"choose 2"}},
        {"sword valley: acceptable when nothing is deliverable",
         4,
         1,
         {"Thông quan 1 lần Vạn Kiếm Trũng (Có thể tiếp nhận)"_vn},
         {},
         {"choose 1", "choose 1"}},
        {"activity rewards",
         10,
         0,
         {"Nhiệm vụ phó bản"_vn, "Nhiệm vụ Trăm Trận Trăm Thắng"_vn, "Hoàng Kim Lệnh"_vn, "Có thể giao"_vn,
          "(Chưa nhận)"_vn},
         {},
         {"choose 5", "choose 4"}},
        {"dungeon", 11, 0, {"Nhiệm vụ ngày"_vn, "Vượt ải thường"_vn}, {}, {"choose 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter selects the battle variant (0, 1 and 2 for the three texts) and the stages
        // of the other kinds, so it is preset per case.
        Counter() = c.counter;
        EXPECT_EQ(ChoicesAt(c.cachnhan, c.options, c.body), c.chosen);
    }
    // The activity rewards' second group comes every 300 ms.
    Counter() = 0;
    // At 1200, a multiple of 300, the second group answers options 4 down to 1. At 1000 the same
    // kind gave only 5 and 4.
    EXPECT_EQ(ChoicesAt(10,
                        {"Nhiệm vụ phó bản"_vn, "Nhiệm vụ Trăm Trận Trăm Thắng"_vn, "Hoàng Kim Lệnh"_vn,
                         "Có thể giao"_vn},
                        {}, 1200),
              (Lines{"choose 4", "choose 3", "choose 2", "choose 1"}));
}

TEST_P(DailyTasks, EachKindTakesItsOptionsAndBodiesByTheirWholeTexts) {
    struct Case {
        std::int32_t cachnhan;
        std::uint8_t counter;
        std::string_view text;  // an option: its cut forms stand before it, after "Rời khỏi"
        Lines chosen;
    };
    const Case cases[] = {
        {0, 3, "Ta đến nhận nhiệm vụ"_vn, {"choose 4"}},
        {0, 3, "#Nhận thưởng"_vn, {"choose 4"}},
        {0, 3, "#Nhận nhiệm vụ"_vn, {"choose 4"}},
        {0, 0, "chiến đoạt quân"_vn, {"choose 4"}},
        {0, 1, "chiến trung dũng"_vn, {"choose 4"}},
        {0, 2, "chiến sơ diễn"_vn, {"choose 4"}},
        {1, 0, "Nhiệm vụ ngày"_vn, {"choose 4"}},
        {1, 0, "Có thể giao"_vn, {"choose 4"}},
        {1, 0, "Có thể chấp nhận"_vn, {"choose 4"}},
        {2, 3, "Hoàng Kim Lệnh"_vn, {"choose 4"}},
        {2, 3, "Nhiệm vụ Trăm Trận Trăm Thắng"_vn, {"choose 4"}},
        {2, 3, "(Chưa nhận)"_vn, {"choose 4"}},
        {2, 3, "Có thể giao"_vn, {"choose 4"}},
        {3, 0, "Sơ thám Địa"_vn, {"choose 4"}},
        {3, 1, "Đại phá Địa"_vn, {"choose 4"}},
        {3, 2, "Truy hung Địa"_vn, {"choose 4"}},
        {4, 0, "Nhiệm vụ ngày Vạn Kiếm Trũng"_vn, {"choose 4"}},
        {4, 1, "Nhiệm vụ tuần Vạn Kiếm Trũng"_vn, {"choose 4"}},
        {4, 0, "Có thể giao"_vn, {"choose 4"}},
        {4, 0, "Có thể tiếp nhận"_vn, {"choose 4"}},
        {4, 2, "Thông quan 1 lần Vạn Kiếm Trũng (Có thể tiếp nhận)"_vn, {"choose 4"}},
        {10, 0, "(Chưa nhận)"_vn, {"choose 4"}},
        {10, 0, "Có thể giao"_vn, {"choose 4"}},
        {11, 0, "Vượt ải thường"_vn, {"choose 4"}},
    };
    for (const auto& c : cases) {
        // The _vn texts are TCVN3 bytes, so they are turned into UTF-8 for a readable failure
        // trace.
        SCOPED_TRACE(std::to_string(c.cachnhan) + " '" + core::tcvn3::ToUtf8(c.text) + "'");
        Counter() = c.counter;
        // Option 4 holds the whole text, with "Rời khỏi" and the cut forms before it. Any "choose"
        // other than 4 would mean a cut form matched.
        const auto options = traveltest::OptionFourOf(c.text);
        EXPECT_EQ(ChoicesAt(c.cachnhan, {options.begin(), options.end()}), c.chosen);
    }
    // The bodies: each text cut at its end and at its start gives nothing, the whole text its choice.
    struct BodyCase {
        const char* name;
        std::int32_t cachnhan;
        std::uint8_t counter;
        Options options;
        core::GameText body;
        Lines chosen;
    };
    // Joins only the first two forms of CutThenWhole with "|". The body then holds both
    // truncations but never the whole text.
    const auto cut = [](std::string_view text) {
        const auto forms = traveltest::CutThenWhole(text);
        return forms[0] + "|" + forms[1];
    };
    // Titled() with no rest: the opening mark, the title and the closing mark.
    const core::GameText title = Titled();
    const BodyCase bodies[] = {
        {"the greeting whole",
         3,
         3,
         {"Nhiệm vụ ngày"_vn},
         core::GameText("ngờ các bằng hữu võ lâm"_vn),
         {"choose 1"}},
        {"the greeting cut", 3, 3, {"Nhiệm vụ ngày"_vn}, cut("ngờ các bằng hữu võ lâm"_vn), {}},
        {"the dungeon variant's text whole",
         2,
         1,
         {"Rời khỏi"_vn, "Khác"_vn},
         core::GameText("Trận Trăm Thắng-Nhiệm vụ phó bản"_vn),
         {"choose 2"}},
        {"the dungeon variant's text cut",
         2,
         1,
         {"Rời khỏi"_vn, "Khác"_vn},
         cut("Trận Trăm Thắng-Nhiệm vụ phó bản"_vn),
         {}},
        {"the fight variant's text whole",
         2,
         2,
         {"Rời khỏi"_vn, "Khác"_vn},
         core::GameText("Trận Trăm Thắng-Nhiệm vụ"_vn),
         {"choose 2"}},
        {"the fight variant's text cut",
         2,
         2,
         {"Rời khỏi"_vn, "Khác"_vn},
         cut("Trận Trăm Thắng-Nhiệm vụ"_vn),
         {}},
        {"the title with its opening mark only",
         2,
         1,
         {"Rời khỏi"_vn, "Nhiệm vụ phó bản"_vn},
         title.substr(0, title.size() - 1) + " ",
         {}},
        {"the title with its closing mark only",
         2,
         1,
         {"Rời khỏi"_vn, "Nhiệm vụ phó bản"_vn},
         " " + title.substr(1),
         {}},
        {"the title whole", 2, 1, {"Rời khỏi"_vn, "Nhiệm vụ phó bản"_vn}, title, {"choose 2"}},
        {"the fight variant under the title", 2, 2, {"Rời khỏi"_vn, "Nhiệm vụ PVP"_vn}, title, {"choose 2"}},
    };
    for (const auto& c : bodies) {
        SCOPED_TRACE(c.name);
        Counter() = c.counter;
        EXPECT_EQ(ChoicesAt(c.cachnhan, c.options, c.body), c.chosen);
    }
}

TEST_P(DailyTasks, EachKindMovesTheStepCounterItsOwnWay) {
    struct Case {
        const char* name;
        std::int32_t cachnhan;
        std::int32_t at;
        std::uint8_t before, after;
        Options options;
        core::GameText body;
    };
    const Options battle = {"Tống chiến đoạt quân"_vn, "Tống chiến trung dũng"_vn, "Tống chiến sơ diễn"_vn};
    const Options valley = {"Nhiệm vụ ngày Vạn Kiếm Trũng"_vn, "Nhiệm vụ tuần Vạn Kiếm Trũng"_vn};
    // Battle counts 0 to 3 and wraps only when a variant is offered. Hundred battles moves on its
    // 2000 ms ticks and goes from 3 back to 1. The valley resets at 2 or above.
    const Case cases[] = {
        {"battle 0 offered", 0, 1000, 0, 1, battle, {}},
        {"battle 1 offered", 0, 1000, 1, 2, battle, {}},
        {"battle 2 offered", 0, 1000, 2, 3, battle, {}},
        {"battle 3 resets", 0, 1000, 3, 0, battle, {}},
        {"battle 0 not offered", 0, 1000, 0, 0, {"Tống chiến trung dũng"_vn}, {}},
        {"battle with no dialog", 0, 1000, 1, 1, {}, {}},
        {"daily leaves it", 1, 1000, 2, 2, battle, {}},
        {"hundred 0 starts at 1", 2, 2000, 0, 1, {"Nhiệm vụ phó bản"_vn}, Titled()},
        {"hundred 1 between its ticks", 2, 1000, 1, 1, {"Nhiệm vụ phó bản"_vn}, Titled()},
        {"hundred 1 on its tick", 2, 2000, 1, 2, {}, {}},
        {"hundred 2 on its tick", 2, 4000, 2, 3, {}, {}},
        {"hundred 3 back to 1", 2, 2000, 3, 1, {}, {}},
        {"exploration 0, not offered", 3, 1000, 0, 1, {}, {}},
        {"exploration 2", 3, 1000, 2, 3, {}, {}},
        {"exploration 3 resets", 3, 1000, 3, 0, {}, {}},
        {"valley day chosen", 4, 1000, 0, 1, valley, {}},
        {"valley week chosen", 4, 1000, 1, 2, valley, {}},
        {"valley day not offered", 4, 1000, 0, 0, {"Nhiệm vụ tuần Vạn Kiếm Trũng"_vn}, {}},
        {"valley 2 resets", 4, 1000, 2, 0, valley, {}},
        {"valley above 2 resets", 4, 1000, 250, 0, valley, {}},
        {"rewards leave it", 10, 1000, 2, 2, {}, {}},
        {"dungeon leaves it", 11, 1000, 1, 1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Counter() = c.before;
        // With no options, the kind runs at its NPC with the dialog closed, which shows whether
        // the counter moves without any dialog.
        if (c.options.empty()) {
            const auto& n = NpcOf(c.cachnhan);
            MoveTo(n.map, n.x, n.y);
            CloseDialog();
            Kind(c.cachnhan, c.at);
        } else {
            ChoicesAt(c.cachnhan, c.options, c.body, c.at);
        }
        // The "battle with no dialog" case stays at 1, while exploration advances from 0 even
        // though nothing is offered.
        EXPECT_EQ(Counter(), c.after);
    }
}

TEST_P(DailyTasks, AFreshCounterGivesTheHundredBattlesNoVariantOnItsFirstCall) {
    Counter() = 0;
    // With the counter at 0 the variant is skipped, even with its title and text present, and the
    // call only raises the counter to 1.
    EXPECT_EQ(
        ChoicesAt(2, {"Rời khỏi"_vn, "Nhiệm vụ phó bản"_vn}, Titled(" Trận Trăm Thắng-Nhiệm vụ phó bản"_vn)),
        Lines{});
    EXPECT_EQ(Counter(), 1);
    // The valley's clearing comes even on the call that resets its counter.
    Counter() = 2;
    // The counter at 2 resets to 0 on this call, and still the clearing, option 1, is chosen.
    EXPECT_EQ(ChoicesAt(4, {"Thông quan 1 lần Vạn Kiếm Trũng (Có thể tiếp nhận)"_vn,
                            "Nhiệm vụ ngày Vạn Kiếm Trũng"_vn}),
              (Lines{"choose 1"}));
    EXPECT_EQ(Counter(), 0);
}

TEST_P(DailyTasks, TheKindsAndTheDailyTaskSequenceShareOneCounter) {
    Counter() = 0;
    for (int call = 0; call < 3; ++call) {
        // Three exploration calls raise the counter from 0 to 3, whatever the dialog offers.
        ChoicesAt(3, {"Sơ thám Địa cung"_vn});
    }
    EXPECT_EQ(Counter(), 3);
    // The daily task sequence takes the exploration's 3 as "start over".
    Once(1000, [&] { GiaNhap().AutoDiChuyenZK(index, W(), P(), 41); });
    EXPECT_EQ(Counter(), 1);
    // The battle kind goes on from there: its second variant.
    EXPECT_EQ(ChoicesAt(0, {"Tống chiến đoạt quân"_vn, "Tống chiến trung dũng"_vn}), (Lines{"choose 2"}));
    EXPECT_EQ(Counter(), 2);
}

TEST_P(DailyTasks, TheGuildTaskPacesItsChoicesOnTheOneSecondClock) {
    MoveTo(200, 45057, 89869);
    // The dialog is shown again before every call, so each due choice finds its options open.
    Step(13, [&] {
        Show({"Nhiệm vụ hằng ngày"_vn, "Chắc chắn hoàn thành"_vn});
        GiaNhap().AutoNhanNVHangNgay(index, W(), P(), 5);
    });
    // Every 600 ms falls on the multiples of 3000, every 800 ms on those of 4000.
    EXPECT_EQ(Log(),
              (Lines{"0 move 45057,89869@200", "0 talk 2103", "0 choose 1", "0 choose 2", "3000 choose 1",
                     "4000 talk 2103", "4000 choose 2", "5000 move 45057,89869@200", "6000 choose 1",
                     "8000 talk 2103", "8000 choose 2", "9000 choose 1", "10000 move 45057,89869@200",
                     "12000 talk 2103", "12000 choose 1", "12000 choose 2"}));
}

TEST_P(DailyTasks, EachChoiceAndTalkComesOnItsOwnMultiplesOnly) {
    struct Case {
        const char* name;
        std::int32_t cachnhan;
        std::int32_t at;
        std::string line;
        bool present;
    };
    // Each period's half and fifth (and third where it has one) are met by no shorter divisor.
    const Case cases[] = {
        {"guild task at 600", 5, 600, "choose 1", true},
        {"guild task at 300", 5, 300, "choose 1", false},
        {"guild task at 200", 5, 200, "choose 1", false},
        {"guild task at 120", 5, 120, "choose 1", false},
        {"guild done at 800", 5, 800, "choose 2", true},
        {"guild done at 400", 5, 400, "choose 2", false},
        {"guild done at 160", 5, 160, "choose 2", false},
        {"steward at 4000", 5, 4000, "talk 2103", true},
        {"steward at 2000", 5, 2000, "talk 2103", false},
        {"rewards' group at 300", 10, 300, "choose 3", true},
        {"rewards' group at 150", 10, 150, "choose 3", false},
        {"rewards' group at 100", 10, 100, "choose 3", false},
        {"rewards' group at 60", 10, 60, "choose 3", false},
        {"often at 100", 11, 100, "choose 1", true},
        {"often at 50", 11, 50, "choose 1", false},
        {"often at 20", 11, 20, "choose 1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Kind 5 is not in kNpcs, so it is placed at its own point and given its dialog here
        // instead of going through ChoicesAt.
        if (c.cachnhan == 5) {
            MoveTo(200, 45057, 89869);
            CloseDialog();
            Show({"Nhiệm vụ hằng ngày"_vn, "Chắc chắn hoàn thành"_vn});
            // Has only checks whether the line appears. Other lines due at the same tick, such as
            // a talk at 4000, do not matter.
            EXPECT_EQ(traveltest::Has(Kind(5, c.at), c.line), c.present);
        } else {
            // Option 3 is the rewards' first of the group; "Vượt ải thường" stands first.
            const Options options = {"Vượt ải thường"_vn, "Rời khỏi"_vn, "Hoàng Kim Lệnh"_vn};
            // Kind 10 answers option 3 ("Hoàng Kim Lệnh") on its 300 ms group, and kind 11 answers
            // option 1 ("Vượt ải thường") every 100 ms.
            EXPECT_EQ(traveltest::Has(ChoicesAt(c.cachnhan, options, {}, c.at), c.line), c.present);
        }
    }
}

TEST_P(DailyTasks, TheDailyTaskIsTakenAndHandedInAfterTheJourney) {
    // From map 100, a single long move at 0 lands on map 500. The NPC is then near, so the next
    // talk waits for the 5000 tick.
    Run(1, 8);
    EXPECT_EQ(Maps(), (MapList{500}));
    // The reward item in the inventory shows the hand-in went through. Trail() is printed to
    // explain a failure.
    EXPECT_TRUE(Holds("Phần thưởng ngày"_vn)) << Trail();
    // The day's task opens the hand-in; both of its options are asked for on the same call and
    // the first, "Có thể giao", gives the reward.
    EXPECT_EQ(Log(), (Lines{"0 move 56907,99269@500", "5000 talk 5001", "6000 choose 1", "7000 choose 1",
                            "7000 choose 2"}))
        << Trail();
}

QUORLIN_FOR_BOTH_EDITIONS(DailyTasks);

}  // namespace
