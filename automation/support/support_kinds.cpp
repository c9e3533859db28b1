/*
 * Holds the constant support table and looks up a row by kind. The rows sit in enum order, so kind
 * n is found at index n-1. Each BuffMissing row points at a buff-state entry of the address table;
 * the other rows carry a null flag.
 */
#include "automation/support/support_kinds.h"

#include <array>

namespace automation::support {

namespace {

using settings::Fun2ZK;
using Table = builds::BangDiaChiGame;

// The buff flags are the address table's own entries: Liên Hoa is state buff 2, Nội công 3,
// Ngoại công 4, Bất diệt 5, Lưu thủy 6.
constexpr std::array<SupportRow, 8> kRows = {{
    {SupportKind::Heal, &Fun2ZK::chknhanhotro9, SupportNeed::HPBelow, nullptr, 500, 76, 6, 0},
    {SupportKind::Revive, &Fun2ZK::chknhanhotro11, SupportNeed::Dead, nullptr, 1500, 88, 7, 1},
    {SupportKind::LienHoa, &Fun2ZK::chknhanhotro12, SupportNeed::BuffMissing, &Table::DiaChiTrangThaiBuff2,
     2000, 81, 4, 0},
    {SupportKind::BatDiet, &Fun2ZK::chknhanhotro3, SupportNeed::BuffMissing, &Table::DiaChiTrangThaiBuff5,
     3000, 85, 5, 0},
    {SupportKind::LuuThuy, &Fun2ZK::chknhanhotro4, SupportNeed::BuffMissing, &Table::DiaChiTrangThaiBuff6,
     4000, 83, 9, 0},
    {SupportKind::NoiCong, &Fun2ZK::chknhanhotro1, SupportNeed::BuffMissing, &Table::DiaChiTrangThaiBuff3,
     5000, 87, 6, 0},
    {SupportKind::NgoaiCong, &Fun2ZK::chknhanhotro2, SupportNeed::BuffMissing, &Table::DiaChiTrangThaiBuff4,
     5000, 86, 6, 0},
    {SupportKind::Mana, &Fun2ZK::chknhanhotro10, SupportNeed::MPBelow, nullptr, 4500, 79, 6, 0},
}};

}  // namespace

// Mana (8) maps to index 7. A kind outside 1..8 makes at() throw std::out_of_range; kind 0 wraps
// the size_t subtraction to a huge index. If kRows is reordered away from enum order, the wrong
// row comes back without any error.
const SupportRow& SupportOf(SupportKind kind) {
    return kRows.at(static_cast<std::size_t>(kind) - 1);
}

}  // namespace automation::support
