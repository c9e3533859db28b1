// The two-camp battlefields in the event world, for both editions: registration by main function
// and side, the reward with its medal answers, the entry, and the play on maps 881 to 884 (the
// gate, the camp patrol, the instructors, the herbs, the provisions battle).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/tcvn3.h"
#include "settings/global_tables.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::Has;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

constexpr const char* kToLieu = "move 44025,92660@200";
constexpr const char* kToTong = "move 43103,91654@200";

class Battlefield : public TravelFixture {
  protected:
    void StartAt(std::int32_t map, std::int32_t x, std::int32_t y) {
        Start(WorldOf({"/sim/event_world.scn"}, map, x, y));
    }
    settings::FunctionCls& F() { return record->FunctionCls(); }
    void Pending(bool pending) {
        client->Client().SetStat(client->Client().Table().OffChienTruong, pending ? 1 : 0, 1);
    }
    Lines Register(std::int32_t timeAuto) {
        return Once(timeAuto, [&] { Chientruong().AutoDangKyChientruong_(index, W(), P()); });
    }
    Lines Reward(std::int32_t timeAuto) {
        return Once(timeAuto, [&] { Chientruong().AutoNhanThuongChienTruong(index, W(), P()); });
    }
    Lines Entry(std::int32_t timeAuto) {
        return Once(timeAuto, [&] { Chientruong().AutoDangKy(index, W(), P()); });
    }
    Lines Bot(std::int32_t timeAuto, std::uint8_t kind) {
        return Once(timeAuto, [&] { Chientruong().AutoBotTongLieu(index, W(), P(), kind); });
    }
    Lines Provisions(std::int32_t timeAuto, std::int16_t phe = 2) {
        return Once(timeAuto, [&] { Chientruong().AutoThaoCocChien(index, W(), P(), phe); });
    }
    std::int32_t Count(std::string_view item) {
        std::int32_t n = 0;
        for (const auto& it : client->Client().State().items) {
            if (it.name == item && it.place == 2) {
                n += it.count;
            }
        }
        return n;
    }
    static bool HasPrefix(const Lines& lines, std::string_view prefix) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(prefix); });
    }
};

TEST_P(Battlefield, TheRegistrationTakesBattlefieldAndSideByTheMainFunction) {
    struct Case {
        const char* name;
        std::int16_t main;
        std::uint8_t cbbaodanh, phechientruong;
        double fraction;
        const char* choice;  // with the recruiters' dialog open; "" for nothing
        const char* walk;    // far from the recruiters, dialog closed; "" for nothing
    };
    const Case cases[] = {
        {"8, cbbaodanh 0: Nhạn Môn, Tống", 8, 0, 1, 0.5, "choose 1", kToTong},
        {"8, cbbaodanh 5: Lương Thảo, Liêu", 8, 5, 0, 0.5, "choose 3", kToLieu},
        {"8, cbbaodanh 7: Thành Trì, Liêu", 8, 7, 0, 0.5, "choose 4", kToLieu},
        {"8, cbbaodanh 9: nothing", 8, 9, 0, 0.5, "", ""},
        {"7, cbbaodanh 5, phechientruong 0: Tống", 7, 5, 0, 0.5, "choose 3", kToTong},
        {"7, cbbaodanh 2, phechientruong 2: Liêu", 7, 2, 2, 0.5, "choose 2", kToLieu},
        {"7, cbbaodanh 8: nothing", 7, 8, 1, 0.5, "", ""},
        {"6, r 0.5 gives 2", 6, 9, 0, 0.5, "choose 3", kToTong},
        {"6, r 1/6 gives 0", 6, 9, 1, 1.0 / 6, "choose 1", kToLieu},
        {"6, r 0.9 gives 3", 6, 9, 1, 0.9, "choose 4", kToLieu},
        {"6, r 0.4 gives 1", 6, 0, 0, 0.4, "choose 2", kToTong},
        {"18: by r, always Liêu", 18, 0, 0, 0.5, "choose 3", kToLieu},
        {"another main function goes by cbbaodanh", 3, 2, 1, 0.5, "choose 2", kToTong},
    };
    StartAt(200, 50000, 100000);  // far from the recruiters
    F().chkbaodanh1 = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F().cbchucnangchinh = c.main;
        F().cbbaodanh = c.cbbaodanh;
        F().phechientruong = c.phechientruong;
        random.fractions = {c.fraction, c.fraction};
        random.next = 0;
        CloseDialog();
        const auto walked = Register(2000);
        EXPECT_EQ(walked, std::string(c.walk).empty() ? Lines{} : Lines{c.walk});
        OpenDialog("recruit");
        const auto chosen = Register(1000);
        EXPECT_EQ(chosen, std::string(c.choice).empty() ? Lines{} : Lines{c.choice});
    }
}

TEST_P(Battlefield, TheRegistrationDrawsOnEveryCallAndTalksToTheLastRecruiterFound) {
    StartAt(200, 44000, 92600);  // by the Liêu recruiters; the Tống ones are in sight too
    F().chkbaodanh1 = 0;
    const int before = random.reseeds;
    EXPECT_EQ(Register(300), Lines{});
    EXPECT_EQ(random.reseeds, before + 1);  // drawn before the switch is read
    F().chkbaodanh1 = 1;
    F().cbchucnangchinh = 8;
    F().cbbaodanh = 1;                             // Liêu
    EXPECT_EQ(Register(300), Lines{"talk 2012"});  // the second recruiter of the side
    CloseDialog();                                 // the talk opened the recruiter's dialog
    EXPECT_EQ(Register(2000), Lines{});            // near: no walk; not the talk's period
    F().cbbaodanh = 0;                             // Tống
    EXPECT_EQ(Register(600), Lines{"talk 2014"});
    OpenDialog("agree");
    EXPECT_EQ(Register(600), Lines{"choose 1"});  // "Đồng ý" instead of the talk
    CloseDialog();
    EXPECT_EQ(Register(5000), Lines{});  // no status line off its period
    const auto status = Register(10000);
    ASSERT_EQ(status.size(), 1u) << testing::PrintToString(status);  // 10000 is no multiple of 300
    EXPECT_EQ(status[0], R"(say Chat("Gần","<bclr=yellow>ZK : <bclr=blue>Báo danh :Nhạn Môn Rực Lửa"))");
}

// With the recruiters' dialog open the battlefield is answered first, then the agreement, then any
// wish; the first that is chosen ends the step. Far from the recruiters: no talk.
TEST_P(Battlefield, TheRegistrationAnswersTheBattlefieldThenAgreesThenWishes) {
    struct Case {
        const char* name;
        std::vector<std::string_view> options;
        Lines sent;
    };
    const Case cases[] = {
        {"the battlefield first", {"Ta muốn vào"_vn, "Đồng ý"_vn, "Nhạn Môn Rực Lửa"_vn}, {"choose 3"}},
        {"then the agreement", {"Ta muốn vào"_vn, "Đồng ý"_vn}, {"choose 2"}},
        {"then a wish", {"Rời khỏi"_vn, "Ta muốn vào"_vn}, {"choose 2"}},
        {"none of them", {"Rời khỏi"_vn}, {}},
    };
    StartAt(200, 50000, 100000);
    F().chkbaodanh1 = 1;
    F().cbchucnangchinh = 8;
    F().cbbaodanh = 0;  // Nhạn Môn, Tống
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.options);
        EXPECT_EQ(Register(1000), c.sent);  // neither the walk's period nor the status line's
    }
}

// The entry runs the provisions battle for the camp of cbbaodanh (1, 3, 5, 7 Liêu) while its switch
// is 1, and the battlefield routine on the battlefield maps only, with the gate on 884 alone.
TEST_P(Battlefield, TheEntryRunsTheBattleRoutinesByTheirSwitchesAndMaps) {
    struct Case {
        const char* name;
        std::int32_t map, x, y;
        std::uint8_t provisions, battlefield, cbbaodanh;
        std::int32_t timeAuto;
        const char* sent;     // "" for none
        const char* notSent;  // "" for none
    };
    constexpr const char* kLieuOfficer = "move 54784,103936@882";
    constexpr const char* kTongOfficer = "move 51456,111616@882";
    constexpr const char* kGate = "cast 65556 at 49920,119296";
    constexpr const char* kGathering = "move 50000,100000@881";
    const Case cases[] = {
        {"cbbaodanh 1: the Liêu officer", 882, 30000, 30000, 1, 0, 1, 1000, kLieuOfficer, kTongOfficer},
        {"cbbaodanh 7: the Liêu officer", 882, 30000, 30000, 1, 0, 7, 1000, kLieuOfficer, kTongOfficer},
        {"cbbaodanh 0: the Tống officer", 882, 30000, 30000, 1, 0, 0, 1000, kTongOfficer, kLieuOfficer},
        {"the provisions switch at 0", 882, 30000, 30000, 0, 0, 1, 1000, "", kLieuOfficer},
        {"884: the gate", 884, 49792, 120320, 0, 1, 0, 1000, kGate, ""},
        {"883: no gate", 883, 49792, 120320, 0, 1, 0, 1000, "", kGate},
        {"881: the gathering point", 881, 30000, 30000, 0, 1, 0, 4000, kGathering, ""},
        {"the battlefield switch at 0", 881, 30000, 30000, 0, 0, 0, 4000, "", kGathering},
        {"Biện Kinh: no battlefield routine", 200, 50000, 100000, 0, 1, 0, 4000, "", kGathering},
    };
    StartAt(200, 50000, 100000);
    F().chkbaodanh1 = 0;  // no registration
    F().toadoXga = 50000;
    F().toadoYga = 100000;
    F().mapga = 881;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(c.map, c.x, c.y);
        F().chkbaodanh4 = c.provisions;
        F().chkbaodanh5 = c.battlefield;
        F().cbbaodanh = c.cbbaodanh;
        const auto sent = Entry(c.timeAuto);
        if (*c.sent != 0) {
            EXPECT_TRUE(Has(sent, c.sent)) << testing::PrintToString(sent);
        }
        if (*c.notSent != 0) {
            EXPECT_FALSE(Has(sent, c.notSent)) << testing::PrintToString(sent);
        }
    }
}

TEST_P(Battlefield, TheEntryRegistersOrCollectsThePendingReward) {
    StartAt(200, 50000, 100000);
    F().chkbaodanh1 = 1;
    F().cbchucnangchinh = 8;
    F().cbbaodanh = 2;  // Nông Trang, Tống
    OpenDialog("recruit");
    Pending(true);
    F().chkbaodanh2 = 0;
    EXPECT_EQ(Entry(10000),  // far from the recruiters: the walk's period too
              (Lines{kToTong, "choose 2",
                     R"(say Chat("Gần","<bclr=yellow>ZK : <bclr=blue>Báo danh :Giải Cứu Nông Trang"))"}));
    F().chkbaodanh2 = 1;
    OpenDialog("reward");
    EXPECT_EQ(Entry(10000),
              (Lines{R"(say Chat("Gần","<bclr=blue>Bạn chưa nhận thưởng chiến trường lần trước "))", kToTong,
                     "choose 3", "choose 4"}));
    Pending(false);
    OpenDialog("recruit");
    EXPECT_EQ(Entry(1000), Lines{"choose 2"});  // no reward pending: the registration
}

TEST_P(Battlefield, TheRewardAnswersTheDialogWithTheMedalTheBagHolds) {
    struct Case {
        const char* name;
        std::uint8_t medal;
        const char* item;  // given to the bag first, "" for none
        Lines sent;
    };
    const Case cases[] = {
        {"no medal chosen", 0, "", {"choose 3", "choose 4"}},
        {"medal 1 in the bag", 1, "Quân Công Chương", {"choose 1", "choose 4"}},
        {"medal 2 not in the bag", 2, "", {"choose 3", "choose 4"}},
        {"medal 2 in the bag", 2, "Quân Công Đại", {"choose 2", "choose 4"}},
        {"medal 5: none", 5, "", {"choose 3", "choose 4"}},
    };
    StartAt(200, 50000, 100000);
    Pending(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.item != 0) {
            client->Client().GiveItem(core::tcvn3::FromUtf8(c.item).value_or(""), 1);
        }
        F().cbnhanthuongct = c.medal;
        OpenDialog("reward");
        EXPECT_EQ(Reward(1000), c.sent);
    }
    // Medals 3 and 4 have answers of their own (a body that asks for no "Đúng").
    const auto body = core::tcvn3::FromUtf8("Phần thưởng kinh nghiệm lần trước").value_or("");
    const Case higher[] = {
        {"medal 3 in the bag", 3, "Quân Công Huy Hoàng", {"choose 1"}},
        {"medal 4 in the bag", 4, "Quân Công Vinh Dự", {"choose 2"}},
    };
    for (const auto& c : higher) {
        SCOPED_TRACE(c.name);
        client->Client().GiveItem(core::tcvn3::FromUtf8(c.item).value_or(""), 1);
        F().cbnhanthuongct = c.medal;
        Show({"Dùng huy hoàng chương"_vn, "Ta muốn dùng Vinh Dự"_vn, "Không dùng"_vn, "Đúng"_vn}, body);
        EXPECT_EQ(Reward(1000), c.sent);
    }
    OpenDialog("nomedal");
    EXPECT_EQ(Reward(1000), Lines{"choose 1"});
    Pending(false);
    OpenDialog("reward");
    EXPECT_EQ(Reward(1000), Lines{});  // nothing pending
}

// The agreement goes first, and the request for the reward stands before the body's questions.
TEST_P(Battlefield, TheRewardAgreesFirstAndAsksForItsRewardBeforeTheBody) {
    struct Case {
        const char* name;
        std::vector<std::string_view> options;
        const char* body;
        Lines sent;
    };
    const Case cases[] = {
        {"the agreement, then the request",
         {"Ta muốn nhận phần thưởng chiến trường"_vn, "Đồng ý"_vn},
         "",
         {"choose 2", "choose 1"}},
        {"the request leaves the body unanswered",
         {"Không dùng"_vn, "Ta muốn nhận phần thưởng chiến trường"_vn},
         "Phần thưởng kinh nghiệm lần trước",
         {"choose 2"}},
    };
    StartAt(200, 50000, 100000);  // far from the recruiters
    Pending(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.options, core::tcvn3::FromUtf8(c.body).value_or(""));
        EXPECT_EQ(Reward(1000), c.sent);  // neither the walk's period nor the talk's
    }
}

TEST_P(Battlefield, TheRewardSideAndItsIdleMaps) {
    struct Case {
        const char* name;
        std::int16_t main;
        std::uint8_t cbbaodanh, phechientruong;
        Lines sent;
    };
    const Case cases[] = {
        {"6 takes cbbaodanh: 3 is Liêu", 6, 3, 0, {kToLieu, "talk 2012"}},
        {"6 takes cbbaodanh: 9 is Tống", 6, 9, 1, {kToTong, "talk 2014"}},
        {"7 takes phechientruong: 2 is Liêu", 7, 0, 2, {kToLieu, "talk 2012"}},
        {"7 takes phechientruong: 0 is Tống", 7, 1, 0, {kToTong, "talk 2014"}},
    };
    StartAt(200, 43600, 92200);  // both camps' recruiters in sight
    Pending(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseDialog();
        F().cbchucnangchinh = c.main;
        F().cbbaodanh = c.cbbaodanh;
        F().phechientruong = c.phechientruong;
        EXPECT_EQ(Reward(6000), c.sent);  // the walk's period and the talk's
    }
    for (const std::int32_t map : {881, 882, 883, 884}) {
        SCOPED_TRACE(map);
        MoveTo(map, 50000, 100000);
        EXPECT_EQ(Reward(2000), Lines{});
    }
}

// The walk toward the recruiters and the reward talk each keep their own period (BangCauHinh
// column 10, rows 21 and 22), given different values here; the talk also waits for its click's
// 300 ms.
TEST_P(Battlefield, TheWalkAndTheRewardTalkKeepTheirOwnPeriods) {
    context->globals.BangCauHinh.Set(10, 21, 2000);
    context->globals.BangCauHinh.Set(10, 22, 3000);
    StartAt(200, 43600, 92200);  // both camps' recruiters in sight
    Pending(true);
    F().cbchucnangchinh = 6;
    F().cbbaodanh = 3;  // Liêu
    struct Case {
        std::int32_t timeAuto;
        Lines sent;
    };
    const Case rewards[] = {
        {2000, {kToLieu}}, {3000, {"talk 2012"}}, {6000, {kToLieu, "talk 2012"}}, {1000, {}}};
    for (const auto& c : rewards) {
        SCOPED_TRACE(c.timeAuto);
        CloseDialog();
        EXPECT_EQ(Reward(c.timeAuto), c.sent);
    }
    Pending(false);
    MoveTo(200, 50000, 100000);  // far from the recruiters
    F().chkbaodanh1 = 1;
    F().cbchucnangchinh = 8;
    F().cbbaodanh = 1;  // Liêu
    const Case walks[] = {{2000, {kToLieu}}, {3000, {}}};
    for (const auto& c : walks) {
        SCOPED_TRACE(c.timeAuto);
        CloseDialog();
        EXPECT_EQ(Register(c.timeAuto), c.sent);
    }
}

TEST_P(Battlefield, APendingRewardOnTheProvisionsMapLeavesTheBattleRoutinesRunning) {
    StartAt(882, 47000, 106000);  // by the entry soldier
    Pending(true);
    F().chkbaodanh2 = 1;
    F().chkbaodanh4 = 1;
    F().chkbaodanh5 = 1;
    F().cbbaodanh = 9;  // the provisions battle takes it for Tống
    F().toadoXga = 50000;
    F().toadoYga = 100000;
    F().mapga = 882;
    const auto sent = Entry(20000);
    EXPECT_FALSE(HasPrefix(sent, "move 4")) << testing::PrintToString(sent);  // no walk to a recruiter
    EXPECT_TRUE(Has(sent, "talk 8821")) << testing::PrintToString(sent);      // the soldier
    EXPECT_TRUE(Has(sent, "move 51456,111616@882"));                          // the Tống officer
    EXPECT_TRUE(Has(sent, "move 50000,100000@882"));                          // the gathering point
}

// The mounted flag and the cast's target come from the second block; the object block is given
// the other flag, so reading it walks where the second block says on foot.
TEST_P(Battlefield, TheGateOfMap884TakesTheSkillOnFootAndAWalkMounted) {
    struct Case {
        const char* name;
        std::int32_t x, y;
        std::uint8_t mounted;
        std::uint8_t kind;
        Lines sent;
    };
    const Case cases[] = {
        {"cell (194, 235) on foot", 49792, 120320, 0, 1, {"cast 65556 at 49920,119296"}},
        {"cell (193, 234) on foot", 49408, 119808, 0, 1, {"cast 65556 at 49920,119296"}},
        {"cell (194, 235) mounted", 49792, 120320, 1, 1, {"walk 49920,119296"}},
        {"X 49920 is column 195", 49920, 120320, 0, 1, {}},
        {"Y 120576 is row 236", 49792, 120576, 0, 1, {}},
        {"kind 2 has no gate", 49792, 120320, 0, 2, {}},
    };
    StartAt(884, 49792, 120320);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(884, c.x, c.y);
        client->Client().SetMounted(c.mounted, sim::CharacterBlock::BlockNVVabo);
        client->Client().SetMounted(c.mounted == 1 ? 0 : 1, sim::CharacterBlock::BlockNV);
        record->UpdateNhanVat();
        const auto before = Commands(*client).size();
        EXPECT_EQ(Bot(1000, c.kind), c.sent);
        const auto& all = Commands(*client);
        if (c.sent.size() == 1 && c.sent[0].starts_with("cast")) {
            ASSERT_EQ(all.size(), before + 1);
            const auto target = all.back().ArgOr0(static_cast<std::uint32_t>(gameaccess::MaHook::Arg29));
            EXPECT_EQ(static_cast<std::uint32_t>(target),
                      client->Client().Addresses().blockNVVabo);  // aimed from the second block
        }
    }
}

TEST_P(Battlefield, OnTheOtherMapsOnlyTheSoldierTheDialogAndTheGatheringPointAct) {
    StartAt(883, 50000, 100000);
    F().toadoXga = 51000;
    F().toadoYga = 101000;
    F().mapga = 883;
    F().chkbaodanh5 = 0;
    F().timedichuyenht1 = 5000;
    EXPECT_EQ(Bot(4000, 2), (Lines{"talk 8831", "move 51000,101000@883"}));
    CloseDialog();                                  // the soldier's talk opened the entry dialog
    EXPECT_EQ(Bot(2000, 2), (Lines{"talk 8831"}));  // the gathering point only every 4000 ms
    EXPECT_EQ(F().timedichuyenht1, 5000);           // no patrol
    struct Case {
        const char* name;
        const char* dialog;
        std::uint8_t botga;
        Lines sent;
    };
    const Case cases[] = {
        {"\"0\" picks the first option holding it", "entry", 0, {"choose 2"}},
        {"\"2\"", "entry", 2, {"choose 3"}},
        {"no option holds \"7\": option 1", "entry", 7, {"choose 1"}},
        {"no option holds \"0\": option 1", "entry2", 0, {"choose 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDialog(c.dialog);
        F().cbbaodanhbotga = c.botga;
        EXPECT_EQ(Bot(500, 2), c.sent);  // the soldier's talk is not due at 500
    }
    RecordState(2);
    CloseDialog();
    EXPECT_EQ(Bot(8000, 2), Lines{"talk 8831"});  // busy: no way to the gathering point
}

TEST_P(Battlefield, TheCampPatrolRunsOnItsClock) {
    struct Case {
        const char* name;
        std::uint8_t camp;
        std::int32_t clock, timeAuto;
        Lines sent;
        std::int32_t after;
    };
    const Case cases[] = {
        {"Liêu, 0 → 1000: point 1", 3, 0, 11000, {"walk 53612,102351"}, 1000},
        {"Liêu, 4000 → 5000: point 2", 3, 4000, 11000, {"walk 52677,102059"}, 5000},
        {"Liêu, 12000 → 13000: point 4", 3, 12000, 11000, {"walk 53448,103357"}, 13000},
        {"Liêu, 32000 → 33000: point 4, then reset", 3, 32000, 11000, {"walk 53448,103357"}, 0},
        {"Liêu, not the walk's period", 3, 12000, 1000, {}, 13000},
        {"Tống, 8000 → 9000: point 3", 2, 8000, 11000, {"walk 59268,103519"}, 9000},
        {"Tống, 15000 → 16000: point 4", 2, 15000, 11000, {"walk 60113,103221"}, 16000},
        {"Tống, 16000 → 17000: none, reset", 2, 16000, 11000, {}, 0},
        {"a negative clock picks none", 2, -5000, 11000, {}, -4000},
        {"the clock at the top of the range resets",
         3,
         std::numeric_limits<std::int32_t>::max(),
         11000,
         {"walk 53448,103357"},
         0},
        {"another camp: nothing", 4, 3000, 11000, {}, 3000},
    };
    StartAt(884, 56000, 103000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F().timedichuyenht1 = c.clock;
        EXPECT_EQ(Once(c.timeAuto, [&] { Chientruong().AutoBotChientruongDC(index, W(), P(), c.camp); }),
                  c.sent);
        EXPECT_EQ(F().timedichuyenht1, c.after);
    }
}

TEST_P(Battlefield, ByTheInstructorTheCampPatrolsAndReportsOrGathersHerbs) {
    StartAt(884, 59600, 103000);  // by the Tống instructor
    OwnPk(1000);                  // PK class 2: Tống
    F().chkbaodanh5 = 1;
    F().timedichuyenht1 = 0;
    F().mapga = 884;
    struct Case {
        std::int32_t timeAuto;
        Lines sent;
    };
    // The walks every 2200 ms (the patrol's and the instructor's), the report every 1200 ms; the
    // clock stands at other multiples too, so that a half of either period shows.
    const Case cases[] = {
        {13200, {"walk 60143,102052", "walk 59639,103031", "talk 8841"}},  // 2200 and 1200, not 4000
        {2400, {"talk 8841"}},
        {4400, {"walk 60143,102052", "walk 59639,103031"}},
        {1100, {}},
        {600, {}},
        {3000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeAuto);
        MoveTo(884, 59600, 103000);  // back by the instructor after the last walk
        F().timedichuyenht1 = 0;
        CloseDialog();
        EXPECT_EQ(Bot(c.timeAuto, 1), c.sent);
        EXPECT_EQ(F().timedichuyenht1, 1000);
    }
    CloseDialog();
    F().chkbaodanh5 = 0;
    client->Client().SetText("DiaChiChuoiChienTruong", "Long Linh Thảo"_vn);
    EXPECT_EQ(Bot(1000, 1), (Lines{"talk 8843"}));  // the herb, no report
    struct Herb {
        const char* text;
        Lines sent;
    };
    const Herb herbs[] = {{"Thất tinh hoa", {"talk 8844"}}, {"Bạch Đà Sâm", {"talk 8845"}}};
    for (const auto& h : herbs) {
        SCOPED_TRACE(h.text);
        MoveTo(884, 59600, 103000);
        CloseDialog();
        client->Client().SetText("DiaChiChuoiChienTruong", core::tcvn3::FromUtf8(h.text).value_or(""));
        EXPECT_EQ(Bot(1000, 1), h.sent);
    }
    // "TốngChủ soái" near and no soldier: the walk to the gate.
    MoveTo(884, 45000, 115000);
    CloseDialog();
    EXPECT_EQ(Bot(1000, 1), (Lines{"walk 49920,119296"}));
    MoveTo(884, 56000, 110000);  // far from both instructors
    F().timedichuyenht1 = 0;
    EXPECT_EQ(Bot(13200, 1), Lines{});
    EXPECT_EQ(F().timedichuyenht1, 0);
}

// Within 1800 of either instructor on both axes (on map 884) the patrol's clock moves on; a unit
// beyond, or another map, and the call ends before the patrol. No period is due at 1100.
TEST_P(Battlefield, ThePatrolAndTheReportActWithinTheInstructorsReachOnly) {
    struct Case {
        const char* name;
        std::int32_t map, x, y;
        std::int32_t after;
    };
    const Case cases[] = {
        {"1800 east of the Tống instructor", 884, 61439, 103031, 1000},
        {"1801 east of the Tống instructor", 884, 61440, 103031, 0},
        {"1800 north of the Tống instructor", 884, 59639, 101231, 1000},
        {"1801 north of the Tống instructor", 884, 59639, 101230, 0},
        {"1800 west of the Liêu instructor", 884, 51139, 102643, 1000},
        {"1801 west of the Liêu instructor", 884, 51138, 102643, 0},
        {"by the Tống instructor's point on map 883", 883, 59639, 103031, 0},
    };
    StartAt(884, 59600, 103000);
    F().chkbaodanh5 = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(c.map, c.x, c.y);
        OwnPk(1000);  // PK class 2: Tống
        F().timedichuyenht1 = 0;
        EXPECT_EQ(Bot(1100, 1), Lines{});
        EXPECT_EQ(F().timedichuyenht1, c.after);
    }
}

TEST_P(Battlefield, TheProvisionsBattleFromTheSoldierToTheHandingIn) {
    StartAt(882, 47000, 106000);
    F().cbbaodanh = 2;  // Tống
    Step(16, [&] { Chientruong().AutoThaoCocChien(index, W(), P(), 2); });
    const auto log = Log();
    const auto at = [&](std::string_view what) {
        return std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.ends_with(what); });
    };
    // The soldier lets it in, the officer gives the hoe, the hoe digs provisions up, they are
    // picked up and handed in.
    ASSERT_NE(at("talk 8821"), log.end()) << Trail();
    ASSERT_NE(at("talk 8822"), log.end());
    ASSERT_NE(at("talk 8823"), log.end());
    EXPECT_LT(at("talk 8821"), at("talk 8822"));
    EXPECT_LT(at("talk 8822"), at("talk 8823"));
    EXPECT_EQ(Count("Lương thảo-sơ cấp"_vn), 0);
    const auto handed =
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.ends_with("choose 2"); });
    EXPECT_GE(handed, 1);
}

TEST_P(Battlefield, WithAGuardNearTheHoeFightsInsteadOfPickingUp) {
    StartAt(882, 51300, 111500);
    client->Client().GiveItem("Cuốc lương thảo"_vn, 1);
    client->Client().ShowObject(8823);
    // Each of the three guards alone keeps the character from the provisions.
    for (const std::int32_t guard : {8824, 8825, 8826}) {
        SCOPED_TRACE(guard);
        client->Client().ShowObject(guard);
        record->UpdateNhanVat();
        const auto sent = Provisions(1000);
        EXPECT_FALSE(Has(sent, "talk 8823")) << testing::PrintToString(sent);
        client->Client().HideObject(guard);
    }
    record->UpdateNhanVat();
    EXPECT_EQ(Provisions(1000), Lines{"talk 8823"});
    // Nothing near: a random step every 2500 ms (every 5000 on the clock), the hoe every 3000.
    struct Case {
        std::int32_t timeAuto;
        Lines sent;
        std::vector<double> fractions = {};  // the random step's four draws
    };
    const Case cases[] = {
        {3000, {"use Cuốc lương thảo"}},
        {5000, {"move 51300,111500@882"}},
        {15000, {"move 51300,111500@882", "use Cuốc lương thảo"}},
        {1000, {}},
        {2500, {"move 51300,111500@882"}},
        {1500, {}},
        // Ten cells: 0.5 draws 5 (4 of nine, 6 of eleven), 0.3 draws 3.
        {5000, {"move 52580,113036@882"}, {0, 0, 0.5, 0.3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeAuto);
        client->Client().HideObject(8823);  // the hoe digs it up
        while (client->Client().TakeItem("Cuốc lương thảo"_vn)) {
        }
        client->Client().GiveItem("Cuốc lương thảo"_vn, 1);  // a use takes it
        client->Client().SetPosition(51300, 111500);         // where the last random step took it
        record->UpdateNhanVat();
        random.fractions = c.fractions;
        random.next = 0;
        EXPECT_EQ(Provisions(c.timeAuto), c.sent);
    }
}

TEST_P(Battlefield, DeadOnTheProvisionsMapItGoesBackToTownOnEveryCall) {
    StartAt(882, 51300, 111500);
    RecordState(5);
    EXPECT_EQ(Provisions(1000), Lines{"to town"});
    MoveTo(882, 51300, 111500);  // the return took it to town
    RecordState(5);
    EXPECT_EQ(Provisions(1500), Lines{"to town"});
    MoveTo(881, 50000, 100000);
    RecordState(5);
    EXPECT_EQ(Provisions(1000), Lines{});  // off 882 nothing at all
}

TEST_P(Battlefield, WithoutAHoeAnUnknownCampOnlyBuffsAndMeetsTheSoldier) {
    StartAt(882, 47000, 106000);
    EXPECT_EQ(Provisions(2500, 3), Lines{});  // the soldier every 5000 ms
    EXPECT_EQ(Provisions(5000, 3), Lines{"talk 8821"});
    OpenDialog("soldier");
    EXPECT_EQ(Provisions(1000, 3), Lines{"choose 1"});
}

QUORLIN_FOR_BOTH_EDITIONS(Battlefield);

}  // namespace
