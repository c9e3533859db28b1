// Keeping with the key character in the party world: travel after it across maps on the 5000 ms
// period, walk or travel toward it on its map while out of sight, and the school's protection
// once it is in sight; the NMK party buffing serving the first listed character in need.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameaccess/character_readers.h"
#include "tests/automation/party_fixture.h"

namespace {

using partytest::Player;

class KeyCharacterTest : public partytest::PartyFixture {
  protected:
    // The supporter at (1000, 1000) on map 100 and the key character at (kx, ky).
    void Start(std::int32_t kx = 1000, std::int32_t ky = 1300, sim::SimPartyWorldOptions options = {}) {
        NewParty(options);
        Join(Player("Guard", 1000, 1000));
        Join(Player("Boss", kx, ky));
    }
    settings::Fun2ZK& Wishes(std::size_t m) { return Record(m).Fun2ZK(); }
    settings::FunctionCls& Own() { return Record(0).FunctionCls(); }
    std::vector<std::string> Nmk(std::int32_t t, std::int32_t key = -1) {
        const std::int32_t id = key < 0 ? Index(1) : key;
        return Once(0, t, [&] { PkNew().NMKbaovechukey(Index(0), W(0), P(0), id); });
    }
};
QUORLIN_FOR_BOTH_EDITIONS(KeyCharacterTest);

TEST_P(KeyCharacterTest, OnAnotherMapItTravelsOnThePeriodUnlessTold) {
    Start();
    Client(1).SetMap(200, 5000, 6000);
    Refresh();
    Wishes(1).chknhanhotro12 = 1;
    EXPECT_TRUE(Nmk(16000).empty());
    Own().CheckDanhQuai1 = 1;  // stay on the own map
    EXPECT_TRUE(Nmk(15000).empty());
    Own().CheckDanhQuai1 = 2;  // any value but 0 keeps it there
    EXPECT_TRUE(Nmk(15000).empty());
    Own().CheckDanhQuai1 = 0;
    for (const std::int32_t t : combattest::DivisorTicks(5000)) {
        EXPECT_TRUE(Nmk(t).empty()) << t;  // due only on the 5000 ms period itself
    }
    EXPECT_EQ(Nmk(15000), std::vector<std::string>{"travel 5000,6000 map 200"});
}

TEST_P(KeyCharacterTest, OnTheMapOutOfSight) {
    Start(1000, 3000, {.viewRange = 500});
    Refresh();
    Wishes(1).chknhanhotro12 = 1;
    Own().CheckDanhQuai6 = 1;  // a straight walk on every call
    EXPECT_EQ(Nmk(1300), std::vector<std::string>{"walk 1000,3000"});
    EXPECT_EQ(Nmk(1700), std::vector<std::string>{"walk 1000,3000"});
    Own().CheckDanhQuai6 = 0;
    EXPECT_EQ(Nmk(5000), std::vector<std::string>{"travel 1000,3000 map 100"});
    EXPECT_TRUE(Nmk(6000).empty());
    // Anew: the travel is due only on its period itself, and "PVP" walks only at 1.
    Start(1000, 3000, {.viewRange = 500});
    Refresh();
    Wishes(1).chknhanhotro12 = 1;
    for (const std::uint8_t pvp : {0, 2}) {
        Own().CheckDanhQuai6 = pvp;
        for (const std::int32_t t : combattest::DivisorTicks(5000)) {
            EXPECT_TRUE(Nmk(t).empty()) << int(pvp) << " at " << t;
        }
    }
    EXPECT_EQ(Nmk(10000), std::vector<std::string>{"travel 1000,3000 map 100"});
}

TEST_P(KeyCharacterTest, InSightItHandsOverToTheSchoolsProtection) {
    Start();
    Refresh();
    Wishes(1).chknhanhotro12 = 1;
    EXPECT_EQ(Nmk(2000), std::vector<std::string>{CastOn(81, 4, 1)});
    EXPECT_EQ(Nmk(4000), std::vector<std::string>{"walk 1000,1300"});  // the buff is up: the walk

    Wishes(1).cbnhanhotrozk = 3;
    EXPECT_EQ(Once(0, 3000, [&] { PkNew().CSbaovechukey(Index(0), W(0), P(0), Index(1)); }),
              std::vector<std::string>{CastOn(359, 5, 1)});

    // The mode goes through unchanged: 3 is no mode of the NMK full support, 1 keeps near.
    ASSERT_TRUE(Client(1).SetStatic("DiaChiTrangThaiBuff2", 0));
    Record(0).Fun2ZK().khoangcachchukey = 100;
    const auto zk = [&](std::int32_t t, std::int32_t mode) {
        return OnceFrom(0, 1000, 1000, t,
                        [&] { PkNew().NMKbaovechukeyZK(Index(0), W(0), P(0), Index(1), mode); });
    };
    EXPECT_TRUE(zk(2000, 3).empty());
    EXPECT_EQ(zk(2000, 1), std::vector<std::string>{CastOn(81, 4, 1)});
    EXPECT_EQ(zk(3000, 1), std::vector<std::string>{"walk 1000,1300"});

    const auto mgb = [&](std::int32_t t, std::int32_t mode) {
        return OnceFrom(0, 1000, 1000, t,
                        [&] { PkNew().MGBbaovechukeyZK(Index(0), W(0), P(0), Index(1), mode); });
    };
    EXPECT_TRUE(mgb(1000, 0).empty());  // on foot: nothing to dismount, and no mode
    EXPECT_EQ(mgb(1000, 1),
              (std::vector<std::string>{CastOn(1095, 7, 0), CastOn(1095, 7, 1), "walk 1000,1300"}));
}

// A TLQ guard charges on its own buffs' call with 0 (a 1 would hold the charge back): on the key's
// map the charge goes out first, before the protection or the walk; on another map never.
TEST_P(KeyCharacterTest, TheOwnBuffsComeFirstOnTheKeysMapOnly) {
    struct Case {
        const char* what;
        std::int32_t ky;      // the key character's Y; the guard sees 500 around it
        std::int32_t keyMap;  // 100: the guard's map
        std::uint8_t pvp;     // the guard's CheckDanhQuai6
        std::int32_t timeAuto;
        std::vector<std::string> after;  // after the charge, when the guard charges
        bool charge;
    };
    const std::string lienHoa = "LIENHOA";
    const Case cases[] = {
        {"in sight: the protection after the charge", 1300, 100, 0, 2000, {"LIENHOA"}, true},
        {"out of sight: the walk after the charge", 3000, 100, 1, 2000, {"walk 1000,3000"}, true},
        {"out of sight: the travel after the charge", 3000, 100, 0, 5000, {"travel 1000,3000 map 100"}, true},
        {"another map: the travel alone", 1300, 200, 0, 5000, {"travel 1000,1300 map 200"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewParty({.viewRange = 500});
        auto guard = Player("Guard", 1000, 1000);
        guard.character.route = combattest::RouteCode("TLQ");
        guard.character.bodyType = static_cast<std::uint8_t>(guard.character.route & 0xFF);
        Join(guard);
        Join(Player("Boss", 1000, c.ky));
        if (c.keyMap != 100) {
            Client(1).SetMap(c.keyMap, 1000, c.ky);
        }
        world->Sync();
        Refresh();
        ASSERT_EQ(Record(0).NhanVatMonPhai, "TLQ");
        Record(0).DieuKienThiTrien = 1;
        Own().CheckDanhQuai6 = c.pvp;
        Wishes(1).chknhanhotro12 = 1;
        std::vector<std::string> expected;
        if (c.charge) {
            expected.push_back(CastOn(34, 10, 0));
        }
        for (const auto& line : c.after) {
            expected.push_back(line == lienHoa ? CastOn(81, 4, 1) : line);
        }
        EXPECT_EQ(Nmk(c.timeAuto), expected);
    }
}

TEST_P(KeyCharacterTest, ANameThatBeginsWithTheKeysNameCountsAsInSight) {
    Start(1000, 3000, {.viewRange = 500});
    Join(Player("Bossman", 1000, 1200));
    Refresh();
    Wishes(1).chknhanhotro12 = 1;
    // The key character is out of sight, but "Bossman" is listed: the protection runs, and its
    // cast finds the nearest name that contains the key's.
    EXPECT_EQ(Nmk(2000), std::vector<std::string>{CastOn(81, 4, 2)});
}

TEST_P(KeyCharacterTest, NothingWithoutAKeyCharacter) {
    Start();
    Refresh();
    Own().CheckDanhQuai6 = 1;
    EXPECT_TRUE(Nmk(5000, 0).empty());
    EXPECT_TRUE(Nmk(5000, 9).empty());
    Record(1).NampPlr = "  ";
    EXPECT_TRUE(Nmk(5000).empty());
}

TEST_P(KeyCharacterTest, FollowsTheKeyAcrossMapsAndServesItOnceInSight) {
    Start();
    Client(1).SetMap(200, 5000, 6000);
    Refresh();
    Wishes(1).chknhanhotro12 = 1;
    const auto lines = Seconds(
        0, 40, [&] { PkNew().NMKbaovechukey(Index(0), W(0), P(0), Index(1)); }, 1000);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "5000 travel 5000,6000 map 200");
    const auto cast = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(CastOn(81, 4, 1)) != std::string::npos;
    });
    ASSERT_NE(cast, lines.end()) << testing::PrintToString(lines);
    EXPECT_EQ(gameaccess::DocMapHienTai(context->Client(P(0))), 200);
    // One cast: the flag stays up in the key's client, and only walks follow.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find("cast") != std::string::npos; }),
              1);
}

// The dungeon buffing: rows 1 to 3 after the supporter at row 0.
class PartyBuffTest : public partytest::PartyFixture {
  protected:
    void Start(sim::SimPartyWorldOptions options = {}) {
        NewParty(options);
        Join(Player("Nurse", 1000, 1000));
        Join(Player("Ann", 1000, 1200));
        Join(Player("Bob", 1000, 1300));
        Join(Player("Cid", 1000, 1400));
        Refresh();
        ASSERT_EQ(window.ListView1RowCount(), 4);
        for (std::size_t m = 0; m < 4; ++m) {
            ASSERT_EQ(Index(m), static_cast<std::int32_t>(m + 1));
        }
    }
    settings::Fun2ZK& Wishes(std::size_t m) { return Record(m).Fun2ZK(); }
    std::vector<std::string> Buff(std::int32_t t, std::uint8_t kind) {
        return Once(0, t, [&] { PkNew().NMKHotrovuotaibuffttd(Index(0), W(0), P(0), kind); });
    }
    void WantHeal(std::size_t m, std::int32_t hp) {
        Wishes(m).chknhanhotro9 = 1;
        Wishes(m).numhotro1 = 50;
        Client(m).SetHP(hp);
    }
};
QUORLIN_FOR_BOTH_EDITIONS(PartyBuffTest);

TEST_P(PartyBuffTest, OnlyTheFirstRowThatNeedsItIsServed) {
    Start();
    WantHeal(1, 400);
    WantHeal(2, 300);
    EXPECT_EQ(Buff(500, 1), std::vector<std::string>{CastOn(76, 6, 1)});
    EXPECT_EQ(Buff(1000, 1), std::vector<std::string>{CastOn(76, 6, 2)});  // row 1 is whole now
    EXPECT_TRUE(Buff(1500, 1).empty());
    // Off the period nothing at all is cast, the next row included.
    WantHeal(1, 400);
    WantHeal(2, 300);
    EXPECT_TRUE(Buff(700, 1).empty());
    for (const std::int32_t t : combattest::DivisorTicks(500)) {
        EXPECT_TRUE(Buff(t, 1).empty()) << t;
    }
}

TEST_P(PartyBuffTest, ARowOutOfSightIsPassedOver) {
    Start({.viewRange = 250});  // Ann at 200 is seen, Bob at 300 is not
    WantHeal(2, 300);
    WantHeal(3, 300);
    EXPECT_TRUE(Buff(500, 1).empty());
    WantHeal(1, 300);
    EXPECT_EQ(Buff(500, 1), std::vector<std::string>{CastOn(76, 6, 1)});
}

TEST_P(PartyBuffTest, ARowAtItsLoginScreensEndsThePass) {
    Start();
    WantHeal(2, 300);
    Client(1).Disconnect(3);
    world->Sync();
    EXPECT_TRUE(Buff(500, 1).empty());
    // A row count beyond the roster: a missing record ends the pass as well.
    Start();
    WantHeal(3, 300);
    window.ListView1AddRow();
    EXPECT_EQ(Buff(500, 1), std::vector<std::string>{CastOn(76, 6, 3)});
}

TEST_P(PartyBuffTest, TheKindsAndTheirPeriods) {
    struct Case {
        std::uint8_t kind;
        settings::Byte settings::Fun2ZK::*wish;
        const char* flag;  // cleared after the first cast, so the kind is due again; null: none
        std::int32_t period;
        std::int32_t skill, level;
    };
    using settings::Fun2ZK;
    const std::vector<Case> cases = {
        {3, &Fun2ZK::chknhanhotro12, "DiaChiTrangThaiBuff2", 2000, 81, 4},
        {4, &Fun2ZK::chknhanhotro3, "DiaChiTrangThaiBuff5", 3000, 85, 5},
        {5, &Fun2ZK::chknhanhotro4, "DiaChiTrangThaiBuff6", 4000, 83, 9},
        {6, &Fun2ZK::chknhanhotro1, "DiaChiTrangThaiBuff3", 5000, 87, 6},
        {7, &Fun2ZK::chknhanhotro2, "DiaChiTrangThaiBuff4", 5000, 86, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Start();
        Wishes(2).*c.wish = 1;
        EXPECT_TRUE(Buff(c.period + 1000, c.kind).empty());
        for (const std::int32_t t : combattest::DivisorTicks(c.period)) {
            EXPECT_TRUE(Buff(t, c.kind).empty()) << t;
        }
        EXPECT_EQ(Buff(c.period * 3, c.kind), std::vector<std::string>{CastOn(c.skill, c.level, 2)});
        EXPECT_TRUE(Buff(c.period * 4, c.kind).empty());  // the flag is up now
        ASSERT_TRUE(Client(2).SetStatic(c.flag, 0));
        // Another kind's flag is missing too, but nobody asks for it.
        EXPECT_TRUE(Buff(0, c.kind == 3 ? 4 : 3).empty());
        // A dead character is never buffed: the next row that asks is served instead.
        world->Die(2);
        EXPECT_TRUE(Buff(c.period * 4, c.kind).empty());
        Wishes(3).*c.wish = 1;
        EXPECT_EQ(Buff(c.period * 4, c.kind), std::vector<std::string>{CastOn(c.skill, c.level, 3)});
    }
    // Mana: below numhotro2, no death test; never for a maximum of 0.
    Start();
    Wishes(3).chknhanhotro10 = 1;
    Wishes(3).numhotro2 = 60;
    EXPECT_EQ(Buff(9000, 8), std::vector<std::string>{CastOn(79, 6, 3)});
    // A dead row that asks for mana is the row served, so the row after it waits; the cast finds
    // no living player of its name and sends nothing.
    Start();
    for (const std::size_t m : {2, 3}) {
        Wishes(m).chknhanhotro10 = 1;
        Wishes(m).numhotro2 = 60;
    }
    world->Die(2);
    EXPECT_TRUE(Buff(9000, 8).empty());
    for (const std::uint8_t kind : {0, 9}) {
        EXPECT_TRUE(Buff(0, kind).empty());
    }
}

TEST_P(PartyBuffTest, TheDeadAreRevivedAndNotHealed) {
    Start();
    WantHeal(1, 300);
    world->Die(1);
    Wishes(2).chknhanhotro11 = 1;
    world->Die(2);
    EXPECT_TRUE(Buff(500, 1).empty());   // dead: no heal
    EXPECT_TRUE(Buff(1000, 2).empty());  // off the 1500 ms period
    EXPECT_EQ(Buff(3000, 2), std::vector<std::string>{CastOn(88, 7, 2)});
    EXPECT_EQ(CastLog(), std::vector<std::string>{"0 -> 2 skill 88.7 at 300 applied"});
    EXPECT_TRUE(Buff(4500, 2).empty());  // row 1 does not ask for it
    // Row 1 is still dead and asks for a heal: it is passed over for the living row 3.
    WantHeal(3, 300);
    EXPECT_EQ(Buff(500, 1), std::vector<std::string>{CastOn(76, 6, 3)});
}

TEST_P(PartyBuffTest, TheSupportersOwnRowIsNeverServedThroughANamesake) {
    // "Ann" supports; "Anna", whose name contains hers, stands 300 away and needs nothing.
    NewParty();
    Join(Player("Ann", 1000, 1000));
    Join(Player("Anna", 1300, 1000));
    Refresh();
    WantHeal(0, 300);
    EXPECT_EQ(Buff(500, 1), std::vector<std::string>{CastOn(76, 6, 0)});
    EXPECT_EQ(CastLog(), std::vector<std::string>{"0 -> 0 skill 76.6 at 0 applied"});
}

TEST_P(PartyBuffTest, TheSupportersOwnRowIsServedThroughItsOwnObject) {
    Start();
    WantHeal(0, 300);
    WantHeal(2, 300);
    EXPECT_EQ(Buff(500, 1), std::vector<std::string>{CastOn(76, 6, 0)});
    // A row that shows no name yet would match every object: it is passed over.
    WantHeal(0, 300);
    Record(0).NampPlr.clear();
    EXPECT_EQ(Buff(500, 1), std::vector<std::string>{CastOn(76, 6, 2)});
}

}  // namespace
