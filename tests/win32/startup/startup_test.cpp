// Quorlin2020.exe and Quorlin2023.exe as a user starts them, each beside two simclient.exe: the main
// window at the top right with its list of the two characters, its pages and main functions, the
// tray icon, the hotkeys, the Save folders under the program folder whatever the working folder,
// a row click filling the option panel and a box click setting the character's option, the panel
// following a press dragged off the list and the arrow keys after it, the strip's menus hiding and
// showing a game window, switching an option window, saving the character's settings and opening
// the display and fight dialogs, and the tray menu's "Exit", which removes the icon and ends the
// program. Every click is made once: one that the program loses fails the test. Screenshots of the
// window and of each menu open are checked for what they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "platform/win32/win32_platform.h"
#include "sim/win32/simclient_messages.h"
#include "tests/win32/common/child_process.h"
#include "tests/win32/common/native_click.h"
#include "tests/win32/common/program_files.h"
#include "tests/win32/common/screen_picture.h"
#include "tests/win32/common/tray_icon.h"

// <commctrl.h> and <shellapi.h> need <windows.h> before them.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
// clang-format on

namespace {

using namespace core::literals;

const char* g_simclient = nullptr;
const char* g_programs[2] = {nullptr, nullptr};

std::wstring Wide(std::string_view game) {
    const auto text = core::tcvn3::ToUtf16(game);
    return std::wstring(text.begin(), text.end());
}

// Waits up to `ms` for `done`, sleeping between looks.
template <class F>
bool WaitFor(F done, DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        if (done()) {
            return true;
        }
        Sleep(50);
    } while (GetTickCount() - start < ms);
    return done();
}

// The program's top-level window of a class and title.
HWND FindOwn(DWORD pid, const wchar_t* cls, const wchar_t* title) {
    HWND found = nullptr;
    HWND w = nullptr;
    while ((w = FindWindowExW(nullptr, w, cls, title)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid) {
            found = w;
        }
    }
    return found;
}

struct ChildWalk {
    const wchar_t* cls;
    std::vector<HWND> found;
};

BOOL CALLBACK OnChild(HWND h, LPARAM p) {
    auto* walk = reinterpret_cast<ChildWalk*>(p);
    wchar_t name[64] = {};
    GetClassNameW(h, name, 64);
    if (lstrcmpiW(name, walk->cls) == 0) {
        walk->found.push_back(h);
    }
    return TRUE;
}

std::vector<HWND> Children(HWND parent, const wchar_t* cls) {
    ChildWalk walk{cls, {}};
    EnumChildWindows(parent, OnChild, reinterpret_cast<LPARAM>(&walk));
    return walk.found;
}

// A buffer in the program's memory, so that list-view and tab messages that carry a pointer can be
// sent across processes.
class RemoteBuffer {
  public:
    RemoteBuffer(HANDLE process, std::size_t size) : m_process(process), m_size(size) {
        m_address = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~RemoteBuffer() {
        if (m_address != nullptr) {
            VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
        }
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    char* At(std::size_t offset) const { return static_cast<char*>(m_address) + offset; }
    bool Put(std::size_t offset, const void* data, std::size_t n) const {
        SIZE_T done = 0;
        return WriteProcessMemory(m_process, At(offset), data, n, &done) && done == n;
    }
    bool Get(std::size_t offset, void* data, std::size_t n) const {
        SIZE_T done = 0;
        return ReadProcessMemory(m_process, At(offset), data, n, &done) && done == n;
    }
    explicit operator bool() const { return m_address != nullptr; }

  private:
    HANDLE m_process;
    std::size_t m_size;
    void* m_address = nullptr;
};

constexpr std::size_t kTextAt = 1024;
constexpr int kTextChars = 256;

std::wstring ListViewText(HANDLE process, HWND list, int row, int sub) {
    RemoteBuffer buffer(process, 4096);
    LVITEMW item{};
    item.iSubItem = sub;
    item.pszText = reinterpret_cast<wchar_t*>(buffer.At(kTextAt));
    item.cchTextMax = kTextChars;
    if (!buffer || !buffer.Put(0, &item, sizeof(item))) {
        return L"<no buffer>";
    }
    const auto n = SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(buffer.At(0)));
    std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(n, 0)), L'\0');
    buffer.Get(kTextAt, text.data(), text.size() * sizeof(wchar_t));
    return text;
}

std::wstring TabText(HANDLE process, HWND tabs, int tab) {
    RemoteBuffer buffer(process, 4096);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<wchar_t*>(buffer.At(kTextAt));
    item.cchTextMax = kTextChars;
    wchar_t marker[] = L"unread";
    if (!buffer || !buffer.Put(0, &item, sizeof(item)) || !buffer.Put(kTextAt, marker, sizeof(marker)) ||
        !SendMessageW(tabs, TCM_GETITEMW, tab, reinterpret_cast<LPARAM>(buffer.At(0)))) {
        return L"<not read>";
    }
    wchar_t text[kTextChars] = {};
    buffer.Get(kTextAt, text, sizeof(text) - sizeof(wchar_t));
    return text;
}

int Columns(HWND list) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    return header == nullptr ? -1 : static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

// Shift and a key, pressed and let go in one input: the system takes the four events together, so a
// change of the keyboard's state the program makes between them (as its windows' focus moves)
// cannot take Shift away from the key.
void ShiftKey(WORD key) {
    const WORD keys[4] = {VK_SHIFT, key, key, VK_SHIFT};
    INPUT in[4] = {};
    for (int i = 0; i < 4; ++i) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = keys[i];
        in[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, in, sizeof(INPUT));
}

std::uint32_t Rgb(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// The screen's pixels of a window (and of the popup menu over it, when one is open), written to the
// artifacts folder and checked: not blank, with dark text on the system's face, and the colour the
// caller names somewhere in it (a toolbar picture, a menu's highlight).
void Screenshot(HWND window, HWND menu, const std::string& name, std::uint32_t colour, int colours = 8) {
    RECT r{};
    ASSERT_TRUE(GetWindowRect(window, &r));
    if (menu != nullptr) {
        RECT m{};
        ASSERT_TRUE(GetWindowRect(menu, &m));
        UnionRect(&r, &r, &m);
    }
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&r, &r, &screen);
    const auto shot = testsupport::CaptureScreen(r);
    SCOPED_TRACE(name);
    ASSERT_FALSE(shot.Empty());
    EXPECT_TRUE(testsupport::WriteArtifact(shot, name));
    EXPECT_GE(shot.Colours(r), colours);
    EXPECT_GT(shot.CountNear(r, 0x000000, 40), 40) << "dark text";
    EXPECT_GT(shot.CountNear(r, colour, 8), 20) << std::hex << "colour " << colour;
    if (menu != nullptr) {
        RECT m{};
        GetWindowRect(menu, &m);
        EXPECT_GT(shot.CountNear(m, 0x000000, 40), 20) << "the menu's texts";
    }
}

// A bound wait for what a loaded machine may be slow to show.
constexpr DWORD kPatientMs = 15000;

bool ClickAt(HWND target, POINT at) {
    return testsupport::NativeClick(target, at, kPatientMs);
}

// The middle of a row's sub-item 1 on the screen (the row's check box is in column 1).
bool RowPoint(HANDLE process, HWND list, int row, POINT& at) {
    RemoteBuffer buffer(process, sizeof(RECT));
    RECT rect{LVIR_BOUNDS, 1, 0, 0};
    if (!buffer || !buffer.Put(0, &rect, sizeof(rect)) ||
        !SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(buffer.At(0))) ||
        !buffer.Get(0, &rect, sizeof(rect))) {
        return false;
    }
    at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return ClientToScreen(list, &at) != FALSE;
}

// The main window's child control of a class with exactly that text.
HWND ChildCaptioned(HWND main, const wchar_t* cls, const wchar_t* caption) {
    for (HWND b : Children(main, cls)) {
        wchar_t text[64] = {};
        GetWindowTextW(b, text, 64);
        if (lstrcmpW(text, caption) == 0) {
            return b;
        }
    }
    return nullptr;
}

HWND VisibleMenu() {
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

// One native click at a point, then a bound wait for what it should do; never a second click.
bool ClickAndWait(HWND target, POINT at, const std::function<bool()>& done) {
    return ClickAt(target, at) && WaitFor(done, kPatientMs);
}

// The same in the middle of a control.
bool ClickAndWait(HWND control, const std::function<bool()>& done) {
    return ClickAndWait(control, testsupport::Middle(control), done);
}

// A native click on a strip item; the popup menu it drops down, or null.
HWND OpenStripMenu(HWND item) {
    if (!WaitFor([] { return VisibleMenu() == nullptr; }, kPatientMs)) {
        return nullptr;
    }
    HWND menu = nullptr;
    return ClickAndWait(item, [&] { return (menu = VisibleMenu()) != nullptr; }) ? menu : nullptr;
}

// The n-th item (from 1) of an open menu, by keys.
void ChooseItem(HWND menu, int n) {
    for (int i = 0; i < n; ++i) {
        PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    }
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
}

struct Edition {
    const char* name;
    int program;
    const char* scenarios[2];
    std::string_view names[2];  // sub-item 1 of each row, as the game holds it
};

class Program : public testing::TestWithParam<Edition> {};

TEST_P(Program, StartsShowsItsClientsAndEndsThroughTheTrayMenu) {
    const Edition& e = GetParam();
    platform::win32::Win32Platform services;
    std::vector<testsupport::ChildProcess> clients(2);
    const auto work =
        std::filesystem::temp_directory_path() / ("quorlin-startup-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(work);
    for (int i = 0; i < 2; ++i) {
        const auto scn =
            testsupport::HostPathToWindows(std::string(QUORLIN_TEST_DATA) + "/sim/" + e.scenarios[i]);
        const auto log = (work / ("client" + std::to_string(i) + ".log")).string();
        ASSERT_TRUE(clients[i].Start(g_simclient, {scn, log, "90"})) << clients[i].CommandLine();
        ASSERT_TRUE(clients[i].WaitForWindow(services.windows, "UJGAME_SANOL")) << "client " << i;
    }

    // Started from another working folder: the Save tree still goes under the program's folder.
    const std::filesystem::path exe = testsupport::HostPathToWindows(g_programs[e.program]);
    const auto programFolder = exe.parent_path();
    std::error_code ignored;
    std::filesystem::remove_all(programFolder / "Save", ignored);
    std::string command = "\"" + exe.string() + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    const std::string cwd = work.string();
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, cwd.c_str(),
                               &startup, &info))
        << command;
    CloseHandle(info.hThread);
    struct Ender {
        HANDLE process;
        ~Ender() {
            if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) {
                TerminateProcess(process, 9);
                WaitForSingleObject(process, 5000);
            }
            CloseHandle(process);
        }
    } ender{info.hProcess};

    const std::wstring caption = L"AutoZelkor jx2VOZ 10.0.0.0";
    HWND main = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (main = FindOwn(info.dwProcessId, L"QuorlinForm", caption.c_str())) != nullptr; },
        20000));
    RECT r{};
    ASSERT_TRUE(GetWindowRect(main, &r));
    EXPECT_NEAR(r.right, GetSystemMetrics(SM_CXSCREEN), 1) << "right edge at the screen's";
    EXPECT_EQ(r.top, 0);
    EXPECT_TRUE(IsWindowVisible(main));

    HWND list = nullptr;
    HWND functions = nullptr;
    for (HWND l : Children(main, WC_LISTVIEWW)) {
        const int n = Columns(l);
        if (n == 17) {
            list = l;
        } else if (n == 3) {
            functions = l;
        }
    }
    ASSERT_NE(list, nullptr) << "ListView1 with 17 columns";
    ASSERT_TRUE(WaitFor([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 2; }, 10000))
        << "one row per client";
    // The rows come in the system's order of the game windows, not in the order they started.
    std::vector<std::wstring> shown = {ListViewText(info.hProcess, list, 0, 1),
                                       ListViewText(info.hProcess, list, 1, 1)};
    std::vector<std::wstring> expected = {Wide(e.names[0]), Wide(e.names[1])};
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected) << "sub-item 1 of each row, decoded";
    const auto tabs = Children(main, WC_TABCONTROLW);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(SendMessageW(tabs[0], TCM_GETITEMCOUNT, 0, 0), 4);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(TabText(info.hProcess, tabs[0], t), L"") << "tab " << t << " shows its picture only";
    }
    ASSERT_NE(functions, nullptr) << "ComboChucNangChinh";
    EXPECT_EQ(SendMessageW(functions, LVM_GETITEMCOUNT, 0, 0), 44);
    EXPECT_EQ(SendMessageW(functions, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0)
        << "entry 1";

    HWND tray = FindOwn(info.dwProcessId, reinterpret_cast<const wchar_t*>(platform::win32::kTrayWindowClass),
                        nullptr);
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(WaitFor([&] { return testsupport::IconPresent(tray); }, 5000)) << "the tray icon";
    for (const char* sub : {"Save", "Save/ThayDo2", "Save/DanhSachBan", "Save/DanhSachThu", "Save/Settings",
                            "Save/Settings2", "Save/User"}) {
        EXPECT_TRUE(std::filesystem::is_directory(programFolder / sub)) << sub;
    }
    EXPECT_FALSE(std::filesystem::exists(work / "Save")) << "nothing in the working folder";

    Sleep(2000);  // the controls paint themselves as the program's loop gets to them
    // The first toolbar picture's blue.
    Screenshot(main, nullptr, std::string("startup_") + e.name + ".bmp", 0x2F6FBF);

    // A click on a row shows that character's options; a click on a bound box sets its option.
    HWND mainSwitch = ChildCaptioned(main, L"Button", L"SD");  // CheckChucNangChinh
    ASSERT_NE(mainSwitch, nullptr);
    // One native click on a row, which must come out selected.
    auto clickRow = [&](int row) {
        const auto selected = [&] {
            return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == row;
        };
        POINT at{};
        ASSERT_TRUE(RowPoint(info.hProcess, list, row, at));
        EXPECT_TRUE(ClickAndWait(list, at, selected)) << "row " << row << " not selected by one click";
    };
    auto checked = [&] { return SendMessageW(mainSwitch, BM_GETCHECK, 0, 0) == BST_CHECKED; };
    clickRow(0);
    Sleep(300);
    EXPECT_FALSE(checked()) << "the first character's main switch is off";
    RECT box{};
    ASSERT_TRUE(GetWindowRect(mainSwitch, &box));
    EXPECT_TRUE(ClickAt(mainSwitch, {box.left + 6, (box.top + box.bottom) / 2})) << "the box takes the click";
    EXPECT_TRUE(WaitFor(checked, kPatientMs)) << "the click ticks the box";
    clickRow(1);
    EXPECT_TRUE(WaitFor([&] { return !checked(); }, kPatientMs)) << "the second character's own value";
    clickRow(0);
    EXPECT_TRUE(WaitFor(checked, kPatientMs)) << "the first character kept the option the click set";

    // However a press on the list ends, the panel shows the row it left highlighted, and so after
    // each arrow key: the first character's switch is on, the second's off.
    const auto panelOn = [&](int row) {
        return WaitFor(
            [&] {
                return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == row &&
                       checked() == (row == 0);
            },
            kPatientMs);
    };
    RECT listRect{};
    ASSERT_TRUE(GetWindowRect(list, &listRect));
    const POINT desktop{(r.left + r.right) / 2, r.bottom + 60};
    HWND underDesktop = WindowFromPoint(desktop);
    ASSERT_TRUE(underDesktop != main && IsChild(main, underDesktop) == FALSE) << "a point off the window";
    const POINT panel{(listRect.left + listRect.right) / 2, listRect.bottom + 12};
    ASSERT_TRUE(IsChild(main, WindowFromPoint(panel)) != FALSE && WindowFromPoint(panel) != list)
        << "a point on the panel under the list";
    struct Press {
        const char* name;
        int row;           // the row pressed; the other one is selected before
        bool doubleClick;  // else the press is dragged to `release` in `steps` moves and let go there
        int steps;
        POINT release;
    } const presses[] = {
        {"dragged off the window, released on the desktop", 1, false, 12, desktop},
        {"dragged onto the panel under the list, released there", 0, false, 12, panel},
        {"jumped off the window in one move, released on the desktop", 1, false, 1, desktop},
        {"a double click", 0, true, 0, {}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(panelOn(1 - p.row));
        POINT at{};
        ASSERT_TRUE(RowPoint(info.hProcess, list, p.row, at));
        ASSERT_TRUE(testsupport::PumpUntil([&] { return testsupport::TakesClickAt(list, at); }, kPatientMs));
        SetCursorPos(at.x, at.y);
        if (p.doubleClick) {
            ASSERT_TRUE(testsupport::SendClicks(at, 2));
        } else {
            ASSERT_TRUE(testsupport::NativeDrag(at, p.release, p.steps, 25));
        }
        EXPECT_TRUE(panelOn(p.row)) << "the panel on the row the press left highlighted";
        if (p.doubleClick) {
            continue;  // it brought the character's game window to the front: the keys go there
        }
        for (const int row : {1 - p.row, p.row}) {
            testsupport::NativeKey(row == 0 ? VK_UP : VK_DOWN);
            EXPECT_TRUE(panelOn(row)) << "the panel after the key to row " << row;
        }
    }
    clickRow(0);
    EXPECT_TRUE(WaitFor(checked, kPatientMs));

    // The strip: a click on "Start" drops its menu down under the item.
    const auto rowName = ListViewText(info.hProcess, list, 0, 1);
    const int own = rowName == Wide(e.names[0]) ? 0 : 1;
    ASSERT_EQ(rowName, Wide(e.names[own]));
    HWND game = reinterpret_cast<HWND>(clients[own].WaitForWindow(services.windows, "UJGAME_SANOL").value);
    HWND other =
        reinterpret_cast<HWND>(clients[1 - own].WaitForWindow(services.windows, "UJGAME_SANOL").value);
    ASSERT_TRUE(IsWindowVisible(game));
    HWND start = ChildCaptioned(main, L"Static", L"Start");
    HWND view = ChildCaptioned(main, L"Static", L"View");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(view, nullptr);
    RECT item{};
    ASSERT_TRUE(GetWindowRect(start, &item));
    HWND menu = OpenStripMenu(start);
    ASSERT_NE(menu, nullptr) << "the strip's menu";
    RECT dropped{};
    ASSERT_TRUE(GetWindowRect(menu, &dropped));
    EXPECT_NEAR(dropped.left, item.left, 12) << "under its item";
    EXPECT_GE(dropped.top, item.bottom - 2);
    EXPECT_LE(dropped.top, item.bottom + 20);
    Sleep(500);
    Screenshot(main, menu, std::string("menu_") + e.name + "_Start.bmp", 0x2F6FBF);
    ChooseItem(menu, 3);  // "-An Nhan Vat"
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(game); }, kPatientMs))
        << "the selected character's window hides";
    EXPECT_TRUE(IsWindowVisible(other)) << "only that one";
    ASSERT_NE(menu = OpenStripMenu(start), nullptr);
    ChooseItem(menu, 4);  // "-Hien Nhan Vat"
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(game) != FALSE; }, kPatientMs)) << "and shows again";

    // An option window switches on and off.
    for (const bool shown : {true, false}) {
        menu = OpenStripMenu(view);
        ASSERT_NE(menu, nullptr) << (shown ? "first" : "second");
        if (shown) {
            Sleep(300);
            Screenshot(main, menu, std::string("menu_") + e.name + "_View.bmp", 0x2F6FBF);
        }
        ChooseItem(menu, 1);  // "Cau hinh Auto ZK"
        EXPECT_TRUE(WaitFor(
            [&] {
                HWND panel = FindOwn(info.dwProcessId, L"QuorlinForm", L"Cau hinh Auto ZK");
                return panel != nullptr && (IsWindowVisible(panel) != FALSE) == shown;
            },
            kPatientMs))
            << (shown ? "the global settings panel shows" : "and hides");
    }

    // "Help" drops its menu too ("About" holds no entries); Esc closes it.
    HWND help = ChildCaptioned(main, L"Static", L"Help");
    ASSERT_NE(help, nullptr);
    ASSERT_NE(menu = OpenStripMenu(help), nullptr) << "the help menu";
    Sleep(300);
    Screenshot(main, menu, std::string("menu_") + e.name + "_Help.bmp", 0x2F6FBF);
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(WaitFor([] { return VisibleMenu() == nullptr; }, kPatientMs));

    // "&Luu Cau Hinh" writes the character's settings: the box the click ticked is in its file.
    const auto settingsFolder = programFolder / "Save" / "Settings";
    ASSERT_NE(menu = OpenStripMenu(start), nullptr);
    ChooseItem(menu, 2);
    std::string saved;
    EXPECT_TRUE(WaitFor(
        [&] {
            for (const auto& f : std::filesystem::directory_iterator(settingsFolder, ignored)) {
                std::ifstream in(f.path(), std::ios::binary);
                saved.assign(std::istreambuf_iterator<char>(in), {});
            }
            return !saved.empty();
        },
        kPatientMs))
        << "the settings file";
    // Lines end with CR LF; numbers stand between blanks.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < saved.size();) {
        const auto end = std::min(saved.find('\n', at), saved.size());
        std::string line = saved.substr(at, end - at);
        line.erase(0, line.find_first_not_of(" \r"));
        line.erase(line.find_last_not_of(" \r") + 1);
        lines.push_back(line);
        at = end + 1;
    }
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[Auto Menu Optin]");
    EXPECT_EQ(lines[1], "1") << "the main switch, line 2, as the box set it";

    // The display dialog through "Cau Hinh Hien Thi": its switches as saved, and "Update" closing
    // the map column of the main list once the user clears "Bản Đồ".
    ASSERT_NE(menu = OpenStripMenu(view), nullptr);
    ChooseItem(menu, 3);
    HWND display = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            display = FindOwn(info.dwProcessId, L"QuorlinForm", L"About...");
            return display != nullptr && IsWindowVisible(display) != FALSE;
        },
        kPatientMs))
        << "the display dialog";
    HWND mapBox = ChildCaptioned(display, L"Button", Wide("Bản Đồ"_vn).c_str());
    HWND update = ChildCaptioned(display, L"Button", L"Update");
    ASSERT_NE(mapBox, nullptr);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(SendMessageW(ChildCaptioned(display, L"Button", Wide("Thể lực"_vn).c_str()), BM_GETCHECK, 0, 0),
              BST_CHECKED);
    EXPECT_EQ(SendMessageW(mapBox, BM_GETCHECK, 0, 0), BST_CHECKED);
    // "MapID" is 850 twips wide by design and when "Update" opens it: 57 pixels at 96 dpi.
    const auto mapWidth = [&] { return SendMessageW(list, LVM_GETCOLUMNWIDTH, 7, 0); };
    // Whatever a click sets going (a message the program posts itself, its one-second tick, any
    // timer of that period) has run once the list has shown two new HP values of the selected
    // character, one after the other: the client takes the first after the click, and each is read
    // by a later tick of the program, the second a whole period after the first.
    const auto TicksAfter = [&](int hp) {
        for (const int value : {hp, hp + 1}) {
            PostMessageW(game, sim::kSetHpMessage, value, 0);
            if (!WaitFor([&] { return ListViewText(info.hProcess, list, 0, 3) == std::to_wstring(value); },
                         kPatientMs)) {
                return false;
            }
        }
        return true;
    };
    EXPECT_EQ(mapWidth(), 57) << "the map column is open";
    EXPECT_TRUE(
        ClickAndWait(mapBox, [&] { return SendMessageW(mapBox, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));
    EXPECT_TRUE(TicksAfter(901)) << "the program's ticks after the click";
    EXPECT_EQ(mapWidth(), 57) << "the box alone changes nothing";
    EXPECT_TRUE(ClickAndWait(update, [&] { return mapWidth() == 0; })) << "Update closes the map column";
    EXPECT_TRUE(ClickAndWait(mapBox, [&] { return SendMessageW(mapBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    EXPECT_TRUE(TicksAfter(911)) << "the program's ticks after the click";
    EXPECT_EQ(mapWidth(), 0) << "the box alone changes nothing";
    EXPECT_TRUE(ClickAndWait(update, [&] { return mapWidth() == 57; })) << "Update opens it at its width";
    Screenshot(display, nullptr, std::string("dialog_") + e.name + "_CauHinhAuto.bmp", 0x5F7F8F);

    // The fight options through "Tuy Chon Fight": Quorlin2020's dialog saves both of the
    // character's files; Quorlin2023 has a plain window.
    ASSERT_NE(menu = OpenStripMenu(view), nullptr);
    ChooseItem(menu, 8);
    const wchar_t* fightCaption = e.program == 0 ? L"Cau hinh Fight" : L"Tuy Chon Fight";
    HWND fight = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            fight = FindOwn(info.dwProcessId, L"QuorlinForm", fightCaption);
            return fight != nullptr && IsWindowVisible(fight) != FALSE;
        },
        kPatientMs))
        << "the fight options";
    if (e.program == 0) {
        HWND save = ChildCaptioned(fight, L"Button", L"Save");
        ASSERT_NE(save, nullptr);
        const auto fightFolder = programFolder / "Save" / "Settings2";
        EXPECT_TRUE(ClickAndWait(save, [&] {
            for (const auto& f : std::filesystem::directory_iterator(fightFolder, ignored)) {
                if (f.path().extension() == ".autopk") {
                    return true;
                }
            }
            return false;
        })) << "Save writes the character's fight file";
    }

    ShiftKey(VK_F5);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, kPatientMs)) << "Shift+F5 hides the window";
    ShiftKey(VK_F4);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(main) != FALSE; }, kPatientMs)) << "Shift+F4 shows it";

    // The user right-clicks the icon (the shell's notification stands in), then picks "Exit".
    PostMessageW(tray, platform::win32::kTrayCallbackMessage, 1, WM_RBUTTONUP);
    menu = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); }, 5000))
        << "the tray menu";
    Sleep(300);
    Screenshot(menu, nullptr, std::string("menu_") + e.name + "_tray.bmp", Rgb(GetSysColor(COLOR_MENU)), 3);
    PostMessageW(menu, WM_KEYDOWN, VK_UP, 0);  // from no choice, up is the last item: "Exit"
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0) << "Exit ends the program";
    DWORD code = 1;
    GetExitCodeProcess(info.hProcess, &code);
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(testsupport::IconPresent(tray)) << "no icon is left behind";

    for (auto& c : clients) {
        c.Stop(&services.windows, c.WaitForWindow(services.windows, "UJGAME_SANOL", {}));
    }
    std::filesystem::remove_all(work, ignored);
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions,
    Program,
    testing::Values(
        Edition{"2020", 0, {"startup_a_2020.scn", "startup_b_2020.scn"}, {"Tiêu Phong"_vn, "Hư Trúc"_vn}},
        Edition{"2023", 1, {"startup_a_2023.scn", "startup_b_2023.scn"}, {"Tiểu Long"_vn, "Vân Nhi"_vn}}),
    [](const testing::TestParamInfo<Edition>& info) { return std::string("Quorlin") + info.param.name; });

}  // namespace

int main(int argc, char** argv) {
    return testsupport::RunProgramTests(argc, argv, "win32_startup_tests", g_simclient, g_programs);
}
