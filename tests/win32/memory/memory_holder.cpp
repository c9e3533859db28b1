// A helper process for the memory tests: a window of a known class whose title gives the address of
// a block of known bytes. It ends on WM_CLOSE or after a minute.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

alignas(16) unsigned char g_block[4096];

LRESULT CALLBACK HolderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CLOSE) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

int main() {
    const int minusFive = -5;
    std::memcpy(g_block + 0, &minusFive, 4);
    g_block[8] = 0xFF;
    g_block[16] = 0xFF;
    g_block[17] = 0xFF;
    std::memcpy(g_block + 32, "Abc", 3);  // then zeros
    std::memset(g_block + 64, 'x', 32);   // 32 non-zero bytes, then zeros
    std::memcpy(g_block + 128, "PASSWORD", 8);

    WNDCLASSA wc = {};
    wc.lpfnWndProc = HolderProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QUORLIN_MEMORY_HOLDER";
    RegisterClassA(&wc);
    char title[64];
    std::snprintf(title, sizeof(title), "holder %llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(g_block)));
    HWND hwnd = CreateWindowA(wc.lpszClassName, title, WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                              wc.hInstance, nullptr);
    if (hwnd == nullptr) {
        return 2;
    }
    SetTimer(hwnd, 1, 60000, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER) {
            break;
        }
        DispatchMessageA(&msg);
    }
    return 0;
}
