/*
 * Checks what a record's refresh reads from a simulated game client into its fields, and how the
 * roster row's cells follow. Hero builds the one scenario used throughout. StateRefreshTest runs
 * against both editions, whose address tables differ, and the other fixtures use Quorlin2020.
 * UpdateNhanVat runs one refresh without moving time, mvarThoiGianChay_Timer runs the other
 * timer's tick directly, and desk.AdvanceTime lets both timers fire. The row tests switch cells on
 * through column 7 of globals.BangCauHinh and read window.rows, where an absent sub-item means the
 * cell was never written.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "sim/sim_client_host.h"
#include "tests/roster/roster_fixture.h"

using namespace std::chrono_literals;
using namespace core::literals;

namespace {

sim::Scenario Hero(builds::Edition edition) {
    sim::Scenario s;
    s.edition = edition;
    auto& c = s.character;
    // The tests expect this name to read back as NampPlr "Hero": the part after '*', without the
    // trailing space.
    c.name = std::string("Tiêu*Hero "_vn);
    c.serverNumber = 3;
    c.serverName = std::string("Lâm Tuyền"_vn);
    c.hp = 1200;
    c.maxHp = 1500;
    c.mp = 300;
    c.maxMp = 800;
    c.stamina = 90;
    c.maxStamina = 100;
    c.map = 100;
    c.x = 1532;
    c.y = 2871;
    // Only the 2020 table reads the anchor, into NhanVatToaDoX1 and NhanVatToaDoY1; on 2023 both
    // read 0.
    c.anchorX = 1500;
    c.anchorY = 2800;
    // State 2 gives DieuKienThiTrien 1; only states 1 and 7 give 0.
    c.state = 2;
    c.pk = 0;
    c.mounted = 1;
    // Shown as TenHienThi only on 2020; on 2023 TenHienThi is the character name.
    c.title = "Hero title";
    return s;
}

class StateRefreshTest : public rostertest::RosterFixture,
                         public testing::WithParamInterface<builds::Edition> {
  protected:
    // The edition is chosen before RosterFixture fills its table from it. Any parameter other than
    // Quorlin2023 uses the 2020 configuration.
    StateRefreshTest()
        : RosterFixture(GetParam() == builds::Edition::Quorlin2023 ? builds::Edition2023()
                                                                   : builds::Edition2020()) {}
};

// Enabling the roster alone must fill every field listed below, with no further ticks.
TEST_P(StateRefreshTest, OneTickFillsEveryField) {
    sim::SimClientProcess client(desk, Hero(GetParam()));
    ASSERT_TRUE(client.Client().Ready());
    list->Setenable(true);
    const auto r = list->Item(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NampPlr, "Hero");
    EXPECT_EQ(r->NhanVatHP, 1200);
    EXPECT_EQ(r->NhanVatMaxHP, 1500);
    EXPECT_EQ(r->NhanVatMP, 300);
    EXPECT_EQ(r->NhanVatMaxMP, 800);
    EXPECT_EQ(r->NhanVatTheLuc, 90);
    EXPECT_EQ(r->NhanVatMaxTheLuc, 100);
    EXPECT_EQ(r->NhanVatMapHT, 100);
    EXPECT_EQ(r->NhanVatToadoX, 1532);
    EXPECT_EQ(r->NhanVatToaDoY, 2871);
    EXPECT_EQ(r->NhanVatTrangThai, 2);
    EXPECT_EQ(r->DieuKienThiTrien, 1);
    EXPECT_EQ(r->NhanVatTrenNgua, 1);
    // The server text is the server number, a hyphen, then the server name.
    EXPECT_EQ(r->server, std::string("3-") + std::string("Lâm Tuyền"_vn));
    EXPECT_EQ(r->BlockNV, static_cast<std::int32_t>(client.Client().Addresses().blockNV));
    EXPECT_EQ(r->BlockNVVabo, static_cast<std::int32_t>(client.Client().Addresses().blockNVVabo));
    if (GetParam() == builds::Edition::Quorlin2023) {
        // This client's table has no anchor address, and its display name is the character name.
        EXPECT_EQ(r->NhanVatToaDoX1, 0);
        EXPECT_EQ(r->NhanVatToaDoY1, 0);
        EXPECT_EQ(r->TenHienThi, "Hero");
    } else {
        EXPECT_EQ(r->NhanVatToaDoX1, 1500);
        EXPECT_EQ(r->NhanVatToaDoY1, 2800);
        EXPECT_EQ(r->TenHienThi, "Hero title");
    }
    EXPECT_EQ(r->NhanVatDoi, 0);
    EXPECT_EQ(r->Tasktanthu, 0);
    EXPECT_EQ(r->DieuKienOut, 0);
}

TEST_P(StateRefreshTest, SchoolRouteAndPkClassComeFromTheCharacterObject) {
    struct Case {
        std::uint32_t route;
        std::int32_t pk;
        const char* school;
        std::uint8_t pkClass;
    };
    // A route that matches no school shows as its decimal value: 0x1020100 reads "16908544", and 0
    // reads "0".
    const Case cases[] = {
        {0x1020102, 0, "TLD", 0},        {0x3080202, 12, "NMK", 0},
        {0xA1E0203, 13, "TYN", 1},       {0x200, 267, "Thi", 0},
        {0x1020100, 300, "16908544", 4}, {0x100, 799, "VMP", 5},
        {0x8170101, 65891, "CLK", 2},    {0, 65893, "0", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.school);
        auto s = Hero(GetParam());
        s.character.route = c.route;
        s.character.pk = c.pk;
        sim::SimClientProcess client(desk, s);
        // A fresh roster for each case, and client.End at the end of the loop, so each roster
        // finds only that case's client.
        roster::So2gameList roster(*context);
        roster.Setenable(true);
        const auto r = roster.Item(1);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->NhanVatMonPhai, c.school);
        EXPECT_EQ(r->NhanVatPK, c.pkClass);
        client.End();
    }
}

// Checks the 16-bit limit. 32767 is stored, while 32768 for stamina and 70000 for the map skip
// only those fields and keep their last values. The intermediate step to 500 and 200 makes the
// kept values differ from 32767, so a value cut down to the largest would show.
TEST_P(StateRefreshTest, AValueTooBigForItsFieldLeavesTheFieldUnchanged) {
    sim::SimClientProcess client(desk, Hero(GetParam()));
    list->Setenable(true);
    const auto r = list->Item(1);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->NhanVatTheLuc, 90);
    ASSERT_EQ(r->NhanVatMapHT, 100);
    const auto& t = client.Client().Table();
    // The largest values a 16-bit field holds are taken...
    client.Client().SetStamina(32767);
    client.Client().Put32(t.DiaChiMapHienTai, 32767);
    r->UpdateNhanVat();
    EXPECT_EQ(r->NhanVatTheLuc, 32767);
    EXPECT_EQ(r->NhanVatMapHT, 32767);
    // ... one more keeps the last value (neither wrapped nor cut to the largest), while the
    // other fields go on.
    client.Client().SetStamina(500);
    client.Client().Put32(t.DiaChiMapHienTai, 200);
    r->UpdateNhanVat();
    client.Client().SetStamina(32768);
    client.Client().Put32(t.DiaChiMapHienTai, 70000);
    client.Client().SetHP(1100);
    r->UpdateNhanVat();
    EXPECT_EQ(r->NhanVatTheLuc, 500);
    EXPECT_EQ(r->NhanVatMapHT, 200);
    EXPECT_EQ(r->NhanVatHP, 1100);
    EXPECT_EQ(r->NhanVatMaxTheLuc, 100);
}

TEST_P(StateRefreshTest, AChainThatOverflowsKeepsTheBlockLastRead) {
    sim::SimClientProcess client(desk, Hero(GetParam()));
    list->Setenable(true);
    const auto r = list->Item(1);
    ASSERT_NE(r, nullptr);
    const auto block = r->BlockNV;
    ASSERT_EQ(block, static_cast<std::int32_t>(client.Client().Addresses().blockNV));
    // The root's Long reads as 0x7FFFFFFF, and the chain's first hop leaves the Long range.
    client.Client().Put32(client.Client().Table().DiaChiGocBlockNV, 0x80000000U);
    r->UpdateNhanVat();
    // The failed chain leaves BlockNV at the value read before the root was overwritten.
    EXPECT_EQ(r->BlockNV, block);
}

// Names each instance after its edition, so a failure shows which address table it used.
INSTANTIATE_TEST_SUITE_P(Editions,
                         StateRefreshTest,
                         testing::Values(builds::Edition::Quorlin2020, builds::Edition::Quorlin2023),
                         [](const auto& info) {
                             return info.param == builds::Edition::Quorlin2023 ? "Quorlin2023"
                                                                               : "Quorlin2020";
                         });

class StateTickTest : public rostertest::RosterFixture {};

// Enable leaves TimeAuto at 2000, because each of the two immediate ticks adds the 1000 ms
// interval. Each tick after that adds 1000.
TEST_F(StateTickTest, ClockAdvancesByTheIntervalAndWraps) {
    sim::SimClientProcess client(desk, Hero(builds::Edition::Quorlin2020));
    list->Setenable(true);
    auto r = list->Item(1);
    EXPECT_EQ(r->FunctionCls().TimeAuto, 2000);
    desk.AdvanceTime(1000ms);
    EXPECT_EQ(r->FunctionCls().TimeAuto, 3000);
    r->FunctionCls().TimeAuto = 359000;  // 360000 itself is kept
    r->UpdateNhanVat();
    // 359000 + 1000 = 360000 is kept, but the next step would pass 360000, so the clock wraps to 0
    // and counts up again.
    EXPECT_EQ(r->FunctionCls().TimeAuto, 360000);
    r->UpdateNhanVat();
    EXPECT_EQ(r->FunctionCls().TimeAuto, 0);
    r->UpdateNhanVat();
    EXPECT_EQ(r->FunctionCls().TimeAuto, 1000);
    r->FunctionCls().TimeAuto = 2147483000;  // the sum would overflow: the clock stays
    r->UpdateNhanVat();
    EXPECT_EQ(r->FunctionCls().TimeAuto, 0);  // ... and then wraps as any value above six minutes
    // The step is the automation timer's interval, whatever it is.
    r->SELFTIMER().SetInterval(700);
    r->UpdateNhanVat();
    // After the interval is set to 700, one refresh moves the clock from 0 to 700.
    EXPECT_EQ(r->FunctionCls().TimeAuto, 700);
}

// After Disconnect the shown name empties and the clock still advances by one interval. The HP,
// position and map fields keep what was last read in game.
TEST_F(StateTickTest, LoginScreensKeepTheLastState) {
    sim::SimClientProcess client(desk, Hero(builds::Edition::Quorlin2020));
    list->Setenable(true);
    auto r = list->Item(1);
    ASSERT_EQ(r->NhanVatMaxHP, 1500);
    client.Client().Disconnect();
    const auto before = r->FunctionCls().TimeAuto;
    desk.AdvanceTime(1000ms);
    EXPECT_EQ(r->NampPlr, "");
    EXPECT_EQ(r->FunctionCls().TimeAuto, before + 1000);
    EXPECT_EQ(r->NhanVatMaxHP, 1500);
    EXPECT_EQ(r->NhanVatToadoX, 1532);
    EXPECT_EQ(r->NhanVatMapHT, 100);
}

TEST_F(StateTickTest, StateByteSetsTheCastingCondition) {
    for (const std::uint8_t state : {1, 2, 7, 0}) {
        SCOPED_TRACE(static_cast<int>(state));
        auto s = Hero(builds::Edition::Quorlin2020);
        s.character.state = state;
        sim::SimClientProcess client(desk, s);
        roster::So2gameList roster(*context);
        roster.Setenable(true);
        // States 1 and 7 give DieuKienThiTrien 0; states 2 and 0 give 1.
        EXPECT_EQ(roster.Item(1)->DieuKienThiTrien, (state == 1 || state == 7) ? 0 : 1);
        client.End();
    }
}

// A waiting message is answered with exactly one key-down carrying those wParam and lParam values,
// and never with a key-up. This happens only while a character is shown with a maximum HP above 0.
TEST_F(StateTickTest, WaitingMessageIsAnsweredWithOneKeyDown) {
    struct Case {
        const char* name;
        std::int32_t message;
        bool showsCharacter;
        std::int32_t maxHp;
        int keyDowns;
    };
    const Case cases[] = {
        {"a message waits", 1, true, 1500, 1},
        {"no message", 0, true, 1500, 0},
        {"no character shown", 1, false, 1500, 0},
        {"max HP 0", 1, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Hero(builds::Edition::Quorlin2020);
        s.character.maxHp = c.maxHp;
        if (!c.showsCharacter) {
            // Login stage 3 puts the client on a screen without the character, the "no character
            // shown" case.
            s.login.stage = 3;
        }
        sim::SimClientProcess client(desk, s);
        roster::So2gameList roster(*context);
        roster.Setenable(true);
        // Clears the messages posted during enable, so only the direct timer call below is
        // counted.
        desk.ClearPosted();
        // The client keeps its flag up (it only drops it on Enter): set it after the hook.
        client.Client().SetMessageFlag(c.message);
        roster.Item(1)->mvarThoiGianChay_Timer(0);
        int downs = 0;
        for (const auto& m : desk.Posted()) {
            EXPECT_NE(m.message, platform::msg::kKeyUp);
            if (m.message == platform::msg::kKeyDown && m.wParam == 13 && m.lParam == 0x1C0001) {
                ++downs;
            }
        }
        EXPECT_EQ(downs, c.keyDowns);
        client.End();
    }
}

class RowRefreshTest : public rostertest::RosterFixture {};

// Column 7 rows 5, 27, 25 and 11 switch on cells 7, 13, 11 and the counter cell 9. Row 20 picks
// the counter kind, and row 28, left off, keeps cell 15 unwritten.
TEST_F(RowRefreshTest, CellsShowTheRecordAndAreWrittenOnlyOnChange) {
    sim::SimClientProcess client(desk, Hero(builds::Edition::Quorlin2020));
    globals.BangCauHinh.Set(7, 5, 1);
    globals.BangCauHinh.Set(7, 27, 1);
    globals.BangCauHinh.Set(7, 25, 1);
    globals.BangCauHinh.Set(7, 11, 1);
    globals.BangCauHinh.Set(7, 20, 2);  // a counter kind that writes nothing
    std::vector<std::pair<int, std::string>> loads;
    // Records each load of the account file with its row number and shown name.
    context->loadDangNhap = [&](int row, std::string_view name) {
        loads.emplace_back(row, std::string(name));
    };
    list->Setenable(true);
    const auto& row = window.rows.at(0);
    EXPECT_EQ(row.at(1), "Hero");
    // Position is shown as X, a dot, then Y.
    EXPECT_EQ(row.at(2), "1532.2871");
    EXPECT_EQ(row.at(3), "1200");
    EXPECT_EQ(row.at(4), "300");
    EXPECT_FALSE(row.contains(5));  // message value 0 equals the empty cell
    EXPECT_EQ(row.at(6), list->Item(1)->server);
    EXPECT_EQ(row.at(7), gameaccess::TenBanDo(100));
    EXPECT_EQ(row.at(11), "NoData");
    EXPECT_EQ(row.at(13), "2");
    EXPECT_FALSE(row.contains(9));
    EXPECT_FALSE(row.contains(15));  // switched off
    // The account file loads once for row 1 with the shown name, which is kept as NhanVatLogin1.
    EXPECT_EQ(loads, (std::vector<std::pair<int, std::string>>{{1, "Hero"}}));
    EXPECT_EQ(list->Item(1)->NhanVatLogin1, "Hero");

    // The second tick of the start showed the account name loaded by the first.
    EXPECT_EQ(row.at(8), "Hero");
    // Nothing changes over the next three seconds, so no cell is written again.
    const int writes = window.cellWrites;
    desk.AdvanceTime(3000ms);
    EXPECT_EQ(window.cellWrites, writes);

    client.Client().SetHP(900);
    desk.AdvanceTime(1000ms);
    // The HP cell is rewritten, and no new account load happens because the name stayed the same.
    EXPECT_EQ(window.rows.at(0).at(3), "900");
    EXPECT_EQ(loads.size(), 1u);
}

// Kind 0 shows the TMT counters, kind 1 the TG counters and kind 4 the ĐBH counter; kinds 2 and 3
// write nothing. With the switch off, no kind writes the cell. In kind 0 the last figure reads 1
// for tmt3 1000 and 0 for 999.
TEST_F(RowRefreshTest, CounterCellByKind) {
    // The counters each figure is read from, given values apart from one another.
    struct Counters {
        std::uint32_t tmt1 = 0, tmt2 = 0, tmt3 = 0, tyVo = 0, suKien2 = 0, suKien3 = 0;
    };
    struct Case {
        std::int32_t kind;
        bool written;
        std::string prefix;
        Counters counters = {};
        bool switchedOn = true;
    };
    // Distinct values let each figure in the text show which counter it came from.
    const Counters set{3, 1, 1000, 7, 8, 9};
    const Case cases[] = {
        {0, true, "TMT :0  .NT : 0 . W/L ( 1/0) : 0"},
        {1, true, "TG :0  .Tuan : 0 . Thang : 0"},
        {4, true, std::string("ĐBH:0"_vn)},
        {3, false, ""},
        {0, true, "TMT :3  .NT : 1 . W/L ( 1/0) : 1", set},
        {0, true, "TMT :3  .NT : 1 . W/L ( 1/0) : 0", {3, 1, 999, 7, 8, 9}},
        {0, true, "TMT :3  .NT : 0 . W/L ( 1/0) : 1", {3, 0, 1000, 7, 8, 9}},
        {1, true, "TG :7  .Tuan : 7 . Thang : 8", set},
        {4, true, std::string("ĐBH:9"_vn), set},
        {2, false, "", set},
        {0, false, "", set, false},
        {1, false, "", set, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix.empty() ? std::to_string(c.kind) : c.prefix);
        auto s = Hero(builds::Edition::Quorlin2020);
        // Each counter is placed at its offset from the edition's table as a 4-byte value.
        const std::pair<std::uint32_t, std::uint32_t> stats[] = {
            {table.OffTMT1, c.counters.tmt1},          {table.OffTMT2, c.counters.tmt2},
            {table.OffTMT3, c.counters.tmt3},          {table.OffDemTYVo, c.counters.tyVo},
            {table.OffDemSuKien2, c.counters.suKien2}, {table.OffDemSuKien3, c.counters.suKien3}};
        for (const auto& [offset, value] : stats) {
            s.stats.push_back({offset, value, 4});
        }
        sim::SimClientProcess client(desk, s);
        window.rows.clear();
        roster::So2gameList roster(*context);
        // Both settings are made before enable, because enable already writes the cells.
        globals.BangCauHinh.Set(7, 11, c.switchedOn ? 1 : 0);
        globals.BangCauHinh.Set(7, 20, c.kind);
        roster.Setenable(true);
        const auto& row = window.rows.at(0);
        EXPECT_EQ(row.contains(9), c.written);
        if (c.written) {
            EXPECT_EQ(row.at(9), c.prefix);
        }
        client.End();
    }
}

TEST_F(RowRefreshTest, AccountFileLoadsWhenTheShownNameChanges) {
    sim::SimClientProcess client(desk, Hero(builds::Edition::Quorlin2020));
    std::vector<std::string> loads;
    context->loadDangNhap = [&](int, std::string_view name) { loads.emplace_back(name); };
    list->Setenable(true);
    auto r = list->Item(1);
    client.Client().Disconnect();
    desk.AdvanceTime(2000ms);
    EXPECT_EQ(window.rows.at(0).at(1), "");
    // The disconnected client shows an empty name, which loads nothing, so the only load is still
    // "Hero".
    EXPECT_EQ(loads, std::vector<std::string>{"Hero"});  // nothing loads for an empty name

    client.Client().State().character.name = "Other";
    // Disconnect(1) brings the client back into the game, now with the name "Other".
    client.Client().Disconnect(1);  // back in the game with another character
    desk.AdvanceTime(1000ms);
    EXPECT_EQ(loads, (std::vector<std::string>{"Hero", "Other"}));
    EXPECT_EQ(r->NhanVatLogin1, "Hero");
    EXPECT_EQ(r->NhanVatLogin2, "Other");

    // With both names held, each new name moves the later one down into the first: the account
    // cell, which shows the first, follows one tick later.
    struct Step {
        const char* name;
        const char* loaded;  // null: nothing loads
        const char* login1;
        const char* login2;
    };
    // Repeating the name already shown, as the second "Third" does, loads nothing and leaves both
    // names in place.
    const Step steps[] = {
        {"Third", "Third", "Other", "Third"},
        {"Third", nullptr, "Other", "Third"},
        {"Other", "Other", "Third", "Other"},
        {"Hero", "Hero", "Other", "Hero"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        const auto before = loads;
        // The client reconnects only when the name differs; otherwise the step is a plain tick.
        if (r->NampPlr != s.name) {
            client.Client().Disconnect();
            desk.AdvanceTime(1000ms);
            client.Client().State().character.name = s.name;
            client.Client().Disconnect(1);
        }
        desk.AdvanceTime(1000ms);
        auto expected = before;
        if (s.loaded != nullptr) {
            expected.emplace_back(s.loaded);
        }
        EXPECT_EQ(loads, expected);
        EXPECT_EQ(r->NhanVatLogin1, s.login1);
        EXPECT_EQ(r->NhanVatLogin2, s.login2);
        // The extra tick lets the account cell catch up, since it shows NhanVatLogin1 one tick
        // after it changes.
        desk.AdvanceTime(1000ms);
        EXPECT_EQ(window.rows.at(0).at(8), s.login1);
    }
}

// The map, side, state, bag and event cells each show their own value, each under its own switch.
// The bag holds items of three places and the event flag is set apart from every other flag, so
// a cell that read another place, flag or switch shows another text.
TEST_F(RowRefreshTest, SwitchedCellsShowTheirOwnValueUnderTheirOwnSwitch) {
    // The expected text of cell 7 for Hero's map 100.
    const std::string map(std::string("Tuyền Châu"_vn));
    struct Case {
        const char* name;
        std::uint8_t cb3phe;
        std::uint32_t eventFlag;           // the value at the event counter's address
        std::vector<int> switches;         // rows of column 7 switched on, every other off
        std::map<int, std::string> cells;  // the switched cells as they must stand; absent: not written
    };
    // Sides 0 and 9 show "NoData"; sides 1 to 3 show their names.
    const Case cases[] = {
        {"side 0", 0, 0, {25}, {{11, "NoData"}}},
        {"side 1", 1, 0, {25}, {{11, std::string("Đại Lý"_vn)}}},
        {"side 2", 2, 0, {25}, {{11, std::string("Hưng Khánh"_vn)}}},
        {"side 3", 3, 0, {25}, {{11, "Quynh Ket"}}},
        {"side beyond the list", 9, 0, {25}, {{11, "NoData"}}},
        {"side switched off", 1, 0, {5, 27, 28, 29}, {{7, map}, {13, "2"}, {15, "57"}, {16, "0"}}},
        {"event flag set", 0, 5, {29}, {{16, "1"}}},
        {"event flag clear", 2, 0, {29}, {{16, "0"}}},
        {"bag alone", 0, 5, {28}, {{15, "57"}}},
        {"bag and event", 0, 1, {28, 29}, {{15, "57"}, {16, "1"}}},
        {"map alone", 1, 1, {5}, {{7, map}}},
        {"state alone", 1, 1, {27}, {{13, "2"}}},
        {"every switch",
         2,
         1,
         {5, 25, 27, 28, 29},
         {{7, map}, {11, std::string("Hưng Khánh"_vn)}, {13, "2"}, {15, "57"}, {16, "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Hero(builds::Edition::Quorlin2020);
        // Three items in the bag (place 2), two of place 3 and one of place 1.
        const std::pair<int, int> items[] = {{0, 2}, {4, 2}, {9, 2}, {1, 3}, {2, 3}, {3, 1}};
        for (const auto& [cell, place] : items) {
            sim::SimItem it;
            it.cell = cell;
            it.place = place;
            it.index = cell + 1;
            it.name = "Stone";
            it.id = 900 + cell;
            s.items.push_back(it);
        }
        // A nonzero event value shows "1" and zero shows "0", as the cases with 5, 1 and 0 expect.
        s.statics.push_back({"DiaChiDemSuKien", c.eventFlag});
        sim::SimClientProcess client(desk, s);
        window.rows.clear();
        // The globals persist across cases, so every switch row is cleared before this case's
        // switches are set.
        for (int row = 1; row <= 30; ++row) {
            globals.BangCauHinh.Set(7, row, 0);
        }
        for (const int row : c.switches) {
            globals.BangCauHinh.Set(7, row, 1);
        }
        roster::So2gameList roster(*context);
        roster.Setenable(true);
        // cb3phe is set after enable, so the one-second tick that follows is what writes the side
        // cell.
        roster.Item(1)->FunctionCls().cb3phe = c.cb3phe;
        desk.AdvanceTime(1000ms);
        const auto& row = window.rows.at(0);
        for (const int cell : {7, 11, 13, 15, 16}) {
            SCOPED_TRACE(cell);
            const auto want = c.cells.find(cell);
            if (want == c.cells.end()) {
                EXPECT_FALSE(row.contains(cell));
            } else {
                ASSERT_TRUE(row.contains(cell));
                EXPECT_EQ(row.at(cell), want->second);
            }
        }
        EXPECT_EQ(row.at(2), "1532.2871") << "the cells without a switch are written all the same";
        client.End();
    }
}

// Reads an optional leading run of spaces and a sign, then a number up to the first character that
// does not belong to it. Empty or non-numeric text gives 0. Halves round to the even neighbour:
// "2.5" gives 2 and "3.5" gives 4.
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfACell) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"", 0},    {"1200", 1200}, {"  -5x", -5}, {"1532.2871", 1532},
                          {"2.5", 2}, {"3.5", 4},     {"abc", 0},    {"+7", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(roster::LeadingNumber(c.text), c.value);
    }
}

}  // namespace
