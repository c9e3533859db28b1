// The hotkey helpers of the main window: key names to key codes, modifier names to the system's
// flags, and the registration of one hotkey.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/hotkeys.h"

namespace ui::main {

// Ids of the hotkeys: 1 shows the main window, 2 hides it, 3..9 are the equipment-swap sets.
inline constexpr int kHotkeyShow = 1;
inline constexpr int kHotkeyHide = 2;
inline constexpr int kHotkeyFirstSwap = 3;
inline constexpr int kHotkeyLastSwap = 9;
inline constexpr int kKeyF4 = 115;
inline constexpr int kKeyF5 = 116;

// "F1".."F12" give 112..123, "0".."9" and "A".."Z" their character codes; any other text 0.
// Compared exactly, letter case included.
std::int32_t MaPhim(std::string_view name);

// "Ctrl" 2, "Alt" 1, "Shift" 4, any other text 0 (no modifier); compared exactly.
std::uint32_t HotkeyModifier(std::string_view name);

// Registers the key with the named modifier under `id`; not 0 when registered, 0 when refused.
std::int32_t DangKyHotKey(platform::Hotkeys& hotkeys, int id, std::string_view modifier, int keyCode);

}  // namespace ui::main
