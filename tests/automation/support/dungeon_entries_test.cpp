// The dungeon support entries in the party world: the supporter's own buffs and care first, then
// the CS support of each listed character in turn (ending at a client that shows no character),
// or the eight kinds of NMK party support and the extra buff on the key character.
#include <gtest/gtest.h>

#include "tests/automation/support/own_support_fixture.h"

namespace {

using partytest::Lines;
using partytest::Player;

class DungeonEntriesTest : public partytest::OwnSupportFixture {
  protected:
    // The supporter at row 1, then Ann, Bob and Cid.
    void Start() {
        Fresh();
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
    Lines Cs(std::int32_t t, std::uint8_t cachbuff = 1) {
        return At(0, t, [&] { pk->CSHotrovuotaiNew(Index(0), W(0), P(0), cachbuff); });
    }
    Lines Nmk(std::int32_t t, std::uint8_t cachbuff = 1) {
        return At(0, t, [&] { pk->NMKHotrovuotaiNew(Index(0), W(0), P(0), cachbuff); });
    }
    void Key(std::int32_t index) { globals.BangCauHinh.Set(20, 4, index); }
    const Lines ownCare = {"buff 0", "NMKbuffmine", "buff 0"};
    const Lines kinds = {"buffttd 1", "buffttd 2", "buffttd 3", "buffttd 4",
                         "buffttd 5", "buffttd 6", "buffttd 7", "buffttd 8"};
    static Lines Then(Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};
QUORLIN_FOR_BOTH_EDITIONS(DungeonEntriesTest);

TEST_P(DungeonEntriesTest, CsServesEachListedCharacterInTurnItsOwnRowToo) {
    Start();
    // Every row's Hương cổ is missing, so each is due; off the period nothing is sent.
    EXPECT_EQ(Cs(1000), Lines{});
    EXPECT_EQ(Journal(), Then(ownCare, {"CSbaovedoituong 1", "CSbaovedoituong 2", "CSbaovedoituong 3",
                                        "CSbaovedoituong 4"}));
    // cachbuff 0: its own care and the walk over the list, no support.
    EXPECT_EQ(Cs(3000, 0), Lines{});
    EXPECT_EQ(Journal(), ownCare);
    EXPECT_EQ(Cs(3000, 2), Lines{});  // only 1 turns it on
    EXPECT_EQ(Journal(), ownCare);
    // On the period each row gets it, from the top, the supporter through its own listing.
    Start();
    EXPECT_EQ(Cs(3000), (Lines{CastOn(357, 5, 0), CastOn(357, 5, 1), CastOn(357, 5, 2), CastOn(357, 5, 3)}));
    EXPECT_EQ(CastLog().size(), 4u);
    // Now all have it: each row draws the supporter's walk to it instead.
    EXPECT_EQ(Cs(6000), (Lines{"walk 1000,1000", "walk 1000,1200", "walk 1000,1300", "walk 1000,1400"}));
}

TEST_P(DungeonEntriesTest, CsStopsAtTheFirstClientThatShowsNoCharacter) {
    Start();
    Client(2).Disconnect();
    world->Sync();
    Cs(1000);
    EXPECT_EQ(Journal(), Then(ownCare, {"CSbaovedoituong 1", "CSbaovedoituong 2"}));
    // A row count beyond the roster ends the walk at the first row without a record.
    Start();
    window.ListView1AddRow();
    Cs(1000);
    EXPECT_EQ(Journal(), Then(ownCare, {"CSbaovedoituong 1", "CSbaovedoituong 2", "CSbaovedoituong 3",
                                        "CSbaovedoituong 4"}));
}

TEST_P(DungeonEntriesTest, NmkRunsItsOwnCareTheEightKindsThenTheExtraBuff) {
    Start();
    Record(0).PK2new().chkNMKa01 = 1;
    Key(3);
    // Bob (the key) needs a heal; at 0 every period is due, so the heal and the extra buff go out
    // on one call, in this order.
    Record(2).Fun2ZK().chknhanhotro9 = 1;
    Record(2).Fun2ZK().numhotro1 = 60;
    EXPECT_EQ(Nmk(0), (Lines{CastOn(76, 6, 2), CastOn(84, 6, 2)}));
    Lines expected = Then(ownCare, {"buffttd 1", "UseSKillZKPK 76.6 'Bob' 100 900 0"});
    expected = Then(expected, Lines(kinds.begin() + 1, kinds.end()));
    expected.push_back("UseSKillZKPK 84.6 'Bob' 100 900 0");
    EXPECT_EQ(Journal(), expected);
}

TEST_P(DungeonEntriesTest, TheExtraBuffNeedsTheOptionAKeyCharacterInTheListAndItsPeriod) {
    struct Case {
        const char* name;
        std::uint8_t option;
        std::int32_t key;
        std::int32_t timeAuto;
        bool extra;
    };
    const std::vector<Case> cases = {
        {"due", 1, 2, 4000, true},
        {"off the period", 1, 2, 3000, false},
        {"not chosen", 0, 2, 4000, false},
        {"an option of 2", 2, 2, 4000, false},
        {"no key character", 1, 0, 4000, false},
        {"the key beyond the list", 1, 5, 4000, false},
        {"the last row", 1, 4, 4000, true},
        {"the supporter itself", 1, 1, 4000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Record(0).PK2new().chkNMKa01 = c.option;
        Key(c.key);
        const Lines sent = Nmk(c.timeAuto);
        const Lines journal = Journal();
        EXPECT_EQ(journal.size(), ownCare.size() + kinds.size() + (c.extra ? 1 : 0));
        EXPECT_EQ(sent, c.extra ? Lines{CastOn(84, 6, static_cast<std::size_t>(c.key - 1))} : Lines{});
    }
    // A key character whose record shows no name yet is never aimed at.
    Start();
    Record(0).PK2new().chkNMKa01 = 1;
    Key(2);
    Record(1).NampPlr.clear();
    EXPECT_EQ(Nmk(4000), Lines{});
}

}  // namespace
