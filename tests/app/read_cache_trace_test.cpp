// The program does the same with the read cache on and off: over 60 simulated seconds of the demo
// and of a busy map, the same posts, value and memory writes, clicks and rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/sim_demo.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_secrets.h"
#include "sim/busy_map.h"

namespace {

constexpr int kSeconds = 60;

struct RunTrace {
    std::vector<std::string> trace;
    std::uint64_t processReads = 0;
    gameaccess::ReadCache::Counters cache;
};

std::string Hex(std::uint64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(v));
    return buffer;
}

// The rows as the main list shows them.
void AddRows(std::vector<std::string>& trace, app::SimProgram& program, int second) {
    auto& w = program.window;
    for (int row = 1; row <= w.ListView1RowCount(); ++row) {
        std::string line = "second " + std::to_string(second) + " row " + std::to_string(row);
        for (int sub = 1; sub <= 16; ++sub) {
            line += " |" + w.ListView1SubItem(row, sub);
        }
        trace.push_back(line);
    }
}

// Everything the program did to the games, in order, and what each game saw.
void AddActions(std::vector<std::string>& trace,
                platform::sim::SimDesktop& desk,
                app::SimProgram& program,
                const std::vector<std::unique_ptr<sim::SimClientProcess>>& clients) {
    for (const auto& m : desk.Posted()) {
        trace.push_back("post " + desk.WindowTitle(m.window) + " " + Hex(m.message) + " " + Hex(m.wParam) +
                        " " + Hex(static_cast<std::uint64_t>(m.lParam)) + " at " + std::to_string(m.timeMs));
    }
    for (const auto& v : program.valueWriter.Writes()) {
        trace.push_back("value " + desk.WindowTitle(v.window) + " " + Hex(v.address) + " " + Hex(v.value));
    }
    for (const auto& e : program.input.Events()) {
        trace.push_back(
            std::string(e.kind == platform::sim::InputEvent::Kind::LeftClick ? "click " : "cursor ") +
            std::to_string(e.at.x) + "," + std::to_string(e.at.y));
    }
    for (const auto& c : clients) {
        for (const auto& e : c->Client().Log()) {
            trace.push_back(c->Client().State().character.name + ": " + e.Line());
        }
    }
}

RunTrace Finish(std::vector<std::string> trace,
                platform::sim::SimDesktop& desk,
                app::SimProgram& program,
                const std::vector<std::unique_ptr<sim::SimClientProcess>>& clients) {
    AddActions(trace, desk, program, clients);
    return {std::move(trace), desk.Traffic().reads, program.readCache.Stats()};
}

// The program folder of one run, removed after it.
struct RunFolder {
    std::filesystem::path path;
    explicit RunFolder(bool cached)
        : path(std::filesystem::temp_directory_path() /
               ("quorlin-trace-" + std::to_string(::getpid()) + (cached ? "-on" : "-off"))) {
        std::filesystem::create_directories(path);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

RunTrace DemoRun(bool cached) {
    const RunFolder folder(cached);
    platform::sim::FolderFileStore files(folder.path);
    platform::sim::TestSecretProtector secrets;
    app::DemoOptions options;
    const std::string demo = QUORLIN_DEMO_DIR;
    options.scenarios = {demo + "/hero.scn", demo + "/message.scn", demo + "/account.scn"};
    options.accountName = "Đoàn Dự";
    options.fightName = "Tiêu Phong";
    options.disconnectAt = 4;
    app::SimDemo world(files, secrets);
    EXPECT_EQ(world.Load(options), "");
    world.program->readCache.SetEnabled(cached);
    EXPECT_TRUE(world.Start());
    std::vector<std::string> trace;
    for (int s = 1; s <= kSeconds; ++s) {
        if (s % 7 == 0) {
            world.clients[2]->Client().SetMessageFlag(1);  // the games raise messages now and then
        }
        world.Second(s);
        AddRows(trace, *world.program, s);
    }
    return Finish(std::move(trace), world.desk, *world.program, world.clients);
}

RunTrace BusyMapRun(bool cached) {
    platform::sim::SimDesktop desk;
    std::vector<std::unique_ptr<sim::SimClientProcess>> clients;
    for (int k = 0; k < 3; ++k) {
        clients.push_back(std::make_unique<sim::SimClientProcess>(desk, sim::BusyMap(k)));
    }
    app::SimProgram program(desk, builds::Edition2020());
    program.readCache.SetEnabled(cached);
    program.Start();
    app::TurnOnLiveRoutines(program, "Monster800");
    std::vector<std::string> trace;
    for (int s = 1; s <= kSeconds; ++s) {
        if (s % 11 == 0) {
            clients[1]->Client().SetMessageFlag(1);
        }
        if (s == 20) {
            clients[2]->Client().SetPosition(1300, 2100);  // a jump to the other side of the map
        }
        if (s == 30) {
            // The first monster comes up to the first character: it becomes the nearest.
            auto& c = clients[0]->Client();
            const auto monster = c.Addresses().objects.at(8);
            c.Put32(monster + c.Table().OffDoiTuongGiaTri1, 1001);
            c.Put32(monster + c.Table().OffDoiTuongGiaTri2, 2001);
        }
        desk.AdvanceTime(std::chrono::seconds(1));
        AddRows(trace, program, s);
    }
    return Finish(std::move(trace), desk, program, clients);
}

// The first line where the two differ, or "" when they are the same.
std::string FirstDifference(const std::vector<std::string>& on, const std::vector<std::string>& off) {
    for (std::size_t i = 0; i < std::max(on.size(), off.size()); ++i) {
        const std::string a = i < on.size() ? on[i] : "(nothing)";
        const std::string b = i < off.size() ? off[i] : "(nothing)";
        if (a != b) {
            return "line " + std::to_string(i) + ": cache on \"" + a + "\", off \"" + b + "\"";
        }
    }
    return {};
}

std::size_t Count(const std::vector<std::string>& trace, std::string_view part) {
    return static_cast<std::size_t>(std::count_if(
        trace.begin(), trace.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
}

TEST(ReadCacheTrace, TheDemoDoesTheSameWithTheCacheOnAndOff) {
    const RunTrace on = DemoRun(true);
    const RunTrace off = DemoRun(false);
    EXPECT_EQ(FirstDifference(on.trace, off.trace), "");
    // What the run must have done for the comparison to mean something.
    EXPECT_GE(Count(on.trace, " 100 d "), 2u);               // Enter on each message
    EXPECT_GE(Count(on.trace, "click "), 1u);                // the re-login's system click
    EXPECT_GE(Count(on.trace, "write DiaChiTaiKhoan"), 1u);  // the login id written into memory
    EXPECT_GE(Count(on.trace, "value "), 3u);                // target and login values
    EXPECT_GT(on.cache.fieldReads, 2 * on.cache.pageReads);
    EXPECT_LT(on.processReads, off.processReads);
    EXPECT_EQ(off.cache.fieldReads, 0u);
}

TEST(ReadCacheTrace, ABusyMapDoesTheSameWithTheCacheOnAndOff) {
    const RunTrace on = BusyMapRun(true);
    const RunTrace off = BusyMapRun(false);
    EXPECT_EQ(FirstDifference(on.trace, off.trace), "");
    EXPECT_GE(Count(on.trace, " 100 d "), 3u);  // Enter
    EXPECT_GE(Count(on.trace, "value "), 6u);   // targets and follows
    EXPECT_EQ(Count(on.trace, "Hero0: write DiaChiMucTieu 101"), 1u);
    // Each page once per tick: far fewer reads than fields read.
    EXPECT_EQ(on.cache.pageReads, on.cache.pages);
    EXPECT_LT(10 * on.processReads, off.processReads);
}

}  // namespace
