// The kinds of support an NMK supporter gives, as the served character asks for them in its own
// settings: the option that asks, what shows the need in the served character's client, the
// period, the skill and how the cast finds its target. The single-target, the key-character and
// the party routines share this one table.
#pragma once

#include <cstdint>

#include "builds/bang_dia_chi_game.h"
#include "settings/records.h"

namespace automation::support {

// Numbered as the party buffing's call argument numbers them.
enum class SupportKind : std::uint8_t {
    Heal = 1,
    Revive,
    LienHoa,
    BatDiet,
    LuuThuy,
    NoiCong,
    NgoaiCong,
    Mana
};

enum class SupportNeed : std::uint8_t {
    HPBelow,      // HP % below the receiver's numhotro1
    MPBelow,      // mana % below the receiver's numhotro2
    Dead,         // the receiver's state byte is 5
    BuffMissing,  // the receiver's buff flag reads 0
};

struct SupportRow {
    SupportKind kind;
    settings::Byte settings::Fun2ZK::*wish;  // the receiver's option; 1 asks for it
    SupportNeed need;
    std::uint32_t builds::BangDiaChiGame::*flag;  // BuffMissing only
    std::int32_t period;                          // ms on the supporter's TimeAuto
    std::int32_t skill;
    std::int32_t level;
    std::int16_t searchMode;  // of the cast: 0 a living player, 1 a dead one

    constexpr std::int32_t Word() const { return level * 65536 + skill; }
};

const SupportRow& SupportOf(SupportKind kind);

// The extra buff a supporter adds by its own option (PK2new.chkNMKa01), with no need test.
inline constexpr std::int32_t kExtraBuffSkill = 84;
inline constexpr std::int32_t kExtraBuffLevel = 6;
inline constexpr std::int32_t kExtraBuffPeriod = 2000;

}  // namespace automation::support
