// The Windows tests' own message loop: the thread's timers and window messages run while a test
// waits, every wait bounded.
#pragma once

#include <functional>

#include "platform/win32/windows_min.h"

namespace testsupport {

// Runs the thread's messages (timers, paints) for a while.
inline void Pump(DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    } while (GetTickCount() - start < ms);
}

// Pumps until the condition holds, at most `ms`; false when it never held.
inline bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > ms) {
            return false;
        }
        Pump(50);
    }
    return true;
}

}  // namespace testsupport
