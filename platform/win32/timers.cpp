// Timers and the message loop through user32: SetTimer with a callback and no window. The loops take
// and dispatch messages in their Unicode form: the forms' windows are Unicode, and a character typed
// into one would otherwise pass through the ANSI code page on its way and lose what that lacks
// (Vietnamese letters outside it become "?" or a near letter).
#include <map>

#include "platform/win32/win32_platform.h"
#include "platform/win32/windows_min.h"

namespace platform::win32 {

namespace {

// One UI thread: the callbacks of the timers it started, by the id SetTimer gave.
std::map<UINT_PTR, std::function<void()>>& Callbacks() {
    static std::map<UINT_PTR, std::function<void()>> callbacks;
    return callbacks;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
    auto it = Callbacks().find(id);
    if (it == Callbacks().end()) {
        return;
    }
    auto callback = it->second;  // the callback may stop its own timer
    callback();
}

}  // namespace

Win32Timers::~Win32Timers() {
    for (const auto& [id, callback] : Callbacks()) {
        KillTimer(nullptr, id);
    }
    Callbacks().clear();
}

TimerId Win32Timers::StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) {
    // SetTimer gives 0 when the system is out of timers. Windows raises intervals below
    // USER_TIMER_MINIMUM (10 ms) to it.
    const auto ms = static_cast<UINT>(std::max<std::int64_t>(1, interval.count()));
    const UINT_PTR id = SetTimer(nullptr, 0, ms, OnTimer);
    if (id == 0) {
        return 0;
    }
    Callbacks()[id] = std::move(callback);
    return static_cast<TimerId>(id);
}

void Win32Timers::StopTimer(TimerId id) {
    if (Callbacks().erase(static_cast<UINT_PTR>(id)) > 0) {
        KillTimer(nullptr, static_cast<UINT_PTR>(id));
    }
}

std::uint32_t Win32Timers::TickCount() {
    return GetTickCount();
}

void Win32Timers::Delay(std::chrono::milliseconds duration) {
    // Keeps dispatching messages (timers, window events) while it waits, as the original's
    // DoEvents loop did, so the window stays alive.
    const DWORD start = GetTickCount();
    const auto total = static_cast<DWORD>(std::max<std::int64_t>(0, duration.count()));
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= total) {
            return;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, total - elapsed, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the main loop
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

int RunMessageLoop() {
    MSG msg;
    // GetMessageW gives -1 on an invalid argument; end the loop there too.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void QuitMessageLoop(int exitCode) {
    PostQuitMessage(exitCode);
}

}  // namespace platform::win32
