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
#include "tests/win32/common/program_panel.h"

namespace {

using testsupport::Eventually;
using testsupport::Panel;
using testsupport::ScreenRect;
using testsupport::TextOf;

const char* g_simclient = nullptr;
const char* g_program = nullptr;

constexpr char kLogin[] = "wine-acc-15";
constexpr char kPassword[] = "Wine-Pw-Secret";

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

    HWND main = testsupport::WaitForForm(program.Pid());
    ASSERT_NE(main, nullptr);
    const Panel panel(program.Handle(), main);
    HWND list = panel.ListWithRows(2);
    ASSERT_NE(list, nullptr);
    const auto tabs = panel.Visible(WC_TABCONTROLW);
    ASSERT_EQ(tabs.size(), 1u);
    const auto pressRow = [&](int row) { ASSERT_TRUE(panel.PressRow(list, row)); };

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
    EXPECT_TRUE(panel.Press(store[0]));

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
    EXPECT_TRUE(panel.Press(panel.Buttons(L"Get").at(0)));
    EXPECT_TRUE(panel.Press(panel.Buttons(L"+").at(0)));
    const auto listBoxes = panel.Visible(L"ListBox");
    ASSERT_EQ(listBoxes.size(), 1u);
    ASSERT_TRUE(Eventually([&] { return SendMessageW(listBoxes[0], LB_GETCOUNT, 0, 0) == 1; }))
        << "the name in the login list";
    pressRow(1);
    EXPECT_NE(TextOf(textId), L"wine-acc-15") << "the second character's own account shows";
    ASSERT_TRUE(panel.PressItem(listBoxes[0], LB_GETITEMRECT, 0));
    const auto makeMe = panel.Buttons(L"Make me");
    ASSERT_EQ(makeMe.size(), 2u);
    EXPECT_TRUE(panel.Press(makeMe[1]));  // the one that loads the list's current entry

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
