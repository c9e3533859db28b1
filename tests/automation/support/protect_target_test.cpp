// Protecting one character in the party world: the NMK supporter heals below the target's own
// threshold, keeps up each missing buff the target asks for, restores its mana and revives it;
// the CS supporter keeps the chosen gu buff after the key 5; both walk to the target when nothing
// was due.
#include <gtest/gtest.h>

#include "platform/types.h"
#include "tests/automation/party_fixture.h"

namespace {

using partytest::Player;

class ProtectTargetTest : public partytest::PartyFixture {
  protected:
    // The supporter at (1000, 1000), the target 300 away at (1000, 1300), a bystander.
    void Start() {
        NewParty();
        Join(Player("Healer", 1000, 1000));
        Join(Player("Tank", 1000, 1300));
        Join(Player("Other", 1000, 1100));
        Refresh();
    }
    settings::Fun2ZK& Wishes(std::size_t m = 1) { return Record(m).Fun2ZK(); }
    void Nmk() { PkNew().NMKbaovedoituong(Index(0), W(0), P(0), Index(1)); }
    void Cs() { PkNew().CSbaovedoituong(Index(0), W(0), P(0), Index(1)); }
    std::vector<std::string> NmkAt(std::int32_t t) {
        return Once(0, t, [&] { Nmk(); });
    }
    // The keys posted to the supporter's window from the `from`th post on, as "down 53".
    std::vector<std::string> KeysSince(std::size_t from) const {
        std::vector<std::string> keys;
        for (std::size_t k = from; k < desk.Posted().size(); ++k) {
            const auto& m = desk.Posted()[k];
            if (m.message == platform::msg::kKeyDown || m.message == platform::msg::kKeyUp) {
                EXPECT_EQ(m.lParam, 0x1C0001);
                keys.push_back((m.message == platform::msg::kKeyDown ? "down " : "up ") +
                               std::to_string(m.wParam));
            }
        }
        return keys;
    }
    const std::string walkToTank = "walk 1000,1300";
};
QUORLIN_FOR_BOTH_EDITIONS(ProtectTargetTest);

TEST_P(ProtectTargetTest, HealsBelowTheTargetsOwnThresholdAndNotAtIt) {
    struct Case {
        std::int32_t hp;
        std::int16_t threshold;  // the target's numhotro1
        std::uint8_t wanted;     // the target's chknhanhotro9
        std::int32_t timeAuto;
        bool heal;  // else: a walk, unless `due`
        bool due;
    };
    const std::vector<Case> cases = {
        {499, 50, 1, 7000, true, true},    // 49.9 < 50
        {499, 50, 1, 7500, true, true},    // the 500 ms period
        {499, 50, 1, 7200, false, true},   // due but off the period: neither cast nor walk
        {500, 50, 1, 7200, false, false},  // exactly 50 %: not due
        {1, 0, 1, 7000, false, false},     // threshold 0 never heals
        {1, 50, 0, 7000, false, false},    // not asked for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp << " threshold " << c.threshold << " wanted "
                                        << int(c.wanted) << " at " << c.timeAuto);
        Start();
        Client(1).SetHP(c.hp);
        Wishes().numhotro1 = c.threshold;
        Wishes().chknhanhotro9 = c.wanted;
        std::vector<std::string> expected;
        if (c.heal) {
            expected = {CastOn(76, 6, 1)};
        } else if (!c.due) {
            expected = {walkToTank};
        }
        EXPECT_EQ(NmkAt(c.timeAuto), expected);
    }
    // The heal reached the target: it is at its maximum in its own client.
    Start();
    Client(1).SetHP(100);
    Wishes().numhotro1 = 50;
    Wishes().chknhanhotro9 = 1;
    NmkAt(500);
    EXPECT_EQ(CastLog(), std::vector<std::string>{"0 -> 1 skill 76.6 at 300 applied"});
    EXPECT_EQ(NmkAt(1000), std::vector<std::string>{walkToTank});
}

TEST_P(ProtectTargetTest, KeepsUpEachMissingBuffAndNotAPresentOne) {
    Start();
    auto& w = Wishes();
    w.chknhanhotro9 = w.chknhanhotro3 = w.chknhanhotro12 = w.chknhanhotro4 = 1;
    w.chknhanhotro1 = w.chknhanhotro2 = w.chknhanhotro10 = 1;
    w.numhotro1 = 60;
    w.numhotro2 = 60;  // HP and mana at 50 %
    Record(0).PK2new().chkNMKa01 = 1;
    // At 0 every period is due: all in item order, the extra buff last.
    EXPECT_EQ(NmkAt(0), (std::vector<std::string>{CastOn(76, 6, 1), CastOn(85, 5, 1), CastOn(81, 4, 1),
                                                  CastOn(83, 9, 1), CastOn(87, 6, 1), CastOn(86, 6, 1),
                                                  CastOn(79, 6, 1), CastOn(84, 6, 1)}));
    // Every need is met now; the extra buff has no need test and does not hold the walk back.
    EXPECT_EQ(NmkAt(2000), (std::vector<std::string>{CastOn(84, 6, 1), walkToTank}));
    EXPECT_EQ(NmkAt(2500), std::vector<std::string>{walkToTank});
    // The target's client shows Liên Hoa gone: it alone is cast again, on its period.
    ASSERT_TRUE(Client(1).SetStatic("DiaChiTrangThaiBuff2", 0));
    EXPECT_TRUE(NmkAt(3000).empty());
    EXPECT_EQ(NmkAt(4000), (std::vector<std::string>{CastOn(81, 4, 1), CastOn(84, 6, 1)}));
    // A buff not asked for is never cast, present or not.
    Record(0).PK2new().chkNMKa01 = 0;
    w.chknhanhotro12 = 0;
    ASSERT_TRUE(Client(1).SetStatic("DiaChiTrangThaiBuff2", 0));
    EXPECT_EQ(NmkAt(6000), std::vector<std::string>{walkToTank});
}

TEST_P(ProtectTargetTest, ManaAndThePeriodsOfTheItems) {
    Start();
    auto& w = Wishes();
    w.chknhanhotro3 = w.chknhanhotro12 = w.chknhanhotro4 = w.chknhanhotro1 = w.chknhanhotro2 = 1;
    w.chknhanhotro10 = 1;
    w.numhotro2 = 60;
    // At 60000 all but the mana (4500) are on their periods.
    EXPECT_EQ(NmkAt(60000), (std::vector<std::string>{CastOn(85, 5, 1), CastOn(81, 4, 1), CastOn(83, 9, 1),
                                                      CastOn(87, 6, 1), CastOn(86, 6, 1)}));
    EXPECT_EQ(NmkAt(9000), std::vector<std::string>{CastOn(79, 6, 1)});
    EXPECT_EQ(NmkAt(13500), std::vector<std::string>{walkToTank});  // mana restored
    // A target whose maximum mana reads 0 is never given mana, and nothing divides by it.
    NewParty();
    Join(Player("Healer", 1000, 1000));
    auto tank = Player("Tank", 1000, 1300);
    tank.character.mp = 0;
    tank.character.maxMp = 0;
    Join(tank);
    Refresh();
    Wishes().chknhanhotro10 = 1;
    Wishes().numhotro2 = 60;
    EXPECT_EQ(NmkAt(9000), std::vector<std::string>{walkToTank});
}

TEST_P(ProtectTargetTest, RevivesADeadTargetOnlyWhenItAsks) {
    Start();
    world->Die(1);
    Refresh();
    // Not asked: nothing cast, and no walk either (the death counts as support due).
    EXPECT_TRUE(NmkAt(1500).empty());
    Wishes().chknhanhotro11 = 1;
    Wishes().chknhanhotro9 = 1;
    Wishes().numhotro1 = 50;  // HP 0: a heal would be due, but a dead target gets only the revive
    EXPECT_TRUE(NmkAt(1000).empty());
    EXPECT_EQ(NmkAt(3000), std::vector<std::string>{CastOn(88, 7, 1)});
    EXPECT_EQ(CastLog(), std::vector<std::string>{"0 -> 1 skill 88.7 at 300 applied"});
    EXPECT_EQ(NmkAt(4000), std::vector<std::string>{walkToTank});  // alive and whole again
}

TEST_P(ProtectTargetTest, NothingForAMissingOrUnloadedTarget) {
    Start();
    Wishes().chknhanhotro12 = 1;
    EXPECT_TRUE(Once(0, 0, [&] { PkNew().NMKbaovedoituong(Index(0), W(0), P(0), 0); }).empty());
    EXPECT_TRUE(Once(0, 0, [&] { PkNew().NMKbaovedoituong(Index(0), W(0), P(0), 9); }).empty());
    EXPECT_TRUE(Once(0, 0, [&] { PkNew().CSbaovedoituong(Index(0), W(0), P(0), 9); }).empty());
    Record(1).NampPlr = "   ";
    EXPECT_TRUE(NmkAt(0).empty());
    EXPECT_TRUE(Once(0, 0, [&] { Cs(); }).empty());
    Start();
    Wishes().chknhanhotro12 = 1;
    Client(1).Disconnect(3);  // at the login screens: the maximum HP reads 0
    world->Sync();
    EXPECT_TRUE(NmkAt(0).empty());
    EXPECT_TRUE(Once(0, 0, [&] { Cs(); }).empty());
}

TEST_P(ProtectTargetTest, DeathAndIdlenessAreReadInTheSecondBlocks) {
    // The object and the second block of one client told apart: only the second block counts.
    struct Case {
        const char* name;
        std::size_t member;
        std::uint8_t object, second;  // state bytes
        bool nmkWalks, csWalks;
    };
    const Case cases[] = {
        {"target dead in its second block", 1, 0, 5, false, true},  // CS walks to a dead target
        {"target dead in its object only", 1, 5, 0, true, false},   // alive: the CS buff is due
        {"supporter busy in its second block", 0, 0, 2, false, false},
        {"supporter busy in its object only", 0, 2, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Client(c.member).SetState(c.object);
        Client(c.member).SetSecondBlockOnly(c.second, 0);
        EXPECT_EQ(NmkAt(1000),
                  c.nmkWalks ? std::vector<std::string>{walkToTank} : std::vector<std::string>{});
        EXPECT_EQ(Once(0, 1000, [&] { Cs(); }),
                  c.csWalks ? std::vector<std::string>{walkToTank} : std::vector<std::string>{});
    }
}

TEST_P(ProtectTargetTest, CsKeepsTheChosenGuBuffAfterTheKey) {
    struct Case {
        std::uint8_t choice;  // the target's cbnhanhotrozk
        std::int32_t skill;
        const char* flag;  // the entry the buff raises
    };
    const std::vector<Case> cases = {
        {0, 357, "DiaChiCoBaoVe2"},  // "Không chọn" gets Hương cổ too
        {1, 357, "DiaChiCoBaoVe2"}, {2, 362, "DiaChiCoBaoVe3"},
        {3, 359, "DiaChiCoBaoVe1"}, {7, 357, "DiaChiCoBaoVe2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "choice " << int(c.choice));
        Start();
        Wishes().cbnhanhotrozk = c.choice;
        const std::size_t posts = desk.Posted().size();
        EXPECT_TRUE(Once(0, 4000, [&] { Cs(); }).empty());  // due, off the 3000 ms period
        for (const std::int32_t t : combattest::DivisorTicks(3000)) {
            EXPECT_TRUE(Once(0, t, [&] { Cs(); }).empty()) << t;
        }
        EXPECT_TRUE(KeysSince(posts).empty());
        EXPECT_EQ(Once(0, 6000, [&] { Cs(); }), std::vector<std::string>{CastOn(c.skill, 5, 1)});
        EXPECT_EQ(KeysSince(posts), (std::vector<std::string>{"down 53", "up 53"}));
        // The key comes before the cast's first post.
        std::size_t key = 0;
        std::size_t firstOther = 0;
        for (std::size_t k = posts; k < desk.Posted().size(); ++k) {
            const auto message = desk.Posted()[k].message;
            if (message == platform::msg::kKeyDown && key == 0) {
                key = k;
            } else if (message != platform::msg::kKeyDown && message != platform::msg::kKeyUp &&
                       firstOther == 0) {
                firstOther = k;
            }
        }
        EXPECT_LT(key, firstOther);
        // The flag is up in the target's client now: the supporter walks to it instead.
        EXPECT_EQ(Once(0, 9000, [&] { Cs(); }), std::vector<std::string>{walkToTank});
        ASSERT_TRUE(Client(1).SetStatic(c.flag, 0));
        EXPECT_EQ(Once(0, 9000, [&] { Cs(); }), std::vector<std::string>{CastOn(c.skill, 5, 1)});
    }
}

TEST_P(ProtectTargetTest, HuongCoAndHuyenCoShareOneFlag) {
    for (const std::uint8_t choice : {1, 2}) {
        SCOPED_TRACE(int(choice));
        Start();
        Wishes().cbnhanhotrozk = choice;
        ASSERT_TRUE(Client(1).SetStatic(choice == 1 ? "DiaChiCoBaoVe3" : "DiaChiCoBaoVe2", 1));
        EXPECT_EQ(Once(0, 3000, [&] { Cs(); }), std::vector<std::string>{walkToTank});
    }
}

TEST_P(ProtectTargetTest, CsWalksToADeadTarget) {
    Start();
    world->Die(1);
    Refresh();
    EXPECT_EQ(Once(0, 3000, [&] { Cs(); }), std::vector<std::string>{walkToTank});
}

}  // namespace
