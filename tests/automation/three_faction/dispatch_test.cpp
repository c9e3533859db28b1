// The three-faction dispatchers in the simulated world, for both editions: every entry of both
// reaches its routine (its first commands from a state where that routine shows itself), the
// entries without a call send nothing, and the timing defaults go only where a global is 0.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/automation/three_faction/three_faction_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Tests the two three-faction dispatchers, AutoChientruong3Phe and AutoHNCC3Phe, through the
// DispatchCase fixture below. Each case places the character on a map and position, sets the
// fixture's three-faction fields and stored entry, optionally opens a dialog, calls one dispatcher
// once at a given clock, and compares the commands sent with an expected list. kCatalogue holds
// the starting state and expected commands for each catalogue entry that makes a call. kFarming
// reuses those expectations for the farming dispatcher, so both dispatchers are checked against
// one table. Each loop calls Next() after a case and before the next Begin.
class Dispatchers : public threefactiontest::ThreeFactionFixture {};

// Where the character stands when the entry is dispatched, and what the call sends.
struct EntryCase {
    // The catalogue number; the catalogue test stores this value, while the farming test stores
    // the entry's position in kFarming instead.
    std::int32_t entry;
    // The map and starting position handed to Region when the case begins.
    std::int32_t map, x, y;
    // The clock value passed to Once: 0 for plain cases and Spot, 5000 for Tree.
    std::int32_t timeAuto = 0;
    const char* dialog = nullptr;  // a catalogue dialog open before the call
    Lines commands;
    // Written to BuocThuThapKinhThu1 before the call; only entry 44 sets it, to 1, and expects a
    // single move to 48560,87586.
    std::uint8_t buoc = 0;     // BuocThuThapKinhThu1
    // Entry 41 sets 6300 and expects the move to that spot, "move 40000,100000@6300"; with the
    // default 0 the same entry sends nothing (see EntriesWithoutACallSendNothing).
    std::int32_t map3phe = 0;  // with the user's spot at (40000, 100000)
};

// Far from every spot of its map, so a farming entry shows its spot as the first long move.
constexpr std::int32_t kFar = 30000;

// Builds a farming-spot case that starts at (kFar, kFar) on the given map, with no dialog, and
// expects one long move; for example, Spot(4, 6000, 48510, 85975) expects "move 48510,85975@6000".
EntryCase Spot(std::int32_t entry,
               std::int32_t map,
               std::int32_t x,
               std::int32_t y,
               std::int32_t timeAuto = 0) {
    return {entry,
            map,
            kFar,
            kFar,
            timeAuto,
            nullptr,
            {"move " + std::to_string(x) + "," + std::to_string(y) + "@" + std::to_string(map)}};
}
EntryCase Tree(std::int32_t entry, std::int32_t map, std::int32_t x, std::int32_t y) {
    // 5000: the tree's 2500 period, but no multiple of its talk's 300.
    return Spot(entry, map, x, y, 5000);
}

// Every entry of AutoChientruong3Phe with a call (the character's faction is Đại Lý).
const std::vector<EntryCase> kCatalogue = {
    {0, 100, 47000, 92000, 0, nullptr, {"move 48134,92263@100", "talk 1001"}},
    {1, 425, 55700, 103400, 0, "xavlm", {"move 55682,103444@425", "talk 4251", "choose 1"}},
    {2, 425, 55700, 103400, 0, "dhh", {"move 56317,102534@425", "choose 1"}},
    {3, 425, 55700, 103400, 0, "dhh", {"move 56317,102534@425", "choose 2"}},
    Spot(4, 6000, 48510, 85975),
    Spot(5, 6000, 46792, 80056),
    Spot(6, 6000, 45154, 84338),
    Spot(7, 6100, 58596, 119249),
    Spot(8, 6100, 60143, 111890),
    Spot(9, 6100, 59448, 106637),
    Spot(10, 6200, 43341, 88814),
    Spot(11, 6200, 40126, 89848),
    Spot(12, 6200, 47750, 89717),
    Tree(13, 6200, 39256, 91506),
    Tree(14, 6200, 48089, 91973),
    Tree(15, 6200, 44298, 93927),
    Tree(16, 6000, 48428, 84576),
    Tree(17, 6000, 47480, 90116),
    Tree(18, 6000, 45435, 84049),
    Tree(19, 6100, 56171, 119804),
    Tree(20, 6100, 56654, 109560),
    Tree(21, 6100, 52782, 110938),
    {22, 425, 55700, 103400, 0, nullptr, {"move 55801,102441@425", "talk 4255"}},
    Spot(23, 6300, 42324, 95838),
    Spot(24, 6300, 45413, 97705),
    Spot(25, 6300, 47211, 101516),
    Spot(26, 6300, 46869, 106038),
    Spot(27, 6300, 44420, 114255),
    Spot(28, 6300, 39770, 106846),
    {29, 6000, 50000, 87000, 0, "xa6000", {"move 50387,87445@6000", "talk 6001", "choose 2"}},
    Spot(30, 6000, 44507, 89218),
    Spot(31, 6000, 46957, 93011),
    Spot(32, 6000, 44112, 88227),
    Spot(33, 6100, 54660, 109952),
    Spot(34, 6100, 52854, 101851),
    Spot(35, 6100, 53591, 108972),
    Spot(36, 6200, 47692, 94929),
    Spot(37, 6200, 45712, 99290),
    Spot(38, 6200, 42747, 95222),
    {39, 6300, 44400, 104000, 0, nullptr, {"talk 6302", "move 44427,104546@6300"}},
    {40, 6300, 44400, 104000, 0, nullptr, {"move 44931,91782@6300"}},
    {41, 6300, 44400, 104000, 0, nullptr, {"move 40000,100000@6300"}, 0, 6300},
    {42, 6000, 50000, 87000, 0, nullptr, {"move 50399,87646@6000", "talk 6010"}},
    {43, 425, 55700, 103400, 0, "xavlm", {"move 55682,103444@425", "talk 4251", "choose 2"}},
    {44, 6000, 50000, 87000, 0, nullptr, {"move 48560,87586@6000"}, 1},
    {48, 200, 45000, 89700, 0, "steward", {"talk 2001", "choose 1"}},
    {49, 6000, kFar, kFar, 0, nullptr, {"move 49145,94913@6000"}},
    {50, 6000, kFar, kFar, 0, nullptr, {"move 44821,93809@6000"}},
    {54, 6200, 47000, 85000, 0, nullptr, {"move 44668,101583@6200"}},
    {55, 6000, 50000, 87000, 0, nullptr, {"move 42640,82592@6000"}},
    {56, 6100, 52000, 119000, 0, nullptr, {"move 60948,104318@6100"}},
};

// AutoHNCC3Phe's entries, each by the catalogue entry whose call it makes.
constexpr std::array<std::int32_t, 27> kFarming = {4,  5,  6,  7,  8,  9,  10, 11, 12, 23, 24, 25, 26, 27,
                                                   28, 30, 31, 32, 33, 34, 35, 36, 37, 38, 41, 49, 50};

// Finds a case by a linear search on entry. When the entry is absent it throws, so a kFarming
// value with no catalogue row fails the test instead of returning a bad reference.
const EntryCase& CatalogueCase(std::int32_t entry) {
    for (const auto& c : kCatalogue) {
        if (c.entry == entry) {
            return c;
        }
    }
    throw std::logic_error("no catalogue case");
}

class DispatchCase : public Dispatchers {
  protected:
    // The state of case c, dispatched as `stored` by the chosen dispatcher.
    Lines Dispatch(const EntryCase& c, std::int32_t stored, bool farmingOnly) {
        // Begin is called before any field is set, so every field written below applies to this
        // case's world.
        Begin(Region(c.map, c.x, c.y));
        F().cb3phe = 1;
        // The stored entry is narrowed to int16. Every value the tests use, from -1 to 57, fits.
        F().cbdangky3phe = static_cast<std::int16_t>(stored);
        F().BuocThuThapKinhThu1 = c.buoc;
        F().map3phe = static_cast<std::int16_t>(c.map3phe);
        // The user's spot is fixed at (40000, 100000) for every case. It is reached only when
        // map3phe names a map, as in entry 41.
        F().vitrix3phe = 40000;
        F().vitriy3phe = 100000;
        if (c.dialog != nullptr) {
            OpenDialog(c.dialog);
        }
        // Cleared after setup and before the call, so that a later check of fight.calls sees only
        // what this dispatch produced.
        fight.calls.clear();
        // The lambda captures farmingOnly by reference and is run through Once at the case's
        // clock. Its result is the list of commands compared by the tests.
        return Once(c.timeAuto, [&] {
            if (farmingOnly) {
                Zk3phe().AutoHNCC3Phe(index, W(), P());
            } else {
                Zk3phe().AutoChientruong3Phe(index, W(), P());
            }
        });
    }
};

// Each catalogue entry is dispatched with its own number as the stored value.
TEST_P(DispatchCase, EveryCatalogueEntryReachesItsRoutine) {
    for (const auto& c : kCatalogue) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        EXPECT_EQ(Dispatch(c, c.entry, false), c.commands);
        Next();
    }
}

// Here the stored value is the index i, not the catalogue number. For example, i = 9 gives
// kFarming[9] = 23, so the farming dispatcher must send "move 42324,95838@6300".
TEST_P(DispatchCase, EveryFarmingEntryMakesItsCatalogueCall) {
    for (std::size_t i = 0; i < kFarming.size(); ++i) {
        SCOPED_TRACE("farming entry " + std::to_string(i));
        const auto& c = CatalogueCase(kFarming[i]);
        EXPECT_EQ(Dispatch(c, static_cast<std::int32_t>(i), true), c.commands);
        Next();
    }
}

// The same stored value is another spot to each dispatcher.
TEST_P(DispatchCase, StoredFourIsDaiLyToOneAndQuynhKetToTheOther) {
    // Catalogue 8 starts far off on map 6100. Farming index 4 is kFarming[4] = 8, its own spot on
    // 6100. Catalogue 4 is a spot on 6000, so from 6100 a different move is expected.
    EntryCase onQuynhKet = CatalogueCase(8);
    EXPECT_EQ(Dispatch(onQuynhKet, 4, true), (Lines{"move 60143,111890@6100"}));
    Next();
    EXPECT_EQ(Dispatch(onQuynhKet, 4, false), (Lines{"move 52615,119222@6100"}))
        << "the catalogue's 4 is a Đại Lý spot: off Đại Lý, the journey there by Quỳnh Kết's coachman";
}

// map3phe keeps its default 0 in every listed case. That is why stored 41 in the catalogue, and
// farming 24 (kFarming[24] = 41), find no map for the user's spot and send nothing.
struct NothingCase {
    const char* name;
    std::int32_t stored;
    bool farmingOnly;
    std::int32_t map3phe = 0;
};

// The values 45 to 47 and 51 to 53 are gaps in the catalogue. 57 is one past its last entry, 56,
// and farming 27 is one past the 27 entries of kFarming.
TEST_P(DispatchCase, EntriesWithoutACallSendNothing) {
    const NothingCase cases[] = {
        {"45", 45, false},
        {"46", 46, false},
        {"47", 47, false},
        {"51", 51, false},
        {"52", 52, false},
        {"53", 53, false},
        {"57: past the end", 57, false},
        {"-1", -1, false},
        {"the own spot without a map", 41, false},
        {"farming 27: past the end", 27, true},
        {"farming -1", -1, true},
        {"farming own spot without a map", 24, true},
    };
    for (const auto& n : cases) {
        SCOPED_TRACE(n.name);
        // Every case starts on map 6000 at (kFar, kFar), with no dialog and clock 0.
        EntryCase c{0, 6000, kFar, kFar};
        c.map3phe = n.map3phe;
        EXPECT_EQ(Dispatch(c, n.stored, n.farmingOnly), Lines{});
        // Neither commands nor fight calls may come out of an entry without a call.
        EXPECT_EQ(fight.calls, Lines{});
        // The defaults are given all the same.
        EXPECT_EQ(Globals().ThoiGianRoiBaiFarm, 60000);
        Next();
    }
}

struct DefaultsCase {
    const char* name;
    std::array<std::int32_t, 4> before;  // RoiBaiFarm, DiLai, BatDauDanh, KetThucDanh
    std::array<std::int32_t, 4> after;
};

// Each of the four cases is run once for each dispatcher. The default is 60000, 2000, 18000 and
// 30000 in that order, and each replaces only a global that is exactly 0. For example, {-1, 0, -5,
// 0} becomes {-1, 2000, -5, 30000}.
TEST_P(DispatchCase, TimingDefaultsGoOnlyWhereAGlobalIsZero) {
    const DefaultsCase cases[] = {
        {"all zero", {0, 0, 0, 0}, {60000, 2000, 18000, 30000}},
        {"ThoiGianDiLai already 5000", {0, 5000, 0, 0}, {60000, 5000, 18000, 30000}},
        {"all set", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"a negative value is not 0", {-1, 0, -5, 0}, {-1, 2000, -5, 30000}},
    };
    for (const bool farmingOnly : {false, true}) {
        for (const auto& d : cases) {
            SCOPED_TRACE(std::string(d.name) + (farmingOnly ? " (farming)" : " (catalogue)"));
            auto& g = Globals();
            g.ThoiGianRoiBaiFarm = d.before[0];
            g.ThoiGianDiLai = d.before[1];
            g.ThoiGianBatDauDanh = d.before[2];
            g.ThoiGianKetThucDanh = d.before[3];
            // Stored 45 is a catalogue gap and also past the 27 farming entries, so neither
            // dispatcher makes a call and only the defaults can change the globals.
            Dispatch(EntryCase{0, 6000, kFar, kFar}, 45, farmingOnly);
            EXPECT_EQ((std::array<std::int32_t, 4>{g.ThoiGianRoiBaiFarm, g.ThoiGianDiLai,
                                                   g.ThoiGianBatDauDanh, g.ThoiGianKetThucDanh}),
                      d.after);
            Next();
        }
    }
}

// Instantiates every DispatchCase test for both editions.
QUORLIN_FOR_BOTH_EDITIONS(DispatchCase);

}  // namespace
