// The real program's main window as another program sees it and works it: its forms found by
// process, its visible controls by class and caption, and native presses on buttons and items.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "tests/win32/common/child_process.h"
#include "tests/win32/common/native_click.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace testsupport {

// A bound wait for a control to come to take a click on a loaded machine.
inline constexpr DWORD kPatientMs = 15000;

// True once `ready` holds, looking every 50 ms for up to `limit`.
template <class Ready>
inline bool Eventually(Ready ready, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

struct Found {
    DWORD pid;
    std::vector<HWND> windows;
};

inline BOOL CALLBACK CollectOwn(HWND w, LPARAM data) {
    auto* found = reinterpret_cast<Found*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    wchar_t cls[32] = {};
    GetClassNameW(w, cls, 32);
    if (pid == found->pid && lstrcmpW(cls, L"QuorlinForm") == 0 && IsWindowVisible(w)) {
        found->windows.push_back(w);
    }
    return TRUE;
}

// The program's visible forms.
inline std::vector<HWND> OwnForms(DWORD pid) {
    Found found{pid, {}};
    EnumWindows(CollectOwn, reinterpret_cast<LPARAM>(&found));
    return found.windows;
}

// The program's first visible form window, waited for up to 20 s; null when none came.
inline HWND WaitForForm(DWORD pid) {
    std::vector<HWND> forms;
    Eventually([&] { return !(forms = OwnForms(pid)).empty(); }, std::chrono::seconds(20));
    return forms.empty() ? nullptr : forms.front();
}

inline BOOL CALLBACK CollectChild(HWND w, LPARAM data) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(w);
    return TRUE;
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

// The program's main window and its controls, as another program sees them.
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
    // The visible edits, masked or plain, left to right, then top to bottom.
    std::vector<HWND> Edits(bool masked) const {
        std::vector<HWND> out;
        for (HWND e : Visible(L"Edit")) {
            if (((GetWindowLongW(e, GWL_STYLE) & ES_PASSWORD) != 0) == masked) {
                out.push_back(e);
            }
        }
        std::sort(out.begin(), out.end(), [](HWND a, HWND b) {
            const RECT ra = ScreenRect(a), rb = ScreenRect(b);
            return ra.left != rb.left ? ra.left < rb.left : ra.top < rb.top;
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
    // False (and a failure) when the button never came to take the click.
    bool Press(HWND button) const {
        const bool clicked = NativeClick(button, Middle(button), kPatientMs);
        EXPECT_TRUE(clicked);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return clicked;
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
        if (!NativeClick(control, p, kPatientMs)) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    }
    // A press on a row of a list view, and the row seen selected after it; false when not.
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

// The real program started beside two simclient.exe of the test data's scenarios, its main window's
// list showing both characters; Stop (or the end) ends it through its tray window, then the clients.
class ProgramBesideClients {
  public:
    ProgramBesideClients() = default;
    ProgramBesideClients(const ProgramBesideClients&) = delete;
    ProgramBesideClients& operator=(const ProgramBesideClients&) = delete;
    ~ProgramBesideClients() { Stop(); }

    testing::AssertionResult Start(const char* simclient,
                                   const char* program,
                                   const char* const (&scenarios)[2],
                                   const std::string& tag) {
        m_work = std::filesystem::temp_directory_path() /
                 ("quorlin-" + tag + "-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(m_work);
        for (int i = 0; i < 2; ++i) {
            const auto scenario = HostPathToWindows(std::string(QUORLIN_TEST_DATA) + "/sim/" + scenarios[i]);
            if (!m_clients[i].Start(simclient,
                                    {scenario, (m_work / ("c" + std::to_string(i))).string(), "90"}) ||
                !m_clients[i].WaitForWindow(services.windows, "UJGAME_SANOL")) {
                return testing::AssertionFailure() << "client " << i << ": " << m_clients[i].CommandLine();
            }
        }
        if (!m_program.Start(program, {})) {
            return testing::AssertionFailure() << "the program did not start";
        }
        HWND main = WaitForForm(m_program.Pid());
        if (main == nullptr) {
            return testing::AssertionFailure() << "no window of the program";
        }
        panel.emplace(m_program.Handle(), main);
        if ((list = panel->ListWithRows(2)) == nullptr) {
            return testing::AssertionFailure() << "the list never showed both characters";
        }
        const auto strips = panel->Visible(WC_TABCONTROLW);
        if (strips.size() != 1) {
            return testing::AssertionFailure() << strips.size() << " tab strips";
        }
        tabs = strips.front();
        return testing::AssertionSuccess();
    }

    // The tray window's unload ends the program and takes its icon away.
    void Stop() {
        m_program.Stop(&services.windows, m_program.WaitForWindow(services.windows, "QuorlinTray", {}));
        for (auto& c : m_clients) {
            c.Stop(&services.windows, c.WaitForWindow(services.windows, "UJGAME_SANOL", {}));
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_work, ignored);
    }

    platform::win32::Win32Platform services;
    std::optional<Panel> panel;
    HWND list = nullptr;  // the main list
    HWND tabs = nullptr;  // the page tabs

  private:
    std::filesystem::path m_work;
    ChildProcess m_clients[2];
    ChildProcess m_program;
};

}  // namespace testsupport
