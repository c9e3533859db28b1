// The three-faction dispatchers: one stored choice, cbdangky3phe, becomes one call a tick. The
// catalogue is one table; the farming-only dispatcher numbers a part of it anew.
#include <array>

#include "automation/events/auto_zk3phe.h"
#include "automation/events/three_faction_places.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using places::kDaiLy;
using places::kHungKhanh;
using places::kQuynhKet;
using places::kThatLacNhai;

// The farm timing globals' defaults, given only to those found at 0.
constexpr std::int32_t kRoiBaiFarm = 60000;
// GiveFarmDefaults writes this value, like the other three defaults, only when the global reads 0.
// A nonzero user value is kept.
constexpr std::int32_t kDiLai = 2000;
constexpr std::int32_t kBatDauDanh = 18000;
constexpr std::int32_t kKetThucDanh = 30000;

// Picks which AutoZK3phe routine an entry runs; None runs nothing.
enum class Call : std::uint8_t {
    None,
    Travel,      // AutoDangKy3Phe1 (arg = Kieuden)
    Farm,        // Farm3phe (arg = map)
    FarmTLN,     // Farm3pheTLN
    FarmDaiLy,   // Farm3pheDaiLy
    Tree,        // DenCayThaiHu
    OwnSpot,     // Farm3phevitri at map3phe, vitrix3phe, vitriy3phe when map3phe is not 0
    Task,        // AutoKinhThu3phe
    OwnCircuit,  // AutoKinhThuThapVoLam
    MapExit,     // AutoChuyenMap3Phe1 (arg = Kieuden)
};

// arg is the Kieuden for Travel and MapExit and the map for the farming and tree calls. cachbuff
// is the last argument of every call that takes one, and for Task and OwnCircuit it is the only
// extra argument.
struct Entry {
    Call call = Call::None;
    std::int32_t arg = 0;
    std::int32_t x = 0, y = 0;
    std::uint8_t cachbuff = 0;
};

constexpr Entry Travel(std::int32_t kieuden) {
    return {Call::Travel, kieuden};
}
constexpr Entry Farm(std::int32_t map, std::int32_t x, std::int32_t y, std::uint8_t cachbuff) {
    return {Call::Farm, map, x, y, cachbuff};
}
constexpr Entry FarmTLN(std::int32_t x, std::int32_t y, std::uint8_t cachbuff) {
    return {Call::FarmTLN, kThatLacNhai, x, y, cachbuff};
}
// Every tree entry passes 1 in the cachbuff slot.
constexpr Entry Tree(std::int32_t map, std::int32_t x, std::int32_t y) {
    return {Call::Tree, map, x, y, 1};
}
// The map and the point are fixed; only the route differs, carried in the cachbuff slot.
constexpr Entry FarmDaiLy(std::uint8_t route) {
    return {Call::FarmDaiLy, kDaiLy, 22222, 20000, route};
}
// Choices 45–47 and 51–53 hold this entry and therefore do nothing.
constexpr Entry kNothing{};

// AutoChientruong3Phe indexes this table directly with cbdangky3phe. Example: choice 24 runs
// Farm3pheTLN at (45413, 97705) with cachbuff 2.
constexpr std::array<Entry, 57> kCatalogue{{
    Travel(1),
    Travel(2),
    Travel(3),
    Travel(4),
    Farm(kDaiLy, 48510, 85975, 0),  // 4
    Farm(kDaiLy, 46792, 80056, 1),
    Farm(kDaiLy, 45154, 84338, 2),
    Farm(kQuynhKet, 58596, 119249, 3),
    Farm(kQuynhKet, 60143, 111890, 4),
    Farm(kQuynhKet, 59448, 106637, 5),
    Farm(kHungKhanh, 43341, 88814, 6),  // 10
    Farm(kHungKhanh, 40126, 89848, 7),
    Farm(kHungKhanh, 47750, 89717, 8),
    Tree(kHungKhanh, 39256, 91506),  // 13
    Tree(kHungKhanh, 48089, 91973),
    Tree(kHungKhanh, 44298, 93927),
    Tree(kDaiLy, 48428, 84576),
    Tree(kDaiLy, 47480, 90116),
    Tree(kDaiLy, 45435, 84049),
    Tree(kQuynhKet, 56171, 119804),
    Tree(kQuynhKet, 56654, 109560),  // 20
    Tree(kQuynhKet, 52782, 110938),
    Travel(5),
    FarmTLN(42324, 95838, 1),  // 23
    FarmTLN(45413, 97705, 2),
    FarmTLN(47211, 101516, 3),
    FarmTLN(46869, 106038, 4),
    FarmTLN(44420, 114255, 5),
    FarmTLN(39770, 106846, 6),
    Travel(6),
    Farm(kDaiLy, 44507, 89218, 9),  // 30
    Farm(kDaiLy, 46957, 93011, 10),
    Farm(kDaiLy, 44112, 88227, 11),
    Farm(kQuynhKet, 54660, 109952, 12),
    Farm(kQuynhKet, 52854, 101851, 13),
    Farm(kQuynhKet, 53591, 108972, 14),
    Farm(kHungKhanh, 47692, 94929, 15),
    Farm(kHungKhanh, 45712, 99290, 16),
    Farm(kHungKhanh, 42747, 95222, 17),
    Travel(9),
    Travel(7),  // 40
    {Call::OwnSpot, 0, 0, 0, 1},
    {Call::Task, 0, 0, 0, 9},
    Travel(11),
    {Call::OwnCircuit, 0, 0, 0, 0},
    kNothing,  // 45
    kNothing,
    kNothing,
    Travel(12),
    FarmDaiLy(1),
    FarmDaiLy(2),  // 50
    kNothing,
    kNothing,
    kNothing,
    {Call::MapExit, 1},
    {Call::MapExit, 2},
    {Call::MapExit, 3},
}};

// AutoHNCC3Phe's entries: the farming spots of the catalogue, by their catalogue entry.
constexpr std::array<std::int32_t, 27> kFarmingEntries{
    4,  5,  6,  7,  8,  9,  10, 11, 12,  // Farm3phe, cachbuff 0..8
    23, 24, 25, 26, 27, 28,              // Farm3pheTLN, cachbuff 1..6
    30, 31, 32, 33, 34, 35, 36, 37, 38,  // Farm3phe, cachbuff 9..17
    41,                                  // the own spot
    49, 50,                              // Farm3pheDaiLy, routes 1 and 2
};

// Writes the shared globals, not the character's own settings, on every dispatcher call.
void GiveFarmDefaults(settings::GlobalSettings& g) {
    if (g.ThoiGianRoiBaiFarm == 0) {
        g.ThoiGianRoiBaiFarm = kRoiBaiFarm;
    }
    if (g.ThoiGianDiLai == 0) {
        g.ThoiGianDiLai = kDiLai;
    }
    if (g.ThoiGianBatDauDanh == 0) {
        g.ThoiGianBatDauDanh = kBatDauDanh;
    }
    if (g.ThoiGianKetThucDanh == 0) {
        g.ThoiGianKetThucDanh = kKetThucDanh;
    }
}

}  // namespace

void AutoZK3phe::AutoChientruong3Phe(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro) {
    // The defaults are applied before the character check, so they are set even when there is no
    // character.
    GiveFarmDefaults(m_ctx.globals);
    auto* character = Game().Character(index);
    if (character == nullptr) {
        return;
    }
    // An out-of-range choice is dropped by RunCatalogueEntry.
    RunCatalogueEntry(index, Hwnd, hpro, character->Function().cbdangky3phe);
}

void AutoZK3phe::AutoHNCC3Phe(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    GiveFarmDefaults(m_ctx.globals);
    auto* character = Game().Character(index);
    if (character == nullptr) {
        return;
    }
    // Here the choice indexes kFarmingEntries. Example: choice 9 maps to entry 23 (Farm3pheTLN,
    // cachbuff 1), choice 24 to entry 41 (the own spot) and choice 26 to entry 50.
    const std::int32_t entry = character->Function().cbdangky3phe;
    // Only choices 0 to 26 pass; any other value returns silently.
    if (entry < 0 || entry >= static_cast<std::int32_t>(kFarmingEntries.size())) {
        return;
    }
    RunCatalogueEntry(index, Hwnd, hpro, kFarmingEntries[static_cast<std::size_t>(entry)]);
}

void AutoZK3phe::RunCatalogueEntry(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::int32_t entry) {
    // Entries run from 0 to 56; anything else does nothing.
    if (entry < 0 || entry >= static_cast<std::int32_t>(kCatalogue.size())) {
        return;
    }
    const Entry& e = kCatalogue[static_cast<std::size_t>(entry)];
    // Each case makes at most one call and returns, so one tick runs one routine.
    switch (e.call) {
        case Call::None:
            return;
        case Call::Travel:
            AutoDangKy3Phe1(index, Hwnd, hpro, e.arg);
            return;
        case Call::Farm:
            Farm3phe(index, Hwnd, hpro, e.arg, e.x, e.y, e.cachbuff);
            return;
        case Call::FarmTLN:
            Farm3pheTLN(index, Hwnd, hpro, e.arg, e.x, e.y, e.cachbuff);
            return;
        case Call::FarmDaiLy:
            Farm3pheDaiLy(index, Hwnd, hpro, e.arg, e.x, e.y, e.cachbuff);
            return;
        case Call::Tree:
            DenCayThaiHu(index, Hwnd, hpro, e.arg, e.x, e.y, e.cachbuff);
            return;
        // The spot comes from the character's map3phe, vitrix3phe and vitriy3phe, with cachbuff 1
        // from the entry. A map3phe of 0 runs nothing.
        case Call::OwnSpot: {
            auto* character = Game().Character(index);
            if (character == nullptr) {
                return;
            }
            const auto& f = character->Function();
            if (f.map3phe != 0) {
                Farm3phevitri(index, Hwnd, hpro, f.map3phe, f.vitrix3phe, f.vitriy3phe, e.cachbuff);
            }
            return;
        }
        // The catalogue gives Task 9 and OwnCircuit 0 in the cachbuff slot.
        case Call::Task:
            AutoKinhThu3phe(index, Hwnd, hpro, e.cachbuff);
            return;
        case Call::OwnCircuit:
            AutoKinhThuThapVoLam(index, Hwnd, hpro, e.cachbuff);
            return;
        // The catalogue's three MapExit entries pass 1, 2 and 3.
        case Call::MapExit:
            AutoChuyenMap3Phe1(index, Hwnd, hpro, e.arg);
            return;
    }
}

}  // namespace automation::events
