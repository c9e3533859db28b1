// The PK heal and revive in the party world: the nearest player of the healer's own side, cast
// within 500 on the 500 ms period, walked or travelled to beyond it; the players never chosen;
// the revive bringing a dead member back in its own client.
#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/object_readers.h"
#include "tests/automation/party_fixture.h"

using namespace core::literals;

namespace {

using combattest::Vn;
using partytest::Player;

constexpr std::int32_t kSide = 300;  // the healer's PK value
constexpr std::int32_t kOtherSide = 0;

class PkHealTest : public partytest::PartyFixture {
  protected:
    // A titled healer at (1000, 1000): its own object lists "Tiêu*Healer" while its name is
    // "Healer".
    void Healer(std::int32_t hp = 500) {
        auto s = Player(Vn("Tiêu*Healer"_vn), 1000, 1000, kSide);
        s.character.hp = hp;
        healer = std::move(s);
    }
    void Start() { Join(healer); }
    void Revive() { PkNew().NMKHoiSinhPK(Index(0), W(0), P(0)); }
    void Heal() { PkNew().NMKBuffMauPK(Index(0), W(0), P(0)); }
    gameaccess::GameAddress Vabo(std::size_t m) {
        return gameaccess::DocBlockNVVabo(context->Client(P(m))).value_or(0);
    }
    sim::Scenario healer;
};
QUORLIN_FOR_BOTH_EDITIONS(PkHealTest);

TEST_P(PkHealTest, TheReviveTakesTheNearestDeadOfItsSideAndBringsItBack) {
    Healer();
    Start();
    Join(Player("Ally", 1000, 1400, kSide));        // 400 away
    Join(Player("Enemy", 1000, 1100, kOtherSide));  // nearer, but of the other side
    Join(Player("Second", 1000, 1480, kSide));      // 480 away
    world->Die(1);
    world->Die(2);
    world->Die(3);
    Refresh();

    EXPECT_EQ(Once(0, 7000, [&] { Revive(); }), std::vector<std::string>{CastOn(88, 7, 1)});
    ASSERT_EQ(CastLog(), std::vector<std::string>{"0 -> 1 skill 88.7 at 400 applied"});
    // The member's own client shows it alive and whole, and so do the others' tables.
    const auto ally = context->Client(P(1));
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(ally, gameaccess::DocBlockNVVabo(ally)), 0);
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(ally, gameaccess::DocBlockNV(ally)), 0);
    EXPECT_EQ(gameaccess::DocHP(ally), 1000);
    const auto own = context->Client(P(0));
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(
                  own, gameaccess::DocDiaChiDoiTuong(own, static_cast<std::int32_t>(world->SlotOf(1)))),
              0);

    EXPECT_EQ(Once(0, 7500, [&] { Revive(); }), std::vector<std::string>{CastOn(88, 7, 3)});
    EXPECT_TRUE(Once(0, 8000, [&] { Revive(); }).empty());  // only the other side's dead are left
    EXPECT_EQ(CastLog().size(), 2U);
}

TEST_P(PkHealTest, ReachPeriodAndTheWayToAFarPlayer) {
    struct Case {
        std::int32_t distance;
        std::int32_t timeAuto;
        std::uint8_t pvp;               // CheckDanhQuai6
        std::uint8_t ownState;          // the healer's own state byte
        std::vector<std::string> sent;  // "CAST" for the revive on member 1
    };
    const std::vector<Case> cases = {
        {300, 7000, 0, 0, {"CAST"}},
        {300, 7500, 0, 0, {"CAST"}},
        {300, 7200, 0, 0, {}},
        {300, 7250, 0, 0, {}},  // the 500 ms period's divisors
        {300, 7100, 0, 0, {}},
        {300, 7000, 0, 2, {}},  // not idle: neither a cast nor a walk
        {499, 7000, 0, 0, {"CAST"}},
        {500, 8000, 0, 0, {"travel 1500,1000 map 100"}},
        {650, 7200, 1, 0, {"walk 1650,1000"}},
        {650, 7000, 1, 2, {"walk 1650,1000"}},
        {650, 8000, 0, 0, {"travel 1650,1000 map 100"}},
        {650, 7000, 0, 0, {}},
        {650, 8000, 2, 0, {"travel 1650,1000 map 100"}},  // only 1 walks straight
        {650, 7000, 2, 0, {}},
        {0, 7000, 1, 0, {"walk 1000,1000"}},  // found, but a best of 0 is out of reach
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " at " + std::to_string(c.timeAuto));
        NewParty();
        Healer();
        Start();
        Join(Player("Ally", 1000 + c.distance, 1000, kSide));
        world->Die(1);
        Client(0).SetState(c.ownState);
        Record(0).FunctionCls().CheckDanhQuai6 = c.pvp;
        std::vector<std::string> expected;
        for (const auto& line : c.sent) {
            expected.push_back(line == "CAST" ? CastOn(88, 7, 1) : line);
        }
        EXPECT_EQ(Once(0, c.timeAuto, [&] { Revive(); }), expected);
    }
}

TEST_P(PkHealTest, PlayersNeverChosen) {
    struct Case {
        const char* what;
        std::string name;
        std::uint8_t kieu;
        std::int32_t pk;
        std::optional<std::uint32_t> state32;  // the object's whole state Long, else the member's
        bool heal, revive;                     // chosen by each
    };
    const std::vector<Case> cases = {
        {"a player of the side", "Healer2", 5, kSide, {}, true, true},
        {"the other side", "Other", 5, kOtherSide, {}, false, false},
        {"not a player", "Pet", 6, kSide, {}, false, false},
        {"a blank name", "   ", 5, kSide, {}, false, false},
        {"the healer's own name", "Healer", 5, kSide, {}, false, false},
        {"the healer's name after a title", "Chief*Healer ", 5, kSide, {}, false, false},
        {"a state beyond 16 bits is not dead", "Healer2", 5, kSide, 0x10005, true, false},
    };
    for (const bool revive : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(revive ? "revive: " : "heal: ") + c.what);
            NewParty();
            Healer(50);  // below 80: the heal may act
            auto& o = healer.AddObject(8, c.name);
            o.hookId = 11;
            o.kieu = c.kieu;
            o.pk = c.pk;
            o.state32 = c.state32.value_or(revive ? 5 : 0);
            o.state = static_cast<std::uint8_t>(*o.state32 & 0xFF);
            o.x = 1300;
            o.y = 1000;
            Start();
            const bool chosen = revive ? c.revive : c.heal;
            const std::vector<std::string> cast = {revive ? "cast 88.7@11" : "cast 76.6@11"};
            // Nothing else in sight but the healer's own object: whatever is not chosen sends nothing.
            EXPECT_EQ(Once(0, 7000, [&] { revive ? Revive() : Heal(); }),
                      chosen ? cast : std::vector<std::string>{});
        }
    }
}

TEST_P(PkHealTest, TheHealWaitsForTheHealersOwnHpBelow80) {
    for (const std::int32_t hp : {79, 80}) {
        SCOPED_TRACE(hp);
        NewParty();
        Healer(hp);
        Start();
        Join(Player("Ally", 1300, 1000, kSide));
        Join(Player("Enemy", 1100, 1000, kOtherSide));
        const auto sent = Once(0, 7000, [&] { Heal(); });
        if (hp < 80) {
            EXPECT_EQ(sent, std::vector<std::string>{CastOn(76, 6, 1)});
            EXPECT_EQ(CastLog(), std::vector<std::string>{"0 -> 1 skill 76.6 at 300 applied"});
            EXPECT_EQ(gameaccess::DocHP(context->Client(P(1))), 1000);
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

TEST_P(PkHealTest, TheHealStoresTheSecondBlockAndTheReviveUsesWhatStands) {
    Healer(50);
    Start();
    Join(Player("Ally", 1300, 1000, kSide));
    world->Die(1);
    Record(0).SetEnableHook(false);  // no state refresh rewrites the object between the calls
    Record(0).BlockNV = 0;
    Once(0, 7000, [&] { Heal(); });  // nobody living to heal but itself; it stores the block all the same
    EXPECT_EQ(static_cast<gameaccess::GameAddress>(Record(0).BlockNV), Vabo(0));
    EXPECT_EQ(Once(0, 7000, [&] { Revive(); }), std::vector<std::string>{CastOn(88, 7, 1)});
    EXPECT_EQ(static_cast<gameaccess::GameAddress>(
                  Commands(*members[0]).back().ArgOr0(static_cast<std::uint32_t>(gameaccess::MaHook::Arg29))),
              Vabo(0));
    // With the object the roster holds as 0, the healer's own point reads (0, 0): the ally is far.
    world->Die(1);
    Record(0).BlockNV = 0;
    EXPECT_EQ(Once(0, 8000, [&] { Revive(); }), std::vector<std::string>{"travel 1300,1000 map 100"});
    EXPECT_EQ(Record(0).BlockNV, 0);
}

TEST_P(PkHealTest, TheReviveTestsTheSecondBlocksStateAndCastsWithTheObjectTheRecordHolds) {
    // The two blocks of the healer apart: the record holds the first, the idle test reads the
    // second, and the cast carries whatever the record holds.
    struct Case {
        const char* what;
        std::uint8_t firstState, secondState;
        bool casts;
    };
    const Case cases[] = {
        {"both idle", 0, 0, true},
        {"the second block busy", 0, 2, false},
        {"only the first block busy", 2, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewParty();
        Healer();
        Start();
        Join(Player("Ally", 1300, 1000, kSide));
        world->Die(1);
        Record(0).SetEnableHook(false);
        Client(0).SetState(c.firstState, sim::CharacterBlock::BlockNV);
        Client(0).SetState(c.secondState, sim::CharacterBlock::BlockNVVabo);
        const auto first = gameaccess::DocBlockNV(context->Client(P(0))).value_or(0);
        ASSERT_NE(first, Vabo(0));
        const auto sent = Once(0, 7000, [&] {
            Record(0).BlockNV = static_cast<std::int32_t>(first);
            Revive();
        });
        if (!c.casts) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent, std::vector<std::string>{CastOn(88, 7, 1)});
        EXPECT_EQ(
            static_cast<gameaccess::GameAddress>(
                Commands(*members[0]).back().ArgOr0(static_cast<std::uint32_t>(gameaccess::MaHook::Arg29))),
            first);
    }
}

TEST_P(PkHealTest, TheRoutedMoveGoesToTheMapTheRecordHolds) {
    // The record still shows the map it last read while the client has moved on: the routed move
    // names the record's map.
    Healer();
    Start();
    Join(Player("Ally", 1650, 1000, kSide));
    world->Die(1);
    Record(0).SetEnableHook(false);
    EXPECT_EQ(Once(0, 8000,
                   [&] {
                       Record(0).NhanVatMapHT = 200;
                       Revive();
                   }),
              std::vector<std::string>{"travel 1650,1000 map 200"});
}

TEST_P(PkHealTest, ATieGoesToTheLowerSlot) {
    Healer();
    Start();
    Join(Player("Left", 700, 1000, kSide));
    Join(Player("Right", 1300, 1000, kSide));
    world->Die(1);
    world->Die(2);
    EXPECT_EQ(Once(0, 7000, [&] { Revive(); }), std::vector<std::string>{CastOn(88, 7, 1)});
}

TEST_P(PkHealTest, APlayerOnTheHealersOwnSpotGivesWayToTheNext) {
    // A running best of 0 is none yet: the one at 0 in the lower slot is passed over for the one
    // at 300, and the one at 400 after it does not replace it.
    Healer();
    Start();
    Join(Player("OnTheSpot", 1000, 1000, kSide));
    Join(Player("Near", 1300, 1000, kSide));
    Join(Player("Farther", 1400, 1000, kSide));
    world->Die(1);
    world->Die(2);
    world->Die(3);
    EXPECT_EQ(Once(0, 7000, [&] { Revive(); }), std::vector<std::string>{CastOn(88, 7, 2)});
}

}  // namespace
