// Desktop input: the mouse cursor and the system-wide click, which act on the user's desktop.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/types.h"

namespace platform {

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

class DesktopInput {
  public:
    virtual ~DesktopInput() = default;

    // Where the cursor stands on the screen; nothing when the system cannot tell (locked desktop).
    virtual std::optional<ScreenPoint> CursorPosition() = 0;

    // Moves the cursor; false on failure.
    virtual bool SetCursorPosition(ScreenPoint point) = 0;

    // A point of the window's client area in screen coordinates; nothing when the window is gone.
    virtual std::optional<ScreenPoint> ClientToScreen(WindowId window, ScreenPoint client) = 0;

    // The top-level window under the screen point; 0 when there is none.
    virtual WindowId TopLevelWindowAt(ScreenPoint point) = 0;

    // The next three have do-nothing defaults for stand-ins that only pass the mouse on.
    // The deepest visible window under the screen point (a child control when one is there); 0 when
    // there is none.
    virtual WindowId WindowAt(ScreenPoint /*point*/) { return {}; }

    // A screen point in the window's client coordinates; nothing when the window is gone.
    virtual std::optional<ScreenPoint> ScreenToClient(WindowId /*window*/, ScreenPoint /*screen*/) {
        return std::nullopt;
    }

    // Shows the system's hand cursor until the mouse next moves over a window that sets its own.
    virtual void SetHandCursor() {}

    // A left button press and release at the cursor's present position, delivered to whatever
    // window is under it. The cursor does not move.
    virtual void SystemLeftClick() = 0;
};

}  // namespace platform
