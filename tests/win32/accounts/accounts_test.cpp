// Quorlin2020.exe beside two simclient.exe, used as a user uses its account page: the first
// character's account typed into the panel and stored with "Ghi nhớ" lands in the Save folder
// with its password protected, and the login list gives it to the second character by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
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

namespace {

const char* g_simclient = nullptr;
// A bound wait for a control to come to take a click on a loaded machine.
constexpr DWORD kPatientMs = 15000;
const char* g_program = nullptr;

constexpr char kLogin[] = "wine-acc-15";
constexpr char kPassword[] = "Wine-Pw-Secret";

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

struct Found {
    DWORD pid;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectOwn(HWND w, LPARAM data) {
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

BOOL CALLBACK CollectChild(HWND w, LPARAM data) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(w);
    return TRUE;
}

std::wstring ClassOf(HWND w) {
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    return cls;
}

std::wstring TextOf(HWND w) {
    wchar_t text[256] = {};
    SendMessageW(w, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

RECT ScreenRect(HWND w) {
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
    void Press(HWND button) const {
        EXPECT_TRUE(testsupport::NativeClick(button, testsupport::Middle(button), kPatientMs));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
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
        if (!testsupport::NativeClick(control, p, kPatientMs)) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    }

  private:
    HANDLE m_process;
    HWND m_main;
};

TEST(AccountPage, StoresTheAccountProtectedAndGivesItToAnotherCharacter) {
    platform::win32::Win32Platform services;
    const std::filesystem::path exe = testsupport::HostPathToWindows(g_program);
    const auto settingsFolder = exe.parent_path() / "Save" / "Settings";
    const char* const names[] = {"Anh Hung", "Binh Minh"};
    for (const char* n : names) {
        std::filesystem::remove(settingsFolder / (std::string("dangnhap_") + n + ".txt"));
    }
    const auto work = std::filesystem::temp_directory_path() /
                      ("quorlin-accounts-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(work);
    std::vector<testsupport::ChildProcess> clients(2);
    for (int i = 0; i < 2; ++i) {
        const auto scenario = testsupport::HostPathToWindows(
            std::string(QUORLIN_TEST_DATA) + "/sim/accounts_" + (i == 0 ? "a" : "b") + "_2020.scn");
        ASSERT_TRUE(
            clients[i].Start(g_simclient, {scenario, (work / ("c" + std::to_string(i))).string(), "90"}));
        ASSERT_TRUE(clients[i].WaitForWindow(services.windows, "UJGAME_SANOL"));
    }
    testsupport::ChildProcess program;
    ASSERT_TRUE(program.Start(g_program, {}));

    Found found{program.Pid(), {}};
    ASSERT_TRUE(Eventually(
        [&] {
            found.windows.clear();
            EnumWindows(CollectOwn, reinterpret_cast<LPARAM>(&found));
            return !found.windows.empty();
        },
        std::chrono::seconds(20)));
    const Panel panel(program.Handle(), found.windows.front());
    HWND list = nullptr;
    ASSERT_TRUE(Eventually([&] {
        for (HWND l : panel.Visible(WC_LISTVIEWW)) {
            if (SendMessageW(l, LVM_GETITEMCOUNT, 0, 0) == 2) {
                list = l;
            }
        }
        return list != nullptr;
    }));
    const auto tabs = panel.Visible(WC_TABCONTROLW);
    ASSERT_EQ(tabs.size(), 1u);
    const auto pressRow = [&](int row) {
        RECT r{LVIR_LABEL, 0, 0, 0};
        ASSERT_TRUE(panel.PressItem(list, LVM_GETITEMRECT, row, r));
        ASSERT_TRUE(Eventually([&] {
            return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == row;
        }));
    };

    // The first character's account, typed on the account page.
    pressRow(0);
    ASSERT_TRUE(panel.PressItem(tabs[0], TCM_GETITEMRECT, 1));
    std::vector<HWND> plain, masked;
    ASSERT_TRUE(Eventually([&] {
        plain.clear();
        masked.clear();
        for (HWND e : panel.Visible(L"Edit")) {
            ((GetWindowLongW(e, GWL_STYLE) & ES_PASSWORD) != 0 ? masked : plain).push_back(e);
        }
        return plain.size() == 2 && masked.size() == 2;
    })) << "the account page: login id and name box, password and box code";
    const auto byLeft = [](HWND a, HWND b) { return ScreenRect(a).left < ScreenRect(b).left; };
    const auto byTop = [](HWND a, HWND b) { return ScreenRect(a).top < ScreenRect(b).top; };
    std::sort(plain.begin(), plain.end(), byLeft);
    std::sort(masked.begin(), masked.end(), byTop);
    HWND textId = plain[0];
    SendMessageA(textId, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kLogin));
    SendMessageA(masked[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kPassword));
    const auto store = panel.Buttons(L"Ghi nh\u1EDB");
    ASSERT_EQ(store.size(), 2u);
    panel.Press(store[0]);

    // Stored under the character's name, the password protected.
    std::filesystem::path stored;
    ASSERT_TRUE(Eventually([&] {
        for (const char* n : names) {
            if (std::filesystem::exists(settingsFolder / (std::string("dangnhap_") + n + ".txt"))) {
                stored = settingsFolder / (std::string("dangnhap_") + n + ".txt");
            }
        }
        return !stored.empty();
    })) << "the account file";
    const auto bytes = testsupport::ReadFileText(stored);
    EXPECT_NE(bytes.find(kLogin), std::string::npos);
    EXPECT_EQ(bytes.find(kPassword), std::string::npos) << "no password in clear";
    EXPECT_NE(bytes.find("{protected}"), std::string::npos);

    // Its name into the login list, then the second character takes that account.
    panel.Press(panel.Buttons(L"Get").at(0));
    panel.Press(panel.Buttons(L"+").at(0));
    const auto listBoxes = panel.Visible(L"ListBox");
    ASSERT_EQ(listBoxes.size(), 1u);
    ASSERT_TRUE(Eventually([&] { return SendMessageW(listBoxes[0], LB_GETCOUNT, 0, 0) == 1; }))
        << "the name in the login list";
    pressRow(1);
    EXPECT_NE(TextOf(textId), L"wine-acc-15") << "the second character's own account shows";
    ASSERT_TRUE(panel.PressItem(listBoxes[0], LB_GETITEMRECT, 0));
    const auto makeMe = panel.Buttons(L"Make me");
    ASSERT_EQ(makeMe.size(), 2u);
    panel.Press(makeMe[1]);  // the one that loads the list's current entry

    // The panel shows an account on the next row click: the second character now holds the first's.
    pressRow(0);
    pressRow(1);
    EXPECT_TRUE(Eventually([&] { return TextOf(textId) == L"wine-acc-15"; })) << "loaded into the second";

    // The tray window's unload ends the program and takes its icon away.
    program.Stop(&services.windows, program.WaitForWindow(services.windows, "QuorlinTray", {}));
    for (auto& c : clients) {
        c.Stop(&services.windows, c.WaitForWindow(services.windows, "UJGAME_SANOL", {}));
    }
    std::error_code ignored;
    std::filesystem::remove(stored, ignored);
    std::filesystem::remove_all(work, ignored);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: win32_accounts_tests <simclient.exe> <Quorlin2020.exe>\n");
        return 2;
    }
    g_simclient = argv[1];
    g_program = argv[2];
    return RUN_ALL_TESTS();
}
