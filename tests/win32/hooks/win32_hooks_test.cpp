// A long move, a dialog choice and a script line posted through the Win32 seam to a simulated
// game client in its own process: its log shows the three commands decoded, in order.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "builds/edition.h"
#include "core/tcvn3.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/common/child_process.h"

namespace {

using namespace core::literals;

// Path of the simulated client executable, set from argv[1] in main before any test runs.
const char* g_simclient = nullptr;

class Win32HooksTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent runs from sharing one folder or log.
        m_folder = std::filesystem::temp_directory_path() /
                   ("quorlin-hooks-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(m_folder);
        m_log = m_folder / "client.log";
        const std::string scn =
            testsupport::HostPathToWindows(std::string(QUORLIN_TEST_DATA) + "/sim/hook_dialog_2020.scn");
        // The client gets the scenario as a Windows path, the log path and "120"; if it fails to
        // start, FAIL ends SetUp and the test body is skipped.
        if (!m_client.Start(g_simclient, {scn, m_log.string(), "120"})) {
            FAIL() << "cannot start " << m_client.CommandLine();
        }
    }
    void TearDown() override {
        m_client.Stop(&services.windows, m_window);
        // This overload reports through the error code instead of throwing, so a leftover folder
        // cannot fail TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The client's game window, waited for up to 15 s.
    platform::WindowId FindClientWindow() { return m_client.WaitForWindow(services.windows, "UJGAME_SANOL"); }

    // The log's "command" lines once there are `count` of them, waited for up to 10 s.
    std::vector<std::string> Commands(std::size_t count) {
        std::vector<std::string> found;
        // 200 rounds of 50 ms give about 10 s. Each round clears the list and rereads the whole
        // log, so after a timeout the result holds the lines found so far, possibly fewer than
        // count.
        for (int i = 0; i < 200 && found.size() < count; ++i) {
            found.clear();
            for (const auto& l : testsupport::FileLines(m_log)) {
                // rfind from position 0 matches only a line that starts with "command ".
                if (l.rfind("command ", 0) == 0) {
                    found.push_back(l);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return found;
    }

    platform::win32::Win32Platform services;
    std::filesystem::path m_folder;
    std::filesystem::path m_log;
    testsupport::ChildProcess m_client;
    // Assigned by the test body and handed to Stop in TearDown.
    platform::WindowId m_window;
};

TEST_F(Win32HooksTest, LongMoveDialogChoiceAndScriptArriveDecodedInOrder) {
    m_window = FindClientWindow();
    ASSERT_TRUE(m_window) << "no game window; log: " << testsupport::ReadFileText(m_log);
    const auto hpro = gameaccess::OpenGameProcess(services.windows, services.memory, m_window);
    ASSERT_TRUE(hpro);
    const auto& edition = builds::Edition2020();
    const auto& t = edition.table;
    const gameaccess::GameAccess game{services.windows, services.memory, edition, t};
    // A nonzero value here means the client has a dialog open; the same value is expected as
    // argument 2 of the dialog-choice command.
    const auto dialog = gameaccess::ReadLong(services.memory, hpro, t.DiaChiMenuNPC);
    ASSERT_NE(dialog, 0);

    gameaccess::HookLongMove(game, m_window, 52909, 98119, 150);
    EXPECT_TRUE(gameaccess::ChonMenuTheoChu(game, m_window, "Nhận"_vn, hpro));
    gameaccess::ChatGan(game, m_window, "ZK: \"xin chào\""_vn);

    // The order here is the order of the three calls above, and Commands returns log lines in file
    // order. In the script line the text's double quotes appear as single quotes inside Chat(...).
    const std::vector<std::string> expected = {
        "command 4 HamLongMove 2=52909 3=98119 29=150 30=" + std::to_string(t.DoiTuongLongMove) +
            " value=" + std::to_string(t.HamLongMove),
        "command 10 HamChonDongMenu 2=" + std::to_string(dialog) +
            " 29=1 value=" + std::to_string(t.HamChonDongMenu),
        "command 19 HamChayScript text=Chat(\"Gần\",\"ZK: 'xin chào'\")",
    };
    EXPECT_EQ(Commands(expected.size()), expected) << testsupport::ReadFileText(m_log);
    // The client took the choice: its dialog is closed now.
    for (int i = 0; i < 100 && gameaccess::ReadLong(services.memory, hpro, t.DiaChiMenuNPC) != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(gameaccess::ReadLong(services.memory, hpro, t.DiaChiMenuNPC), 0);
    services.memory.Close(hpro);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags, so argv[1] is the first remaining
    // argument; without it the run exits with code 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_hooks_tests <simclient.exe>\n");
        return 2;
    }
    g_simclient = argv[1];
    return RUN_ALL_TESTS();
}
