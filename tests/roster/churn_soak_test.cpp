// The roster churn soak: clients attach and leave at random on the simulated desktop, some ended
// between two reads of a tick. At every roster tick the main list shows exactly the live clients;
// no record that left ever ticks; at the end every process handle and timer is gone (the leak
// checker of the sanitizer build sees the rest). CI runs the short form; scripts/soak sets
// QUORLIN_SOAK_CLIENTS and QUORLIN_SOAK_SECONDS for the full one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sim/sim_client_host.h"
#include "tests/roster/roster_fixture.h"

using namespace std::chrono_literals;

namespace {

int EnvOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// The desktop's process memory, with one process to end part-way through the reads of a tick:
// after `countdown` more reads of the victim it ends, and the reads after that fail.
class KillingMemory final : public platform::ProcessMemory {
  public:
    explicit KillingMemory(platform::sim::SimDesktop& desk) : m_desk(desk) {}

    bool Armed() const { return m_victim != 0; }
    void Arm(platform::ProcessId victim, int countdown) {
        m_victim = victim;
        m_countdown = countdown;
    }
    void SetPaused(bool paused) { m_paused = paused; }
    int kills = 0;

    platform::ProcessHandle Open(platform::ProcessId process, std::uint32_t access) override {
        const auto handle = m_desk.Open(process, access);
        if (handle) {
            m_owner[handle.value] = process;
        }
        return handle;
    }
    std::size_t Read(platform::ProcessHandle handle,
                     platform::RemoteAddress address,
                     std::span<std::uint8_t> out) override {
        if (!m_paused && m_victim != 0 && m_owner[handle.value] == m_victim && --m_countdown <= 0) {
            m_desk.EndProcess(m_victim);
            m_victim = 0;
            ++kills;
        }
        return m_desk.Read(handle, address, out);
    }
    std::size_t Write(platform::ProcessHandle handle,
                      platform::RemoteAddress address,
                      std::span<const std::uint8_t> bytes) override {
        return m_desk.Write(handle, address, bytes);
    }
    bool Terminate(platform::ProcessHandle handle, std::uint32_t exitCode) override {
        return m_desk.Terminate(handle, exitCode);
    }
    void Close(platform::ProcessHandle handle) override {
        m_owner.erase(handle.value);
        m_desk.Close(handle);
    }

  private:
    platform::sim::SimDesktop& m_desk;
    std::map<std::uint64_t, platform::ProcessId> m_owner;
    platform::ProcessId m_victim = 0;
    int m_countdown = 0;
    bool m_paused = false;
};

// Every routine call must come from a record the roster holds at the row it names.
class CheckingAutomations final : public roster::CharacterAutomations {
  public:
    explicit CheckingAutomations(const roster::So2gameList*& list) : m_list(list) {}
    long calls = 0;
    long strays = 0;
    std::string firstStray;

    void AutoReconect(std::int32_t i, platform::WindowId w, platform::ProcessHandle, std::uint8_t) override {
        Check(i, w);
    }
    void RunDotPhao(std::int32_t i, platform::WindowId w, platform::ProcessHandle, std::uint8_t) override {
        Check(i, w);
    }
    void RunTheoSau(std::int32_t i, platform::WindowId w, platform::ProcessHandle, std::uint8_t) override {
        Check(i, w);
    }
    void RunDiChuyen(std::int32_t i, platform::WindowId w, platform::ProcessHandle, std::uint8_t) override {
        Check(i, w);
    }
    void AutoClickNPCNear(std::int32_t i,
                          platform::WindowId w,
                          platform::ProcessHandle,
                          std::uint8_t) override {
        Check(i, w);
    }
    void AutoFightNPC(std::int32_t i,
                      platform::WindowId w,
                      platform::ProcessHandle,
                      std::string_view,
                      std::uint8_t,
                      std::uint8_t) override {
        Check(i, w);
    }
    void AutoFightMogNear(std::int32_t i,
                          platform::WindowId w,
                          platform::ProcessHandle,
                          std::int32_t,
                          std::uint8_t) override {
        Check(i, w);
    }

  private:
    void Check(std::int32_t i, platform::WindowId w) {
        ++calls;
        // A record ticks once before its first roster refresh gives it a row number (0).
        if (i == 0) {
            return;
        }
        const auto record = m_list->Item(i);
        if (!record || record->Hwnd != w || record->LeftRoster()) {
            if (strays++ == 0) {
                firstStray = "row " + std::to_string(i) + " called for a window it does not show";
            }
        }
    }
    const roster::So2gameList*& m_list;
};

class ChurnSoak : public rostertest::RosterFixture {
  protected:
    ChurnSoak() : killer(desk), checker(held) {
        auto p = context->platform;
        p.memory = &killer;
        context->platform = readCache.Serve(p);
        context->automations = &checker;
        list = std::make_unique<roster::So2gameList>(*context);
        held = list.get();
    }

    void StartOne() {
        sim::Scenario s;
        const auto n = ++started;
        s.character.name = "Hero" + std::to_string(n);
        s.character.serverName = "Server";
        s.character.hp = 100 + static_cast<std::int32_t>(n % 900);
        s.character.maxHp = 1000;
        s.character.map = 100;
        s.character.x = 1000 + static_cast<std::int32_t>(n % 50);
        s.character.y = 2000;
        s.AddObject(8, "Soi").x1 = 5;
        clients.push_back(std::make_unique<sim::SimClientProcess>(desk, std::move(s)));
        // Only read here: the client's own reactions would cost most of the run.
        clients.back()->StopPump();
    }

    // Drops the clients whose process has ended, then the processes themselves.
    void SweepEnded() {
        std::vector<platform::ProcessId> ended;
        std::erase_if(clients, [&](const auto& c) {
            if (desk.IsRunning(c->Pid())) {
                return false;
            }
            ended.push_back(c->Pid());
            return true;
        });
        for (const auto pid : ended) {
            desk.ForgetProcess(pid);
        }
    }

    // Checked after each roster tick: the rows are the live game windows, in order, each showing
    // the character its record read.
    void CheckRows() {
        ++rosterTicks;
        const auto windows = desk.FindTopLevelWindows(roster::kGameWindowClass);
        bool same = window.ListView1RowCount() == static_cast<int>(windows.size()) &&
                    list->count() == static_cast<int>(windows.size());
        for (int k = 1; same && k <= list->count(); ++k) {
            const auto record = list->Item(k);
            same = record->Hwnd == windows[static_cast<std::size_t>(k - 1)] &&
                   window.ListView1SubItem(k, 1) == record->NampPlr;
        }
        if (!same && badTicks++ == 0) {
            firstBadTick = "tick " + std::to_string(rosterTicks) + ": " +
                           std::to_string(window.ListView1RowCount()) + " rows, " +
                           std::to_string(list->count()) + " records, " + std::to_string(windows.size()) +
                           " live clients";
        }
    }

    KillingMemory killer;
    const roster::So2gameList* held = nullptr;
    CheckingAutomations checker;
    std::vector<std::unique_ptr<sim::SimClientProcess>> clients;
    std::uint64_t started = 0;
    long rosterTicks = 0;
    long badTicks = 0;
    std::string firstBadTick;
};

TEST_F(ChurnSoak, RowsFollowTheLiveClientsAndNothingOutlivesItsClient) {
    const int population = EnvOr("QUORLIN_SOAK_CLIENTS", 100);
    const int seconds = EnvOr("QUORLIN_SOAK_SECONDS", 300);
    std::mt19937 random(static_cast<std::uint32_t>(EnvOr("QUORLIN_SOAK_SEED", 31)));
    // A client stays about two simulated minutes.
    std::bernoulli_distribution leaves(1.0 / 120);

    for (int k = 0; k < population; ++k) {
        StartOne();
    }
    list->SELFTIMER().SetHandler([this](double s) {
        // No client ends during the roster's own tick, so its rows can be held to the live ones.
        killer.SetPaused(true);
        list->mvarSELFTIMER_Timer(s);
        killer.SetPaused(false);
        CheckRows();
    });
    list->Setenable(true);
    std::uint64_t left = 0;
    for (int second = 0; second < seconds; ++second) {
        for (auto& c : clients) {
            if (!desk.IsRunning(c->Pid()) || !leaves(random)) {
                continue;
            }
            ++left;
            if (!killer.Armed() && random() % 3 == 0) {
                killer.Arm(c->Pid(), 1 + static_cast<int>(random() % 40));  // ends within a tick's reads
            } else if (random() % 2 == 0) {
                desk.CloseWindow(c->Window());  // the window first, the process a moment later
                c->End();
            } else {
                c->End();
            }
        }
        SweepEnded();
        const int missing = population - static_cast<int>(clients.size());
        for (int k = missing > 0 ? 1 + static_cast<int>(random() % static_cast<unsigned>(missing)) : 0; k > 0;
             --k) {
            StartOne();
        }
        desk.AdvanceTime(1000ms);
    }

    EXPECT_EQ(badTicks, 0) << firstBadTick;
    EXPECT_EQ(checker.strays, 0) << checker.firstStray;
    EXPECT_GE(rosterTicks, seconds);
    EXPECT_GT(checker.calls, 0);
    EXPECT_GT(left, 0u);
    EXPECT_GT(killer.kills, 0);

    // Every client goes: the roster drops them all, then the roster itself goes.
    for (auto& c : clients) {
        c->End();
    }
    desk.AdvanceTime(1000ms);
    SweepEnded();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(window.ListView1RowCount(), 0);
    EXPECT_EQ(desk.OpenHandleCount(), 0u);
    held = nullptr;
    list.reset();
    EXPECT_EQ(desk.ActiveTimerCount(), 0u);
}

}  // namespace
