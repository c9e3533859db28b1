// The roster's ticks against simclient.exe processes on a busy map, through the real Win32 reads,
// with the read cache off and on in turn: wall time per second of ticks, and the ratio, in one run.
// Each round is one second's ticks for every character (the roster tick, then each character's
// state and automation ticks), called directly so the run does not wait for the clock.
//   wine_read_bench.exe <simclient.exe> <work folder> [clients, default 20] [rounds, default 20]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "automation/combat/dot_phao_clss.h"
#include "builds/edition.h"
#include "gameaccess/read_cache.h"
#include "platform/win32/win32_platform.h"
#include "roster/so2game_list.h"
#include "settings/global_tables.h"
#include "sim/busy_map.h"
#include "tests/win32/common/child_process.h"
#include "ui/forms/form.h"
#include "ui/main/dravik.h"

namespace {

// Counts the reads that reach the system, below the cache.
class CountingMemory final : public platform::ProcessMemory {
  public:
    // Forwards every call to the wrapped memory unchanged and only counts Read. The read cache is
    // served a platform that holds this object, so only the reads the cache lets through are
    // counted.
    explicit CountingMemory(platform::ProcessMemory& inner) : m_inner(inner) {}
    platform::ProcessHandle Open(platform::ProcessId process, std::uint32_t access) override {
        return m_inner.Open(process, access);
    }
    std::size_t Read(platform::ProcessHandle h,
                     platform::RemoteAddress a,
                     std::span<std::uint8_t> out) override {
        // Counted before forwarding, so a read that fails or comes back short still counts once.
        ++reads;
        return m_inner.Read(h, a, out);
    }
    std::size_t Write(platform::ProcessHandle h,
                      platform::RemoteAddress a,
                      std::span<const std::uint8_t> bytes) override {
        return m_inner.Write(h, a, bytes);
    }
    bool Terminate(platform::ProcessHandle h, std::uint32_t code) override {
        return m_inner.Terminate(h, code);
    }
    void Close(platform::ProcessHandle h) override { m_inner.Close(h); }

    // Public and never reset. main takes the difference across each timed round.
    std::uint64_t reads = 0;

  private:
    platform::ProcessMemory& m_inner;
};

// One per cache setting, summed over its rounds. The per-round figures divide by rounds, which
// stays above 0 because each setting gets at least one round.
struct Totals {
    double seconds = 0;
    std::uint64_t reads = 0;
    int rounds = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wine_read_bench <simclient.exe> <work folder> [clients] [rounds]\n");
        return 2;
    }
    const std::string simclient = argv[1];
    const std::filesystem::path folder = argv[2];
    // An absent count gives 20. A zero, negative or non-numeric one gives 1, because atoi yields 0
    // and max lifts it.
    const int clients = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 20;
    std::filesystem::create_directories(folder);

    std::vector<std::unique_ptr<testsupport::ChildProcess>> processes;
    for (int k = 0; k < clients; ++k) {
        // Each client gets its own scenario file and log, numbered by k, in the work folder. Both
        // host paths are turned into Windows form before they are handed to the child.
        const auto scenario = folder / ("busy" + std::to_string(k) + ".scn");
        std::ofstream(scenario, std::ios::binary) << sim::BusyMapText(k);
        processes.push_back(std::make_unique<testsupport::ChildProcess>());
        const auto log = folder / ("busy" + std::to_string(k) + ".log");
        if (!processes.back()->Start(simclient, {testsupport::HostPathToWindows(scenario.string()),
                                                 testsupport::HostPathToWindows(log.string()), "900"})) {
            std::fprintf(stderr, "simclient.exe %d did not start\n", k);
            return 1;
        }
    }

    platform::win32::Win32Platform services;
    // The copied platform's memory pointer is swapped for the counting layer before the cache
    // serves it. The count therefore sits below the cache, and the Win32 memory sits below the
    // count.
    CountingMemory counting(services.memory);
    auto base = services.AsPlatform();
    base.memory = &counting;
    const auto& edition = builds::Edition2020();
    builds::BangDiaChiGame table;
    // A fresh table is all zero until it is filled for the 2020 edition. The context that refers
    // to it is built only afterwards.
    builds::CapNhatDiaChiGame(edition, table);
    settings::GlobalSettings globals;
    settings::LoadCauHinhMacDinh(globals);
    gameaccess::ReadCache cache;
    roster::RosterContext context{cache.Serve(base), edition, table, globals};
    context.readCache = &cache;
    context.KhoiDongXong = 1;
    ui::forms::FormHost host(context.platform.timers);
    ui::main::Dravik window(host, context);
    // The roster and the automations are built after the context and then registered back into it.
    // That is how the ticks reach them through the context.
    roster::So2gameList roster(context);
    automation::combat::CombatAutomations automations(context, roster);
    window.SetRoster(&roster);
    context.mainWindow = &window;
    context.automations = &automations;

    for (auto& p : processes) {
        // Waits for every client's game window before the first tick, so that tick finds each
        // client to attach.
        if (!p->WaitForWindow(*context.platform.windows, roster::kGameWindowClass)) {
            std::fprintf(stderr, "a simclient.exe showed no window\n");
            return 1;
        }
    }

    // One simulated second: the roster tick first, then each character's two timers. Items are
    // taken by 1-based index, from 1 to count().
    const auto oneSecond = [&] {
        roster.mvarSELFTIMER_Timer(1);
        for (int i = 1; i <= roster.count(); ++i) {
            const auto record = roster.Item(i);
            record->mvarThoiGianChay_Timer(1);
            record->mvarSELFTIMER_Timer(1);
        }
    };
    // The options are set only after this first tick, because the records they are set on exist
    // only once the roster has attached the clients.
    oneSecond();                                 // attaches every client and reads each character once
    const core::GameText follow = "Monster800";  // the last object of the table
    for (int i = 1; i <= roster.count(); ++i) {
        auto& f = roster.Item(i)->FunctionCls();
        f.chkdanhquaingoaithanh = 1;
        f.chktheosau = 1;
        f.cbtheosau = follow;
    }
    // A warm-up tick with the options already on, kept out of the timing.
    oneSecond();

    Totals off, on;
    for (int r = 0; r < 2 * rounds; ++r) {
        // Alternate, so that a slower stretch of the machine falls on both.
        const bool cached = (r % 4 == 1) || (r % 4 == 2);
        cache.SetEnabled(cached);
        // Taken per round, so the reads of the untimed ticks above are left out.
        const auto readsBefore = counting.reads;
        const auto start = std::chrono::steady_clock::now();
        oneSecond();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        Totals& t = cached ? on : off;
        t.seconds += took.count();
        t.reads += counting.reads - readsBefore;
        ++t.rounds;
    }

    // Counts the characters whose name was read. The exit code is 0 only if that equals the number
    // of clients started.
    int named = 0;
    for (int i = 1; i <= roster.count(); ++i) {
        named += roster.Item(i)->NampPlr.empty() ? 0 : 1;
    }
    // Milliseconds per round; for example, 0.5 s over 20 rounds gives 25 ms.
    const auto perRound = [](const Totals& t) { return t.seconds * 1000.0 / t.rounds; };
    const auto readsPerRound = [](const Totals& t) { return static_cast<double>(t.reads) / t.rounds; };
    std::printf("clients attached: %d, characters read: %d, objects each: 100, rounds each: %d\n",
                roster.count(), named, rounds);
    std::printf("cache off: %8.1f ms per second of ticks, %8.0f reads\n", perRound(off), readsPerRound(off));
    std::printf("cache on:  %8.1f ms per second of ticks, %8.0f reads\n", perRound(on), readsPerRound(on));
    // Off divided by on, so a value above 1 means the cached rounds took less time or fewer reads.
    std::printf("ratio off / on: %.1fx time, %.1fx reads\n", perRound(off) / perRound(on),
                readsPerRound(off) / readsPerRound(on));

    for (auto& p : processes) {
        // Children are stopped before the exit code is chosen, including when some character was
        // not read.
        p->Stop(nullptr);
    }
    return named == clients ? 0 : 1;
}
