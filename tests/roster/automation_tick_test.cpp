/*
 * Tests the per-record automation tick, So2game::mvarSELFTIMER_Timer, through the fixture's
 * automations object, whose calls list holds each routine call as text. Each case builds a record
 * on the fixture's context and list, sets the record's options and the fixture window's monster
 * list, runs one tick, and compares the calls. Together the tests show the fixed call order, which
 * option reaches which routine, that an exit request ends the client while the tick goes on, and
 * that a new record ticks before its state is read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/roster/roster_fixture.h"

namespace {

class AutomationTickTest : public rostertest::RosterFixture {};

TEST_F(AutomationTickTest, RunsTheRoutinesInItsFixedOrder) {
    struct Case {
        const char* name;
        std::int32_t maxHP;
        std::uint8_t cbFightNPC;
        std::vector<std::string> monsters;
        int monsterIndex;
        bool allOn;
        std::vector<std::string> calls;
    };
    // The six calls each tick makes once MaxHP is nonzero. The first argument is ITEMID, and the
    // second is the routine's option, 0 here.
    const std::vector<std::string> base0 = {"AutoReconect(1,0)",       "RunDotPhao(1,0)",
                                            "AutoFightMogNear(1,0,0)", "RunTheoSau(1,0)",
                                            "RunDiChuyen(1,0)",        "AutoClickNPCNear(1,0)"};
    auto with = [](std::vector<std::string> v, std::initializer_list<std::string> more) {
        v.insert(v.end(), more);
        return v;
    };
    // The cases show the rules for the trailing calls. Fight choice 0, 1 and 2 add
    // AutoFightMogNear with mode 1, 2 and 3, and choice 3 adds nothing. A non-empty monster list
    // adds AutoFightNPC twice, with passes 1 and 2, naming the selected entry, or an empty name
    // when monsterIndex is -1.
    const Case cases[] = {
        {"state not read yet: only the re-login", 0, 0, {}, -1, false, {"AutoReconect(1,0)"}},
        {"all off, empty list, fight choice 0",
         1500,
         0,
         {},
         -1,
         false,
         with(base0, {"AutoFightMogNear(1,0,1)"})},
        {"fight choice 2 gives mode 3", 1500, 2, {}, -1, false, with(base0, {"AutoFightMogNear(1,0,3)"})},
        {"fight choice 3 calls nothing", 1500, 3, {}, -1, false, base0},
        {"entries but none selected: empty names",
         1500,
         3,
         {"Soi", "Ho"},
         -1,
         false,
         with(base0, {"AutoFightNPC(1,,1,0)", "AutoFightNPC(1,,2,0)"})},
        {"the selected entry, twice",
         1500,
         3,
         {"Soi", "Ho"},
         1,
         false,
         with(base0, {"AutoFightNPC(1,Ho,1,0)", "AutoFightNPC(1,Ho,2,0)"})},
        {"every option on",
         1500,
         1,
         {"Soi"},
         0,
         true,
         {"AutoReconect(1,1)", "RunDotPhao(1,1)", "AutoFightMogNear(1,1,0)", "RunTheoSau(1,1)",
          "RunDiChuyen(1,1)", "AutoClickNPCNear(1,1)", "AutoFightNPC(1,Soi,1,1)", "AutoFightNPC(1,Soi,2,1)",
          "AutoFightMogNear(1,1,2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roster::So2game record(*context, *list);
        // ITEMID 1 is the first argument of every expected call.
        record.ITEMID = 1;
        record.NhanVatMaxHP = c.maxHP;
        record.cbFightNPC = c.cbFightNPC;
        window.monsters = c.monsters;
        window.monsterIndex = c.monsterIndex;
        // One value sets every option at once, so each option's 1 or 0 shows in its routine's last
        // argument.
        const std::uint8_t on = c.allOn ? 1 : 0;
        record.Vabotaikhoan().tkautologin = on;
        record.FunctionCls().chkDotPhao = on;
        record.FunctionCls().chkdanhquaingoaithanh = on;
        record.FunctionCls().chktheosau = on;
        record.FunctionCls().CheckDanhQuai1 = on;
        record.SuperMenu().chkClickNPC2 = on;
        record.chkFightNPC = on;
        window.moveCheck = on;
        automations.calls.clear();
        record.mvarSELFTIMER_Timer(0);
        EXPECT_EQ(automations.calls, c.calls);
    }
}

TEST_F(AutomationTickTest, EachOptionReachesItsOwnRoutine) {
    struct Case {
        const char* name;
        std::function<void(roster::So2game&)> turnOn;
        std::vector<int> reached;  // the calls, by position in the tick, that get the option's 1
    };
    // With one monster selected and fight choice 0, a tick makes these nine calls, all with the
    // option argument 0.
    const std::vector<std::string> off = {
        "AutoReconect(1,0)",       "RunDotPhao(1,0)",         "AutoFightMogNear(1,0,0)",
        "RunTheoSau(1,0)",         "RunDiChuyen(1,0)",        "AutoClickNPCNear(1,0)",
        "AutoFightNPC(1,Soi,1,0)", "AutoFightNPC(1,Soi,2,0)", "AutoFightMogNear(1,0,1)"};
    const std::vector<std::string> on = {
        "AutoReconect(1,1)",       "RunDotPhao(1,1)",         "AutoFightMogNear(1,1,0)",
        "RunTheoSau(1,1)",         "RunDiChuyen(1,1)",        "AutoClickNPCNear(1,1)",
        "AutoFightNPC(1,Soi,1,1)", "AutoFightNPC(1,Soi,2,1)", "AutoFightMogNear(1,1,1)"};
    const Case cases[] = {
        {"re-login", [](roster::So2game& r) { r.Vabotaikhoan().tkautologin = 1; }, {0}},
        {"firecrackers", [](roster::So2game& r) { r.FunctionCls().chkDotPhao = 1; }, {1}},
        {"fight outside town", [](roster::So2game& r) { r.FunctionCls().chkdanhquaingoaithanh = 1; }, {2}},
        {"follow", [](roster::So2game& r) { r.FunctionCls().chktheosau = 1; }, {3}},
        {"move", [this](roster::So2game&) { window.moveCheck = 1; }, {4}},
        {"click the NPC", [](roster::So2game& r) { r.SuperMenu().chkClickNPC2 = 1; }, {5}},
        {"fight the listed monster", [](roster::So2game& r) { r.FunctionCls().CheckDanhQuai1 = 1; }, {6, 7}},
        {"fight the NPC", [](roster::So2game& r) { r.chkFightNPC = 1; }, {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roster::So2game record(*context, *list);
        record.ITEMID = 1;
        record.NhanVatMaxHP = 1500;
        window.monsters = {"Soi"};
        window.monsterIndex = 0;
        window.moveCheck = 0;
        c.turnOn(record);
        auto expected = off;
        for (const int k : c.reached) {
            // Each reached position takes the option-on form, and every other call stays as in
            // off.
            expected[static_cast<std::size_t>(k)] = on[static_cast<std::size_t>(k)];
        }
        automations.calls.clear();
        record.mvarSELFTIMER_Timer(0);
        EXPECT_EQ(automations.calls, expected);
    }
}

TEST_F(AutomationTickTest, ExitRequestEndsTheClientAndTheTickGoesOn) {
    const auto w = StartClient();
    list->Setenable(true);
    auto record = list->Item(1);
    record->NhanVatMaxHP = 100;
    // With DieuKienOut set to 1 and MaxHP nonzero, the tick ends the client's process.
    record->DieuKienOut = 1;
    const auto pid = desk.WindowProcessId(w);
    automations.calls.clear();
    record->mvarSELFTIMER_Timer(0);
    EXPECT_FALSE(desk.IsRunning(pid));
    // Seven calls are still recorded, so the tick carries on through its routines after ending the
    // client.
    EXPECT_EQ(automations.calls.size(), 7u);
}

TEST_F(AutomationTickTest, NewRecordTicksBeforeItsStateIsRead) {
    StartClient();
    list->Setenable(true);
    // Two automation ticks ran at hook time with MaxHP still 0 and ITEMID still 0.
    ASSERT_GE(automations.calls.size(), 2u);
    // Both early ticks make only the lone AutoReconect of the MaxHP-0 case, with 0 as the first
    // argument because ITEMID is still 0.
    EXPECT_EQ(automations.calls[0], "AutoReconect(0,0)");
    EXPECT_EQ(automations.calls[1], "AutoReconect(0,0)");
}

}  // namespace
