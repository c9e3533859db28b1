// Window services: finding the game's top-level windows and talking to them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform {

class WindowServices {
  public:
    virtual ~WindowServices() = default;

    // Every top-level window of this class, in the order the system enumerates them
    // (FindWindowEx from the top of the order). Empty when there is none.
    virtual std::vector<WindowId> FindTopLevelWindows(std::string_view className) = 0;

    // The process that owns the window; 0 when the window does not exist (any more).
    virtual ProcessId WindowProcessId(WindowId window) = 0;

    // True while the window exists.
    virtual bool IsWindow(WindowId window) = 0;

    // The window's title as bytes; "" when the window is gone.
    virtual std::string WindowTitle(WindowId window) = 0;

    // Queues a message for the window's thread; false when the window is gone.
    virtual bool PostMessage(WindowId window,
                             std::uint32_t message,
                             std::uint64_t wParam,
                             std::int64_t lParam) = 0;

    // Puts the window above (or back among) the other windows without moving it; false on failure.
    virtual bool SetTopMost(WindowId window, bool onTop) = 0;

    // Sets the window's show state (the Windows numbering: 0 hide, 5 show, 6 minimise, 9 restore);
    // false when the window is gone. A service without show states (a test's stand-in) refuses.
    virtual bool ShowWindow(WindowId /*window*/, int /*showCommand*/) { return false; }
};

}  // namespace platform
