// System-wide hotkeys: a key combination that reaches this program whatever window has the focus.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Modifier flags as the system numbers them.
namespace hotkey {
inline constexpr std::uint32_t kAlt = 1;
inline constexpr std::uint32_t kControl = 2;
inline constexpr std::uint32_t kShift = 4;
}  // namespace hotkey

class Hotkeys {
  public:
    virtual ~Hotkeys() = default;

    // Registers the combination under `id` for this program. False when the system refuses it
    // (typically another program, or a second copy of this one, holds the combination); nothing
    // else happens then. Registering an id again replaces its combination.
    virtual bool Register(int id, std::uint32_t modifiers, std::uint32_t virtualKey) = 0;

    // Gives the id up; an id not registered is ignored.
    virtual void Unregister(int id) = 0;

    // Called on the UI thread with the id of each hotkey pressed. The handler must not throw.
    virtual void SetHandler(std::function<void(int id)> handler) = 0;
};

}  // namespace platform
