// The program's icon in the notification area, as another window sees it.
#pragma once

// <shellapi.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

namespace testsupport {

// True while the shell holds the icon of the tray window: a change with nothing to change is
// refused for an icon it does not know.
inline bool IconPresent(HWND trayWindow) {
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = trayWindow;
    data.uID = 1;
    return trayWindow != nullptr && Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

}  // namespace testsupport
