#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "tests/automation/fight_helpers.h"

using namespace std::chrono_literals;
using namespace core::literals;

namespace {

struct Obj {
    std::uint32_t slot;
    std::string name;
    std::int32_t id;
    std::int32_t kind;  // 0 monster, 5 NPC
    std::int32_t x1;
    std::int32_t y1;
};

// The character measures from (1000, 1000): its anchor in Quorlin2020, its own position in
// Quorlin2023 (whose table has no anchor). The pair a search must not take lies far off, and each
// object's position mirrors its anchor, so a search that measures from the wrong pair of either
// side picks another object.
sim::Scenario WithObjects(const std::vector<Obj>& objects, builds::Edition edition) {
    auto s = combattest::Character("Hero", 1000, 1000);
    auto& wrong = edition == builds::Edition::Quorlin2023 ? s.character.anchorX : s.character.x;
    auto& wrongY = edition == builds::Edition::Quorlin2023 ? s.character.anchorY : s.character.y;
    wrong = 9000;
    wrongY = 200;
    for (const auto& o : objects) {
        auto& so = s.AddObject(o.slot, o.name);
        so.id = o.id;
        so.loai = o.kind;
        so.x1 = o.x1;
        so.y1 = o.y1;
        so.x = 3000 - o.x1;
        so.y = 3000 - o.y1;
    }
    return s;
}

class NearestMonsterTest : public combattest::EditionCombatFixture {};
QUORLIN_FOR_BOTH_EDITIONS(NearestMonsterTest);

TEST_P(NearestMonsterTest, ModesAndTheDistanceRules) {
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        std::uint8_t mode;
        std::int32_t enable;
        std::string chosen;      // cbQuaichidinh
        std::string ownList;     // DanhSachQuai
        std::string commonList;  // DanhSachQuaiChung
        std::vector<std::int32_t> written;
    };
    const Case cases[] = {
        {"an NPC near loses to a monster farther away",
         {{8, "Thầy thuốc"_vn.data(), 11, 5, 1001, 1000}, {16, "Sói", 22, 0, 1050, 1000}},
         0,
         1,
         "",
         "",
         "",
         {22}},
        {"a tie goes to the lower slot",
         {{24, "B", 33, 0, 1030, 1040}, {16, "A", 22, 0, 1050, 1000}},
         0,
         1,
         "",
         "",
         "",
         {22}},
        {"X1 of 0 is never a target", {{8, "A", 11, 0, 0, 1000}}, 0, 1, "", "", "", {}},
        {"a lone monster on the anchor point is not written",
         {{8, "A", 11, 0, 1000, 1000}},
         0,
         1,
         "",
         "",
         "",
         {}},
        {"a monster at distance 0 gives way to the next one",
         {{8, "A", 11, 0, 1000, 1000}, {16, "B", 22, 0, 1300, 1000}},
         0,
         1,
         "",
         "",
         "",
         {22}},
        {"nearest of three",
         {{8, "A", 11, 0, 1300, 1000}, {16, "B", 22, 0, 1003, 1004}, {24, "C", 33, 0, 1100, 1000}},
         0,
         1,
         "",
         "",
         "",
         {22}},
        {"switched off reads nothing", {{8, "A", 11, 0, 1100, 1000}}, 0, 0, "", "", "", {}},
        {"mode 4 does nothing", {{8, "A", 11, 0, 1100, 1000}}, 4, 1, "", "", "", {}},
        {"mode 1: the chosen name trimmed, exactly",
         {{8, "Soi xam", 11, 0, 1010, 1000}, {16, "Soi", 22, 0, 1100, 1000}},
         1,
         1,
         "  Soi ",
         "",
         "",
         {22}},
        {"mode 1 is case-sensitive", {{8, "soi", 11, 0, 1010, 1000}}, 1, 1, "Soi", "", "", {}},
        {"mode 2 with an empty own list", {{8, "Soi", 11, 0, 1010, 1000}}, 2, 1, "", "", "", {}},
        {"mode 2: any part of the list text",
         {{8, "Ho", 11, 0, 1100, 1000}, {16, "Tig", 22, 0, 1010, 1000}},
         2,
         1,
         "",
         "Soi ;Tigon ;",
         "",
         {22}},
        {"mode 3 reads the common list",
         {{8, "Ho", 11, 0, 1100, 1000}, {16, "Tig", 22, 0, 1010, 1000}},
         3,
         1,
         "",
         "",
         "Ho ;",
         {11}},
        {"the scan ends at slot 128 (k 1024)",
         {{1032, "B", 22, 0, 1010, 1000}, {1024, "A", 11, 0, 1100, 1000}},
         0,
         1,
         "",
         "",
         "",
         {11}},
        {"a kind above a byte ends the search",
         {{8, "A", 11, 0, 1010, 1000}, {16, "B", 22, 300, 1100, 1000}},
         0,
         1,
         "",
         "",
         "",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clients.clear();
        list = std::make_unique<roster::So2gameList>(*context);
        combat = std::make_unique<automation::combat::CombatAutomations>(*context, *list);
        context->automations = combat.get();
        auto& client = Attach(WithObjects(c.objects, GetParam()));
        auto record = list->Item(1);
        record->cbQuaichidinh = c.chosen;
        record->DanhSachQuai = c.ownList;
        globals.DanhSachQuaiChung = c.commonList;
        const auto before = desk.Traffic().reads;
        writer.ClearWrites();
        const auto result = PKFight().AutoFightMogNear(1, client.Window(), record->hpro, c.enable, c.mode);
        EXPECT_EQ(result, c.written.empty() ? 0 : 1);
        EXPECT_EQ(TargetIdsWritten(), c.written);
        if (!c.written.empty()) {
            EXPECT_EQ(client.Client().Get32(table.DiaChiMucTieu),
                      static_cast<std::uint32_t>(c.written.back()));
        }
        if (c.enable == 0 || c.mode > 3) {
            EXPECT_EQ(desk.Traffic().reads, before);
        }
    }
}

TEST_P(NearestMonsterTest, TheTickTargetsTheNearestMonsterEverySecond) {
    auto& client =
        Attach(WithObjects({{8, "Far", 11, 0, 1400, 1000}, {16, "Near", 22, 0, 1020, 1000}}, GetParam()));
    list->Item(1)->FunctionCls().chkdanhquaingoaithanh = 1;
    writer.ClearWrites();
    desk.AdvanceTime(2000ms);
    EXPECT_EQ(WritesAt(table.DiaChiMucTieu), (std::vector<std::uint32_t>{22, 22}));
    EXPECT_EQ(client.Client().TargetWrites(), std::vector<std::int32_t>{22});  // the game saw one change
    EXPECT_EQ(client.Client().Get32(table.DiaChiMucTieu), 22u);
}

class NearestMonster2023Test : public combattest::CombatFixture {
  protected:
    NearestMonster2023Test() : CombatFixture(builds::Edition2023()) {}
};

TEST_F(NearestMonster2023Test, MeasuresFromTheCharacterItself) {
    // This client's table has no anchor address: from (0, 0) the far corner monster would win.
    auto& client = Attach(WithObjects({{8, "Corner", 11, 0, 10, 10}, {16, "Beside", 22, 0, 1010, 1000}},
                                      builds::Edition::Quorlin2023));
    const auto record = list->Item(1);
    ASSERT_EQ(record->NhanVatToaDoX1, 0);
    writer.ClearWrites();
    EXPECT_EQ(PKFight().AutoFightMogNear(1, client.Window(), record->hpro, 1, 0), 1);
    EXPECT_EQ(WritesAt(table.DiaChiMucTieu), std::vector<std::uint32_t>{22});
}

TEST_P(NearestMonsterTest, WithoutAValueWriterNothingIsWrittenAndNothingFails) {
    auto& client =
        Attach(WithObjects({{8, "Soi", 11, 0, 1020, 1000}, {16, "Tho ren", 22, 5, 1010, 1000}}, GetParam()));
    context->platform.valueWriter = nullptr;
    writer.ClearWrites();
    auto record = list->Item(1);
    const auto w = client.Window();
    EXPECT_EQ(PKFight().AutoFightMogNear(1, w, record->hpro, 1, 0), 1);
    EXPECT_EQ(PKFight().AutoTheoSau(1, w, record->hpro, "Soi"), 1);
    EXPECT_EQ(DotPhao().AutoClickNPCNear(1, w, record->hpro, 1), 1);
    EXPECT_EQ(DotPhao().AutoFightNPC(1, w, record->hpro, "Soi", 1, 1), 1);
    // Every option on for a few ticks, then the re-login's stages that write values.
    record->FunctionCls().chkdanhquaingoaithanh = 1;
    record->FunctionCls().chktheosau = 1;
    record->SuperMenu().chkClickNPC2 = 1;
    record->chkFightNPC = 1;
    window.moveCheck = 1;
    desk.AdvanceTime(3000ms);
    context->KhoiDongXong = 1;
    for (const std::uint8_t stage : {3, 0}) {
        client.Client().State().login.server = 99;
        client.Client().State().login.character = 99;
        client.Client().Disconnect(stage);
        DotPhao().AutoReconect(1, w, record->hpro, 1);
    }
    EXPECT_TRUE(client.Client().TargetWrites().empty());
    EXPECT_TRUE(client.Client().FollowWrites().empty());
    EXPECT_TRUE(writer.Writes().empty());
}

class ListedTargetTest : public combattest::EditionCombatFixture {};
QUORLIN_FOR_BOTH_EDITIONS(ListedTargetTest);

TEST_P(ListedTargetTest, NearestNpcAndNamedObjects) {
    auto& client = Attach(WithObjects(
        {
            {8, "Bach", 11, 5, 1010, 1000},    // 4 characters: passed over
            {16, "Bachx", 0, 5, 1010, 1000},   // id 0: passed over
            {24, "Thuoc", 22, 5, 1010, 1000},  // 5 characters: the first NPC that counts
            {32, "Tiem thuoc", 33, 5, 1010, 1000},
            {40, "Soi xam lon", 44, 0, 1010, 1000},
            {48, "Soi xam", 55, 0, 1010, 1000},
            {56, "Tho Soi xam", 66, 5, 1010, 1000},
        },
        GetParam()));
    const auto hpro = list->Item(1)->hpro;
    const auto w = client.Window();
    auto& d = DotPhao();
    struct Case {
        const char* name;
        std::function<std::uint8_t()> call;
        std::vector<std::int32_t> written;
    };
    const Case cases[] = {
        {"first NPC with a name of 5 or more and an id",
         [&] { return d.AutoClickNPCNear(1, w, hpro, 1); },
         {22}},
        {"switched off", [&] { return d.AutoClickNPCNear(1, w, hpro, 0); }, {}},
        {"monster by containment, lower slot",
         [&] { return d.AutoFightNPC(1, w, hpro, "Soi xam", 1, 1); },
         {44}},
        {"NPC by containment", [&] { return d.AutoFightNPC(1, w, hpro, "Soi xam", 2, 1); }, {66}},
        {"an empty name takes the first of the kind",
         [&] { return d.AutoFightNPC(1, w, hpro, "", 1, 1); },
         {44}},
        {"case-sensitive", [&] { return d.AutoFightNPC(1, w, hpro, "soi", 1, 1); }, {}},
        {"kind 3 is no kind", [&] { return d.AutoFightNPC(1, w, hpro, "Soi", 3, 1); }, {}},
        {"listed name switched off", [&] { return d.AutoFightNPC(1, w, hpro, "Soi", 1, 0); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writer.ClearWrites();
        EXPECT_EQ(c.call(), c.written.empty() ? 0 : 1);
        EXPECT_EQ(TargetIdsWritten(), c.written);
    }
}

class ListedTargetScanTest : public combattest::FightFixture {};
QUORLIN_FOR_BOTH_EDITIONS(ListedTargetScanTest);

// The scans' two ends: a kind that does not fit a byte ends the scan, and each reaches slot 256
// (k = 2048).
TEST_P(ListedTargetScanTest, EndsAtAKindBeyondAByteAndReachesTheLastSlot) {
    enum class Call { FightNPC, ClickNPCNear, TheoSau };  // AutoFightNPC for monsters named "Soi"
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        Call call;
        std::vector<std::int32_t> written;  // as the target, or the follow target for TheoSau
    };
    const Case cases[] = {
        {"a monster's kind of 300 ends the scan before the next monster",
         {{8, "Soi xam", 11, 300, 1010, 1000}, {16, "Soi den", 22, 0, 1010, 1000}},
         Call::FightNPC,
         {}},
        {"an NPC's kind of 261 ends the scan before the next NPC",
         {{8, "Thuoc bac", 11, 261, 1010, 1000}, {16, "Tiem thuoc", 22, 5, 1010, 1000}},
         Call::ClickNPCNear,
         {}},
        {"a monster in the last slot", {{2048, "Soi xam", 33, 0, 1010, 1000}}, Call::FightNPC, {33}},
        {"an NPC in the last slot", {{2048, "Tiem thuoc", 44, 5, 1010, 1000}}, Call::ClickNPCNear, {44}},
        {"a character to follow in the last slot", {{2048, "Lead", 55, 0, 1010, 1000}}, Call::TheoSau, {55}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& client = Fresh(WithObjects(c.objects, GetParam()));
        const auto hpro = list->Item(1)->hpro;
        writer.ClearWrites();
        const auto w = client.Window();
        const std::uint8_t result = c.call == Call::FightNPC ? DotPhao().AutoFightNPC(1, w, hpro, "Soi", 1, 1)
                                    : c.call == Call::ClickNPCNear
                                        ? DotPhao().AutoClickNPCNear(1, w, hpro, 1)
                                        : PKFight().AutoTheoSau(1, w, hpro, "Lead");
        EXPECT_EQ(result, c.written.empty() ? 0 : 1);
        std::vector<std::int32_t> written;
        for (const auto v :
             WritesAt(c.call == Call::TheoSau ? table.DiaChiMucTieuTheoSau : table.DiaChiMucTieu)) {
            written.push_back(static_cast<std::int32_t>(v));
        }
        EXPECT_EQ(written, c.written);
    }
}

TEST_P(ListedTargetTest, TheTickUsesTheSelectedListEntry) {
    auto& client =
        Attach(WithObjects({{8, "Soi", 11, 0, 1010, 1000}, {16, "Tho ren", 22, 5, 1010, 1000}}, GetParam()));
    window.monsters = {"Soi", "Tho ren"};
    window.monsterIndex = 1;
    list->Item(1)->FunctionCls().CheckDanhQuai1 = 1;
    writer.ClearWrites();
    desk.AdvanceTime(1000ms);
    // kieudanh 1 finds no monster named so; kieudanh 2 finds the NPC.
    EXPECT_EQ(WritesAt(table.DiaChiMucTieu), std::vector<std::uint32_t>{22});
    desk.AdvanceTime(200ms);  // the game takes the new target on its next pump
    EXPECT_EQ(client.Client().TargetWrites(), std::vector<std::int32_t>{22});
}

class FollowTest : public combattest::EditionCombatFixture {};
QUORLIN_FOR_BOTH_EDITIONS(FollowTest);

TEST_P(FollowTest, FollowByNameAndTheKeyCharacter) {
    auto& leader = Attach(combattest::Character("Lead", 1000, 1000));
    auto s = WithObjects({{8, "Other", 11, 0, 1010, 1000}, {16, "Lead", 77, 0, 1020, 1000}}, GetParam());
    s.character.name = "Mem";
    auto& member = Attach(s);
    (void)leader;
    const auto hpro = list->Item(2)->hpro;
    const auto w = member.Window();
    auto& d = DotPhao();

    // Not ticked: follow the name in cbtheosau; nothing else is written.
    list->Item(2)->FunctionCls().cbtheosau = "Lea";
    writer.ClearWrites();
    d.RunTheoSau(2, w, hpro, 1);
    EXPECT_EQ(WritesAt(table.DiaChiMucTieuTheoSau), std::vector<std::uint32_t>{77});
    EXPECT_EQ(writer.Writes().size(), 1u);
    // An empty name follows the first object with a name.
    list->Item(2)->FunctionCls().cbtheosau = "";
    d.RunTheoSau(2, w, hpro, 1);
    EXPECT_EQ(WritesAt(table.DiaChiMucTieuTheoSau).back(), 11u);
    d.RunTheoSau(2, w, hpro, 0);
    EXPECT_EQ(WritesAt(table.DiaChiMucTieuTheoSau).size(), 2u);

    // Ticked (1, or 2 for the grey tick): follow the key character (row 1) and cancel any walk.
    globals.BangCauHinh.Set(20, 4, 1);
    for (const int tick : {1, 2}) {
        SCOPED_TRACE(tick);
        window.followKey = tick;
        writer.ClearWrites();
        d.RunTheoSau(2, w, hpro, 1);
        EXPECT_EQ(WritesAt(table.DiaChiMucTieuTheoSau), std::vector<std::uint32_t>{77});
        EXPECT_EQ(WritesAt(table.DiaChiCoClickDiChuyen), std::vector<std::uint32_t>{0});
        EXPECT_EQ(WritesAt(table.DiaChiClickX), std::vector<std::uint32_t>{0});
        EXPECT_EQ(WritesAt(table.DiaChiClickY), std::vector<std::uint32_t>{0});
    }
    // A key character whose name is not known yet is followed by nobody (an empty name would
    // follow the first object with a name).
    list->Item(1)->NampPlr.clear();
    writer.ClearWrites();
    d.RunTheoSau(2, w, hpro, 1);
    EXPECT_TRUE(writer.Writes().empty());
    list->Item(1)->NampPlr = "Lead";
    // The key character follows nobody; no key character: nothing.
    writer.ClearWrites();
    d.RunTheoSau(1, leader.Window(), list->Item(1)->hpro, 1);
    globals.BangCauHinh.Set(20, 4, 0);
    d.RunTheoSau(2, w, hpro, 1);
    EXPECT_TRUE(writer.Writes().empty());
}

TEST_P(FollowTest, WalksTowardAKeyCharacterOutOfSight) {
    // The anchors stand the other way round, so a walk measured from them would go left.
    auto lead = combattest::Character("Lead", 1500, 1000);
    lead.character.anchorX = 500;
    lead.character.map = 200;  // the clients stand on other maps than their records
    auto mem = combattest::Character("Mem", 1000, 1000);
    mem.character.anchorX = 1200;
    Attach(lead);
    auto& member = Attach(mem);
    window.followKey = 1;
    globals.BangCauHinh.Set(20, 4, 1);
    const auto hpro = list->Item(2)->hpro;
    // The records' maps decide: both on map 7.
    list->Item(1)->NhanVatMapHT = 7;
    list->Item(2)->NhanVatMapHT = 7;
    writer.ClearWrites();
    DotPhao().RunTheoSau(2, member.Window(), hpro, 1);
    // One step of direction 8: the leader stands to the right, so the walk goes right.
    EXPECT_EQ(WritesAt(table.DiaChiCoClickDiChuyen), std::vector<std::uint32_t>{1});
    EXPECT_EQ(WritesAt(table.DiaChiClickX), std::vector<std::uint32_t>{990});
    EXPECT_EQ(WritesAt(table.DiaChiClickY), std::vector<std::uint32_t>{400});
    EXPECT_TRUE(WritesAt(table.DiaChiMucTieuTheoSau).empty());
    // Straight below (within two units of its x): the step goes down, toward the leader's y.
    list->Item(1)->NhanVatToadoX = 1002;
    list->Item(1)->NhanVatToaDoY = 1600;
    writer.ClearWrites();
    DotPhao().RunTheoSau(2, member.Window(), hpro, 1);
    EXPECT_EQ(WritesAt(table.DiaChiClickX), std::vector<std::uint32_t>{500});
    EXPECT_EQ(WritesAt(table.DiaChiClickY), std::vector<std::uint32_t>{800});
    // On another map than the own record's, though the own client stands on it: nothing.
    list->Item(1)->NhanVatMapHT = 100;
    writer.ClearWrites();
    DotPhao().RunTheoSau(2, member.Window(), hpro, 1);
    EXPECT_TRUE(writer.Writes().empty());
}

class WalkTest : public combattest::EditionCombatFixture {};
QUORLIN_FOR_BOTH_EDITIONS(WalkTest);

TEST_P(WalkTest, EachDirectionOfTheCombo) {
    struct Case {
        int direction;
        std::uint32_t x, y;
        int dx, dy;  // the sign of the walk in the game
    };
    const Case cases[] = {
        {0, 990, 400, 1, 0},  {1, 10, 400, -1, 0}, {2, 500, 10, 0, -1},   {3, 500, 800, 0, 1},
        {4, 750, 200, 1, -1}, {5, 750, 600, 1, 1}, {6, 250, 200, -1, -1}, {7, 250, 600, -1, 1},
    };
    auto& client = Attach(combattest::Character("Hero", 5000, 5000));
    window.moveCheck = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        window.moveDirection = c.direction;
        writer.ClearWrites();
        desk.AdvanceTime(1000ms);  // the tick writes the walk at the end of this second
        ASSERT_GE(writer.Writes().size(), 3u);
        EXPECT_EQ(WritesAt(table.DiaChiCoClickDiChuyen).front(), 1u);
        EXPECT_EQ(WritesAt(table.DiaChiClickX).front(), c.x);
        EXPECT_EQ(WritesAt(table.DiaChiClickY).front(), c.y);
        const auto x0 = client.Client().State().character.x;
        const auto y0 = client.Client().State().character.y;
        desk.AdvanceTime(300ms);  // the game walks that way meanwhile
        const auto dx = client.Client().State().character.x - x0;
        const auto dy = client.Client().State().character.y - y0;
        EXPECT_EQ((dx > 0) - (dx < 0), c.dx);
        EXPECT_EQ((dy > 0) - (dy < 0), c.dy);
        desk.AdvanceTime(700ms);
    }
    // The label of each entry names the way it walks.
    window.moveDirection = -1;
    writer.ClearWrites();
    desk.AdvanceTime(1000ms);
    EXPECT_TRUE(WritesAt(table.DiaChiClickX).empty());
}

}  // namespace
