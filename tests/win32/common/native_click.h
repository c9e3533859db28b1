// Native input as a user makes it. A left click: the pointer moves to a point, the button goes down
// and up. It is sent only once the window meant to take it can: a press goes to the window that
// holds the mouse capture, so one sent while the control of the last click still holds it (its
// handler has run, the button has not let go yet) is lost to that control. Drags, keys and typed
// text beside.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string_view>
#include <vector>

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

// The middle of a window on the screen.
inline POINT Middle(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// `clicks` left clicks at `at` in one input, at once (two make a double click); false when the
// system took fewer.
inline bool SendClicks(POINT at, int clicks) {
    INPUT in[4] = {MouseInput(at, MOUSEEVENTF_LEFTDOWN), MouseInput(at, MOUSEEVENTF_LEFTUP),
                   MouseInput(at, MOUSEEVENTF_LEFTDOWN), MouseInput(at, MOUSEEVENTF_LEFTUP)};
    const UINT n = static_cast<UINT>(2 * std::clamp(clicks, 0, 2));
    return SendInput(n, in, sizeof(INPUT)) == n;
}

// One click at `at`, after waiting up to `ms` for `target` to take it; false when it never came to.
inline bool NativeClick(HWND target, POINT at, DWORD ms) {
    if (!PumpUntil([&] { return TakesClickAt(target, at); }, ms)) {
        return false;
    }
    SetCursorPos(at.x, at.y);
    return SendClicks(at, 1);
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

// One key pressed and let go; false when the system took less.
inline bool NativeKey(WORD key) {
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = key;
    }
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(2, in, sizeof(INPUT)) == 2;
}

// Text typed as the system's Unicode key packets, one press and release for each UTF-16 unit, all in
// one input, to the window that has the keyboard focus; false when the system took less.
inline bool NativeType(std::wstring_view text) {
    std::vector<INPUT> in;
    for (const wchar_t unit : text) {
        for (const DWORD release : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = unit;
            i.ki.dwFlags = KEYEVENTF_UNICODE | release;
            in.push_back(i);
        }
    }
    const auto n = static_cast<UINT>(in.size());
    return SendInput(n, in.data(), sizeof(INPUT)) == n;
}

}  // namespace testsupport
