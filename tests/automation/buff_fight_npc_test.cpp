// The character's own buffs by school route, event and monster fighting, and the HD corpse skill.
#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "tests/automation/fight_helpers.h"

using namespace core::literals;

namespace {

using combattest::Vn;

// The hook id that Own gives both the character and its own object. A buff cast on self therefore
// shows in Sent as "@500". When no own object matches the character, the cast goes out as "@0"
// instead, as the id-zero test shows.
constexpr std::int32_t kOwnHook = 500;

// One extra table object for Add. The tests fill it by position, so {12, "Dead", 11, 1010, 0, 5}
// is slot 12, name "Dead", hook 11, x 1010, kieu 0, state 5. The unset fields keep their defaults
// of 0.
struct Thing {
    std::uint32_t slot;
    std::string name;
    std::int32_t hook;
    std::int32_t x;
    // The fight tests' case names call this the class: mode 1 takes a kieu 0 "Wolf" over a kieu 5
    // "Guard", and mode 4 takes only named dead objects of class 0.
    std::uint8_t kieu = 0;
    // The cases use state 5 for a dead object, as with "Dead" and "Bear" in the mode tests. The HD
    // corpse cases show the corpse skill ignores this state.
    std::uint8_t state = 0;
    // Only mode 5 reads this. The "Same" object with 300 is skipped because the character's own
    // class, 300, is put in the second block by SetSecondBlockOnly.
    std::int32_t pk = 0;
};

// A character at (1000, 1000) whose own object (hook 500) stands in the table at slot 8.
sim::Scenario Own(std::string_view route, std::int32_t mp, const std::string& name = "Hero") {
    // Starts from the shared character builder at (1000, 1000). The rest of the scenario is
    // adjusted so buffs have both a route and an own object to land on.
    auto s = combattest::Character(name, 1000, 1000);
    // combattest::RouteCode turns a route name into the game's code. An empty or unknown name
    // gives 0, which the next test catches.
    s.character.route = combattest::RouteCode(route);
    // The "a route shown as a number" case passes "" to reach this branch, and then expects
    // nothing to be sent, even while mounted.
    if (s.character.route == 0) {
        s.character.route = 0x999;  // a code no route has: shown as a number
    }
    // Mana is out of a fixed maximum of 1000, so the default 500 is half. For example, mp 100 is
    // the 10 % that the NMK case compares against numhotro2 20.
    s.character.mp = mp;
    s.character.maxMp = 1000;
    // The character and its own object share hook 500. That shared id is what lets buffZK and
    // FightNPCZK find the own object by its hook and send self-casts to it.
    s.character.hookId = kOwnHook;
    // Slot 8 is chosen so other objects can be listed before it (slot 4) or after it (slots 12,
    // 16, 20). This tests that the own-object match does not depend on table order.
    auto& self = s.AddObject(8, name);
    self.hookId = kOwnHook;
    // The second "An" listing in the two-listings test uses this same kieu 5, so kind alone cannot
    // tell the two listings apart.
    self.kieu = 5;
    // The own object stands exactly on the character's spot, at distance 0. Tests that move it (to
    // 1003,1007 or to 1030) check that casts follow this listing rather than the character's
    // block.
    self.x = 1000;
    self.y = 1000;
    return s;
}

// Copies each Thing into the scenario's object table, keyed by its slot.
void Add(sim::Scenario& s, const std::vector<Thing>& things) {
    for (const auto& t : things) {
        auto& o = s.AddObject(t.slot, t.name);
        o.hookId = t.hook;
        o.x = t.x;
        // y is fixed at 1000, the character's own y, so every distance in these tests runs along
        // x. For example, a wolf at 1100 is 100 away, exactly at a limit of 100; one at 1101 is
        // beyond it.
        o.y = 1000;
        o.kieu = t.kieu;
        o.state = t.state;
        o.pk = t.pk;
    }
}

// The buffZK tests. Each test rebuilds the client with Fresh and reads the first list record, so
// no state carries over between cases.
class BuffZKTest : public combattest::FightFixture {};
// Runs every TEST_P below for both editions, the way the project's macro sets them up.
QUORLIN_FOR_BOTH_EDITIONS(BuffZKTest);

TEST_P(BuffZKTest, RoutesWithTheirFlagGatesAndDismounts) {
    // One buffZK call. Route, mana, tick, state, mount, flags and the Fun2ZK fields go in; the
    // ordered list of what reached the client comes out.
    struct Case {
        const char* name;
        std::string_view route;
        std::int32_t mp = 500;
        // The default tick of 10000 is a multiple of the 500, 2000, 5000 and 10000 periods, so
        // every periodic buff is due unless a case changes it. TLD's 40000 period needs its own
        // value.
        std::int32_t timeAuto = 10000;
        // In the cases, state 1 reads as "may not cast" and state 2 as "busy". Some routes (TYV,
        // and NMK's heals) cast through state 2 all the same.
        std::uint8_t state = 0;
        std::uint8_t mounted = 0;
        std::vector<std::string> flags;  // table entries whose flag is set
        std::uint8_t choice = 0;         // cbnhanhotrozk
        std::int32_t hp = 100;
        std::int32_t maxHp = 100;
        // This is the health percentage below which NMK's heal point cast goes out. For example,
        // hp 40 of maxHp 100 is 40 %, below 50.
        std::int16_t numhotro1 = 0;
        // This is the mana percentage below which NMK's mana point cast goes out. For example, mp
        // 100 of 1000 is 10 %, below 20.
        std::int16_t numhotro2 = 0;
        std::uint8_t counter = 0;     // the TLQ charge counter
        std::uint8_t chargeFlag = 0;  // Fun2ZK.dieukienfighttlq before the call
        // buffZK's fourth argument. A value of 1 makes the TLQ charge stay out even at counter 0.
        std::int16_t fourth = 0;
        bool mayCast = true;  // DieuKienThiTrien 1; false sets it to 0 whatever the state
        std::vector<std::string> sent;
    };
    // The cases cover each route's flag gate, the ordering of the dismount against its route's
    // tests, and TLQ's counter-driven charge. Routes CBQ, HD, NMD, DGT and an unknown code send
    // nothing even while mounted.
    const Case cases[] = {
        {.name = "CS choice 0: skill 357 under CoBuff1", .route = "CS", .sent = {"cast 357.5@500"}},
        {.name = "CS choice 1 is any other value", .route = "CS", .choice = 1, .sent = {"cast 357.5@500"}},
        {.name = "CS choice 3: skill 359", .route = "CS", .choice = 3, .sent = {"cast 359.5@500"}},
        {.name = "CS choice 2: skill 362", .route = "CS", .choice = 2, .sent = {"cast 362.5@500"}},
        {.name = "CS with its protection up: nothing",
         .route = "CS",
         .flags = {"DiaChiCoBaoVe2"},
         .sent = {}},
        {.name = "CS choice 2 reads the same address",
         .route = "CS",
         .flags = {"DiaChiCoBaoVe2"},
         .choice = 2,
         .sent = {}},
        {.name = "CS choice 3 has its own flag",
         .route = "CS",
         .flags = {"DiaChiCoBaoVe2"},
         .choice = 3,
         .sent = {"cast 359.5@500"}},
        {.name = "CS choice 2 while it may not cast: only the dismount",
         .route = "CS",
         .mounted = 1,
         .choice = 2,
         .mayCast = false,
         .sent = {"dismount"}},
        {.name = "CS choice 3 while it may not cast: only the dismount",
         .route = "CS",
         .mounted = 1,
         .choice = 3,
         .mayCast = false,
         .sent = {"dismount"}},
        {.name = "CS mounted, may not cast: only the dismount",
         .route = "CS",
         .state = 1,
         .mounted = 1,
         .sent = {"dismount"}},
        {.name = "TLQ counter 5 after the flag was set: the buff, no charge",
         .route = "TLQ",
         .timeAuto = 5000,
         .counter = 5,
         .chargeFlag = 1,
         .sent = {"cast 37.6@500"}},
        {.name = "TLQ counter 5, off the buff's period",
         .route = "TLQ",
         .timeAuto = 6000,
         .counter = 5,
         .chargeFlag = 1,
         .sent = {}},
        {.name = "TLQ counter 0: the flag clears and the charge goes out",
         .route = "TLQ",
         .counter = 0,
         .chargeFlag = 1,
         .sent = {"cast 34.10@500"}},
        {.name = "TLQ counter 5 with the flag 0: the charge, then the buff",
         .route = "TLQ",
         .timeAuto = 5000,
         .counter = 5,
         .sent = {"cast 34.10@500", "cast 37.6@500"}},
        {.name = "TLQ may not cast: no charge, the buff still",
         .route = "TLQ",
         .timeAuto = 5000,
         .counter = 5,
         .mayCast = false,
         .sent = {"cast 37.6@500"}},
        {.name = "TLQ fourth argument 1 leaves out the charge",
         .route = "TLQ",
         .counter = 0,
         .fourth = 1,
         .sent = {}},
        {.name = "TLQ counter 10 sets the flag: no charge, the buff",
         .route = "TLQ",
         .counter = 10,
         .sent = {"cast 37.6@500"}},
        {.name = "TLQ mounted: the dismount first",
         .route = "TLQ",
         .timeAuto = 5000,
         .mounted = 1,
         .counter = 5,
         .chargeFlag = 1,
         .sent = {"dismount", "cast 37.6@500"}},
        {.name = "TLQ at 30 mana: no charge", .route = "TLQ", .mp = 30, .counter = 0, .sent = {}},
        {.name = "TLQ at 31 mana: the charge",
         .route = "TLQ",
         .mp = 31,
         .counter = 0,
         .sent = {"cast 34.10@500"}},
        {.name = "TLQ counter 3: the buff",
         .route = "TLQ",
         .timeAuto = 5000,
         .counter = 3,
         .chargeFlag = 1,
         .sent = {"cast 37.6@500"}},
        {.name = "TLQ counter 2: no buff",
         .route = "TLQ",
         .timeAuto = 5000,
         .counter = 2,
         .chargeFlag = 1,
         .sent = {}},
        {.name = "TLQ with its buff up",
         .route = "TLQ",
         .flags = {"DiaChiTrangThaiBuff1"},
         .counter = 5,
         .chargeFlag = 1,
         .sent = {}},
        {.name = "TLQ busy: no buff", .route = "TLQ", .state = 2, .counter = 5, .chargeFlag = 1, .sent = {}},
        {.name = "CBB: never a dismount, no other test",
         .route = "CBB",
         .state = 1,
         .mounted = 1,
         .sent = {"cast 118.8@500"}},
        {.name = "CLK: both buffs", .route = "CLK", .sent = {"cast 1018.1@500", "cast 1028.7@500"}},
        {.name = "CLK with flag 7 set: the 2000 buff only",
         .route = "CLK",
         .flags = {"DiaChiTrangThaiBuff7"},
         .sent = {"cast 1018.1@500"}},
        {.name = "CLK with flag 8 set: the 10000 buff only",
         .route = "CLK",
         .flags = {"DiaChiTrangThaiBuff8"},
         .sent = {"cast 1028.7@500"}},
        {.name = "CLK at 300 mana: the dismount only",
         .route = "CLK",
         .mp = 300,
         .mounted = 1,
         .sent = {"dismount"}},
        {.name = "CLK busy: nothing", .route = "CLK", .state = 2, .sent = {}},
        {.name = "TYV casts only while its flag is set",
         .route = "TYV",
         .timeAuto = 1234,
         .flags = {"DiaChiTrangThaiBuff11"},
         .sent = {"point 1174.7@1000,1000"}},
        {.name = "TYV with its flag clear: nothing", .route = "TYV", .sent = {}},
        {.name = "TYV busy: the cast all the same",
         .route = "TYV",
         .state = 2,
         .flags = {"DiaChiTrangThaiBuff11"},
         .sent = {"point 1174.7@1000,1000"}},
        {.name = "TYV mounted at 13 mana: the dismount comes before the mana test",
         .route = "TYV",
         .mp = 13,
         .mounted = 1,
         .flags = {"DiaChiTrangThaiBuff11"},
         .sent = {"dismount"}},
        {.name = "TYV may not cast: nothing",
         .route = "TYV",
         .flags = {"DiaChiTrangThaiBuff11"},
         .mayCast = false,
         .sent = {}},
        {.name = "TYV at 13 mana: nothing",
         .route = "TYV",
         .mp = 13,
         .flags = {"DiaChiTrangThaiBuff11"},
         .sent = {}},
        {.name = "NMK mounted and busy: the dismount",
         .route = "NMK",
         .state = 2,
         .mounted = 1,
         .sent = {"dismount"}},
        {.name = "NMK: the four buffs",
         .route = "NMK",
         .sent = {"cast 83.9@500", "cast 81.4@500", "cast 85.5@500", "cast 87.6@500"}},
        {.name = "NMK with flag 2 set leaves out 81",
         .route = "NMK",
         .flags = {"DiaChiTrangThaiBuff2"},
         .sent = {"cast 83.9@500", "cast 85.5@500", "cast 87.6@500"}},
        {.name = "NMK busy: no buffs, the heal still",
         .route = "NMK",
         .timeAuto = 500,
         .state = 2,
         .hp = 40,
         .numhotro1 = 50,
         .sent = {"point 76.6@1000,1000"}},
        {.name = "NMK off the 500 period: 81 alone",
         .route = "NMK",
         .timeAuto = 1250,
         .hp = 40,
         .numhotro1 = 50,
         .sent = {"cast 81.4@500"}},
        {.name = "NMK at 10 % mana below 20: the mana cast",
         .route = "NMK",
         .mp = 100,
         .timeAuto = 500,
         .numhotro2 = 20,
         .sent = {"point 79.6@1000,1000"}},
        {.name = "NMK with a maximum HP of 0: no heal, the mana cast still",
         .route = "NMK",
         .mp = 100,
         .timeAuto = 500,
         .hp = 40,
         .maxHp = 0,
         .numhotro1 = 50,
         .numhotro2 = 20,
         .sent = {"point 79.6@1000,1000"}},
        {.name = "TLD mounted: the dismount, then the buff",
         .route = "TLD",
         .timeAuto = 40000,
         .mounted = 1,
         .sent = {"dismount", "cast 26.10@500"}},
        {.name = "TLT at 100 mana: no dismount", .route = "TLT", .mp = 100, .mounted = 1, .sent = {}},
        {.name = "TLT: the dismount after its test",
         .route = "TLT",
         .mp = 101,
         .mounted = 1,
         .sent = {"dismount", "cast 50.10@500"}},
        {.name = "TLT with its buff up: no dismount",
         .route = "TLT",
         .mounted = 1,
         .flags = {"DiaChiTrangThaiBuff13"},
         .sent = {}},
        {.name = "VDK: the dismount after its test",
         .route = "VDK",
         .mounted = 1,
         .sent = {"dismount", "cast 132.9@500"}},
        {.name = "VDK with its buff up, mounted: no dismount",
         .route = "VDK",
         .mounted = 1,
         .flags = {"DiaChiTrangThaiBuff10"},
         .sent = {}},
        {.name = "VDB dismounts even when its mana test fails",
         .route = "VDB",
         .mp = 30,
         .mounted = 1,
         .sent = {"dismount"}},
        {.name = "VDB: its flag has no address and reads clear",
         .route = "VDB",
         .mp = 31,
         .sent = {"cast 149.5@500"}},
        {.name = "DM at 100 mana, mounted: no dismount", .route = "DM", .mp = 100, .mounted = 1, .sent = {}},
        {.name = "DM: its flag has no address and reads clear",
         .route = "DM",
         .mp = 101,
         .mounted = 1,
         .sent = {"dismount", "cast 60.7@500"}},
        {.name = "CBQ: nothing", .route = "CBQ", .mounted = 1, .sent = {}},
        {.name = "HD: nothing", .route = "HD", .mounted = 1, .sent = {}},
        {.name = "NMD: nothing", .route = "NMD", .mounted = 1, .sent = {}},
        {.name = "DGT: nothing", .route = "DGT", .mounted = 1, .sent = {}},
        {.name = "a route shown as a number: nothing", .route = "", .mounted = 1, .sent = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scenario per case, so flags and counters from one case cannot reach the next.
        auto s = Own(c.route, c.mp);
        s.character.state = c.state;
        s.character.mounted = c.mounted;
        s.character.hp = c.hp;
        s.character.maxHp = c.maxHp;
        // The TLQ counter is carried in the character's fight byte. buffZK reads it from the
        // client, not from the record.
        s.character.fightByte = c.counter;
        // Each named table entry is raised by setting its static to 1. Any entry not named stays 0
        // and reads as clear.
        for (const auto& f : c.flags) {
            s.statics.push_back({f, 1});
        }
        // Fresh builds the client from the scenario and fills list item 1 from it. The record
        // fields below are therefore set after that read, and override it.
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        // TimeAuto is the tick that each buff's period is tested against. For example, 5000 makes
        // the 5000 buffs due, while 6000 makes none of them due.
        record->FunctionCls().TimeAuto = c.timeAuto;
        // The fight routine's copy of the TLQ flag is set to 9 and checked again after the call.
        // This proves buffZK uses only the Fun2ZK copy.
        record->FunctionCls().dieukienfighttlq = 9;  // the fight routine's flag stays apart
        auto& fun2 = record->Fun2ZK();
        fun2.cbnhanhotrozk = c.choice;
        fun2.numhotro1 = c.numhotro1;
        fun2.numhotro2 = c.numhotro2;
        fun2.dieukienfighttlq = c.chargeFlag;
        // Clearing DieuKienThiTrien blocks casting whatever the client's state is. The "may not
        // cast" cases still expect the dismount, or TLQ's buff.
        if (!c.mayCast) {
            record->DieuKienThiTrien = 0;
        }
        // Forget drops what the client had seen before, so Sent shows only this buffZK call.
        Forget(client);
        PKFight().buffZK(1, client.Window(), record->hpro, c.fourth);
        EXPECT_EQ(Sent(client), c.sent);
        EXPECT_EQ(record->FunctionCls().dieukienfighttlq, 9);
        // Every skill call, whether on an object or a point, must carry the record's BlockNV as
        // argument 29. This contrasts with the HD corpse skill, which uses BlockNVVabo.
        for (const auto& call : Commands(client)) {
            if (call.code == gameaccess::MaHook::CallSkillDoiTuong ||
                call.code == gameaccess::MaHook::CallSkillToaDo) {
                EXPECT_EQ(call.ArgOr0(29), record->BlockNV);
            }
        }
    }
}

// Each periodic buff on its own (the other casts of its route held back by their flags): due on a
// tick of its period, not on the ticks that only a divisor of it would make due; at the mana of its
// route's test nothing goes out, one above it the buff does. The record's mana decides; the
// client's stands across the test.
TEST_P(BuffZKTest, EachBuffOnItsPeriodAndAboveItsManaTest) {
    // One periodic buff with its route's mana threshold. mpTest is the highest mana that still
    // sends nothing, and the buff goes out one above it.
    struct Case {
        const char* name;
        std::string_view route;
        std::int32_t period;
        std::string cast;
        std::int32_t mpTest = 1;  // nothing at this mana, the buff one above (below 2: nothing at all)
        std::vector<std::string> flags;
        std::uint8_t choice = 0;
        std::uint8_t state = 0;
        std::int32_t hp = 100;
        std::int16_t numhotro1 = 0;
        std::int16_t numhotro2 = 0;
        std::uint8_t counter = 0;
        std::uint8_t chargeFlag = 0;
    };
    // NMK's four buff flags. Raising three of them leaves a single NMK buff free to be tested on
    // its own.
    const std::vector<std::string> nmkBuffs = {"DiaChiTrangThaiBuff6", "DiaChiTrangThaiBuff2",
                                               "DiaChiTrangThaiBuff5", "DiaChiTrangThaiBuff3"};
    // Returns every NMK flag except the one whose buff the case tests. For example,
    // nmkBut("DiaChiTrangThaiBuff5") raises 6, 2 and 3, so only skill 85 can go out.
    const auto nmkBut = [&](std::string_view kept) {
        std::vector<std::string> flags;
        for (const auto& f : nmkBuffs) {
            if (f != kept) {
                flags.push_back(f);
            }
        }
        return flags;
    };
    // The periods and mana tests per route. CLK and NMK test at 300 mana, TLT, VDK and DM at 100,
    // and VDB at 30. The others keep the default of 1, so they go out from 2 mana up.
    const Case cases[] = {
        {.name = "CS choice 0", .route = "CS", .period = 5000, .cast = "cast 357.5@500"},
        {.name = "CS choice 2", .route = "CS", .period = 5000, .cast = "cast 362.5@500", .choice = 2},
        {.name = "CS choice 3", .route = "CS", .period = 5000, .cast = "cast 359.5@500", .choice = 3},
        {.name = "TLQ buff",
         .route = "TLQ",
         .period = 5000,
         .cast = "cast 37.6@500",
         .counter = 5,
         .chargeFlag = 1},
        {.name = "CBB", .route = "CBB", .period = 5000, .cast = "cast 118.8@500"},
        {.name = "CLK 1018",
         .route = "CLK",
         .period = 2000,
         .cast = "cast 1018.1@500",
         .mpTest = 300,
         .flags = {"DiaChiTrangThaiBuff7"}},
        {.name = "CLK 1028",
         .route = "CLK",
         .period = 10000,
         .cast = "cast 1028.7@500",
         .mpTest = 300,
         .flags = {"DiaChiTrangThaiBuff8"}},
        {.name = "NMK 83",
         .route = "NMK",
         .period = 500,
         .cast = "cast 83.9@500",
         .mpTest = 300,
         .flags = nmkBut("DiaChiTrangThaiBuff6")},
        {.name = "NMK 85",
         .route = "NMK",
         .period = 500,
         .cast = "cast 85.5@500",
         .mpTest = 300,
         .flags = nmkBut("DiaChiTrangThaiBuff5")},
        {.name = "NMK 87",
         .route = "NMK",
         .period = 500,
         .cast = "cast 87.6@500",
         .mpTest = 300,
         .flags = nmkBut("DiaChiTrangThaiBuff3")},
        {.name = "NMK heal at 49 % health below 50, busy",
         .route = "NMK",
         .period = 500,
         .cast = "point 76.6@1000,1000",
         .state = 2,
         .hp = 49,
         .numhotro1 = 50},
        {.name = "NMK mana cast, busy",
         .route = "NMK",
         .period = 500,
         .cast = "point 79.6@1000,1000",
         .state = 2,
         .numhotro2 = 20},
        {.name = "TLD", .route = "TLD", .period = 40000, .cast = "cast 26.10@500"},
        {.name = "TLT", .route = "TLT", .period = 5000, .cast = "cast 50.10@500", .mpTest = 100},
        {.name = "VDK", .route = "VDK", .period = 5000, .cast = "cast 132.9@500", .mpTest = 100},
        {.name = "VDB", .route = "VDB", .period = 5000, .cast = "cast 149.5@500", .mpTest = 30},
        {.name = "DM", .route = "DM", .period = 5000, .cast = "cast 60.7@500", .mpTest = 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The period itself must send the buff. Each tick from combattest::DivisorTicks must send
        // nothing, since those ticks are due only for a divisor of the period.
        std::vector<std::pair<std::int32_t, bool>> ticks{{c.period, true}};
        for (const auto t : combattest::DivisorTicks(c.period)) {
            ticks.push_back({t, false});
        }
        // Builds a new client per call, so each tick and mana value starts with no flags raised by
        // an earlier cast.
        const auto call = [&](std::int32_t timeAuto, std::int32_t mp) {
            // The client's mana is put on the opposite side of the test from the record's. For
            // example, with CLK's test at 300, the record's 301 pairs with a client at 1, and the
            // record's 300 pairs with a client at 1000. A result that followed the client would
            // therefore fail both checks.
            auto s = Own(c.route, mp > c.mpTest ? 1 : 1000);  // the client's mana across the test
            s.character.state = c.state;
            s.character.hp = c.hp;
            s.character.fightByte = c.counter;
            for (const auto& f : c.flags) {
                s.statics.push_back({f, 1});
            }
            auto& client = Fresh(s);
            const auto record = list->Item(1);
            // This is the mana buffZK is expected to test, overriding what Fresh read from the
            // client.
            record->NhanVatMP = mp;
            record->FunctionCls().TimeAuto = timeAuto;
            auto& fun2 = record->Fun2ZK();
            fun2.cbnhanhotrozk = c.choice;
            fun2.numhotro1 = c.numhotro1;
            fun2.numhotro2 = c.numhotro2;
            fun2.dieukienfighttlq = c.chargeFlag;
            Forget(client);
            PKFight().buffZK(1, client.Window(), record->hpro, 0);
            return Sent(client);
        };
        // Above the mana test, on each tick, only the due tick may send the single cast.
        for (const auto& [tick, due] : ticks) {
            SCOPED_TRACE(tick);
            EXPECT_EQ(call(tick, c.mpTest + 1),
                      due ? std::vector<std::string>{c.cast} : std::vector<std::string>{});
        }
        // On the due tick but exactly at the mana test, nothing goes out.
        EXPECT_EQ(call(c.period, c.mpTest), std::vector<std::string>{});
    }
}

// TLQ's charge flag across calls on one record, driven only by the counter. It is set at 10, kept
// while the counter is 5 or 1, cleared at 0, and not set again by 9, which is below 10.
TEST_P(BuffZKTest, TheTlqChargeFlagFollowsTheCounter) {
    auto& client = Fresh(Own("TLQ", 500));
    const auto record = list->Item(1);
    auto& fun2 = record->Fun2ZK();
    const struct {
        std::uint8_t counter;
        std::uint8_t flag;
    } steps[] = {{4, 0}, {10, 1}, {5, 1}, {1, 1}, {0, 0}, {9, 0}};
    for (const auto& s : steps) {
        // Changes the counter on the live client without rebuilding it, so the flag written by the
        // previous call is what this call starts from.
        client.Client().SetFightByte(s.counter);
        PKFight().buffZK(1, client.Window(), record->hpro, 0);
        EXPECT_EQ(fun2.dieukienfighttlq, s.flag) << "counter " << int(s.counter);
    }
}

// At 1 mana, every route, including DGC, sends nothing, not even the dismount while mounted. Tick
// 40000 is due for every period used here, so mana alone is what stops them.
TEST_P(BuffZKTest, LittleManaDoesNothingForAnyRoute) {
    for (const auto route :
         {"CS", "TLQ", "CBB", "CLK", "TYV", "NMK", "TLD", "TLT", "VDK", "VDB", "DM", "DGC"}) {
        SCOPED_TRACE(route);
        auto s = Own(route, 1);
        s.character.mounted = 1;
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        record->FunctionCls().TimeAuto = 40000;
        Forget(client);
        PKFight().buffZK(1, client.Window(), record->hpro, 0);
        EXPECT_TRUE(Sent(client).empty());
    }
}

// "An" and a kind 6 NPC "Anh Hùng" one step away at 1010, with hook 600. The own object must be
// matched by name and spot, not by a name that merely contains the character's name.
TEST_P(BuffZKTest, TheOwnObjectIsTheMatchOnTheCharactersSpot) {
    // "An" stands on its own spot; an NPC beside it has a name that contains "An".
    auto s = Own("TYV", 500, "An");
    // Slot 12 puts the NPC after the own object in the table.
    Add(s, {{12, Vn("Anh Hùng"_vn), 600, 1010, 6}});
    s.statics.push_back({"DiaChiTrangThaiBuff11", 1});
    auto& client = Fresh(s);
    const auto record = list->Item(1);
    record->FunctionCls().TimeAuto = 5000;
    Forget(client);
    PKFight().buffZK(1, client.Window(), record->hpro, 0);
    // The point cast lands on the character's own point: a name that merely contains its name
    // is somebody else, later in the table or not.
    EXPECT_EQ(Sent(client), std::vector<std::string>{"point 1174.7@1000,1000"});

    // Route CBB casts on an id rather than a point, so the NPC's hook 600 would show in place of
    // 500 if it were taken.
    auto t = Own("CBB", 500, "An");
    Add(t, {{12, Vn("Anh Hùng"_vn), 600, 1010, 6}});
    auto& other = Fresh(t);
    list->Item(1)->FunctionCls().TimeAuto = 5000;
    Forget(other);
    PKFight().buffZK(1, other.Window(), list->Item(1)->hpro, 0);
    EXPECT_EQ(Sent(other), std::vector<std::string>{"cast 118.8@500"});

    // Measured from the own object, not from the record's position (moved onto the NPC's spot).
    list->Item(1)->NhanVatToadoX = 1010;
    PKFight().buffZK(1, other.Window(), list->Item(1)->hpro, 0);
    EXPECT_EQ(Sent(other), std::vector<std::string>{"cast 118.8@500"});
}

// The point casts: route TYV's at the character's own listing, route NMK's heals at the record's
// position. The listing, the record and each point's two coordinates all differ.
TEST_P(BuffZKTest, PointCastsLandOnTheirOwnPoints) {
    // One point cast, with the health and numhotro thresholds that decide which NMK cast it is.
    struct Case {
        const char* name;
        std::string_view route;
        std::vector<std::string> flags;
        std::int32_t hp;
        std::int16_t numhotro1;
        std::int16_t numhotro2;
        std::vector<std::string> sent;
    };
    const std::vector<std::string> nmkBuffsUp = {"DiaChiTrangThaiBuff6", "DiaChiTrangThaiBuff2",
                                                 "DiaChiTrangThaiBuff5", "DiaChiTrangThaiBuff3"};
    // TYV expects the own listing's 1003,1007. NMK's heal (40 % health below 50) and mana cast (50
    // % mana below 60) expect the record's 1000,1250. The differing coordinates make any mix-up
    // visible.
    const Case cases[] = {
        {"TYV at its own listing", "TYV", {"DiaChiTrangThaiBuff11"}, 100, 0, 0, {"point 1174.7@1003,1007"}},
        {"NMK heal at the record's position", "NMK", nmkBuffsUp, 40, 50, 0, {"point 76.6@1000,1250"}},
        {"NMK mana at the record's position", "NMK", nmkBuffsUp, 100, 0, 60, {"point 79.6@1000,1250"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Own(c.route, 500);  // half its mana
        // The own object is the first in the table here, since Own adds it before anything else.
        s.objects.front().x = 1003;  // the own listing, a few steps off the character's block
        s.objects.front().y = 1007;
        s.character.hp = c.hp;
        for (const auto& f : c.flags) {
            s.statics.push_back({f, 1});
        }
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        // Only the record's y is changed. Its x stays at the character's 1000, as the NMK
        // expectations show.
        record->NhanVatToaDoY = 1250;
        record->FunctionCls().TimeAuto = 5000;
        record->Fun2ZK().numhotro1 = c.numhotro1;
        record->Fun2ZK().numhotro2 = c.numhotro2;
        Forget(client);
        PKFight().buffZK(1, client.Window(), record->hpro, 0);
        EXPECT_EQ(Sent(client), c.sent);
    }
}

// A second listing under the character's own name, before or after its own in the table: the
// buffs and the point cast go to the listing nearest its own spot, never to the other one.
TEST_P(BuffZKTest, OfTwoListingsOfTheOwnNameTheNearestTakesTheBuffs) {
    // The own listing at ownX and a second listing with the same name, hook 700, at 1400. The
    // buffs must go to the listing nearer the character.
    struct Case {
        const char* name;
        const char* route;
        std::int32_t ownX;        // the own listing, at slot 8; the character stands at 1000
        std::uint32_t otherSlot;  // the other listing, at 1400
        std::vector<std::string> sent;
    };
    // With the own listing at 1030, its distance is 30 against the other's 400. Slot 4 puts the
    // other listing before slot 8 and slot 20 puts it after, so table order must not decide.
    const Case cases[] = {
        {"the point cast, the other listed after", "TYV", 1000, 20, {"point 1174.7@1000,1000"}},
        {"the point cast off the spot, the other listed after", "TYV", 1030, 20, {"point 1174.7@1030,1000"}},
        {"the point cast off the spot, the other listed before", "TYV", 1030, 4, {"point 1174.7@1030,1000"}},
        {"a cast on self, the other listed after", "CBB", 1030, 20, {"cast 118.8@500"}},
        {"a cast on self, the other listed before", "CBB", 1030, 4, {"cast 118.8@500"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Own(c.route, 500, "An");
        // objects.back() is the own object, because Own has added only it when this runs.
        s.objects.back().x = c.ownX;
        Add(s, {{c.otherSlot, "An", 700, 1400, 5}});
        // TYV's point cast needs flag 11 raised. CBB does not test it, so the same scenario serves
        // both routes.
        s.statics.push_back({"DiaChiTrangThaiBuff11", 1});
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        record->FunctionCls().TimeAuto = 5000;
        Forget(client);
        PKFight().buffZK(1, client.Window(), record->hpro, 0);
        EXPECT_EQ(Sent(client), c.sent);
    }
}

// Without Own, no object carries the character's hook or name. The only object is a "Guard", so
// CBB's self-buff is expected to go to id 0.
TEST_P(BuffZKTest, WithoutAnOwnMatchTheBuffGoesToIdZero) {
    auto s = combattest::Character("Hero", 1000, 1000);
    s.character.route = combattest::RouteCode("CBB");
    s.character.mp = 500;
    Add(s, {{12, "Guard", 600, 1010, 6}});
    auto& client = Fresh(s);
    const auto record = list->Item(1);
    record->FunctionCls().TimeAuto = 5000;
    Forget(client);
    PKFight().buffZK(1, client.Window(), record->hpro, 0);
    EXPECT_EQ(Sent(client), std::vector<std::string>{"cast 118.8@0"});
}

// A record x of 0 stands for a state not yet read. CBB, which has no other test, still sends
// nothing.
TEST_P(BuffZKTest, NothingBeforeTheStateIsRead) {
    auto s = Own("CBB", 500);  // a route that casts on its period without any other test
    auto& client = Fresh(s);
    const auto record = list->Item(1);
    record->NhanVatToadoX = 0;
    record->FunctionCls().TimeAuto = 5000;
    Forget(client);
    PKFight().buffZK(1, client.Window(), record->hpro, 0);
    EXPECT_TRUE(Sent(client).empty());
}

// Clearing the record's name leaves nothing to match the own object by, so even CBB's due buff is
// not sent.
TEST_P(BuffZKTest, ACharacterWithoutANameGetsNoBuff) {
    auto s = Own("CBB", 500);
    Add(s, {{12, "Guard", 600, 1010, 6}});
    auto& client = Fresh(s);
    const auto record = list->Item(1);
    record->NampPlr.clear();
    record->FunctionCls().TimeAuto = 5000;
    Forget(client);
    PKFight().buffZK(1, client.Window(), record->hpro, 0);
    EXPECT_TRUE(Sent(client).empty());
}

// The scenario's buff links make the sim raise flag 8 when skill 1018 is cast, and flag 7 when
// skill 1028 is cast. This matches the first test, where flag 7 holds back 1028 and flag 8 holds
// back 1018.
TEST_P(BuffZKTest, ABuffKeptUpIsNotCastAgain) {
    auto s = Own("CLK", 500);
    s.buffs.push_back({1018, "DiaChiTrangThaiBuff8"});
    s.buffs.push_back({1028, "DiaChiTrangThaiBuff7"});
    auto& client = Fresh(s);
    const auto record = list->Item(1);
    Forget(client);
    // 10000, 20000 and 30000 are each due for both the 2000 and the 10000 periods, so only the
    // flags decide what goes out.
    record->FunctionCls().TimeAuto = 10000;
    PKFight().buffZK(1, client.Window(), record->hpro, 0);
    EXPECT_EQ(Sent(client), (std::vector<std::string>{"cast 1018.1@500", "cast 1028.7@500"}));
    // The game raised both flags: the next due calls cast nothing.
    record->FunctionCls().TimeAuto = 20000;
    PKFight().buffZK(1, client.Window(), record->hpro, 0);
    EXPECT_TRUE(Sent(client).empty());
    // The 2000 buff wears off: only it goes out again.
    client.Client().SetStatic("DiaChiTrangThaiBuff8", 0);
    record->FunctionCls().TimeAuto = 30000;
    PKFight().buffZK(1, client.Window(), record->hpro, 0);
    EXPECT_EQ(Sent(client), std::vector<std::string>{"cast 1018.1@500"});
}

// Route DGC with its arrows either in place or in the bag. Only the bag case sends the single
// "code 11" on the due tick.
TEST_P(BuffZKTest, DgcPutsItsArrowsBack) {
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "arrows in place" : "arrows in the bag");
        auto s = Own("DGC", 500);
        s.character.mounted = 1;
        sim::SimItem arrows;
        arrows.cell = 3;
        arrows.index = 4;
        // place and second are the two fields that differ between the two cases. The rest of the
        // item is the same in both.
        arrows.place = inPlace ? 1 : 2;
        arrows.second = inPlace ? 5 : 2;
        arrows.first = 0;
        arrows.name = Vn("Tên"_vn);
        arrows.count = 50;  // a stack that lasts: each use takes one
        s.items.push_back(arrows);
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        record->FunctionCls().TimeAuto = 5000;
        Forget(client);
        PKFight().buffZK(1, client.Window(), record->hpro, 0);
        const auto sent = Sent(client);
        EXPECT_EQ(sent, inPlace ? std::vector<std::string>{} : std::vector<std::string>{"code 11"});
        // After the due call, 6000 is off the 5000 period, while 2500 and 1000 are its half and
        // fifth. None of them may send anything, including in the bag case.
        for (const std::int32_t t : {6000, 2500, 1000}) {  // off the period, also on its half and fifth
            SCOPED_TRACE(t);
            record->FunctionCls().TimeAuto = t;
            PKFight().buffZK(1, client.Window(), record->hpro, 0);
            EXPECT_TRUE(Sent(client).empty());
        }
    }
}

// The FightNPCZK tests. FightNPCZK takes the mode and the hit result by reference and writes them
// back.
class FightNPCZKTest : public combattest::FightFixture {};
QUORLIN_FOR_BOTH_EDITIONS(FightNPCZKTest);

TEST_P(FightNPCZKTest, ModesAndTheirResults) {
    // One FightNPCZK call, with the expected sends and the values written back into hit and mode.
    struct Case {
        const char* name;
        std::vector<Thing> things;
        std::int16_t mode;
        std::string text;
        std::int16_t limit = 100;
        std::int32_t timeAuto = 15000;
        std::uint8_t state = 0;
        std::vector<std::string> sent;
        // The expected hit. -1 is what the struck cases expect, and 0 is what cases beyond the
        // limit or without a candidate expect.
        std::int16_t hit = -1;
        // -100 is a marker meaning "the mode is left as it was". The real modes used are 0 to 9
        // and -1.
        std::int16_t modeAfter = -100;  // -100: the mode is left as it was
        std::string name_ = "Hero";
        // The record's position is set apart from the own object so the cases can show which one
        // each mode measures from. Mode 0 uses the record, mode 6 the own object.
        std::int32_t recordX = 1000;  // the record's position; the own object stands at 1000
        std::int32_t recordY = 1000;
    };
    // The wolf at 1100 is exactly 100 from the character, on the default limit of 100, which still
    // counts as within.
    const std::vector<Thing> wolf = {{12, "Wolf", 77, 1100}};
    // Modes 3, 9 and -1 are written back as 0, with hit 0 and nothing sent. Limit 999 strikes at
    // any distance. Within the limit the click goes out only on its period, and the strike on
    // every tick unless the character is busy. Mode 4 strikes whatever the state.
    const Case cases[] = {
        {.name = "mode 3 is written back as 0",
         .things = wolf,
         .mode = 3,
         .sent = {},
         .hit = 0,
         .modeAfter = 0},
        {.name = "mode 9 is written back as 0",
         .things = wolf,
         .mode = 9,
         .sent = {},
         .hit = 0,
         .modeAfter = 0},
        {.name = "mode -1 is written back as 0",
         .things = wolf,
         .mode = -1,
         .sent = {},
         .hit = 0,
         .modeAfter = 0},
        {.name = "mode 0 exactly at the limit: the click, then the strike",
         .things = wolf,
         .mode = 0,
         .text = "Wol",
         .timeAuto = 5000,
         .sent = {"click 77", "cast 1.1@77"}},
        {.name = "mode 0 within, off the click period: the strike",
         .things = wolf,
         .mode = 0,
         .timeAuto = 1000,
         .sent = {"cast 1.1@77"}},
        {.name = "mode 0 beyond the limit: a click every 3000",
         .things = wolf,
         .mode = 0,
         .limit = 99,
         .timeAuto = 3000,
         .sent = {"click 77"},
         .hit = 0},
        {.name = "limit 999: the strike at once, at any distance",
         .things = {{12, "Wolf", 77, 6000}},
         .mode = 0,
         .limit = 999,
         .sent = {"cast 1.1@77"}},
        {.name = "limit 999 while busy: hit, no cast",
         .things = wolf,
         .mode = 0,
         .limit = 999,
         .state = 2,
         .sent = {}},
        {"mode 0 with an empty text takes any living named object",
         {{12, "Guard", 11, 1050, 5}, {16, "Dead", 22, 1010, 0, 5}},
         0,
         "",
         100,
         1000,
         0,
         {"cast 1.1@11"}},
        {"mode 1 takes live ordinary objects",
         {{12, "Guard", 11, 1010, 5}, {16, "Wolf", 22, 1050}},
         1,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        // The guard comes before the character's own object, which would otherwise be the last
        // candidate, at distance 0, and be struck.
        {"mode 2 skips the character itself",
         {{4, "Guard", 22, 1050, 6}},
         2,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        {"mode 2 skips a titled character by its name after the star",
         {{4, "Guard", 22, 1050, 6}},
         2,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"},
         -1,
         -100,
         "Lord*Hero"},
        {"mode 1 skips the dead and the nameless",
         {{12, "Dead", 11, 1010, 0, 5}, {20, "", 33, 1020}, {16, "Wolf", 22, 1050}},
         1,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        {"mode 6 skips the dead and the nameless",
         {{12, "Dead", 11, 1010, 0, 5}, {20, "", 33, 1020}, {16, "Wolf", 22, 1050}},
         6,
         "",
         100,
         1000,
         0,
         {"click 22", "cast 1.1@22"}},
        {"mode 2 skips the dead",
         {{4, "Dead", 11, 1010, 0, 5}, {12, "Guard", 22, 1050, 6}},
         2,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        {"mode 4 takes only the named dead of class 0",
         {{12, "Guard", 11, 1010, 6, 5}, {20, "", 33, 1020, 0, 5}, {16, "Bear", 22, 1050, 0, 5}},
         4,
         "",
         999,
         1000,
         0,
         {"cast 1.1@22"}},
        {"mode 5 skips the dead and the nameless",
         {{12, "Gone", 11, 1010, 5, 5, 0}, {20, "", 33, 1020, 5, 0, 0}, {16, "Other", 22, 1050, 5, 0, 0}},
         5,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        {"mode 4 within: a click every 7000 and the strike whatever the state",
         {{12, "Wolf", 77, 1900, 0, 5}},
         4,
         "",
         999,
         7000,
         2,
         {"click 77", "cast 1.1@77"}},
        {"mode 4 takes the dead only",
         {{12, "Wolf", 77, 1010}, {16, "Bear", 88, 1050, 0, 5}},
         4,
         "",
         999,
         1000,
         0,
         {"cast 1.1@88"}},
        {"mode 4 beyond: a click every 3000",
         {{12, "Wolf", 77, 1200, 0, 5}},
         4,
         "",
         100,
         3000,
         0,
         {"click 77"},
         0},
        {"mode 5 skips the character's own PK class",
         {{12, "Same", 11, 1010, 5, 0, 300}, {16, "Other", 22, 1050, 5, 0, 0}, {20, "Wolf", 33, 1005}},
         5,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        {.name = "mode 6 busy within the limit: hit, nothing sent",
         .things = wolf,
         .mode = 6,
         .state = 2,
         .sent = {}},
        {.name = "mode 6 without a candidate: no hit", .things = {}, .mode = 6, .sent = {}, .hit = 0},
        {.name = "mode 6 within: a click every 500, then the strike",
         .things = wolf,
         .mode = 6,
         .timeAuto = 500,
         .sent = {"click 77", "cast 1.1@77"}},
        {.name = "mode 6 measures from the own object, not from the record's position",
         .things = wolf,
         .mode = 6,
         .timeAuto = 500,
         .sent = {"click 77", "cast 1.1@77"},
         .recordX = 1250},
        {.name = "mode 0 measures from the record's position, not from the own object",
         .things = wolf,
         .mode = 0,
         .sent = {"click 77"},
         .hit = 0,
         .recordX = 1250},
        {.name = "mode 6 measures y from the own object, not from the record",
         .things = wolf,
         .mode = 6,
         .timeAuto = 500,
         .sent = {"click 77", "cast 1.1@77"},
         .recordY = 1250},
        {.name = "mode 0 measures y from the record, not from the own object",
         .things = wolf,
         .mode = 0,
         .sent = {"click 77"},
         .hit = 0,
         .recordY = 1250},
        {.name = "mode 6 with limit 999: the strike at once, at any distance",
         .things = {{12, "Wolf", 77, 6000}},
         .mode = 6,
         .limit = 999,
         .sent = {"cast 1.1@77"}},
        {.name = "mode 6 beyond: the click only",
         .things = {{12, "Wolf", 77, 1200}},
         .mode = 6,
         .timeAuto = 500,
         .sent = {"click 77"},
         .hit = 0},
        {.name = "mode 6 beyond while busy: nothing",
         .things = {{12, "Wolf", 77, 1200}},
         .mode = 6,
         .timeAuto = 500,
         .state = 2,
         .sent = {},
         .hit = 0},
        {"mode 7: the snow monsters and the tiger, dead or alive",
         {{12, "Wolf", 11, 1010}, {16, Vn("Tiểu Tuyết Quái"_vn), 22, 1050, 0, 5}},
         7,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        {"mode 7: the great snow monster",
         {{12, "Wolf", 11, 1010}, {16, Vn("Đại Tuyết Quái"_vn), 22, 1050}},
         7,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        {"mode 7: the tiger",
         {{12, "Wolf", 11, 1010}, {16, Vn("Hổ Vằn"_vn), 22, 1050}},
         7,
         "",
         100,
         1000,
         0,
         {"cast 1.1@22"}},
        {.name = "no candidate in mode 0: the strike on id 0",
         .things = {},
         .mode = 0,
         .text = "Bear",
         .timeAuto = 5000,
         .sent = {"click 0", "cast 1.1@0"}},
    };
    // Each case gets a TLT character with the case's own name. Its objects are added after the own
    // object at slot 8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Own("TLT", 500, c.name_);
        s.character.state = c.state;
        Add(s, c.things);
        auto& client = Fresh(s);
        // The own PK class (4, of 300) stands in the second block only; the object holds class 0.
        client.Client().SetSecondBlockOnly(c.state, 300);
        const auto record = list->Item(1);
        // The record holds PK class 0, so mode 5 can skip the "Same" object only by reading the
        // class that SetSecondBlockOnly placed in the second block.
        ASSERT_EQ(record->NhanVatPK, 0);
        // Set after Fresh, so the record's position differs from the own object's 1000,1000 only
        // in the cases that ask for it.
        record->NhanVatToadoX = c.recordX;
        record->NhanVatToaDoY = c.recordY;
        record->FunctionCls().TimeAuto = c.timeAuto;
        Forget(client);
        std::int16_t mode = c.mode;
        // 12345 is a value no case expects, so every case proves that FightNPCZK wrote hit.
        std::int16_t hit = 12345;
        // c.text is the name filter; "Wol" matches the wolf, and the empty text takes any
        // candidate the mode allows. mode and hit come back through the last two arguments.
        PKFight().FightNPCZK(1, client.Window(), record->hpro, c.text, 65537, 7, c.limit, mode, hit);
        EXPECT_EQ(Sent(client), c.sent);
        EXPECT_EQ(hit, c.hit);
        // Only the out-of-range modes change; every other case must leave the mode untouched.
        EXPECT_EQ(mode, c.modeAfter == -100 ? c.mode : c.modeAfter);
    }
}

// Each click period: the click on a tick of it, none on the ticks its divisors make due.
TEST_P(FightNPCZKTest, EachClickOnItsPeriod) {
    // One click period, with the wolf at x either within or beyond the limit. due holds what the
    // period tick sends, and off holds what each divisor tick sends.
    struct Case {
        const char* name;
        std::int16_t mode;
        std::int32_t x;  // the wolf's position; the character stands at 1000
        std::int16_t limit;
        std::int32_t period;
        std::vector<std::string> due;
        std::vector<std::string> off;
    };
    // The wolf at 1100 is within the limit of 100, and at 1101 it is one beyond. Within, an off
    // tick still strikes without clicking; beyond, an off tick sends nothing.
    const Case cases[] = {
        {"modes 0 to 2, 5, 7 within", 0, 1100, 100, 5000, {"click 77", "cast 1.1@77"}, {"cast 1.1@77"}},
        {"modes 0 to 2, 5, 7 beyond", 0, 1101, 100, 3000, {"click 77"}, {}},
        {"mode 4 within", 4, 1100, 100, 7000, {"click 77", "cast 1.1@77"}, {"cast 1.1@77"}},
        {"mode 4 beyond", 4, 1101, 100, 3000, {"click 77"}, {}},
        {"mode 6 within", 6, 1100, 100, 500, {"click 77", "cast 1.1@77"}, {"cast 1.1@77"}},
        {"mode 6 beyond", 6, 1101, 100, 500, {"click 77"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Own("TLT", 500);
        // Mode 4 takes only dead objects, so its wolf gets state 5. The other modes need a living
        // wolf.
        Add(s, {{12, "Wolf", 77, c.x, 0, static_cast<std::uint8_t>(c.mode == 4 ? 5 : 0)}});
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        // The same scheme as the buff periods: the period tick is due and the divisor ticks are
        // not.
        std::vector<std::pair<std::int32_t, bool>> ticks{{c.period, true}};
        for (const auto t : combattest::DivisorTicks(c.period)) {
            ticks.push_back({t, false});
        }
        for (const auto& [tick, due] : ticks) {
            SCOPED_TRACE(tick);
            record->FunctionCls().TimeAuto = tick;
            Forget(client);
            std::int16_t mode = c.mode;
            std::int16_t hit = 0;
            // The "Wolf" text matches in every mode tested. Mode is restored before each call, so
            // a reset to 0 could not carry over between ticks.
            PKFight().FightNPCZK(1, client.Window(), record->hpro, "Wolf", 65537, 7, c.limit, mode, hit);
            EXPECT_EQ(Sent(client), due ? c.due : c.off);
        }
    }
}

// The own object (hook 500) stands at slot 8, after the monster at slot 4: on its own spot it is
// the nearest, and only the own-name test keeps the character from striking itself.
TEST_P(FightNPCZKTest, AnEmptyTextAndTheSnowNamesNeverTakeTheCharacterItself) {
    // The monster at slot 4, 50 away, comes before the own object at slot 8, which sits at
    // distance 0. Only the own-name check stops the character from being the nearest candidate.
    struct Case {
        const char* name;
        // The own object gets this same raw name, so a titled name such as "Lord*Hero" must be
        // matched by the part after the star.
        std::string own;  // the character's raw name, its own object's too
        bool named;       // the record shows the name
        std::string monster;
        std::int16_t mode;
        std::vector<std::string> sent;
        std::int16_t hit;
    };
    // The mode 7 case pairs a monster name from that mode's list with a character whose name is
    // similar but different. This checks that the character is skipped by its own name, not merely
    // left unmatched by mode 7.
    const std::string tiger = Vn("Tiểu Tuyết Quái"_vn);
    const std::string tigerKing = Vn("Hổ Vương"_vn);
    const Case cases[] = {
        {"mode 0: the wolf, not the character", "Hero", true, "Wolf", 0, {"click 77", "cast 1.1@77"}, -1},
        {"mode 0, titled: the wolf", "Lord*Hero", true, "Wolf", 0, {"click 77", "cast 1.1@77"}, -1},
        {"mode 7, a character named like the tiger",
         tigerKing,
         true,
         tiger,
         7,
         {"click 77", "cast 1.1@77"},
         -1},
        {"mode 0 without the character's name: nothing", "Hero", false, "Wolf", 0, {}, 0},
        {"mode 7 without the character's name: nothing", tigerKing, false, tiger, 7, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Own("TLT", 500, c.own);
        // Hook 77 at slot 4, x 1050: within the limit of 100 and listed before the own object.
        Add(s, {{4, c.monster, 77, 1050}});
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        // With the record's name cleared, the own object cannot be recognised. The expectation is
        // that nothing is sent and hit is 0.
        if (!c.named) {
            record->NampPlr.clear();
        }
        // 5000 is the click period for modes 0 to 2, 5 and 7 within the limit, so each struck case
        // expects the click before the strike.
        record->FunctionCls().TimeAuto = 5000;
        Forget(client);
        std::int16_t mode = c.mode;
        std::int16_t hit = 12345;
        PKFight().FightNPCZK(1, client.Window(), record->hpro, "", 65537, 0, 100, mode, hit);
        EXPECT_EQ(Sent(client), c.sent);
        EXPECT_EQ(hit, c.hit);
        EXPECT_EQ(mode, c.mode);
    }
}

// Mode 1 must use the record's BlockNVVabo for both the click and the strike, while mode 0 uses
// BlockNV.
TEST_P(FightNPCZKTest, ModeOneHooksWithTheSecondBlock) {
    auto s = Own("TLT", 500);
    Add(s, {{12, "Wolf", 77, 1050}});
    auto& client = Fresh(s);
    const auto record = list->Item(1);
    record->FunctionCls().TimeAuto = 5000;
    for (const std::int16_t m : {0, 1}) {
        SCOPED_TRACE(m);
        std::int16_t mode = m;
        std::int16_t hit = 0;
        Forget(client);
        // The commands are counted before the call, so exactly two new ones, the click and the
        // strike, must follow it.
        const auto before = Commands(client).size();
        PKFight().FightNPCZK(1, client.Window(), record->hpro, "Wolf", 65537, 0, 100, mode, hit);
        // Pump runs after the call and before the commands are read back.
        Pump();
        const auto& calls = Commands(client);
        ASSERT_EQ(calls.size(), before + 2);
        const std::int32_t v = m == 1 ? record->BlockNVVabo : record->BlockNV;
        // The two blocks must differ, or the mode 0 and mode 1 checks could not tell them apart.
        EXPECT_NE(record->BlockNVVabo, record->BlockNV);
        EXPECT_EQ(calls[before].value, v);           // the click's value
        EXPECT_EQ(calls[before + 1].ArgOr0(29), v);  // the strike's
    }
}

// The HD corpse skill: a kind 13 "Corpse" at 1000 + d, and a nearer "Wolf" at 1010 that must be
// ignored. For example, a d of 549 is cast at and 550 is not.
TEST_P(FightNPCZKTest, HdCorpseSkill) {
    struct Case {
        const char* name;
        std::string_view route = "HD";
        // The record's mana is one above the threshold of 50 and the client's is at it. The record
        // decides, so swapping the two (50 against 51) must send nothing.
        std::int32_t mp = 51;        // the record's mana
        std::int32_t clientMp = 50;  // the client's, across the test from the record's
        std::int32_t d = 549;
        std::uint8_t state = 0;
        std::uint8_t mounted = 0;
        bool classAbove = false;  // the class field's Long is 269: its low byte is 13, no corpse
        std::uint8_t corpseState = 0;
        // 1000 is the skill's period. 1500 is off it, and so is 1200, which is a multiple of 200
        // and 400 but not of 1000.
        std::int32_t timeAuto = 1000;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {.name = "a corpse within 550", .sent = {"cast 376.1@77"}},
        {.name = "mounted: the dismount first", .mounted = 1, .sent = {"dismount", "cast 376.1@77"}},
        {.name = "50 mana: nothing", .mp = 50, .clientMp = 51, .sent = {}},
        {.name = "mounted at 50 mana: the dismount all the same",
         .mp = 50,
         .clientMp = 51,
         .mounted = 1,
         .sent = {"dismount"}},
        {.name = "a corpse of any state", .corpseState = 5, .sent = {"cast 376.1@77"}},
        {.name = "at 550: nothing", .d = 550, .sent = {}},
        {.name = "may not cast: nothing", .state = 1, .sent = {}},
        {.name = "off the 1000 period: nothing", .timeAuto = 1500, .sent = {}},
        {.name = "off the period on a multiple of 200 and 400", .timeAuto = 1200, .sent = {}},
        {.name = "a class Long of 269 is no corpse: id 0", .classAbove = true, .sent = {"cast 376.1@0"}},
        {.name = "another route: not even the dismount", .route = "TLT", .mounted = 1, .sent = {}},
    };
    // Each case builds a new client, since the class byte write below changes the table in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client's mana comes from clientMp, and the record's is overwritten afterwards.
        auto s = Own(c.route, c.clientMp);
        s.character.state = c.state;
        s.character.mounted = c.mounted;
        Add(s, {{12, "Corpse", 77, 1000 + c.d, 13, c.corpseState}, {16, "Wolf", 88, 1010}});
        auto& client = Fresh(s);
        // Writing 1 into the byte after the class field's low byte makes the Long 13 + 1 × 256 =
        // 269. The low byte is still 13, yet the object must no longer count as a corpse, and the
        // cast goes to id 0.
        if (c.classAbove) {
            client.Client().Put8(client.Client().Addresses().objects.at(12) + table.OffLoaiDoiTuong + 1, 1);
        }
        const auto record = list->Item(1);
        // Set after Fresh so the mana test sees this value and not the client's.
        record->NhanVatMP = c.mp;
        record->FunctionCls().TimeAuto = c.timeAuto;
        Forget(client);
        // Unlike buffZK, FightbuffdocthiHD takes no fourth argument.
        PKFight().FightbuffdocthiHD(1, client.Window(), record->hpro);
        EXPECT_EQ(Sent(client), c.sent);
        // The corpse skill call carries the constant 65912 as argument 3 and the record's
        // BlockNVVabo as argument 29, where the buffs carry BlockNV.
        for (const auto& call : Commands(client)) {
            if (call.code == gameaccess::MaHook::CallSkillDoiTuong) {
                EXPECT_EQ(call.ArgOr0(3), 65912);
                EXPECT_EQ(call.ArgOr0(29), record->BlockNVVabo);
            }
        }
    }
}

}  // namespace
