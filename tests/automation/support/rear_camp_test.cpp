// The NMK rear-camp cycle in the party world, one call a second: phase A casts Lưu thủy and Bất
// diệt, phase B Nội công and Ngoại công, both at the own point while idle, phase C the closing
// skill; Liên Hoa goes to each nearby player once a cycle, the served list emptied near its end.
#include <gtest/gtest.h>

#include <limits>

#include "tests/automation/support/own_support_fixture.h"

namespace {

using partytest::Lines;
using partytest::Player;

class RearCampTest : public partytest::OwnSupportFixture {
  protected:
    // The supporter, mounted, at (1000, 1000), Bob 300 away, the automation timer at 1000 ms.
    void Start() {
        Fresh();
        auto own = Player("Nmk", 1000, 1000);
        own.character.mounted = 1;
        Join(own);
        Join(Player("Bob", 1000, 1300));
        Refresh();
        Record(0).SELFTIMER().SetInterval(1000);
        Record(0).DieuKienThiTrien = 1;
    }
    settings::Fun2ZK& F() { return Record(0).Fun2ZK(); }
    Lines Camp(std::int32_t timeAuto, std::uint8_t cachbuff = 1) {
        return At(0, timeAuto, [&] { pk->NMKbuffhaudoanh(Index(0), W(0), P(0), cachbuff); });
    }
    // One call as a letter: A or B for the phase's two casts, C for the closing phase with its
    // skill, c without it, - for no phase; then + when Bob got Liên Hoa, then e when the served
    // list was emptied.
    std::string Step(std::int32_t timeAuto) {
        F().danhsachbuffttd += " Old";
        const Lines sent = Camp(timeAuto);
        const Lines journal = Journal();
        const auto has = [&](const std::string& line) {
            return std::find(sent.begin(), sent.end(), line) != sent.end();
        };
        const bool ttd = std::find(journal.begin(), journal.end(), "NMKTTDall") != journal.end();
        std::string s;
        if (has("point 83.9@1000,1000") && has("point 85.5@1000,1000") && ttd) {
            s = "A";
        } else if (has("point 87.6@1000,1000") && has("point 86.6@1000,1000") && ttd) {
            s = "B";
        } else if (ttd) {
            s = has("point 84.6@1000,1000") ? "C" : "c";
        } else {
            s = "-";
        }
        if (has(CastOn(81, 4, 1))) {
            s += "+";
        }
        if (F().danhsachbuffttd.empty()) {
            s += "e";
        }
        return s;
    }
};
QUORLIN_FOR_BOTH_EDITIONS(RearCampTest);

TEST_P(RearCampTest, AFreshRecordRunsTheThreePhasesAndStartsAgain) {
    Start();
    // The first call: the defaults stand in the record, the clock reads 1000, the dismount and
    // the school buffs come before phase A's casts, which go with the character's object.
    const std::int32_t refreshed = Record(0).BlockNV;
    EXPECT_EQ(Camp(1000),
              (Lines{"dismount", "point 83.9@1000,1000", "point 85.5@1000,1000", CastOn(81, 4, 1)}));
    EXPECT_EQ(Journal(), (Lines{"buff 0", "NMKTTDall"}));
    EXPECT_EQ(F().nmktxthaudoanh1, 50000);
    EXPECT_EQ(F().nmktxthaudoanh2, 12000);
    EXPECT_EQ(F().nmktxthaudoanh3, 10000);
    EXPECT_EQ(F().timebuffhaudoanh, 1000);
    EXPECT_EQ(F().danhsachbuffttd, " Bob");
    EXPECT_NE(refreshed, Vabo(0));
    EXPECT_EQ(Record(0).BlockNV, Vabo(0));  // NMKTTDall stored the second block
    // Calls 2 to 53, the clock (and TimeAuto) at 1000 × n: Bob is served again only once the
    // list is emptied (from t 46000 on, every call), and after the clock went back to 0.
    std::string timeline;
    for (std::int32_t n = 2; n <= 53; ++n) {
        timeline += Step(1000 * n) + " ";
    }
    const std::string expected =
        // t 2000 .. 11000: phase A; 12000 none; 13000 .. 21000 phase B; 22000 none
        "A A A A A A A A A A - B B B B B B B B B - "
        // 23000 .. 45000: phase C, the closing skill on 3000 ms
        "c C c c C c c C c c C c c C c c C c c C c c C "
        // 46000 .. 51000: the list emptied after each call, so Liên Hoa to Bob from 47000 on
        "ce c+e C+e c+e c+e C+e "
        // the clock was set back after 51000: 1000 and 2000 are phase A again
        "A+ A ";
    EXPECT_EQ(timeline, expected);
    EXPECT_EQ(F().timebuffhaudoanh, 2000);
}

TEST_P(RearCampTest, PhasesAAndBWaitForAnIdleCharacterAndOtherWaysOnlyKeepTheClock) {
    Start();
    F().timebuffhaudoanh = 4000;
    Client(0).SetState(1);
    EXPECT_EQ(Camp(5000), Lines{"dismount"});
    EXPECT_EQ(Journal(), Lines{"buff 0"});
    EXPECT_EQ(F().timebuffhaudoanh, 5000);  // the phase passes without a cast
    F().timebuffhaudoanh = 24000;
    // Phase C has no such test.
    EXPECT_EQ(Camp(6000), (Lines{CastOn(81, 4, 1), "point 84.6@1000,1000"}));
    // Any cachbuff but 1: the defaults and the clock, nothing else, and never a reset.
    Start();
    F().timebuffhaudoanh = 50500;
    for (const std::uint8_t cachbuff : {0, 2, 255}) {
        EXPECT_EQ(Camp(3000, cachbuff), Lines{});
        EXPECT_EQ(Journal(), Lines{});
    }
    EXPECT_EQ(F().timebuffhaudoanh, 53500);
    EXPECT_EQ(F().nmktxthaudoanh1, 50000);
    EXPECT_EQ(F().danhsachbuffttd, "");
    // Off the 500 ms period a phase calls NMKTTDall alone, off the 3000 ms period phase C too;
    // the ticks off them are due for their divisors.
    struct Tick {
        std::int32_t clock;  // before the call
        std::int32_t timeAuto;
        bool casts;
    };
    const Tick ticks[] = {{0, 1200, false},     {0, 250, false},     {0, 500, true},     {24000, 6000, true},
                          {24000, 1500, false}, {24000, 600, false}, {24000, 3000, true}};
    for (const auto& k : ticks) {
        SCOPED_TRACE(k.timeAuto);
        Start();
        F().timebuffhaudoanh = k.clock;
        Lines expected{"dismount", CastOn(81, 4, 1)};
        if (k.casts && k.clock == 0) {
            expected.insert(expected.begin() + 1, {"point 83.9@1000,1000", "point 85.5@1000,1000"});
        } else if (k.casts) {
            expected.push_back("point 84.6@1000,1000");
        }
        EXPECT_EQ(Camp(k.timeAuto), expected);
    }
}

TEST_P(RearCampTest, ACycleShorterThanItsPhasesResetsInPhaseB) {
    Start();
    F().nmktxthaudoanh1 = 20000;
    std::string timeline;
    for (std::int32_t n = 1; n <= 22; ++n) {
        timeline += Step(1000 * n) + " ";
    }
    // The list is emptied from t 16000 on; t 21000 is phase B and sets the clock back; phase C
    // never comes.
    EXPECT_EQ(timeline, "A+ A A A A A A A A A A - B B B Be B+e B+e B+e B+e B+e A+ ");
    EXPECT_EQ(F().timebuffhaudoanh, 1000);
}

TEST_P(RearCampTest, LengthsAndClocksAtTheEdgeOfTheLongNeitherWrapNorStop) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    // A clock that would pass the Long stays where it is and nothing is done.
    Start();
    F().timebuffhaudoanh = kMost - 500;
    EXPECT_EQ(Camp(1000), Lines{});
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_EQ(F().timebuffhaudoanh, kMost - 500);
    // Phases as long as the Long can hold: phase A, summed without wrapping; within the last
    // 5000 ms of the cycle the list is emptied.
    Start();
    F().nmktxthaudoanh1 = kMost;
    F().nmktxthaudoanh2 = kMost;
    F().nmktxthaudoanh3 = kMost;
    F().timebuffhaudoanh = kMost - 2000;
    EXPECT_EQ(Step(1000), "A+e");
    EXPECT_EQ(F().timebuffhaudoanh, kMost - 1000);
    // A cycle of the least Long: the list is emptied and the clock set back on every call.
    Start();
    F().nmktxthaudoanh1 = kLeast;
    EXPECT_EQ(Step(1000), "A+e");
    EXPECT_EQ(F().timebuffhaudoanh, 0);
}

}  // namespace
