// The fight modes (CheDoPK) as the fight dialog lists them: FunctionCls.comboAutoPK is the index of
// the chosen list text. Eight modes carry a description the dialog shows when one is chosen.
#pragma once

#include <array>
#include <string_view>

namespace ui::dialogs {

inline constexpr int kCheDoPKCount = 42;
// The mode whose choice shows the rear-camp buff timings.
inline constexpr int kCheDoPKHauDoanh = 19;

struct CheDoPKEntry {
    std::string_view text;         // TCVN3
    std::string_view description;  // empty: choosing the mode leaves the shown description
};

// Entry k is mode k.
const std::array<CheDoPKEntry, kCheDoPKCount>& CheDoPK();

}  // namespace ui::dialogs
