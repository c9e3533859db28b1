// The school-skill fight: the target search, the casting by school route, the user's skill table.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "automation/combat/fight_routes.h"
#include "core/tcvn3.h"
#include "tests/automation/fight_helpers.h"

using namespace core::literals;

namespace {

using combattest::Vn;

namespace routes = automation::combat::routes;

// One object placed around the hero by Hero(). Its fields map one to one onto the scenario object,
// so a case row reads as {slot, name, hook, x, y, class, state, pk}, and trailing fields may be
// left out.
struct Thing {
    // The slot in the client's object table. The tie case expects the lower slot to win when two
    // candidates are equally far.
    std::uint32_t slot;
    std::string name;
    // The hook id, which the expected "cast ...@N" lines name. Hero() derives the object id from
    // it by adding 1000, so the two numbers always differ.
    std::int32_t hook;
    // The x coordinate has no default. With y left at the hero's 1000, x - 1000 is the distance
    // straight east of the hero; for example, x 1100 puts the object 100 away.
    std::int32_t x;
    std::int32_t y = 1000;
    // The object's class: the mode 1 and mode 4 cases take class 0 only, and the cases use 5 and 6
    // for other classes.
    std::uint8_t kieu = 0;
    // A non-zero state marks the object as dead in the "dead monster" case, where the nearer wolf
    // loses to a living tiger.
    std::uint8_t state = 0;
    // The object's PK value. The mode 5 case compares it with the hero's PK class, which is 4 when
    // the hero's value is 300.
    std::int32_t pk = 0;
};

// "Hero" at (1000, 1000) on map 100, of a route, with the objects around it.
sim::Scenario Hero(std::string_view route, std::int32_t mp, const std::vector<Thing>& things = {}) {
    // Starts a scenario whose character stands at (1000, 1000). Every distance in these tests is
    // measured from that point unless the record's coordinates are moved.
    auto s = combattest::Character("Hero", 1000, 1000);
    // RouteCode gives 0 for an abbreviation missing from kBangMaMonPhai, so a misspelt route
    // leaves the character with route code 0.
    s.character.route = combattest::RouteCode(route);
    // This is the client's mana. The tests that need the record's mana to differ set NhanVatMP
    // afterwards.
    s.character.mp = mp;
    s.character.maxMp = 1000;
    for (const auto& t : things) {
        auto& o = s.AddObject(t.slot, t.name);
        o.hookId = t.hook;
        // The id is kept 1000 above the hook id. An expected "cast ...@77" therefore shows that
        // the hook id, not the object id, is what the cast carries.
        o.id = t.hook + 1000;
        o.x = t.x;
        o.y = t.y;
        o.kieu = t.kieu;
        o.state = t.state;
        o.pk = t.pk;
    }
    return s;
}

// Checks the attack-row table against every known route. Each route's rows must form one run
// ending in a row with no mana floor and no argument. Routes without rows must fall back to the
// single catch-all row.
TEST(FightRoutes, EveryRouteGroupStandsTogetherAndEndsWithARowThatAlwaysHolds) {
    for (const auto& route : gameaccess::kBangMaMonPhai) {
        SCOPED_TRACE(std::string(route.abbreviation));
        const auto rows = routes::AttackRowsOf(route.abbreviation);
        ASSERT_FALSE(rows.empty());
        // Counts the route's own rows across the whole table. When this count matches the size
        // AttackRowsOf returns, no own row lies outside the first run.
        std::size_t total = 0;
        for (const auto& r : routes::kAttackRows) {
            total += r.route == route.abbreviation ? 1 : 0;
        }
        // Own rows all in the one run (RowsOf finds the first run only), or the catch-all row.
        EXPECT_EQ(rows.size(), total == 0 ? 1 : total);
        // A mana floor of 0 and an argument of 0 make the last row match every call, so the lookup
        // always ends with some row.
        EXPECT_EQ(rows.back().mpBelow, 0);
        EXPECT_EQ(rows.back().arg, 0);
    }
    // Routes MGB and TLQ are written as code, not as rows.
    EXPECT_TRUE(routes::RowsOf(routes::kAttackRows, "MGB").empty());
    EXPECT_TRUE(routes::RowsOf(routes::kAttackRows, "TLQ").empty());
    // An unknown abbreviation and an empty one both land on the catch-all row, which casts the
    // character's first skill.
    EXPECT_EQ(routes::AttackRowsOf("12345").front().flags, routes::attack::kFirstSkill);
    EXPECT_EQ(routes::AttackRowsOf("").front().flags, routes::attack::kFirstSkill);
    for (const auto& r : routes::kAttackRows) {
        SCOPED_TRACE(std::string(r.route));
        // Checks both the opening cast and the follow-up cast of each row.
        for (const auto& c : {r.first, r.then}) {
            // Every fixed word fits: id in the low half, level above.
            EXPECT_GE(c.id, 0);
            // With id below 65536 and level below 32768, the largest skill word is 65535 + 32767 *
            // 65536 = 2147483647. That is exactly the int32 maximum, so SkillWord cannot overflow.
            EXPECT_LT(c.id, 65536);
            EXPECT_LT(c.level, 32768);
            EXPECT_GE(c.period, 0);
        }
        // A row carries its own first cast exactly when it is neither idle nor set to use the
        // character's first skill.
        EXPECT_EQ(r.first.Present(), (r.flags & (routes::attack::kIdle | routes::attack::kFirstSkill)) == 0);
    }
    // The skill word puts the level above the id: 37 + 6 * 65536 = 37 + 393216 = 393253.
    EXPECT_EQ(routes::SkillWord(37, 6), 393253);
}

// A linear scan of kBangMaMonPhai that is true only for an abbreviation listed there.
bool KnownRoute(std::string_view abbreviation) {
    for (const auto& r : gameaccess::kBangMaMonPhai) {
        if (r.abbreviation == abbreviation) {
            return true;
        }
    }
    return false;
}

// Checks that every route name and flag in the attack and buff tables is known, and checks the
// shape of each buff route's rows.
TEST(FightRoutes, RowsNameKnownRoutesAndKnownFlags) {
    // A misspelt route would fall silently into the catch-all row (or lose its buffs).
    for (const auto& r : routes::kAttackRows) {
        // An empty route is allowed; it marks the catch-all row.
        EXPECT_TRUE(r.route.empty() || KnownRoute(r.route)) << r.route;
    }
    // A flag counts as known only if it appears as a member of some entry of
    // kBangDiaChiGameEntries.
    const auto knownFlag = [](routes::Flag flag) {
        for (const auto& e : builds::kBangDiaChiGameEntries) {
            if (e.member == flag) {
                return true;
            }
        }
        return false;
    };
    for (const auto& r : routes::kBuffRows) {
        SCOPED_TRACE(std::string(r.route));
        EXPECT_TRUE(KnownRoute(r.route));
        const auto group = routes::BuffRowsOf(r.route);
        // A choice of -1 on the last row makes the route's buff lookup end on a row that always
        // matches.
        EXPECT_EQ(group.back().choice, -1);  // the last row of a route always holds
        EXPECT_TRUE(r.gateFlag == nullptr || knownFlag(r.gateFlag));
        // Starts as true so that the first cast is always allowed. After the first absent cast,
        // every later cast must also be absent.
        bool present = true;
        for (const auto& c : r.casts) {
            // The casts in use come first; a flag is only ever tested by a cast that is there.
            EXPECT_TRUE(present || !c.Present());
            present = c.Present();
            // A flag may appear only on a present cast, and it must be a known one.
            EXPECT_TRUE(c.flag == nullptr || (c.Present() && knownFlag(c.flag)));
            EXPECT_LT(c.id, 65536);
            EXPECT_LT(c.level, 32768);
            EXPECT_GE(c.period, 0);
        }
        // Each buff row casts at least its first skill.
        EXPECT_TRUE(r.casts[0].Present());
    }
    // CS has three buff rows, while HD and TLQ have none in the table.
    EXPECT_EQ(routes::BuffRowsOf("CS").size(), 3u);
    EXPECT_TRUE(routes::BuffRowsOf("HD").empty());
    EXPECT_TRUE(routes::BuffRowsOf("TLQ").empty());  // written as code
}

// The user's skill table with only row 1 on: skill 37 level 6 within 500, every 1000 ms.
void SkillRowOne37Level6(roster::So2game& record) {
    // Fills the record's PK2new fields for row 1: chksa1 turns it on, and a, b, c, d hold the id,
    // the level, the distance limit and the period in ms.
    auto& pk = record.PK2new();
    pk.chksa1 = 1;
    pk.txtsa1a = 37;
    pk.txtsa1b = 6;
    pk.txtsa1c = 500;
    // With TimeAuto set to 1000 by the callers, a period of 1000 makes the row due on that call.
    pk.txtsa1d = 1000;
}

// A fixture whose Fresh() builds a new roster for each case, so no state carries from one case to
// the next.
class FightZKTest : public combattest::FightFixture {};
QUORLIN_FOR_BOTH_EDITIONS(FightZKTest);

// One FightZK call per search mode. Each case expects exactly one cast of TLT's skill 46 level 7,
// aimed at the chosen hook id or at 0 when no candidate was found.
TEST_P(FightZKTest, SearchModesChooseTheirTarget) {
    struct Case {
        const char* name;
        std::vector<Thing> things;
        std::int16_t mode;
        std::string S;
        std::string listNPC;
        // Read as a distance table, for example "a tie goes to the lower slot": B at (1000, 1060)
        // and A at (1060, 1000) are both 60 away, so slot 8 (hook 11) beats slot 16. In the
        // distance-0 cases, an object on the hero's own spot yields to a farther one unless it is
        // the last candidate.
        std::int32_t target;  // the hook id the cast goes to; 0 when nothing was chosen
    };
    // In "the last candidate at distance 0", A stands 300 away and B stands on the hero itself. B
    // still wins, so the search keeps a candidate at distance 0 with that distance rather than
    // skipping it.
    const Case cases[] = {
        {"mode 0 with an empty S takes any named class",
         {{8, "Doctor", 11, 1050, 1000, 6}, {12, "Wolf", 22, 1100}},
         0,
         "",
         "",
         11},
        {"mode 0: the name contains S",
         {{8, "Grey Wolf", 11, 1100}, {12, "Tiger", 22, 1050}},
         0,
         "Wolf",
         "",
         11},
        {"mode 0 is case-sensitive", {{8, "grey wolf", 11, 1100}}, 0, "Wolf", "", 0},
        {"mode 1 takes class 0 only",
         {{8, "Guard", 11, 1010, 1000, 5}, {12, "Wolf", 22, 1200}},
         1,
         "",
         "",
         22},
        {"mode 1 skips the nameless", {{8, "", 11, 1010}, {12, "Wolf", 22, 1200}}, 1, "", "", 22},
        {"mode 2 with an empty listNPC has no candidate", {{8, "Wolf", 11, 1010}}, 2, "", "", 0},
        {"mode 2: the list contains the name, but not the character's own",
         {{8, "Hero", 11, 1005, 1000, 5}, {12, "Wolf", 22, 1100, 1000, 6}},
         2,
         "",
         "Hero;Wolf",
         22},
        {"mode 3 finds nothing", {{8, "Wolf", 11, 1010}}, 3, "Wolf", "Wolf", 0},
        {"mode 4 with an empty S has no candidate", {{8, "Wolf", 11, 1010}}, 4, "", "", 0},
        {"mode 4: S contains the name of a class-0 object",
         {{8, "Tiger", 11, 1010, 1000, 5}, {12, "Wolf", 22, 1100}},
         4,
         "Wolf;Tiger",
         "",
         22},
        // Empty table entries would be candidates at (0, 0): the character would travel toward
        // the map's corner. An entry without an object is no candidate.
        {"mode 4 without any object sends no travel to the corner", {}, 4, "Wolf", "", 0},
        // The character is of PK class 4 (value 300): a player of class 0 is of another class.
        {"mode 5: a player of another PK class",
         {{8, "Same", 11, 1010, 1000, 5, 0, 300},
          {12, "Monster", 22, 1020, 1000, 0, 0, 0},
          {16, "Zero", 33, 1050, 1000, 5, 0, 0},
          {20, "Other", 44, 1100, 1000, 5, 0, 600}},
         5,
         "",
         "",
         33},
        {"mode 9: an entry's name followed by more words",
         {{8, Vn("Tinh Đàn"_vn), 11, 1010}, {12, Vn("Tinh Đàn Thuật Sĩ Cao"_vn), 22, 1100}},
         9,
         "",
         "",
         22},
        {"mode 9 does not read the second range", {{8, Vn("Ngụy Hầu Vương"_vn), 11, 1010}}, 9, "", "", 0},
        {"mode 10 reads the second range", {{8, Vn("Ngụy Hầu Vương"_vn), 11, 1010}}, 10, "", "", 11},
        {"mode 7 scans nothing", {{8, "Wolf", 11, 1010}}, 7, "", "", 0},
        {"mode 11 scans nothing", {{8, "Wolf", 11, 1010}}, 11, "", "", 0},
        {"a dead monster nearer loses to a living one",
         {{8, "Wolf", 11, 1010, 1000, 0, 5}, {12, "Tiger", 22, 1100}},
         1,
         "",
         "",
         22},
        {"a tie goes to the lower slot", {{16, "B", 22, 1000, 1060}, {8, "A", 11, 1060}}, 1, "", "", 11},
        {"a candidate at distance 0 gives way to the next",
         {{8, "A", 11, 1000}, {12, "B", 22, 1300}},
         1,
         "",
         "",
         22},
        {"the last candidate at distance 0 is kept with a distance of 0",
         {{8, "A", 11, 1300}, {12, "B", 22, 1000}},
         1,
         "",
         "",
         22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Route TLT's attack row casts skill 46 at level 7 on every call, which makes that cast
        // the only command each case expects.
        auto hero = Hero("TLT", 500, c.things);
        // With 300 as the hero's PK value, the record reports PK class 4, and the mode 5 case
        // relies on that.
        hero.character.pk = 300;
        auto& client = Fresh(hero);
        const auto record = list->Item(1);
        ASSERT_EQ(record->NhanVatPK, 4);
        // listNPC is read from the record, not from the scenario, so it is set after Fresh has
        // built the roster.
        record->FunctionCls().listNPC = c.listNPC;
        record->FunctionCls().TimeAuto = 1000;
        // Forget moves the fixture's mark to the end of the commands already decoded, so Sent
        // returns only what this FightZK call sends.
        Forget(client);
        // Arguments: record 1, the client's window, its process handle, the search text S, route
        // argument 0 and the search mode.
        PKFight().FightZK(1, client.Window(), record->hpro, c.S, 0, c.mode);
        // Even with nothing found, a cast still goes out, aimed at id 0.
        EXPECT_EQ(Sent(client), std::vector<std::string>{"cast 46.7@" + std::to_string(c.target)});
    }
}

// The character's own object (hook 500) at slot 8, after a wolf at slot 4: on its own spot it is
// nearer than the wolf, and an empty S is contained in its name too.
TEST_P(FightZKTest, ModeZeroWithAnEmptySNeverTakesTheCharacterItself) {
    // Runs both fight routines with an empty S in mode 0, where the hero's own object is the
    // nearest and its name contains the empty text.
    struct Case {
        const char* name;
        // A raw name of "Lord*Hero" checks that a titled raw name is still matched to the record's
        // name "Hero".
        std::string ownRaw;  // its own object's raw name; the record shows "Hero"
        bool named;
        std::vector<std::string> fightZK, fightZKNew;
    };
    const Case cases[] = {
        {"the wolf, not the character", "Hero", true, {"cast 46.7@22"}, {"cast 37.6@22"}},
        {"titled, the wolf", "Lord*Hero", true, {"cast 46.7@22"}, {"cast 37.6@22"}},
        {"without the character's name: nothing at all", "Hero", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wolf at slot 4 is 100 away. The hero's own object at slot 8 (hook 500, class 5)
        // stands on the hero's spot at distance 0.
        auto& client = Fresh(Hero("TLT", 500, {{4, "Wolf", 22, 1100}, {8, c.ownRaw, 500, 1000, 1000, 5}}));
        const auto record = list->Item(1);
        // With the record's name cleared, the expected lists show that both routines send nothing
        // at all, not even a cast at id 0.
        if (!c.named) {
            record->NampPlr.clear();
        }
        // FightZKNew casts from the user's table, so row 1 supplies its 37.6 cast; FightZK casts
        // TLT's route skill 46.7.
        SkillRowOne37Level6(*record);
        record->FunctionCls().TimeAuto = 1000;
        Forget(client);
        PKFight().FightZK(1, client.Window(), record->hpro, "", 0, 0);
        EXPECT_EQ(Sent(client), c.fightZK);
        PKFight().FightZKNew(1, client.Window(), record->hpro, "", 0, 0);
        EXPECT_EQ(Sent(client), c.fightZKNew);
    }
}

// The modes read separate row ranges of the name table. Mode 9 takes rows 1 to 20 and mode 10
// takes rows 30 to 42, while rows 21, 29 and 43 are outside both ranges.
TEST_P(FightZKTest, TheNpcModesReadTheirOwnRowsOfTheNameTable) {
    struct Case {
        int row;
        bool mode9, mode10;  // whether each mode takes a name of that row
    };
    const Case cases[] = {{1, true, false},  {20, true, false}, {21, false, false}, {29, false, false},
                          {30, false, true}, {42, false, true}, {43, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // A name unique to the row, so a match can only come from that row.
        const std::string entry = "Row" + std::to_string(c.row);
        // globals is shared across tests, so the cell's text is saved here and written back at the
        // end of each case.
        const core::GameText kept = globals.BangTenNPC.Get(9, c.row);
        ASSERT_TRUE(globals.BangTenNPC.Set(9, c.row, entry));
        for (const std::int16_t mode : {9, 10}) {
            SCOPED_TRACE(mode);
            // The object's name is the row's entry followed by another word, which counts as a
            // match for these modes.
            auto& client = Fresh(Hero("TLT", 500, {{8, entry + " Beast", 11, 1010}}));
            const auto record = list->Item(1);
            record->FunctionCls().TimeAuto = 1000;
            Forget(client);
            PKFight().FightZK(1, client.Window(), record->hpro, "", 0, mode);
            const bool found = mode == 9 ? c.mode9 : c.mode10;
            // A miss still sends the cast, aimed at id 0.
            EXPECT_EQ(Sent(client), std::vector<std::string>{found ? "cast 46.7@11" : "cast 46.7@0"});
        }
        globals.BangTenNPC.Set(9, c.row, kept);
    }
}

// A record whose x coordinate is 0 counts as not yet read. All three fight routines must then
// return before reading client memory or sending anything.
TEST_P(FightZKTest, NothingBeforeTheStateIsRead) {
    auto& client = Fresh(Hero("TLT", 500, {{8, "Wolf", 11, 1010}}));
    const auto record = list->Item(1);
    record->NhanVatToadoX = 0;
    Forget(client);
    // The desk's read counter before the calls. It must be unchanged afterwards, which proves no
    // memory was read.
    const auto before = desk.Traffic().reads;
    PKFight().FightZK(1, client.Window(), record->hpro, "", 0, 1);
    PKFight().FightZKNew(1, client.Window(), record->hpro, "", 0, 1);
    PKFight().XulyFightZK(1, client.Window(), record->hpro, 0, 1010, 1000, 0);
    EXPECT_EQ(desk.Traffic().reads, before);
    EXPECT_TRUE(Sent(client).empty());
    // No record at all: nothing either.
    PKFight().FightZK(2, client.Window(), record->hpro, "", 0, 1);
    EXPECT_TRUE(Sent(client).empty());
}

// Covers the branches written as code for MGB and TLQ, and the overflow and no-target cases of
// other routes. Each case sets up one call and lists every command it must send.
TEST_P(FightZKTest, RouteLogic) {
    struct Case {
        const char* name;
        std::string_view route;
        std::int32_t mp = 500;       // the record's mana
        // Lets the client's mana differ from the record's. The TLQ cases show which of the two
        // each branch reads.
        std::int32_t clientMp = -1;  // the mana in the client; -1: the record's
        std::int16_t arg = 0;
        // With d >= 0 the wolf stands at x = 1000 + d. The near and far cases sit at a threshold,
        // such as 399 against 400 for MGB and 169 against 170 for the TLQ strike.
        std::int32_t d = 100;  // the monster's distance, straight east; -1: no monster
        std::int32_t timeAuto = 1000;
        // A non-zero state makes the character unable to cast. Several cases show that the
        // dismount, the approach and the TLQ charge still go out.
        std::uint8_t state = 0;  // 1: the character may not cast
        std::uint8_t check6 = 0;
        std::uint8_t mounted = 0;
        // Read from the client at the static DiaChiFightPK; for MGB, 0 sends the point cast and 1
        // sends the object casts.
        std::uint32_t fightPK = 0;  // the flag at DiaChiFightPK
        std::uint8_t fightByte = 0;
        // 40000 as the level puts the first-skill word above 32 bits: 5 + 40000 * 65536 overflows,
        // and the case expects only the dismount.
        std::int32_t skill1High = 0;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {.name = "a first-skill word that overflows: only the dismount",
         .route = "VMP",
         .mounted = 1,
         .skill1High = 40000,
         .sent = {"dismount"}},
        {.name = "MGB flag 0, argument 1: the point cast only",
         .route = "MGB",
         .arg = 1,
         .sent = {"point 1084.9@1100,1000"}},
        {.name = "MGB flag 0, argument 1, may not cast: nothing",
         .route = "MGB",
         .arg = 1,
         .state = 1,
         .sent = {}},
        {.name = "MGB flag set, argument 2, D 300: the weak cast",
         .route = "MGB",
         .arg = 2,
         .d = 300,
         .fightPK = 1,
         .sent = {"cast 8.1@77"}},
        {.name = "MGB flag set, argument 1, D 399: the near cast",
         .route = "MGB",
         .arg = 1,
         .d = 399,
         .fightPK = 1,
         .sent = {"cast 1094.9@77"}},
        {.name = "MGB flag set, argument 1, D 400: the approach",
         .route = "MGB",
         .arg = 1,
         .d = 400,
         .check6 = 1,
         .fightPK = 1,
         .sent = {"walk 1400,1000"}},
        {.name = "MGB flag 0, argument 3: the point cast, then the near cast",
         .route = "MGB",
         .arg = 3,
         .sent = {"point 1084.9@1100,1000", "cast 1094.9@77"}},
        {.name = "MGB flag 0, argument 3, far: the point cast, then the approach",
         .route = "MGB",
         .arg = 3,
         .d = 500,
         .timeAuto = 2000,
         .sent = {"point 1084.9@1500,1000", "travel 1500,1000 map 100"}},
        {.name = "MGB flag 0, argument 2, far: no approach",
         .route = "MGB",
         .arg = 2,
         .d = 500,
         .timeAuto = 2000,
         .sent = {"point 1084.9@1500,1000"}},
        {.name = "no target: the cast goes to id 0", .route = "TLT", .d = -1, .sent = {"cast 46.7@0"}},
        {.name = "TLQ record mana 29, the client's 500, D 89: the weak cast",
         .route = "TLQ",
         .mp = 29,
         .clientMp = 500,
         .d = 89,
         .timeAuto = 500,
         .sent = {"cast 2.1@77"}},
        {.name = "TLQ record mana 29 while it may not cast: no weak cast",
         .route = "TLQ",
         .mp = 29,
         .clientMp = 500,
         .d = 89,
         .timeAuto = 500,
         .state = 1,
         .sent = {}},
        {.name = "TLQ record mana 29, D 90: the approach",
         .route = "TLQ",
         .mp = 29,
         .clientMp = 500,
         .d = 90,
         .check6 = 1,
         .sent = {"walk 1090,1000"}},
        {.name = "TLQ record mana 30, the client's 20, argument 1: the point charge, not the weak cast",
         .route = "TLQ",
         .mp = 30,
         .clientMp = 20,
         .arg = 1,
         .sent = {"point 34.10@1100,1000"}},
        {.name = "TLQ a counter of 9 does not arm the strike",
         .route = "TLQ",
         .fightByte = 9,
         .sent = {"point 34.10@1100,1000"}},
        {.name = "TLQ another argument, charged: two dismounts, then the strike",
         .route = "TLQ",
         .mounted = 1,
         .fightByte = 10,
         .sent = {"dismount", "dismount", "cast 36.7@77"}},
        {.name = "TLQ another argument, charged, while it may not cast: no strike",
         .route = "TLQ",
         .state = 1,
         .fightByte = 10,
         .sent = {}},
        {.name = "TLQ another argument, uncharged: the point charge even while it may not cast",
         .route = "TLQ",
         .state = 1,
         .sent = {"point 34.10@1100,1000"}},
        {.name = "TLQ another argument, the client's mana 200 (the record's 500): the approach",
         .route = "TLQ",
         .clientMp = 200,
         .timeAuto = 2000,
         .fightByte = 10,
         .sent = {"travel 1100,1000 map 100"}},
        {.name = "TLQ another argument, the client's mana 201 (the record's 200): the strike",
         .route = "TLQ",
         .mp = 200,
         .clientMp = 201,
         .fightByte = 10,
         .sent = {"cast 36.7@77"}},
        {.name = "TLQ another argument, charged, D 169: the strike",
         .route = "TLQ",
         .d = 169,
         .fightByte = 10,
         .sent = {"cast 36.7@77"}},
        {.name = "TLQ another argument, charged, D 170: a walk at once",
         .route = "TLQ",
         .d = 170,
         .fightByte = 10,
         .sent = {"walk 1170,1000"}},
        {.name = "TLQ argument 1, far: travel every 2000 even with CheckDanhQuai6 1",
         .route = "TLQ",
         .arg = 1,
         .d = 400,
         .timeAuto = 2000,
         .check6 = 1,
         .sent = {"travel 1400,1000 map 100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scenario gets the client's mana, falling back to the record's mana when clientMp is
        // -1.
        auto s = Hero(c.route, c.clientMp < 0 ? c.mp : c.clientMp);
        if (c.d >= 0) {
            auto& o = s.AddObject(8, "Wolf");
            // The cast target 77 in every expected line.
            o.hookId = 77;
            o.x = 1000 + c.d;
            o.y = 1000;
        }
        s.character.state = c.state;
        s.character.mounted = c.mounted;
        s.character.fightByte = c.fightByte;
        // The character's first skill is id 5 at level 3 unless a case overrides the level.
        s.character.skill1Low = 5;
        s.character.skill1High = c.skill1High == 0 ? 3 : c.skill1High;
        // Gives the client a readable static named DiaChiFightPK holding the case's flag.
        s.statics.push_back({"DiaChiFightPK", c.fightPK});
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        ASSERT_EQ(record->NhanVatMonPhai, c.route);
        // Set after Fresh, so the record's mana stands apart from the client's.
        record->NhanVatMP = c.mp;
        record->NhanVatMapHT = 55;  // the travel takes the client's map 100
        record->FunctionCls().TimeAuto = c.timeAuto;
        record->FunctionCls().CheckDanhQuai6 = c.check6;
        Forget(client);
        // Route argument c.arg with search mode 1, which takes the nearest named class-0 object.
        PKFight().FightZK(1, client.Window(), record->hpro, "", c.arg, 1);
        EXPECT_EQ(Sent(client), c.sent);
        // Walks every decoded command, not only this call's, which is fine since each case starts
        // from a fresh client.
        for (const auto& call : Commands(client)) {
            if (call.code == gameaccess::MaHook::CallSkillDoiTuong ||
                call.code == gameaccess::MaHook::CallSkillToaDo) {
                // Argument slot 29 of every object and point cast must equal the record's BlockNV.
                EXPECT_EQ(call.ArgOr0(29), record->BlockNV);  // every cast carries the character's object
            }
        }
    }
}

// Each route row on its own: the casts on a tick of each period and on ticks that only a divisor of
// the period would make due, the distance at which the row turns to the approach, the mana at the
// row's floor (the client's own mana standing across that floor), the cast gate and the dismount.
TEST_P(FightZKTest, EveryRouteRowAtItsDistancePeriodsAndManaFloor) {
    // One expected cast of a route row: the id and level to send, and the period it is due on.
    struct Cast {
        std::int32_t id;
        std::int32_t level;
        std::int32_t period;  // 0: on every call
    };
    // What the row does at its distance. Approach walks, or travels on the client's map 100;
    // RecordMap travels to the record's map instead; TravelOnly only travels; None marks a row
    // with no distance test.
    enum class Far { Approach, RecordMap, TravelOnly, None };
    struct Row {
        const char* route;
        std::int16_t arg = 2;   // an argument other than 1 and 3 unless the row names one
        std::int32_t mp = 500;  // the record's mana: below the floor for a weak row, at it for a strong one
        std::int32_t clientMp = 500;  // the client's mana, across the floor from the record's
        // The distance at which the row stops casting and approaches; 0 means the row has no
        // distance test.
        std::int32_t far = 0;
        Far farAction = Far::Approach;
        // DGT and DGC do not dismount the mounted character first.
        bool dismount = true;
        std::vector<Cast> casts;
    };
    // Each row is taken through its own weak/strong mana split. For TYV, record mana 9 is below
    // the floor of 10, and the client's 1000 on the other side shows that the record's mana
    // decides.
    const Row rows[] = {
        // Mana decides before the argument: argument 3 is idle only at 10 mana and above.
        {.route = "TYV", .arg = 3, .mp = 9, .clientMp = 1000, .far = 90, .casts = {{15, 1, 500}}},
        {.route = "TYV", .arg = 3, .mp = 10, .clientMp = 0, .farAction = Far::None},
        {.route = "TYV",
         .mp = 10,
         .clientMp = 0,
         .far = 600,
         .farAction = Far::RecordMap,
         .casts = {{1167, 7, 100}}},
        {.route = "TYN", .mp = 9, .clientMp = 1000, .far = 90, .casts = {{16, 1, 500}}},
        {.route = "TYN", .mp = 10, .clientMp = 0, .far = 650, .casts = {{1219, 7, 0}}},
        {.route = "CS", .arg = 1, .far = 650, .casts = {{351, 7, 200}, {361, 8, 2100}}},
        {.route = "CS", .far = 650, .casts = {{351, 7, 200}, {353, 6, 300}}},
        {.route = "CBQ", .mp = 9, .clientMp = 1000, .far = 90, .casts = {{2, 1, 500}}},
        {.route = "CBQ", .mp = 10, .clientMp = 0, .far = 200, .casts = {{10107, 5, 200}, {110, 6, 300}}},
        {.route = "CLK", .arg = 3, .farAction = Far::None, .casts = {{1027, 7, 100}}},
        {.route = "CLK", .far = 700, .casts = {{1020, 7, 150}, {1027, 7, 700}}},
        {.route = "CBB", .far = 240, .casts = {{116, 7, 800}, {123, 7, 2800}}},
        {.route = "NMK", .arg = 1, .far = 600, .casts = {{76, 6, 0}}},
        {.route = "NMK", .far = 600, .casts = {{78, 7, 0}}},
        {.route = "MGH", .far = 150, .casts = {{1132, 8, 0}}},
        {.route = "MGD", .far = 120, .casts = {{3, 1, 0}}},
        {.route = "TLD", .far = 180, .casts = {{24, 5, 50}, {27, 7, 100}}},
        {.route = "TLT", .far = 400, .casts = {{46, 7, 0}}},
        {.route = "VDK", .arg = 1, .far = 550, .farAction = Far::TravelOnly, .casts = {{144, 7, 0}}},
        {.route = "VDK", .arg = 3, .farAction = Far::None, .casts = {{144, 7, 500}}},
        {.route = "VDK", .far = 400, .casts = {{127, 8, 120}, {130, 8, 3000}}},
        {.route = "VDB", .arg = 1, .far = 120, .casts = {{152, 7, 0}}},
        {.route = "VDB", .far = 160, .casts = {{8, 1, 0}}},
        {.route = "DM", .far = 400, .casts = {{65, 6, 2000}, {70, 7, 3000}}},
        {.route = "HD", .mp = 19, .clientMp = 1000, .far = 90, .casts = {{13, 1, 500}}},
        {.route = "HD", .mp = 20, .clientMp = 0, .far = 700, .casts = {{366, 1, 3000}, {372, 7, 500}}},
        {.route = "NMD", .mp = 49, .clientMp = 1000, .far = 90, .casts = {{9, 1, 500}}},
        {.route = "NMD", .mp = 50, .clientMp = 0, .far = 300, .casts = {{93, 8, 1000}}},
        {.route = "DGT", .far = 400, .dismount = false, .casts = {{722, 7, 0}}},
        {.route = "DGC", .far = 800, .dismount = false, .casts = {{735, 7, 0}}},
        // Any other route: the character's first skill, 5 at level 3 in this fixture.
        {.route = "VMP", .far = 200, .casts = {{5, 3, 0}}},
    };
    // Differs from the client's map 100, so a RecordMap travel shows up with 55.
    constexpr std::int32_t kRecordMap = 55;  // the client stands on map 100
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.route) + " argument " + std::to_string(row.arg) + " mana " +
                     std::to_string(row.mp));
        // Collects the TimeAuto ticks to test: tick 1, each period, each tick a divisor of a
        // period would make due, and the least common multiple of all periods.
        std::vector<std::int32_t> ticks{1};  // no period of the table divides 1
        std::int32_t all = 1;
        for (const auto& cast : row.casts) {
            if (cast.period != 0) {
                // The period itself (a longer period misses it) and the ticks of its divisors.
                const auto off = combattest::DivisorTicks(cast.period);
                ticks.push_back(cast.period);
                ticks.insert(ticks.end(), off.begin(), off.end());
                // For CS with periods 200 and 2100, all becomes 4200, the first tick on which both
                // casts are due.
                all = std::lcm(all, cast.period);
            }
        }
        ticks.push_back(all);
        std::sort(ticks.begin(), ticks.end());
        // Sorting and removing duplicates keeps each tick to one check.
        ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
        const std::vector<std::string> dismount =
            row.dismount ? std::vector<std::string>{"dismount"} : std::vector<std::string>{};
        // D: one below the row's distance, or far away for a row without a distance test.
        const std::int32_t nearD = row.far > 0 ? row.far - 1 : 5000;
        // Builds a fresh mounted client with the wolf at x = 1000 + d and makes one FightZK call
        // with the given TimeAuto, CheckDanhQuai6 and cast gate.
        const auto call = [&](std::int32_t d, std::int32_t timeAuto, std::uint8_t check6,
                              std::uint8_t mayCast) {
            auto s = Hero(row.route, row.clientMp, {{8, "Wolf", 77, 1000 + d}});
            // The client's own position stands apart from the record's (1000, 1000).
            s.character.x = 9000;
            s.character.y = 9000;
            s.character.mounted = 1;
            s.character.skill1Low = 5;
            s.character.skill1High = 3;
            auto& client = Fresh(s);
            const auto record = list->Item(1);
            record->NhanVatToadoX = 1000;
            record->NhanVatToaDoY = 1000;
            record->NhanVatMP = row.mp;
            record->NhanVatMapHT = kRecordMap;
            // 1 lets the character cast and 0 stops it; the gate check below passes 0.
            record->DieuKienThiTrien = mayCast;
            record->FunctionCls().TimeAuto = timeAuto;
            record->FunctionCls().CheckDanhQuai6 = check6;
            Forget(client);
            PKFight().FightZK(1, client.Window(), record->hpro, "", row.arg, 1);
            return Sent(client);
        };
        for (const auto tick : ticks) {
            SCOPED_TRACE("in range at " + std::to_string(tick));
            auto expected = dismount;
            for (const auto& cast : row.casts) {
                // A cast is due when its period is 0 or divides the tick. At tick 2100 for CS
                // argument 1, skill 361 is due, and skill 351 with period 200 is not.
                if (cast.period == 0 || tick % cast.period == 0) {
                    expected.push_back("cast " + std::to_string(cast.id) + "." + std::to_string(cast.level) +
                                       "@77");
                }
            }
            // CheckDanhQuai6 1: a wrong approach would show as a walk on any tick.
            EXPECT_EQ(call(nearD, tick, 1, 1), expected);
        }
        // The gate: a character that may not cast sends nothing past the dismount.
        EXPECT_EQ(call(nearD, all, 1, 0), dismount);
        if (row.far == 0) {
            continue;
        }
        // At the distance itself the row approaches instead, on a tick where every cast is due.
        const std::int32_t farX = 1000 + row.far;
        auto walk = dismount;
        auto travel = dismount;
        if (row.farAction == Far::TravelOnly) {
            travel.push_back("travel " + std::to_string(farX) + ",1000 map 100");
        } else {
            walk.push_back("walk " + std::to_string(farX) + ",1000");
            travel.push_back("travel " + std::to_string(farX) + ",1000 map " +
                             (row.farAction == Far::RecordMap ? std::to_string(kRecordMap) : "100"));
        }
        // With CheckDanhQuai6 1 the walk goes out on every call and the travel only every 2000; a
        // travel-only row does not read CheckDanhQuai6.
        const std::int32_t due = std::lcm(all, 2000);
        const bool travelOnly = row.farAction == Far::TravelOnly;
        // due + 1000 is not a multiple of 2000, so only the walk can go out, and a travel-only row
        // sends just the dismount.
        EXPECT_EQ(call(row.far, due + 1000, 1, 1), travelOnly ? dismount : walk);
        EXPECT_EQ(call(row.far, due, 1, 1), travelOnly ? travel : walk);
        // With CheckDanhQuai6 0 the row only travels, and only on a multiple of 2000.
        EXPECT_EQ(call(row.far, due, 0, 1), travel);
        EXPECT_EQ(call(row.far, due + 1000, 0, 1), dismount);
        EXPECT_EQ(call(row.far, due + 400, 0, 1), dismount);  // a multiple of 400, a fifth of 2000
    }
}

// Steps TLQ's argument 1 through its charge, strike and burst across calls. The test follows its
// counter, its own flag in FunctionCls and ComboSkillBuoc, while the buff routine's flag of the
// same name stays at 7.
TEST_P(FightZKTest, TlqRotationAcrossCallsKeepsItsOwnFlag) {
    auto& client = Fresh(Hero("TLQ", 500, {{8, "Wolf", 77, 1100}}));
    const auto record = list->Item(1);
    record->Fun2ZK().dieukienfighttlq = 7;  // the buff routine's flag of the same name stays apart
    struct Step {
        std::uint8_t counter;
        std::int32_t timeAuto;
        std::vector<std::string> sent;
        // Set to 1 once the strike starts on a counter of 10. It stays 1 below 10, back to the
        // step where the counter reaches 0 and the charge returns.
        std::uint8_t flag;   // FunctionCls.dieukienfighttlq after the call
        std::uint8_t combo;  // ComboSkillBuoc after the call
    };
    const std::string charge = "point 34.10@1100,1000";
    const std::string strike = "point 36.4@1100,1000";
    const std::string burst = "point 39.9@1100,1000";
    // Read step by step: at 1100 a counter of 10 gives the strike; at 2000 ComboSkillBuoc moves to
    // 2 (the burst); at 10000 it goes back to 1. A counter of 1 under the burst returns to 1 at
    // once, and a counter of 0 clears the flag and charges again.
    const Step steps[] = {
        {0, 1100, {charge}, 0, 0},
        {10, 1100, {strike}, 1, 0},  // charged: the strike, not yet a multiple of 1000
        {5, 2000, {strike}, 1, 2},   // the flag holds below 10; on to the burst
        {5, 2500, {}, 1, 2},         // the burst waits for its period
        {5, 3000, {burst}, 1, 2},
        {5, 4000, {burst}, 1, 2},  // a fifth and a half of 10000: the burst stays
        {5, 5000, {burst}, 1, 2},
        {5, 10000, {burst}, 1, 1},  // back to the strike every 10000
        {5, 10100, {strike}, 1, 1},
        {5, 10200, {strike}, 1, 1},  // a fifth and a half of 1000: not yet on to the burst
        {5, 10500, {strike}, 1, 1},
        {1, 11000, {strike}, 1, 2},
        {2, 11500, {}, 1, 2},  // a counter of 2 keeps the burst
        {1, 11600, {}, 1, 1},  // one below 2 ends it at once
        {0, 12100, {charge}, 0, 1},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        // The counter is set in the client before each call, since the routine reads it from
        // there.
        client.Client().SetFightByte(s.counter);
        record->FunctionCls().TimeAuto = s.timeAuto;
        // Argument 1 with mode 1. The client, the roster and TimeAuto carry over between steps, so
        // each step depends on the ones before it.
        PKFight().FightZK(1, client.Window(), record->hpro, "", 1, 1);
        EXPECT_EQ(Sent(client), s.sent);
        EXPECT_EQ(record->FunctionCls().dieukienfighttlq, s.flag);
        EXPECT_EQ(record->FunctionCls().ComboSkillBuoc, s.combo);
        // FightZK must never write the Fun2ZK flag.
        EXPECT_EQ(record->Fun2ZK().dieukienfighttlq, 7);
    }
}

// XulyFightZK casts at the object it is given and measures the distance from the record's point to
// the x and y it is passed.
TEST_P(FightZKTest, XulyFightZKMeasuresTheGivenPoint) {
    auto& client = Fresh(Hero("TLT", 500, {{8, "Wolf", 77, 1100}}));
    const auto record = list->Item(1);
    // The wolf's address in the client, passed as the target object.
    const auto wolf = client.Client().Addresses().objects.at(8);
    record->FunctionCls().TimeAuto = 2000;
    Forget(client);
    // 1000 away with TimeAuto 2000, so the travel instead of the cast.
    PKFight().XulyFightZK(1, client.Window(), record->hpro, static_cast<std::int32_t>(wolf), 2000, 1000, 0);
    EXPECT_EQ(Sent(client), std::vector<std::string>{"travel 2000,1000 map 100"});
    // 100 away, inside TLT's distance of 400, so the cast.
    PKFight().XulyFightZK(1, client.Window(), record->hpro, static_cast<std::int32_t>(wolf), 1100, 1000, 0);
    EXPECT_EQ(Sent(client), std::vector<std::string>{"cast 46.7@77"});
    // From the record's point, whose two coordinates differ: 100 away, so the cast.
    record->NhanVatToaDoY = 1900;
    // Both the record and the given point have y 1900 and x differs by 100. The cast shows that x
    // and y are each taken from their own field.
    PKFight().XulyFightZK(1, client.Window(), record->hpro, static_cast<std::int32_t>(wolf), 1100, 1900, 0);
    EXPECT_EQ(Sent(client), std::vector<std::string>{"cast 46.7@77"});
}

// AutoFightZK runs the whole routine on the live roster. It acts only once the roster has
// refreshed the character.
TEST_P(FightZKTest, AutoFightZKReachesTheRouteLogicOnTheLiveRoster) {
    auto& client = Fresh(Hero("TLT", 500, {{8, "Wolf", 77, 1100}}));
    const auto record = list->Item(1);
    Forget(client);
    // No time has passed since Fresh, and nothing is sent.
    PKFight().AutoFightZK(1, client.Window(), record->hpro, 0);
    EXPECT_TRUE(Sent(client).empty());
    // A second passes: the roster refreshes the character, then the fight casts.
    desk.AdvanceTime(std::chrono::milliseconds(1000));
    Forget(client);
    PKFight().AutoFightZK(1, client.Window(), record->hpro, 1);
    EXPECT_EQ(Sent(client), std::vector<std::string>{"cast 46.7@77"});
    // The client's log ends with the code of the object cast it executed.
    ASSERT_FALSE(client.Client().Log().empty());
    EXPECT_EQ(client.Client().Log().back().value,
              static_cast<std::int64_t>(gameaccess::MaHook::CallSkillDoiTuong));

    // With route argument 1: route NMK's first row, not its row for the other arguments.
    auto& nmk = Fresh(Hero("NMK", 500, {{8, "Wolf", 77, 1100}}));
    desk.AdvanceTime(std::chrono::milliseconds(1000));
    Forget(nmk);
    // NMK with argument 1 casts 76.6; with other arguments it would use its second row's 78.7.
    PKFight().AutoFightZK(1, nmk.Window(), list->Item(1)->hpro, 1);
    EXPECT_EQ(Sent(nmk), std::vector<std::string>{"cast 76.6@77"});
}

// FightZKNew driven by the user's five-row skill table. Rows are tried in order, a row that is off
// stops the scan, and each row casts or approaches on its own.
TEST_P(FightZKTest, UserSkillTableRows) {
    // One table row: on, skill id, level, distance limit and period in ms.
    struct Row {
        std::uint8_t on = 1;
        std::int32_t id = 0;
        std::int32_t level = 1;
        std::int32_t limit = 500;
        std::int32_t period = 1000;
    };
    struct Case {
        const char* name;
        // Rows past those given are filled in as off, so they stop the scan.
        std::vector<Row> rows;  // rows 1..5; missing rows are off
        std::int32_t d = 100;
        std::int32_t timeAuto = 1000;
        std::uint8_t state = 0;
        std::uint8_t check6 = 0;
        std::uint8_t mounted = 0;
        // The value for PK2new's chkxuongngua; a dismount goes out only when this is set and the
        // character is mounted.
        std::uint8_t dismount = 0;  // chkxuongngua
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {.name = "row 1 off, row 2 on: row 2 acts",
         .rows = {{.on = 0, .id = 11}, {.id = 37, .level = 6}},
         .sent = {"cast 37.6@77"}},
        {.name = "row 2 off: rows 3 to 5 are never reached",
         .rows = {{.id = 11}, {.on = 0, .id = 12}, {.id = 13}, {.id = 14}, {.id = 15}},
         .sent = {"cast 11.1@77"}},
        {.name = "two rows in range, each on its own period",
         .rows = {{.id = 11, .period = 1000}, {.id = 12, .period = 3000}, {.id = 13, .period = 500}},
         .timeAuto = 3000,
         .sent = {"cast 11.1@77", "cast 12.1@77", "cast 13.1@77"}},
        {.name = "off a row's period nothing",
         .rows = {{.id = 11, .period = 3000}},
         .timeAuto = 2000,
         .sent = {}},
        {.name = "D equal to the limit walks",
         .rows = {{.id = 11, .limit = 100}},
         .check6 = 1,
         .sent = {"walk 1100,1000"}},
        {.name = "in range while it may not cast: nothing", .rows = {{.id = 11}}, .state = 1, .sent = {}},
        {.name = "chkxuongngua on a character on foot: no dismount",
         .rows = {{.id = 11}},
         .dismount = 1,
         .sent = {"cast 11.1@77"}},
        {.name = "chkxuongngua on a mounted character",
         .rows = {{.id = 11}},
         .mounted = 1,
         .dismount = 1,
         .sent = {"dismount", "cast 11.1@77"}},
        {.name = "mounted without chkxuongngua: no dismount",
         .rows = {{.id = 11}},
         .mounted = 1,
         .sent = {"cast 11.1@77"}},
        {.name = "three far rows walk three times",
         .rows = {{.id = 11, .limit = 50}, {.id = 12, .limit = 60}, {.id = 13, .limit = 70}},
         .check6 = 1,
         .sent = {"walk 1100,1000", "walk 1100,1000", "walk 1100,1000"}},
        {.name = "far with CheckDanhQuai6 0: travel only every 2000",
         .rows = {{.id = 11, .limit = 50}},
         .timeAuto = 3000,
         .sent = {}},
        {.name = "far with CheckDanhQuai6 0 at 4000: the travel",
         .rows = {{.id = 11, .limit = 50}},
         .timeAuto = 4000,
         .sent = {"travel 1100,1000 map 100"}},
        {.name =
             "a period of 0, a level beyond 16 bits, a word beyond 32 bits cast nothing; the next row acts",
         .rows = {{.id = 11, .period = 0},
                  {.id = 12, .level = 40000},
                  {.id = 2147483647, .level = 1},
                  {.id = 14}},
         .sent = {"cast 14.1@77"}},
        {.name = "a bad row still walks when far",
         .rows = {{.id = 11, .limit = 50, .period = 0}, {.id = 12, .level = 40000, .limit = 50}},
         .check6 = 1,
         .sent = {"walk 1100,1000", "walk 1100,1000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Route VMP, so the cases see only the user's table and no route-specific casting.
        auto s = Hero("VMP", 500, {{8, "Wolf", 77, 1000 + c.d}});
        s.character.state = c.state;
        s.character.mounted = c.mounted;
        auto& client = Fresh(s);
        const auto record = list->Item(1);
        auto& pk = record->PK2new();
        pk.chkxuongngua = c.dismount;
        // Pointers to the five rows' on flags, so the loop can fill row r through pk.*on[r].
        settings::Byte settings::PK2new::*on[] = {&settings::PK2new::chksa1, &settings::PK2new::chksa2,
                                                  &settings::PK2new::chksa3, &settings::PK2new::chksa4,
                                                  &settings::PK2new::chksa5};
        // Columns a to d of each row: id, level, limit and period.
        settings::Long settings::PK2new::*cols[][4] = {
            {&settings::PK2new::txtsa1a, &settings::PK2new::txtsa1b, &settings::PK2new::txtsa1c,
             &settings::PK2new::txtsa1d},
            {&settings::PK2new::txtsa2a, &settings::PK2new::txtsa2b, &settings::PK2new::txtsa2c,
             &settings::PK2new::txtsa2d},
            {&settings::PK2new::txtsa3a, &settings::PK2new::txtsa3b, &settings::PK2new::txtsa3c,
             &settings::PK2new::txtsa3d},
            {&settings::PK2new::txtsa4a, &settings::PK2new::txtsa4b, &settings::PK2new::txtsa4c,
             &settings::PK2new::txtsa4d},
            {&settings::PK2new::txtsa5a, &settings::PK2new::txtsa5b, &settings::PK2new::txtsa5c,
             &settings::PK2new::txtsa5d},
        };
        for (std::size_t r = 0; r < 5; ++r) {
            // A row missing from the case is written as off.
            const Row row = r < c.rows.size() ? c.rows[r] : Row{.on = 0};
            pk.*on[r] = row.on;
            pk.*cols[r][0] = row.id;
            pk.*cols[r][1] = row.level;
            pk.*cols[r][2] = row.limit;
            pk.*cols[r][3] = row.period;
        }
        record->FunctionCls().TimeAuto = c.timeAuto;
        record->FunctionCls().CheckDanhQuai6 = c.check6;
        Forget(client);
        // Search mode 1 takes the wolf at hook 77, which every expected cast names.
        PKFight().FightZKNew(1, client.Window(), record->hpro, "", 0, 1);
        EXPECT_EQ(Sent(client), c.sent);
    }
}

// Checks the raw argument of the cast: 37 + 6 * 65536 = 393253.
TEST_P(FightZKTest, UserSkillWordIsIdPlusLevelTimes65536) {
    auto& client = Fresh(Hero("VMP", 500, {{8, "Wolf", 77, 1100}}));
    const auto record = list->Item(1);
    SkillRowOne37Level6(*record);
    record->FunctionCls().TimeAuto = 1000;
    Forget(client);
    PKFight().FightZKNew(1, client.Window(), record->hpro, "", 0, 1);
    // Pump brings the client's newest commands into Commands.
    Pump();
    ASSERT_FALSE(Commands(client).empty());
    // The skill word travels in argument slot 3 of the object cast.
    EXPECT_EQ(Commands(client).back().ArgOr0(3), 393253);
    // As with the route casts, slot 29 carries the record's BlockNV.
    EXPECT_EQ(Commands(client).back().ArgOr0(29), record->BlockNV);
}

}  // namespace
