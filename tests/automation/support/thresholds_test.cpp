// The heal and mana thresholds of the NMK support routines at, below and above their value, in the
// party world: a need is "below N %" exactly when value × 100 < N × maximum, whatever the
// fraction's nearest double says (290 of 1000 is not below 29 %).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/automation/party_fixture.h"

namespace {

using partytest::Player;
using Lines = std::vector<std::string>;

struct Boundary {
    std::int32_t value, maximum;
    std::int16_t threshold;
    bool below;
};
const Boundary kBoundaries[] = {
    {499, 1000, 50, true},    {500, 1000, 50, false}, {501, 1000, 50, false},
    {289, 1000, 29, true},    {290, 1000, 29, false}, {291, 1000, 29, false},
    {1, 3, 34, true},         {1, 3, 33, false},  // a third: 33.3 %
    {5, 1000, 1, true},       {10, 1000, 1, false},   {999, 1000, 100, true},
    {1000, 1000, 100, false},
};

class ThresholdsTest : public partytest::PartyFixture {
  protected:
    // The supporter at (1000, 1000) and the one it serves at (1000, 1300), which is the supporter
    // itself when `self`; the served one's HP (or mana) is the case's value of its maximum.
    void Start(const Boundary& b, bool mana, bool self) {
        NewParty();
        auto supporter = Player("Healer", 1000, 1000);
        auto served = Player("Tank", 1000, 1300);
        auto& who = self ? supporter : served;
        if (mana) {
            who.character.mp = b.value;
            who.character.maxMp = b.maximum;
        } else {
            who.character.hp = b.value;
            who.character.maxHp = b.maximum;
        }
        Join(supporter);
        Join(served);
        Refresh();
        auto& w = Record(self ? 0 : 1).Fun2ZK();
        (mana ? w.chknhanhotro10 : w.chknhanhotro9) = 1;
        (mana ? w.numhotro2 : w.numhotro1) = b.threshold;
    }
};
QUORLIN_FOR_BOTH_EDITIONS(ThresholdsTest);

TEST_P(ThresholdsTest, HealAndManaAreDueOnlyBelowTheServedCharactersThreshold) {
    struct Routine {
        const char* name;
        bool self;                       // the routine serves the supporter itself
        std::int32_t heal;               // a tick on the heal's period
        std::int32_t mana;               // a tick on the mana's period
        std::function<void(bool)> call;  // mana or heal
    };
    const Routine routines[] = {
        {"NMKbaovedoituong", false, 500, 9000,
         [this](bool) { PkNew().NMKbaovedoituong(Index(0), W(0), P(0), Index(1)); }},
        {"NMKbaovedoituongZK", false, 500, 9000,
         [this](bool) { PkNew().NMKbaovedoituongZK(Index(0), W(0), P(0), Index(1), 1); }},
        {"NMKHotrovuotaibuffttd", false, 500, 9000,
         [this](bool mana) { PkNew().NMKHotrovuotaibuffttd(Index(0), W(0), P(0), mana ? 8 : 1); }},
        {"NMKbuffmine", true, 500, 500, [this](bool) { PkNew().NMKbuffmine(Index(0), W(0), P(0)); }},
    };
    for (const auto& r : routines) {
        for (const bool mana : {false, true}) {
            for (const auto& b : kBoundaries) {
                SCOPED_TRACE(testing::Message() << r.name << (mana ? " mana " : " heal ") << b.value << " of "
                                                << b.maximum << " at " << b.threshold << " %");
                Start(b, mana, r.self);
                const auto sent = Once(0, mana ? r.mana : r.heal, [&] { r.call(mana); });
                const std::string cast = mana ? CastOn(79, 6, r.self ? 0 : 1) : CastOn(76, 6, r.self ? 0 : 1);
                EXPECT_EQ(std::count(sent.begin(), sent.end(), cast), b.below ? 1 : 0)
                    << testing::PrintToString(sent);
            }
        }
    }
}

}  // namespace
