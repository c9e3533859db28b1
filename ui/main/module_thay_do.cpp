/*
 * Turns key and modifier names into the codes that hotkey registration takes, and registers one
 * hotkey with them.
 */
#include "ui/main/module_thay_do.h"

#include <string>

namespace ui::main {

std::int32_t MaPhim(std::string_view name) {
    for (int f = 1; f <= 12; ++f) {
        if (name == "F" + std::to_string(f)) {
            return 111 + f;
        }
    }
    if (name.size() == 1 && ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        // Returns the character's own code, so "5" gives 53 and "K" gives 75. Lowercase letters
        // fail the test and give 0.
        return static_cast<unsigned char>(name[0]);
    }
    return 0;
}

std::uint32_t HotkeyModifier(std::string_view name) {
    if (name == "Ctrl") {
        return platform::hotkey::kControl;
    }
    if (name == "Alt") {
        return platform::hotkey::kAlt;
    }
    if (name == "Shift") {
        return platform::hotkey::kShift;
    }
    return 0;
}

std::int32_t DangKyHotKey(platform::Hotkeys& hotkeys, int id, std::string_view modifier, int keyCode) {
    if (keyCode < 0) {
        return 0;  // no key of the system has a negative code
    }
    // An unknown modifier name passes 0, which registers the key with no modifier.
    return hotkeys.Register(id, HotkeyModifier(modifier), static_cast<std::uint32_t>(keyCode)) ? 1 : 0;
}

}  // namespace ui::main
