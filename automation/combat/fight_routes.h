// The school routes' fixed skills as data: the attack rows of FightZK (approach distance and the
// casts within it) and the own-buff rows of buffZK. Routes TLQ and MGB (attack) and TLQ and DGC
// (buffs) carry state or items and are written out as code beside the tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "builds/bang_dia_chi_game.h"

namespace automation::combat::routes {

// A skill word: the skill id in the low 16 bits, its level above.
constexpr std::int32_t SkillWord(std::int32_t id, std::int32_t level) {
    return id + level * 65536;
}

// A cast with this period goes out on every call; any other period on the calls where TimeAuto
// is a multiple of it.
inline constexpr std::int32_t kAlways = 0;

// True on the calls where a cast of that period goes out (a period below 0 never does).
constexpr bool Due(std::int32_t timeAuto, std::int32_t period) {
    return period == kAlways || (period > 0 && timeAuto % period == 0);
}

struct RouteCast {
    std::int32_t id = 0;  // 0: no cast
    std::int32_t level = 0;
    std::int32_t period = kAlways;
    constexpr bool Present() const { return id != 0; }
    constexpr std::int32_t Word() const { return SkillWord(id, level); }
};

// --- attack rows (FightZK) ---

// The exceptions of a few rows.
namespace attack {
inline constexpr std::uint8_t kIdle = 1;           // no approach and no cast (TYV, argument 3)
inline constexpr std::uint8_t kNoDismount = 2;     // the group sends no dismount first (DGT, DGC)
inline constexpr std::uint8_t kTravelOnly = 4;     // far: travel every 2000 ms, CheckDanhQuai6 not read
inline constexpr std::uint8_t kMapFromRecord = 8;  // the travel takes the record's map (TYV)
inline constexpr std::uint8_t kNoDistance = 16;    // the casts go out at any distance
inline constexpr std::uint8_t kFirstSkill = 32;    // the cast is the character's first skill
}  // namespace attack

// One row of a route: it holds when its condition does; within a route the first row that holds
// applies. At D >= far the row approaches the target, below it the casts go out (the second after
// the first in the same call), each only while DieuKienThiTrien is 1.
struct AttackRow {
    std::string_view route;    // the route abbreviation; "" for every route without rows
    std::int32_t mpBelow = 0;  // holds while NhanVatMP is below this; 0: mana not tested
    std::int16_t arg = 0;      // holds for this route argument only; 0: any argument
    std::int32_t far = 0;
    std::uint8_t flags = 0;
    RouteCast first;
    RouteCast then;
};

inline constexpr AttackRow kAttackRows[] = {
    {"TYV", 10, 0, 90, 0, {15, 1, 500}, {}},
    {"TYV", 0, 3, 0, attack::kIdle, {}, {}},
    {"TYV", 0, 0, 600, attack::kMapFromRecord, {1167, 7, 100}, {}},
    {"TYN", 10, 0, 90, 0, {16, 1, 500}, {}},
    {"TYN", 0, 0, 650, 0, {1219, 7, kAlways}, {}},
    {"CS", 0, 1, 650, 0, {351, 7, 200}, {361, 8, 2100}},
    {"CS", 0, 0, 650, 0, {351, 7, 200}, {353, 6, 300}},
    {"CBQ", 10, 0, 90, 0, {2, 1, 500}, {}},
    {"CBQ", 0, 0, 200, 0, {10107, 5, 200}, {110, 6, 300}},
    {"CLK", 0, 3, 0, attack::kNoDistance, {1027, 7, 100}, {}},
    {"CLK", 0, 0, 700, 0, {1020, 7, 150}, {1027, 7, 700}},
    {"CBB", 0, 0, 240, 0, {116, 7, 800}, {123, 7, 2800}},
    {"NMK", 0, 1, 600, 0, {76, 6, kAlways}, {}},
    {"NMK", 0, 0, 600, 0, {78, 7, kAlways}, {}},
    {"MGH", 0, 0, 150, 0, {1132, 8, kAlways}, {}},
    {"MGD", 0, 0, 120, 0, {3, 1, kAlways}, {}},
    {"TLD", 0, 0, 180, 0, {24, 5, 50}, {27, 7, 100}},
    {"TLT", 0, 0, 400, 0, {46, 7, kAlways}, {}},
    {"VDK", 0, 1, 550, attack::kTravelOnly, {144, 7, kAlways}, {}},
    {"VDK", 0, 3, 0, attack::kNoDistance, {144, 7, 500}, {}},
    {"VDK", 0, 0, 400, 0, {127, 8, 120}, {130, 8, 3000}},
    {"VDB", 0, 1, 120, 0, {152, 7, kAlways}, {}},
    {"VDB", 0, 0, 160, 0, {8, 1, kAlways}, {}},
    {"DM", 0, 0, 400, 0, {65, 6, 2000}, {70, 7, 3000}},
    {"HD", 20, 0, 90, 0, {13, 1, 500}, {}},
    {"HD", 0, 0, 700, 0, {366, 1, 3000}, {372, 7, 500}},
    {"NMD", 50, 0, 90, 0, {9, 1, 500}, {}},
    {"NMD", 0, 0, 300, 0, {93, 8, 1000}, {}},
    {"DGT", 0, 0, 400, attack::kNoDismount, {722, 7, kAlways}, {}},
    {"DGC", 0, 0, 800, attack::kNoDismount, {735, 7, kAlways}, {}},
    // Every other route (VMP, Thi, an unknown code shown as a number): its first skill.
    {"", 0, 0, 200, attack::kFirstSkill, {}, {}},
};

// The rows of `route` in a table, in order (a route's rows stand together); none when it has none.
template <typename Row, std::size_t N>
constexpr std::span<const Row> RowsOf(const Row (&rows)[N], std::string_view route) {
    std::size_t first = 0;
    while (first < N && rows[first].route != route) {
        ++first;
    }
    std::size_t last = first;
    while (last < N && rows[last].route == route) {
        ++last;
    }
    return std::span<const Row>(rows + first, last - first);
}

// The attack rows of a route: its own, or the catch-all row when it has none.
constexpr std::span<const AttackRow> AttackRowsOf(std::string_view route) {
    const auto own = route.empty() ? std::span<const AttackRow>() : RowsOf(kAttackRows, route);
    return own.empty() ? std::span<const AttackRow>(std::end(kAttackRows) - 1, 1) : own;
}

// --- own-buff rows (buffZK) ---

enum class Aim : std::uint8_t {
    Self,         // on the character's own object
    FoundPoint,   // at the position of the last own-object match
    OwnPosition,  // at the record's position (NhanVatToadoX, NhanVatToaDoY)
};

enum class Percent : std::uint8_t { None, HPBelowNumhotro1, MPBelowNumhotro2 };

using Flag = std::uint32_t builds::BangDiaChiGame::*;

struct BuffCast {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t period = kAlways;
    Aim aim = Aim::Self;
    Flag flag = nullptr;    // the game's flag of this buff; nullptr: not tested
    bool whileSet = false;  // casts while the flag is set (TYV), not while it is clear
    bool needsDKT = false;  // only while DieuKienThiTrien is 1
    bool busyGate = false;  // only while the state is 0 and NhanVatMP is above 300 (NMK)
    Percent percent = Percent::None;
    constexpr bool Present() const { return id != 0; }
    constexpr std::int32_t Word() const { return SkillWord(id, level); }
};

enum class Dismount : std::uint8_t { None, First, AfterGate };

// One route's buffs: the dismount, a gate that ends the call when it fails (MP above gateMp,
// state 0 when gateState, gateFlag clear), then the casts in order.
struct BuffRow {
    std::string_view route;
    std::int16_t choice = -1;  // route CS: the Fun2ZK.cbnhanhotrozk value it holds for; -1: any
    Dismount dismount = Dismount::First;
    std::int32_t gateMp = -1;  // -1: mana not tested
    bool gateState = false;
    Flag gateFlag = nullptr;
    std::array<BuffCast, 6> casts{};  // the unused ones have id 0
};

using G = builds::BangDiaChiGame;

inline constexpr BuffRow kBuffRows[] = {
    // CS: the buff by the support choice, each under its own protection flag.
    {"CS",
     2,
     Dismount::First,
     -1,
     false,
     nullptr,
     {{{362, 5, 5000, Aim::Self, &G::DiaChiCoBaoVe3, false, true}}}},
    {"CS",
     3,
     Dismount::First,
     -1,
     false,
     nullptr,
     {{{359, 5, 5000, Aim::Self, &G::DiaChiCoBaoVe1, false, true}}}},
    {"CS",
     -1,
     Dismount::First,
     -1,
     false,
     nullptr,
     {{{357, 5, 5000, Aim::Self, &G::DiaChiCoBaoVe2, false, true}}}},
    {"CBB", -1, Dismount::None, -1, false, nullptr, {{{118, 8, 5000}}}},
    {"CLK",
     -1,
     Dismount::First,
     300,
     true,
     nullptr,
     {{{1018, 1, 2000, Aim::Self, &G::DiaChiTrangThaiBuff8},
       {1028, 7, 10000, Aim::Self, &G::DiaChiTrangThaiBuff7}}}},
    {"TYV",
     -1,
     Dismount::First,
     13,
     false,
     nullptr,
     {{{1174, 7, kAlways, Aim::FoundPoint, &G::DiaChiTrangThaiBuff11, true, true}}}},
    {"NMK",
     -1,
     Dismount::First,
     -1,
     false,
     nullptr,
     {{{83, 9, 500, Aim::Self, &G::DiaChiTrangThaiBuff6, false, false, true},
       {81, 4, kAlways, Aim::Self, &G::DiaChiTrangThaiBuff2, false, false, true},
       {85, 5, 500, Aim::Self, &G::DiaChiTrangThaiBuff5, false, false, true},
       {87, 6, 500, Aim::Self, &G::DiaChiTrangThaiBuff3, false, false, true},
       {76, 6, 500, Aim::OwnPosition, nullptr, false, false, false, Percent::HPBelowNumhotro1},
       {79, 6, 500, Aim::OwnPosition, nullptr, false, false, false, Percent::MPBelowNumhotro2}}}},
    {"TLD", -1, Dismount::First, -1, false, nullptr, {{{26, 10, 40000}}}},
    {"TLT", -1, Dismount::AfterGate, 100, false, &G::DiaChiTrangThaiBuff13, {{{50, 10, 5000}}}},
    {"VDK", -1, Dismount::AfterGate, 100, false, &G::DiaChiTrangThaiBuff10, {{{132, 9, 5000}}}},
    {"VDB", -1, Dismount::First, 30, false, &G::DiaChiTrangThaiBuff9, {{{149, 5, 5000}}}},
    {"DM", -1, Dismount::AfterGate, 100, false, &G::DiaChiTrangThaiBuff12, {{{60, 7, 5000}}}},
};

// The buff rows of a route, in order; none for a route without buffs (CBQ, HD, NMD, DGT, the rest).
constexpr std::span<const BuffRow> BuffRowsOf(std::string_view route) {
    return RowsOf(kBuffRows, route);
}

}  // namespace automation::combat::routes
