// Two simulated game clients as real Windows processes: found by the game's window class, read
// through the Win32 services and the real readers, and written with WriteMem.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/object_readers.h"
#include "platform/win32/desktop_services.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/common/child_process.h"

namespace {

using namespace core::literals;

// Path of simclient.exe, set by main from the first argument left after gtest's flags.
const char* g_simclient = nullptr;

// One scenario's known values: what each reader must return for the client started from it.
struct Expected {
    const char* scenario;
    const builds::EditionConfig* edition;
    std::string name;  // as DocTenNhanVat gives it
    std::int32_t hp;
    std::int32_t maxHp;
    std::string mapName;
    std::string firstObject;  // at slot 8
    std::int32_t firstObjectId;
};

class Win32ReadersTest : public testing::Test {
  protected:
    void SetUp() override {
        // Named by this process's id so that two test runs at once do not share a log folder.
        m_folder = std::filesystem::temp_directory_path() /
                   ("quorlin-readers-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        for (auto& client : m_clients) {
            // Each client that was started is stopped, together with its game window if one
            // appears.
            client.Stop(&services.windows, client.WaitForWindow(services.windows, "UJGAME_SANOL", {}));
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Starts one client; its process id.
    DWORD Start(const std::string& scenario, const std::filesystem::path& log) {
        // The scenario path is built from the test data folder and turned into a Windows path
        // before the client is given it.
        const std::string scn =
            testsupport::HostPathToWindows(std::string(QUORLIN_TEST_DATA) + "/sim/" + scenario);
        testsupport::ChildProcess client;
        if (!client.Start(g_simclient, {scn, log.string(), "120"})) {
            ADD_FAILURE() << "cannot start " << client.CommandLine();
            // 0 marks a failed start; the caller asserts on it, and nothing is kept to stop.
            return 0;
        }
        // Kept in m_clients so that TearDown stops it even when an assertion ends the test early.
        m_clients.push_back(std::move(client));
        return m_clients.back().Pid();
    }

    // The game window of the client, waited for up to 15 s.
    platform::WindowId WindowOf(std::size_t client) {
        return m_clients.at(client).WaitForWindow(services.windows, "UJGAME_SANOL");
    }

    // True once the log holds the line, waited for up to 10 s.
    bool LogShows(const std::filesystem::path& log, const std::string& line) {
        // 200 rounds of 50 ms give the 10 s; the whole log is read again each round, since the
        // client keeps appending to it.
        for (int i = 0; i < 200; ++i) {
            for (const auto& l : testsupport::FileLines(log)) {
                if (l == line) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    platform::win32::Win32Platform services;
    std::filesystem::path m_folder;
    std::vector<testsupport::ChildProcess> m_clients;
};

TEST_F(Win32ReadersTest, TwoClientsAreReadAndWrittenThroughTheWin32Seam) {
    const Expected expected[] = {
        {"hero_2020.scn", &builds::Edition2020(), std::string("Hùng Bá"_vn), 1200, 1500,
         std::string("Tuyền Châu"_vn), std::string("Sói xám"_vn), 4101},
        {"ally_2023.scn", &builds::Edition2023(), std::string("Tiểu Long"_vn), 800, 900,
         std::string("Đại Lý"_vn), std::string("Hổ"_vn), 5101},
    };
    std::vector<DWORD> pids;
    std::vector<std::filesystem::path> logs;
    // Both clients are started before either is read, so each read must reach the right game by
    // its own window.
    for (const auto& e : expected) {
        logs.push_back(m_folder / (std::string(e.scenario) + ".log"));
        pids.push_back(Start(e.scenario, logs.back()));
        ASSERT_NE(pids.back(), 0u);
    }
    platform::win32::Win32ValueWriter writer(services.windows, services.memory);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.scenario);
        const platform::WindowId window = WindowOf(i);
        ASSERT_TRUE(window) << "no game window; log: " << testsupport::ReadFileText(logs[i]);
        // Waits for the ready line carrying this client's pid before any memory is read.
        ASSERT_TRUE(LogShows(logs[i], "ready " + std::to_string(pids[i])));
        const auto hpro = gameaccess::OpenGameProcess(services.windows, services.memory, window);
        ASSERT_TRUE(hpro);
        // ClientOf pairs the open process with the scenario's edition, and each scenario uses a
        // different one.
        const auto c = gameaccess::ClientOf(services.memory, hpro, *e.edition);
        EXPECT_EQ(gameaccess::DocTenNhanVat(c), e.name);
        EXPECT_EQ(gameaccess::DocHP(c), e.hp);
        EXPECT_EQ(gameaccess::DocMaxHP(c), e.maxHp);
        EXPECT_EQ(gameaccess::TenBanDo(gameaccess::DocMapHienTai(c)), e.mapName);
        const auto first = gameaccess::DocDiaChiDoiTuong(c, 8);
        EXPECT_EQ(gameaccess::DocTenDoiTuong(c, first), e.firstObject);
        EXPECT_EQ(gameaccess::DocIdDoiTuongSo(c, first), e.firstObjectId);
        EXPECT_EQ(gameaccess::DocKieuDoiTuong(c, first), gameaccess::kKieuThuong);
        // Slot 32 holds an empty entry, whose name reads as empty text.
        EXPECT_EQ(gameaccess::DocTenDoiTuong(c, gameaccess::DocDiaChiDoiTuong(c, 32)), "");  // an empty entry

        // The target id is written through the window, and the client's log must then show the
        // write it received.
        writer.WriteMem(window, c.table.DiaChiMucTieu, static_cast<std::uint32_t>(e.firstObjectId));
        EXPECT_TRUE(LogShows(logs[i], "write DiaChiMucTieu " + std::to_string(e.firstObjectId)))
            << testsupport::ReadFileText(logs[i]);
        // Reading the same address back through the handle confirms that the value landed in the
        // process's memory.
        EXPECT_EQ(gameaccess::ReadLong(services.memory, hpro, c.table.DiaChiMucTieu), e.firstObjectId);
        EXPECT_FALSE(writer.UsesLibrary());  // no maker's library beside the test: process memory
        // Each client's handle is closed inside the loop, before the next client is opened.
        services.memory.Close(hpro);
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_readers_tests <simclient.exe>\n");
        return 2;
    }
    g_simclient = argv[1];
    return RUN_ALL_TESTS();
}
