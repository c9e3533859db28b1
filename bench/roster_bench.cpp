// The roster with N simulated clients for 60 simulated seconds: CPU time and process-memory
// traffic per character per simulated second. It only reports; nothing is asserted.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sim_demo.h"
#include "platform/sim/sim_desktop.h"
#include "sim/sim_client_host.h"

namespace {

constexpr int kSimulatedSeconds = 60;

void BM_RosterTicks(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const bool routines = state.range(1) != 0;
    double reads = 0;
    double writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::sim::SimDesktop desk;
        std::vector<std::unique_ptr<sim::SimClientProcess>> processes;
        for (int k = 0; k < clients; ++k) {
            processes.push_back(std::make_unique<sim::SimClientProcess>(desk, app::BusyMapCharacter(k, 10)));
        }
        app::SimProgram program(desk, builds::Edition2020());
        auto& roster = program.roster;
        if (routines) {
            // Every character targets the nearest monster and follows by name each second.
            program.context.KhoiDongXong = 1;
        } else {
            program.context.automations = nullptr;
        }
        desk.ResetTraffic();
        state.ResumeTiming();

        program.Start();
        if (routines) {
            for (int k = 1; k <= roster.count(); ++k) {
                roster.Item(k)->FunctionCls().chkdanhquaingoaithanh = 1;
                roster.Item(k)->FunctionCls().chktheosau = 1;
                roster.Item(k)->FunctionCls().cbtheosau = "Monster80";
            }
        }
        desk.AdvanceTime(std::chrono::seconds(kSimulatedSeconds));

        state.PauseTiming();
        reads += static_cast<double>(desk.Traffic().reads);
        writes += static_cast<double>(desk.Traffic().writes);
        processes.clear();
        state.ResumeTiming();
    }
    const double perCharacterSecond = static_cast<double>(state.iterations()) * clients * kSimulatedSeconds;
    state.counters["reads/char/s"] = reads / perCharacterSecond;
    state.counters["writes/char/s"] = writes / perCharacterSecond;
    state.counters["cpu/char/s"] =
        benchmark::Counter(static_cast<double>(clients) * kSimulatedSeconds,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The simulated clients' own pump runs in the same loop: the figures hold the client side too.
// Second argument: 0 the roster and state ticks alone, 1 with the tick's routines at work.
BENCHMARK(BM_RosterTicks)
    ->ArgsProduct({{1, 10, 100, 500}, {0, 1}})
    ->ArgNames({"clients", "routines"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
