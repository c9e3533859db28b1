// A native left click as a user makes it: the pointer moves to a point, the button goes down and
// up. It is sent only once the window meant to take it can: a press goes to the window that holds
// the mouse capture, so one sent while the control of the last click still holds it (its handler
// has run, the button has not let go yet) is lost to that control.
#pragma once

#include <windows.h>

#include "tests/win32/common/pump.h"

namespace testsupport {

// True while a press at `at` reaches `target`: the window under the point is the target or one of
// its children, and the target's thread holds no capture and tracks no menu.
inline bool TakesClickAt(HWND target, POINT at) {
    HWND under = WindowFromPoint(at);
    if (under != target && IsChild(target, under) == FALSE) {
        return false;
    }
    GUITHREADINFO gui{};
    gui.cbSize = sizeof(gui);
    return GetGUIThreadInfo(GetWindowThreadProcessId(target, nullptr), &gui) != FALSE &&
           gui.hwndCapture == nullptr &&
           (gui.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_INMOVESIZE)) == 0;
}

// One click at `at`, after waiting up to `ms` for `target` to take it; false when it never came to.
inline bool NativeClick(HWND target, POINT at, DWORD ms) {
    if (!PumpUntil([&] { return TakesClickAt(target, at); }, ms)) {
        return false;
    }
    SetCursorPos(at.x, at.y);
    // Each event carries its own point. Under Wine a program that is slow to read its display's
    // events reports the pointer where it last saw it, after the move: a press sent without a
    // point then lands on the last click's control.
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_MOUSE;
        // The system takes the pixel as dx * width / 65536, rounded down.
        i.mi.dx = static_cast<LONG>((at.x * 65536 + w - 1) / w);
        i.mi.dy = static_cast<LONG>((at.y * 65536 + h - 1) / h);
    }
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    return SendInput(2, in, sizeof(INPUT)) == 2;
}

}  // namespace testsupport
