// The casting primitives in the party world: each search mode walking into range and then
// casting on the nearest match or at a point, the nearest rule, the range by a rounded distance,
// the pushed point cast, and the modes that send nothing.
#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "tests/automation/party_fixture.h"

using namespace core::literals;

namespace {

using combattest::Vn;
using partytest::Player;

constexpr std::int32_t kRange = 900;
constexpr std::int32_t kHeal = 6 * 65536 + 76;
constexpr std::int32_t kRevive = 7 * 65536 + 88;
constexpr std::int32_t kPoint = 7 * 65536 + 1089;

class UseSkillTest : public partytest::PartyFixture {
  protected:
    // The supporter at (1000, 1000) as member 0.
    std::size_t Supporter(std::int32_t pk = 0) { return Join(Player("Healer", 1000, 1000, pk)); }

    void ToaDo(std::int32_t x, std::int32_t y, std::int32_t skill, std::int16_t kieu) {
        PkNew().UseSKilltoado(Index(0), W(0), P(0), x, y, skill, 100, kRange, kieu);
    }
    void ZKPK(std::string_view name, std::int32_t skill, std::int16_t kieu) {
        PkNew().UseSKillZKPK(Index(0), W(0), P(0), name, skill, 100, kRange, kieu);
    }
    gameaccess::GameAddress Vabo(std::size_t m) {
        return gameaccess::DocBlockNVVabo(context->Client(P(m))).value_or(0);
    }
};
QUORLIN_FOR_BOTH_EDITIONS(UseSkillTest);

// Member 1 stands 1400 away; the supporter walks toward it (500 a second) and casts once within
// 900. A decoy (member 2) fails the mode's test, and the supporter lists itself.
TEST_P(UseSkillTest, EachModeWalksIntoRangeThenCasts) {
    struct Case {
        const char* what;
        bool byName;  // UseSKillZKPK with "Tank", else UseSKilltoado
        std::int16_t kieu;
        bool targetDead, decoyDead;
        std::int32_t skill;
        std::int32_t from;              // TimeAuto of the first call
        std::vector<std::string> sent;  // "T command"; "CAST" stands for the cast on member 1
        bool applied;
    };
    const std::string walk = "walk 2400,1000";
    const std::vector<std::string> atTarget = {"1000 point 1089.7@2400,1000", "2000 point 1089.7@2400,1000",
                                               "3000 point 1089.7@2400,1000"};
    const std::vector<Case> cases = {
        {"by name, live",
         true,
         0,
         false,
         true,
         kHeal,
         1000,
         {"1000 " + walk, "2000 " + walk, "3000 CAST"},
         true},
        {"by name, dead",
         true,
         1,
         true,
         false,
         kRevive,
         1000,
         {"1000 " + walk, "2000 " + walk, "3000 CAST"},
         true},
        {"by name, live, 7",
         true,
         7,
         false,
         true,
         kHeal,
         1000,
         {"1000 " + walk, "2000 " + walk, "3000 CAST"},
         true},
        {"by name, own side dead", true, 4, true, false, kRevive, 2000, {"2000 " + walk, "4000 CAST"}, true},
        {"by name, last live's point", true, 6, false, true, kPoint, 1000, atTarget, false},
        {"by name, mode 3", true, 3, false, false, kHeal, 2000, {}, false},
        {"named, dead",
         false,
         1,
         true,
         false,
         kRevive,
         1000,
         {"1000 " + walk, "2000 " + walk, "3000 CAST"},
         true},
        // The supporter lists itself at distance 0: a running best of 0 is none yet.
        {"named, live",
         false,
         7,
         false,
         true,
         kHeal,
         1000,
         {"1000 " + walk, "2000 " + walk, "3000 CAST"},
         true},
        {"named, own side dead", false, 4, true, false, kRevive, 2000, {"2000 " + walk, "4000 CAST"}, true},
        {"named, last live's point", false, 6, false, true, kPoint, 1000, atTarget, false},
        {"named, mode 3", false, 3, false, false, kHeal, 2000, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewParty();
        Supporter();
        auto target = Player(Vn("Tiêu*Tank"_vn), 2400, 1000);
        Join(std::move(target));
        Join(Player("Tankette", 1000, 4000));
        if (c.targetDead) {
            world->Die(1);
        }
        if (c.decoyDead) {
            world->Die(2);
        }
        const auto lines = Seconds(
            0, 3,
            [&] {
                if (c.byName) {
                    ZKPK("Tank", c.skill, c.kieu);
                } else {
                    ToaDo(0, 0, c.skill, c.kieu);
                }
            },
            c.from);
        std::vector<std::string> expected;
        for (auto line : c.sent) {
            if (const auto at = line.find("CAST"); at != std::string::npos) {
                line.replace(at, 4, CastOn(c.skill & 0xFFFF, c.skill >> 16, 1));
            }
            expected.push_back(line);
        }
        EXPECT_EQ(lines, expected);
        if (!c.sent.empty() && c.sent.back().find("CAST") != std::string::npos) {
            ASSERT_FALSE(world->Effects().empty());
            const auto& cast = world->Effects().back();
            EXPECT_EQ(cast.target, std::optional<std::size_t>(1));
            EXPECT_LT(cast.distance, kRange);
            EXPECT_EQ(cast.applied, c.applied);
            EXPECT_EQ(gameaccess::DocHP(context->Client(P(1))), 1000);  // healed or revived
        }
    }
}

TEST_P(UseSkillTest, APointCastIsPushedAlongTheAxisOfTheLargerDifference) {
    struct Case {
        std::int32_t x, y;
        std::string sent;
    };
    const std::vector<Case> cases = {
        {1200, 1100, "point 1089.7@1700,1100"},
        {1100, 1200, "point 1089.7@1100,1700"},
        {800, 600, "point 1089.7@800,100"},
        {1300, 700, "point 1089.7@1300,200"},  // a tie pushes Y
        {1000, 1000, "point 1089.7@1000,1500"},
        // A pushed coordinate beyond the game's Long sends nothing, whichever axis is pushed.
        {2147483600, 1000, ""},
        {1000, -2147483600, ""},
        {2147483600, 2000, ""},
    };
    NewParty();
    Supporter();
    Join(Player("Tank", 1300, 1400));
    Record(0).SetEnableHook(false);  // no state refresh rewrites the object between the calls
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Record(0).BlockNV = 0;
        const auto sent = Once(0, 1500, [&] { ToaDo(c.x, c.y, kPoint, 0); });
        EXPECT_EQ(sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
        EXPECT_EQ(static_cast<gameaccess::GameAddress>(Record(0).BlockNV), Vabo(0));
        if (!sent.empty()) {
            // Sent as the character's second block, and logged by the world with its distance.
            EXPECT_EQ(static_cast<gameaccess::GameAddress>(
                          Commands(*members[0])
                              .back()
                              .ArgOr0(static_cast<std::uint32_t>(gameaccess::MaHook::Arg29))),
                      Vabo(0));
            EXPECT_TRUE(world->Effects().back().atPoint);
        }
    }
    // A character that may not cast sends nothing.
    Record(0).DieuKienThiTrien = 0;
    EXPECT_TRUE(Once(0, 1000, [&] { ToaDo(1200, 1100, kPoint, 0); }).empty());
}

// Players of the supporter's own client (scenario objects) around it at (1000, 1000).
struct Near {
    std::uint32_t slot;
    std::string name;
    std::int32_t hook;
    std::int32_t dx, dy;
    std::uint8_t state = 0;
};

TEST_P(UseSkillTest, TheNearestRuleAndTheRangeByARoundedDistance) {
    struct Case {
        const char* what;
        std::vector<Near> around;
        std::int16_t kieu;
        std::int32_t timeAuto;
        bool mayCast;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"in range", {{8, "Pia", 11, 600, 0}}, 0, 1500, true, {"cast 76.6@11"}},
        {"at the range: a walk", {{8, "Pia", 11, 900, 0}}, 0, 1000, true, {"walk 1900,1000"}},
        {"at the range, off the period", {{8, "Pia", 11, 900, 0}}, 0, 1500, true, {}},
        {"a tie: the lower slot",
         {{8, "Pia", 11, 300, 0}, {12, "Pib", 12, 0, 300}},
         0,
         1000,
         true,
         {"cast 76.6@11"}},
        {"0 gives way", {{8, "Pia", 11, 0, 0}, {12, "Pib", 12, 700, 0}}, 0, 1000, true, {"cast 76.6@12"}},
        {"alone at 0", {{8, "Pia", 11, 0, 0}}, 0, 1000, true, {"cast 76.6@11"}},
        {"899.50 rounds to 900", {{8, "Pia", 11, 899, 30}}, 0, 1000, true, {"walk 1899,1030"}},
        {"899.47 rounds to 899", {{8, "Pia", 11, 899, 29}}, 0, 1000, true, {"cast 76.6@11"}},
        {"the walk goes to the last match",
         {{8, "Pia", 11, 1000, 0}, {12, "Pib", 12, 0, 2000}},
         0,
         1000,
         true,
         {"walk 1000,3000"}},
        {"a later nearer match",
         {{8, "Pia", 11, 800, 0}, {12, "Pib", 12, 0, 500}},
         0,
         1000,
         true,
         {"cast 76.6@12"}},
        {"no name match", {{8, "Qia", 11, 100, 0}}, 0, 1000, true, {}},
        {"only live, mode 1", {{8, "Pia", 11, 100, 0}}, 1, 1000, true, {}},
        {"dead, mode 0", {{8, "Pia", 11, 100, 0, 5}}, 0, 1000, true, {}},
        {"may not cast: nothing", {{8, "Pia", 11, 100, 0}}, 0, 1000, false, {}},
        {"may not cast: still walks", {{8, "Pia", 11, 1000, 0}}, 0, 1000, false, {"walk 2000,1000"}},
        {"mode 6: the last live match",
         {{8, "Pia", 11, 100, 0}, {12, "Pib", 12, 2000, 0}},
         6,
         1500,
         true,
         {"point 76.6@3000,1000"}},
        {"mode 6, may not cast: nothing",
         {{8, "Pia", 11, 100, 0}, {12, "Pib", 12, 2000, 0}},
         6,
         1500,
         false,
         {}},
        {"mode 2", {{8, "Pia", 11, 100, 0}}, 2, 1000, true, {}},
        {"mode 5", {{8, "Pia", 11, 100, 0}}, 5, 1000, true, {}},
        {"mode 8", {{8, "Pia", 11, 100, 0}}, 8, 1000, true, {}},
        {"mode -1", {{8, "Pia", 11, 100, 0}}, -1, 1000, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewParty();
        auto s = Player("Healer", 1000, 1000);
        for (const auto& n : c.around) {
            auto& o = s.AddObject(n.slot, n.name);
            o.hookId = n.hook;
            o.kieu = 5;
            o.state = n.state;
            o.x = 1000 + n.dx;
            o.y = 1000 + n.dy;
        }
        Join(std::move(s));
        Record(0).BlockNV = 0;
        Record(0).DieuKienThiTrien = c.mayCast ? 1 : 0;
        EXPECT_EQ(Once(0, c.timeAuto, [&] { ZKPK("P", kHeal, c.kieu); }), c.sent);
        // Every call, whatever its mode, stores the second block as the character's object.
        EXPECT_EQ(static_cast<gameaccess::GameAddress>(Record(0).BlockNV), Vabo(0));
    }
}

TEST_P(UseSkillTest, OwnSideModesCompareTheValueAt524WithTheOwnPkClass) {
    // The own class is that of the second block's PK value (classes: 0 up to 12, 1 from 13 to
    // 266, 4 from 268 to 522); the object's value and the target's own PK value stand apart.
    struct Case {
        std::int32_t objectPk, secondPk, targetPk;
        std::int32_t value524;
        std::uint8_t kieu;
        bool cast;
    };
    const std::vector<Case> cases = {
        {300, 300, 0, 4, 5, true},
        {300, 300, 0, 5, 5, false},
        {300, 300, 0, 4, 6, false},  // not a player
        {0, 0, 0, 0, 5, true},
        {100, 2, 100, 0, 5, true},  // a raw 2 is class 0; the object and the
                                    // target are class 1
        {100, 2, 100, 1, 5, false},
        {2, 100, 2, 1, 5, true},
        {2, 100, 2, 0, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.objectPk) + "/" + std::to_string(c.secondPk) + " at 524 " +
                     std::to_string(c.value524) + " kind " + std::to_string(c.kieu));
        NewParty();
        auto s = Player("Healer", 1000, 1000, c.objectPk);
        auto& o = s.AddObject(8, "Dead one");
        o.hookId = 11;
        o.kieu = c.kieu;
        o.state = 5;
        o.x = 1300;
        o.y = 1000;
        o.pk = c.targetPk;
        o.value524 = c.value524;
        Join(std::move(s));
        Client(0).SetPk(c.secondPk, sim::CharacterBlock::BlockNVVabo);
        const std::vector<std::string> cast = {"cast 88.7@11"};
        EXPECT_EQ(Once(0, 1000, [&] { ZKPK("", kRevive, 4); }), c.cast ? cast : std::vector<std::string>{});
        EXPECT_EQ(Once(0, 1000, [&] { ToaDo(0, 0, kRevive, 4); }),
                  c.cast ? cast : std::vector<std::string>{});
    }
}

TEST_P(UseSkillTest, ACastByTheOwnNameReachesTheCharacterItself) {
    // The own buffs go through the primitive with the character's own name: its own listing is the
    // only match, at distance 0, and the world raises the flag in its own client.
    NewParty();
    Supporter();
    Join(Player("Tank", 1300, 1000));
    const auto flag = [&] { return gameaccess::CoDiaChi(context->Client(P(0)), table.DiaChiTrangThaiBuff2); };
    ASSERT_EQ(flag(), 0);
    EXPECT_EQ(Once(0, 1000, [&] { ZKPK("Healer", 4 * 65536 + 81, 0); }),
              std::vector<std::string>{CastOn(81, 4, 0)});
    EXPECT_EQ(CastLog(), std::vector<std::string>{"0 -> 0 skill 81.4 at 0 applied"});
    EXPECT_EQ(flag(), 1);
    EXPECT_EQ(gameaccess::CoDiaChi(context->Client(P(1)), table.DiaChiTrangThaiBuff2), 0);
}

// "Ann" casts by her own name while "Anna" (member 1), whose name contains hers, stands near or
// far: the cast goes to Ann herself and she never walks.
TEST_P(UseSkillTest, ACastByTheOwnNameNeverGoesToANamesakeNorWalks) {
    struct Case {
        const char* what;
        std::int32_t annaX;
        bool annaDead;
        std::int16_t kieu;
        bool mayCast;
        std::vector<std::string> sent;  // "SELF": the cast on Ann
    };
    const std::vector<Case> cases = {
        {"a namesake in range", 1300, false, 0, true, {"SELF"}},
        {"a namesake out of range", 2200, false, 0, true, {"SELF"}},
        {"mode 7", 2200, false, 7, true, {"SELF"}},
        {"mode 6: at her own point", 1300, false, 6, true, {"point 76.6@1000,1000"}},
        {"a revive by her name while she lives, a dead namesake near", 1300, true, 1, true, {}},
        {"she may not cast: no walk either", 2200, false, 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewParty();
        Join(Player("Ann", 1000, 1000));
        Join(Player("Anna", c.annaX, 1000));
        if (c.annaDead) {
            world->Die(1);
        }
        Refresh();
        Record(0).DieuKienThiTrien = c.mayCast ? 1 : 0;
        std::vector<std::string> expected = c.sent;
        for (auto& line : expected) {
            if (line == "SELF") {
                line = CastOn(76, 6, 0);
            }
        }
        EXPECT_EQ(Once(0, 1000, [&] { ZKPK("Ann", kHeal, c.kieu); }), expected);
    }
}

// An empty name is contained in every name: the character's own listing (after the wolf in
// slot order, on its own spot) is never the one taken, and without its name nothing is.
TEST_P(UseSkillTest, AnEmptyNameNeverTakesTheCharacterItself) {
    struct Case {
        const char* what;
        bool byName;  // UseSKillZKPK with "", else UseSKilltoado
        std::int16_t kieu;
        bool named;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"by name, live", true, 0, true, {"cast 76.6@11"}},
        {"by name, 7", true, 7, true, {"cast 76.6@11"}},
        {"by name, last live's point", true, 6, true, {"point 76.6@1300,1000"}},
        {"named, 7", false, 7, true, {"cast 76.6@11"}},
        {"named, last live's point", false, 6, true, {"point 76.6@1300,1000"}},
        {"by name, without its own name", true, 0, false, {}},
        {"named, without its own name", false, 7, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewParty();
        auto s = Player("Healer", 1000, 1000);
        auto& wolf = s.AddObject(8, "Wolf");
        wolf.hookId = 11;
        wolf.x = 1300;
        wolf.y = 1000;
        Join(std::move(s));
        Refresh();
        if (!c.named) {
            Record(0).NampPlr.clear();
        }
        EXPECT_EQ(Once(0, 1000,
                       [&] {
                           if (c.byName) {
                               ZKPK("", kHeal, c.kieu);
                           } else {
                               ToaDo(0, 0, kHeal, c.kieu);
                           }
                       }),
                  c.sent);
    }
}

TEST_P(UseSkillTest, AnIndexWithoutARecordDoesNothing) {
    NewParty();
    Supporter();
    Join(Player("Tank", 1300, 1000));
    Sent(0);
    PkNew().UseSKillZKPK(7, W(0), P(0), "Tank", kHeal, 100, kRange, 0);
    PkNew().UseSKilltoado(0, W(0), P(0), 1300, 1000, kPoint, 100, kRange, 0);
    EXPECT_TRUE(Sent(0).empty());
}

}  // namespace
