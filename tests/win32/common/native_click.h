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

// A mouse event at a screen point. Each event carries its own point: under Wine a program that is
// slow to read its display's events reports the pointer where it last saw it, after the move, so a
// press sent without a point lands where the last one did.
inline INPUT MouseInput(POINT at, DWORD button) {
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    INPUT i{};
    i.type = INPUT_MOUSE;
    // The system takes the pixel as dx * width / 65536, rounded down.
    i.mi.dx = static_cast<LONG>((at.x * 65536 + w - 1) / w);
    i.mi.dy = static_cast<LONG>((at.y * 65536 + h - 1) / h);
    i.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    return i;
}

// One click at `at`, after waiting up to `ms` for `target` to take it; false when it never came to.
inline bool NativeClick(HWND target, POINT at, DWORD ms) {
    if (!PumpUntil([&] { return TakesClickAt(target, at); }, ms)) {
        return false;
    }
    SetCursorPos(at.x, at.y);
    INPUT in[2] = {MouseInput(at, MOUSEEVENTF_LEFTDOWN), MouseInput(at, MOUSEEVENTF_LEFTUP)};
    return SendInput(2, in, sizeof(INPUT)) == 2;
}

// A press at `from`, the pointer moved to `to` in `steps` even steps `stepMs` apart with the button
// held, and the release there: a drag as a hand makes it. It only sends; the windows' thread must
// be running its messages meanwhile (a test that owns the windows sends it from another thread).
inline bool NativeDrag(POINT from, POINT to, int steps, DWORD stepMs) {
    INPUT press = MouseInput(from, MOUSEEVENTF_LEFTDOWN);
    bool sent = SendInput(1, &press, sizeof(INPUT)) == 1;
    for (int s = 1; s <= steps; ++s) {
        Sleep(stepMs);
        INPUT move =
            MouseInput({from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps}, 0);
        sent = SendInput(1, &move, sizeof(INPUT)) == 1 && sent;
    }
    Sleep(stepMs);
    INPUT release = MouseInput(to, MOUSEEVENTF_LEFTUP);
    return SendInput(1, &release, sizeof(INPUT)) == 1 && sent;
}

}  // namespace testsupport
