// The lists of the main window filled at start: the 44 main functions with their colours, the move
// directions, the account's character slot and sub-server, and the monster-fight modes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/forms/form.h"

namespace ui::main {

struct ChucNangChinhEntry {
    std::string_view text;              // TCVN3
    std::optional<forms::Color> color;  // nothing: the list's own colour
};

inline constexpr int kChucNangChinhCount = 44;
// MaChucNangChinh: entry k (1-based) is the main function of code k.
const std::array<ChucNangChinhEntry, kChucNangChinhCount>& MaChucNangChinh();
// The move directions by position, each naming the direction its code really walks.
const std::array<std::string_view, 8>& CachDiChuyen();
// CheDoDanhQuai by position.
const std::array<std::string_view, 3>& CheDoDanhQuai();

// Fills ComboChucNangChinh, ComboCachdichuyen, ComboNhanvatNum, ComboServer and ComboFIghtNPC of
// the main window and puts each on its first entry. The lists are filled once per form: a second
// call changes nothing (it would double every entry).
void NapDanhSachChucNang(forms::Form& dravik);

}  // namespace ui::main
