// Protection that keeps within a square around the protected character: the NMK full support in
// its two modes (the second also serving the role-3 holder) and the MGB protection in its three.
#include <gtest/gtest.h>

#include "tests/automation/party_fixture.h"

namespace {

using partytest::Player;

class KeepNearTest : public partytest::PartyFixture {
  protected:
    // The supporter at (1000, 1000), put back there before each call, and the protected character
    // at (px, py); more members follow.
    void Start(std::int32_t px = 1000,
               std::int32_t py = 1300,
               sim::Scenario supporter = Player("Guard", 1000, 1000),
               sim::SimPartyWorldOptions options = {}) {
        NewParty(options);
        Join(std::move(supporter));
        Join(Player("Lord", px, py));
    }
    void Ready(std::int32_t half = 100) {
        Refresh();
        Record(0).Fun2ZK().khoangcachchukey = half;
    }
    settings::Fun2ZK& Wishes(std::size_t m) { return Record(m).Fun2ZK(); }
    std::vector<std::string> Nmk(std::int32_t t, std::int32_t mode, std::int32_t target = -1) {
        const std::int32_t id = target < 0 ? Index(1) : target;
        return OnceFrom(0, 1000, 1000, t,
                        [&] { PkNew().NMKbaovedoituongZK(Index(0), W(0), P(0), id, mode); });
    }
    std::vector<std::string> Mgb(std::int32_t t, std::int32_t mode, std::int32_t target = -1) {
        const std::int32_t id = target < 0 ? Index(1) : target;
        return OnceFrom(0, 1000, 1000, t,
                        [&] { PkNew().MGBbaovedoituongZK(Index(0), W(0), P(0), id, mode); });
    }
    void Holder(std::size_t m) { globals.BangCauHinh.Set(20, 3, Index(m)); }
    void GuardsUp() {
        ASSERT_TRUE(Client(0).SetStatic("DiaChiBaoVeMGB", 1));
        ASSERT_TRUE(Client(1).SetStatic("DiaChiBaoVeMGB", 1));
    }
};
QUORLIN_FOR_BOTH_EDITIONS(KeepNearTest);

TEST_P(KeepNearTest, TheSquareAroundTheProtectedCharacter) {
    struct Case {
        std::int32_t dx, dy;  // the protected character's offset from the supporter
        std::int32_t half;    // the supporter's khoangcachchukey
        bool walk;
    };
    const std::vector<Case> cases = {
        {100, 100, 100, false}, {-100, -100, 100, false}, {101, 0, 100, true}, {0, -101, 100, true},
        {0, 0, 0, false},       {1, 0, 0, true},          {0, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " half " << c.half);
        for (const std::int32_t mode : {1, 2}) {
            Start(1000 + c.dx, 1000 + c.dy);
            Ready(c.half);
            const auto walk = "walk " + std::to_string(1000 + c.dx) + "," + std::to_string(1000 + c.dy);
            EXPECT_EQ(Nmk(1000, mode), c.walk ? std::vector<std::string>{walk} : std::vector<std::string>{});
            GuardsUp();
            EXPECT_EQ(Mgb(1000, 1), c.walk ? std::vector<std::string>{walk} : std::vector<std::string>{});
        }
    }
}

TEST_P(KeepNearTest, TheNmkSupportOfModeOne) {
    Start(1000, 1300);
    Ready(100);
    Wishes(1).chknhanhotro9 = 1;
    Wishes(1).numhotro1 = 60;  // HP at 50 %
    // Due but off the period: no cast and no movement.
    EXPECT_TRUE(Nmk(1200, 1).empty());
    EXPECT_EQ(Nmk(1500, 1), std::vector<std::string>{CastOn(76, 6, 1)});
    EXPECT_EQ(Nmk(1700, 1), std::vector<std::string>{"walk 1000,1300"});
    // The supporter's extra buff, nothing else wanted: every 2000 ms, and it still keeps near.
    Record(0).PK2new().chkNMKa01 = 1;
    EXPECT_EQ(Nmk(2000, 1), (std::vector<std::string>{CastOn(84, 6, 1), "walk 1000,1300"}));
    EXPECT_EQ(Nmk(3000, 1), std::vector<std::string>{"walk 1000,1300"});
    // Mode 2 has no extra buff.
    EXPECT_EQ(Nmk(2000, 2), std::vector<std::string>{"walk 1000,1300"});
    // A busy supporter does not move.
    Client(0).SetState(3);
    EXPECT_TRUE(Nmk(3000, 1).empty());
}

TEST_P(KeepNearTest, NothingForAnUnknownModeOrTarget) {
    Start(1000, 1300);
    Ready(100);
    Wishes(1).chknhanhotro12 = 1;
    for (const std::int32_t mode : {0, 3, -1}) {
        EXPECT_TRUE(Nmk(0, mode).empty()) << mode;
    }
    EXPECT_TRUE(Nmk(0, 1, 0).empty());
    EXPECT_TRUE(Nmk(0, 1, 7).empty());
    Record(1).NampPlr = " ";
    EXPECT_TRUE(Nmk(0, 1).empty());
}

TEST_P(KeepNearTest, ModeTwoServesTheRoleThreeHolderInSight) {
    Start(3000, 1000);  // the protected character far away, beyond the casts' reach
    Join(Player("Smod", 1000, 1200));
    Ready(100);
    // Without a holder the supporter keeps near the protected character.
    EXPECT_EQ(Nmk(1000, 2), std::vector<std::string>{"walk 3000,1000"});
    Holder(2);
    EXPECT_EQ(Nmk(1000, 2), std::vector<std::string>{"walk 1000,1200"});
    // Mode 1 knows no holder.
    EXPECT_EQ(Nmk(1000, 1), std::vector<std::string>{"walk 3000,1000"});
    // The holder's own wishes: its heal, Liên Hoa and Lưu thủy, not its other buffs.
    auto& h = Wishes(2);
    h.chknhanhotro9 = h.chknhanhotro12 = h.chknhanhotro4 = h.chknhanhotro3 = 1;
    h.numhotro1 = 60;
    EXPECT_EQ(Nmk(0, 2), (std::vector<std::string>{CastOn(76, 6, 2), CastOn(81, 4, 2), CastOn(83, 9, 2)}));
    EXPECT_EQ(Nmk(1000, 2), std::vector<std::string>{"walk 1000,1200"});
    // The protected character's heal comes first and holds the movement back even when far.
    Wishes(1).chknhanhotro9 = 1;
    Wishes(1).numhotro1 = 60;
    Client(2).SetHP(100);
    EXPECT_EQ(Nmk(1000, 2), (std::vector<std::string>{"walk 3000,1000", CastOn(76, 6, 2)}));
}

// The guard sees 500 around it. The holder counts as in sight only when its own name is listed
// there; otherwise its wishes hold nothing back and the guard keeps near the protected character.
TEST_P(KeepNearTest, TheHolderIsInSightOnlyWhenItsNameIsListed) {
    struct Case {
        const char* what;
        std::int32_t ly;  // the protected character's Y
        std::int32_t sy;  // the holder's Y
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"holder out of sight, the protected in sight: near the protected", 1300, 1800, {"walk 1000,1300"}},
        {"holder in sight, the protected out of sight: to the holder", 1800, 1200, {"walk 1000,1200"}},
        {"holder out of sight, the guard already near the protected", 1050, 1800, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1000, c.ly, Player("Guard", 1000, 1000), {.viewRange = 500});
        Join(Player("Smod", 1000, c.sy));
        Ready(100);
        Holder(2);
        // The holder asks for a heal it needs and for Liên Hoa, which it lacks.
        auto& h = Wishes(2);
        h.chknhanhotro9 = h.chknhanhotro12 = 1;
        h.numhotro1 = 60;
        Client(2).SetHP(300);
        const bool holderSeen = c.sy == 1200;
        EXPECT_EQ(Nmk(1000, 2), holderSeen ? std::vector<std::string>{CastOn(76, 6, 2)} : c.sent);
        Client(2).SetHP(1000);
        ASSERT_TRUE(Client(2).SetStatic("DiaChiTrangThaiBuff2", 1));
        EXPECT_EQ(Nmk(1000, 2), c.sent);
    }
}

TEST_P(KeepNearTest, TheHolderIsRevivedOnlyWhileTheProtectedCharacterIsDead) {
    Start(1000, 1300);
    Join(Player("Smod", 1000, 1200));
    Ready(100);
    Holder(2);
    Wishes(1).chknhanhotro11 = 1;
    Wishes(2).chknhanhotro11 = 1;
    world->Die(2);
    Refresh();
    EXPECT_EQ(Nmk(1500, 2), std::vector<std::string>{"walk 1000,1200"});
    world->Die(1);
    Refresh();
    EXPECT_TRUE(Nmk(1000, 2).empty());  // dead: support due, off the period
    EXPECT_EQ(Nmk(3000, 2), (std::vector<std::string>{CastOn(88, 7, 1), CastOn(88, 7, 2)}));
    // Mode 1: the protected character's revive alone.
    world->Die(1);
    world->Die(2);
    Refresh();
    EXPECT_EQ(Nmk(3000, 1), std::vector<std::string>{CastOn(88, 7, 1)});
    // Without the revive wish a dead protected character gets nothing and is not walked to.
    world->Die(1);
    Wishes(1).chknhanhotro11 = 0;
    Refresh();
    EXPECT_TRUE(Nmk(3000, 1).empty());
}

TEST_P(KeepNearTest, MgbDismountsThenChecksTheMode) {
    auto rider = Player("Guard", 1000, 1000);
    rider.character.mounted = 1;
    for (const std::int32_t mode : {0, 4}) {
        Start(1000, 1300, rider);
        Ready(1000);
        EXPECT_EQ(Mgb(0, mode), std::vector<std::string>{"dismount"}) << mode;
    }
    Start(1000, 1300, rider);
    Ready(1000);
    EXPECT_TRUE(Mgb(0, 1, 0).empty());  // no protected character: not even the dismount
    Record(1).NampPlr = "";
    EXPECT_TRUE(Mgb(0, 1).empty());
}

TEST_P(KeepNearTest, MgbProtectionBuffOnItselfFirstThenOnTheProtected) {
    Start(1000, 1300);
    Ready(1000);
    for (const std::int32_t mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        Start(1000, 1300);
        Ready(1000);
        for (const std::int32_t off : {1500, 1200}) {    // due for the divisors 500 and 200 only
            EXPECT_TRUE(Mgb(off, mode).empty()) << off;  // nothing else due there
        }
        ASSERT_EQ(Mgb(1000, mode), (std::vector<std::string>{CastOn(1095, 7, 0), CastOn(1095, 7, 1)}));
        // Both flags came up in their own clients; the next second casts nothing.
        EXPECT_TRUE(Mgb(1000, mode).empty());
        ASSERT_TRUE(Client(1).SetStatic("DiaChiBaoVeMGB", 0));
        EXPECT_EQ(Mgb(1000, mode), std::vector<std::string>{CastOn(1095, 7, 1)});
    }
}

// "Ann" guards "Lord" with "Anna", whose name contains hers, near or far: the own protection buff
// and the self-heal go to Ann herself, and she never walks toward Anna.
TEST_P(KeepNearTest, MgbOwnCastsNeverGoToANamesake) {
    for (const std::int32_t annaX : {1300, 2200}) {
        SCOPED_TRACE(annaX);
        auto ann = Player("Ann", 1000, 1000, 300);
        ann.character.hp = 300;
        Start(1000, 1300, ann);
        Join(Player("Anna", annaX, 1000));
        Ready(1000);
        ASSERT_TRUE(Client(1).SetStatic("DiaChiBaoVeMGB", 1));
        EXPECT_EQ(Mgb(0, 2), (std::vector<std::string>{CastOn(1095, 7, 0), CastOn(1087, 7, 1),
                                                       CastOn(1089, 7, 1), CastOn(1090, 8, 0)}));
    }
}

TEST_P(KeepNearTest, MgbModeOneCastsTheProtectedCharactersWishes) {
    Start(1000, 1300);
    Ready(1000);
    GuardsUp();
    Wishes(1).chknhanhotro16 = Wishes(1).chknhanhotro15 = Wishes(1).chknhanhotro14 = 1;
    EXPECT_EQ(Mgb(6000, 1),
              (std::vector<std::string>{CastOn(1092, 7, 1), CastOn(1093, 7, 1), CastOn(1085, 7, 1)}));
    EXPECT_TRUE(Mgb(4000, 1).empty());
    for (const std::int32_t t : combattest::DivisorTicks(3000)) {
        EXPECT_TRUE(Mgb(t, 1).empty()) << t;
    }
    Wishes(1).chknhanhotro16 = 0;
    EXPECT_EQ(Mgb(3000, 1), (std::vector<std::string>{CastOn(1093, 7, 1), CastOn(1085, 7, 1)}));
}

TEST_P(KeepNearTest, MgbModesTwoAndThreeAndTheSelfHeal) {
    struct Case {
        std::int32_t mode;
        std::int32_t pk;  // the supporter's PK class
        std::int32_t hp;  // of 1000
        std::int32_t mp;  // of 1000
        bool heal;
        bool walk;  // the protected character stands outside the square
    };
    const std::vector<Case> cases = {
        {2, 300, 300, 500, true, true}, {2, 300, 310, 500, false, true},  // exactly 31 %: no heal
        {2, 0, 10, 500, false, true},   {2, 300, 300, 0, false, false},   // out of mana: ends
        {3, 300, 300, 0, true, true},   {3, 0, 300, 500, false, true},   {3, 300, 310, 500, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " pk " << c.pk << " hp " << c.hp << " mp " << c.mp);
        auto s = Player("Guard", 1000, 1000, c.pk);
        s.character.hp = c.hp;
        s.character.mp = c.mp;
        Start(1000, 1300, s);
        Ready(100);
        GuardsUp();
        std::vector<std::string> expected;
        if (c.mode == 2) {
            expected = {CastOn(1087, 7, 1), CastOn(1089, 7, 1)};
        } else {
            // At the protected character's point, pushed 500 beyond it along the larger difference.
            expected = {"point 1087.7@1000,1800", "point 1089.7@1000,1800"};
        }
        if (c.heal) {
            expected.push_back(CastOn(1090, 8, 0));
        }
        if (c.walk) {
            expected.push_back("walk 1000,1300");
        }
        EXPECT_EQ(Mgb(0, c.mode), expected);
    }
    // Off both periods: the self-heal on its own 2000 ms.
    auto s = Player("Guard", 1000, 1000, 300);
    s.character.hp = 200;
    Start(1000, 1300, s);
    Ready(1000);
    GuardsUp();
    EXPECT_EQ(Mgb(2000, 2), std::vector<std::string>{CastOn(1090, 8, 0)});
    EXPECT_EQ(Mgb(5000, 3), std::vector<std::string>{"point 1087.7@1000,1800"});
    // A dead supporter ends both modes after the timed casts.
    world->Die(0);
    EXPECT_EQ(Mgb(2500, 3), std::vector<std::string>{"point 1087.7@1000,1800"});
    // Off the point casts' periods (2500 and 3000 ms), on ticks their halves would make due.
    for (const std::int32_t t : {1250, 1500}) {
        SCOPED_TRACE(t);
        Start(1000, 1300);
        Ready(100);
        GuardsUp();
        EXPECT_EQ(Mgb(t, 2), std::vector<std::string>{"walk 1000,1300"});
    }
}

}  // namespace
