// The mouse cursor and the system click through user32.
#include "platform/win32/desktop_services.h"
#include "platform/win32/windows_min.h"

namespace platform::win32 {

namespace {

HWND ToHwnd(WindowId w) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(w.value));
}

}  // namespace

std::optional<ScreenPoint> Win32DesktopInput::CursorPosition() {
    // Fails (FALSE) on a desktop that does not take input, such as a locked one.
    POINT p{};
    if (GetCursorPos(&p) == FALSE) {
        return std::nullopt;
    }
    return ScreenPoint{p.x, p.y};
}

bool Win32DesktopInput::SetCursorPosition(ScreenPoint point) {
    // Fails like GetCursorPos; the cursor then stays where it is.
    return SetCursorPos(point.x, point.y) != FALSE;
}

std::optional<ScreenPoint> Win32DesktopInput::ClientToScreen(WindowId window, ScreenPoint client) {
    // FALSE for a window that no longer exists.
    POINT p{client.x, client.y};
    if (::ClientToScreen(ToHwnd(window), &p) == FALSE) {
        return std::nullopt;
    }
    return ScreenPoint{p.x, p.y};
}

WindowId Win32DesktopInput::TopLevelWindowAt(ScreenPoint point) {
    // WindowFromPoint gives the child control under the point; its root is the top-level window.
    HWND under = WindowFromPoint(POINT{point.x, point.y});
    if (under == nullptr) {
        return {};
    }
    HWND root = GetAncestor(under, GA_ROOT);
    return WindowId{
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(root != nullptr ? root : under))};
}

WindowId Win32DesktopInput::WindowAt(ScreenPoint point) {
    // WindowFromPoint skips hidden and disabled windows and gives the deepest child; nullptr when
    // the point is over no window.
    HWND under = WindowFromPoint(POINT{point.x, point.y});
    return WindowId{static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(under))};
}

std::optional<ScreenPoint> Win32DesktopInput::ScreenToClient(WindowId window, ScreenPoint screen) {
    // FALSE for a window that no longer exists.
    POINT p{screen.x, screen.y};
    if (::ScreenToClient(ToHwnd(window), &p) == FALSE) {
        return std::nullopt;
    }
    return ScreenPoint{p.x, p.y};
}

void Win32DesktopInput::SetHandCursor() {
    // The shared system cursor needs no release; LoadCursor gives nullptr only on an old system
    // without it, and SetCursor(nullptr) would hide the cursor, so nothing is set then.
    if (HCURSOR hand = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649))) {
        SetCursor(hand);
    }
}

void Win32DesktopInput::SystemLeftClick() {
    // mouse_event cannot fail visibly: it queues the press and the release for whatever window
    // is under the cursor.
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

}  // namespace platform::win32
