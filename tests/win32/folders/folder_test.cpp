// Quorlin2020.exe and Quorlin2023.exe copied into a folder whose name holds letters the ANSI code
// page lacks ("Dũng Ơ") and started there beside a simclient.exe, as a user unpacks and starts
// them: the Save tree is made in that folder, the login list saved from the account page lands in
// it, and the program started again loads the list back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/common/child_process.h"
#include "tests/win32/common/program_files.h"
#include "tests/win32/common/program_panel.h"

namespace {

namespace fs = std::filesystem;
using namespace core::literals;
using testsupport::Eventually;
using testsupport::Panel;

const char* g_simclient = nullptr;
const char* g_programs[2] = {nullptr, nullptr};

// True when a name does not come back whole through the ANSI code page: the ANSI calls would see
// another name (a "?" or a letter without its marks).
bool LostToTheCodePage(const std::wstring& name) {
    const int n = WideCharToMultiByte(CP_ACP, 0, name.c_str(), static_cast<int>(name.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(std::max(n, 0)), '\0');
    WideCharToMultiByte(CP_ACP, 0, name.c_str(), static_cast<int>(name.size()), ansi.data(), n, nullptr,
                        nullptr);
    std::wstring back(ansi.size(), L'\0');
    back.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), back.data(), static_cast<int>(back.size()))));
    return back != name;
}

// The one visible button of a caption, or null.
HWND Button(const Panel& panel, const wchar_t* caption) {
    const auto found = panel.Buttons(caption);
    return found.size() == 1 ? found[0] : nullptr;
}

struct Edition {
    const char* name;
    int program;
    const char* scenario;
    std::string_view character;  // as the game holds it
    const wchar_t* shown;        // as the list shows it
};

class ProgramFolder : public testing::TestWithParam<Edition> {};

TEST_P(ProgramFolder, OfAnyNameHoldsTheSaveTreeAndLoadsItsSaveBack) {
    const Edition& e = GetParam();
    const fs::path root = fs::temp_directory_path() / ("quorlin-folder-" + std::string(e.name) + "-" +
                                                       std::to_string(GetCurrentProcessId()));
    const fs::path folder = root / fs::path(u8"D\u0169ng \u01A0");
    ASSERT_TRUE(LostToTheCodePage(folder.native())) << "a folder name the ANSI calls cannot carry";
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::create_directories(folder);
    const fs::path source = testsupport::HostPathToWindows(g_programs[e.program]);
    const fs::path exe = folder / source.filename();
    ASSERT_TRUE(fs::copy_file(source, exe, fs::copy_options::overwrite_existing, ignored))
        << ignored.message();

    platform::win32::Win32Platform services;
    testsupport::ChildProcess client;
    const auto scenario =
        testsupport::HostPathToWindows(std::string(QUORLIN_TEST_DATA) + "/sim/" + e.scenario);
    ASSERT_TRUE(client.Start(g_simclient, {scenario, (root / "client.log").string(), "90"}));
    ASSERT_TRUE(client.WaitForWindow(services.windows, "UJGAME_SANOL"));

    const auto loginList = folder / "Save" / "ListDangNhap.item";
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first run" : "started again");
        testsupport::ChildProcess program;
        ASSERT_TRUE(program.StartPath(exe, {})) << program.CommandLine();
        HWND main = testsupport::WaitForForm(program.Pid());
        ASSERT_NE(main, nullptr);
        const Panel panel(program.Handle(), main);
        HWND list = panel.ListWithRows(1);
        ASSERT_NE(list, nullptr) << "the client's row";
        const auto tabs = panel.Visible(WC_TABCONTROLW);
        ASSERT_EQ(tabs.size(), 1u);
        ASSERT_TRUE(panel.PressRow(list, 0));
        ASSERT_TRUE(panel.PressItem(tabs[0], TCM_GETITEMRECT, 1)) << "the account page";
        const auto listBoxes = panel.Visible(L"ListBox");
        ASSERT_EQ(listBoxes.size(), 1u) << "the login list";
        HWND logins = listBoxes[0];
        if (first) {
            for (const char* sub : {"Save", "Save/ThayDo2", "Save/DanhSachBan", "Save/DanhSachThu",
                                    "Save/Settings", "Save/Settings2", "Save/User"}) {
                EXPECT_TRUE(fs::is_directory(folder / sub)) << sub;
            }
            EXPECT_EQ(SendMessageW(logins, LB_GETCOUNT, 0, 0), 0) << "no list saved yet";
            // The character's name into the list, then the list saved.
            for (const wchar_t* caption : {L"Get", L"+", L"Save"}) {
                HWND button = Button(panel, caption);
                ASSERT_NE(button, nullptr) << testing::PrintToString(std::wstring(caption));
                ASSERT_TRUE(panel.Press(button)) << testing::PrintToString(std::wstring(caption));
            }
            EXPECT_TRUE(Eventually([&] {
                return testsupport::ReadFileText(loginList).find(e.character) != std::string::npos;
            })) << "the login list saved in the folder";
        } else {
            EXPECT_TRUE(Eventually([&] { return SendMessageW(logins, LB_GETCOUNT, 0, 0) == 1; }))
                << "the saved list loaded at the start";
            wchar_t text[64] = {};
            const auto length = SendMessageW(logins, LB_GETTEXTLEN, 0, 0);
            if (length > 0 && length < 64) {
                SendMessageW(logins, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
            }
            EXPECT_STREQ(text, e.shown);
        }
        program.Stop(&services.windows, program.WaitForWindow(services.windows, "QuorlinTray", {}));
    }
    client.Stop(&services.windows, client.WaitForWindow(services.windows, "UJGAME_SANOL", {}));
    fs::remove_all(root, ignored);
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions,
    ProgramFolder,
    testing::Values(Edition{"2020", 0, "startup_a_2020.scn", "Tiêu Phong"_vn, L"Ti\u00EAu Phong"},
                    Edition{"2023", 1, "startup_a_2023.scn", "Tiểu Long"_vn, L"Ti\u1EC3u Long"}),
    [](const testing::TestParamInfo<Edition>& info) { return std::string("Quorlin") + info.param.name; });

}  // namespace

int main(int argc, char** argv) {
    return testsupport::RunProgramTests(argc, argv, "win32_folder_tests", g_simclient, g_programs);
}
