// A real program's main window as another program sees it: its visible controls by class and
// caption, pressed with one native click each, and the rectangles its list, tab and list box items
// take, read through the program's own memory.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/win32/common/native_click.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace testsupport {

// A bound wait for a control to come to take a click on a loaded machine.
inline constexpr DWORD kPanelPatientMs = 15000;

// True once `ready` holds, looking every 50 ms for up to `limit`.
template <class Ready>
bool Eventually(Ready ready, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

inline std::wstring ClassOf(HWND w) {
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    return cls;
}

inline std::wstring TextOf(HWND w) {
    wchar_t text[256] = {};
    SendMessageW(w, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

inline RECT ScreenRect(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

struct FoundForm {
    DWORD pid;
    HWND window;
};

// A named callback: a lambda does not become the system's calling convention on x86.
inline BOOL CALLBACK CollectForm(HWND w, LPARAM data) {
    auto* f = reinterpret_cast<FoundForm*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (f->window == nullptr && owner == f->pid && ClassOf(w) == L"QuorlinForm" && IsWindowVisible(w)) {
        f->window = w;
    }
    return TRUE;
}

inline BOOL CALLBACK CollectChild(HWND w, LPARAM data) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(w);
    return TRUE;
}

// The program's first visible form window, waited for up to 20 s; null when none came.
inline HWND WaitForForm(DWORD pid) {
    FoundForm found{pid, nullptr};
    Eventually(
        [&] {
            EnumWindows(CollectForm, reinterpret_cast<LPARAM>(&found));
            return found.window != nullptr;
        },
        std::chrono::seconds(20));
    return found.window;
}

class Panel {
  public:
    Panel(HANDLE process, HWND main) : m_process(process), m_main(main) {}

    std::vector<HWND> Visible(const wchar_t* cls) const {
        std::vector<HWND> all;
        EnumChildWindows(m_main, CollectChild, reinterpret_cast<LPARAM>(&all));
        std::vector<HWND> out;
        for (HWND w : all) {
            if (lstrcmpiW(ClassOf(w).c_str(), cls) == 0 && IsWindowVisible(w)) {
                out.push_back(w);
            }
        }
        return out;
    }
    // The visible buttons of a caption, left to right, then top to bottom.
    std::vector<HWND> Buttons(const wchar_t* caption) const {
        std::vector<HWND> out;
        for (HWND b : Visible(L"Button")) {
            if (TextOf(b) == caption) {
                out.push_back(b);
            }
        }
        std::sort(out.begin(), out.end(), [](HWND a, HWND b) {
            const RECT ra = ScreenRect(a), rb = ScreenRect(b);
            return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
        });
        return out;
    }
    // The one list view that comes to hold `rows` rows within 5 s; null when none did.
    HWND ListWithRows(int rows) const {
        HWND list = nullptr;
        Eventually([&] {
            for (HWND l : Visible(WC_LISTVIEWW)) {
                if (SendMessageW(l, LVM_GETITEMCOUNT, 0, 0) == rows) {
                    list = l;
                }
            }
            return list != nullptr;
        });
        return list;
    }
    // False when the button never came to take the click.
    bool Press(HWND button) const {
        if (!NativeClick(button, Middle(button), kPanelPatientMs)) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    }
    // A rectangle that a list view or tab message fills in the program's own memory.
    bool ItemRect(HWND control, UINT message, WPARAM item, RECT& rect) const {
        void* remote =
            VirtualAllocEx(m_process, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        SIZE_T moved = 0;
        const bool ok =
            remote != nullptr && WriteProcessMemory(m_process, remote, &rect, sizeof(rect), &moved) &&
            SendMessageW(control, message, item, reinterpret_cast<LPARAM>(remote)) != 0 &&
            ReadProcessMemory(m_process, remote, &rect, sizeof(rect), &moved) && moved == sizeof(rect);
        if (remote != nullptr) {
            VirtualFreeEx(m_process, remote, 0, MEM_RELEASE);
        }
        return ok;
    }
    bool PressItem(HWND control, UINT message, WPARAM item, RECT rect = {}) const {
        if (!ItemRect(control, message, item, rect)) {
            return false;
        }
        POINT p{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        ClientToScreen(control, &p);
        if (!NativeClick(control, p, kPanelPatientMs)) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    }
    // One click on a row of the list (by its label), then a wait for the row to be selected.
    bool PressRow(HWND list, int row) const {
        RECT r{LVIR_LABEL, 0, 0, 0};
        return PressItem(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), r) && Eventually([&] {
                   return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == row;
               });
    }

  private:
    HANDLE m_process;
    HWND m_main;
};

}  // namespace testsupport
