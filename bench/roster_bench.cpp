// The roster with N simulated clients, each character on the live road (state refresh, Enter,
// re-login, nearest-monster targeting, follow), with the read cache on and off: process-memory
// reads, distinct pages, writes, the program's own CPU time and its resident memory, per character
// and simulated second. It only reports; nothing is asserted.
//
//   roster_bench [--seconds S] [--clients 1,10,100,500]
//
// Each measurement runs in a process of its own (the program re-runs itself with --case), so the
// resident memory of one does not hide in the freed memory of another. The simulated clients'
// own CPU time is measured in the same process, with the clients running alone for the same
// simulated time before the program starts, and taken off.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim_demo.h"
#include "platform/sim/sim_desktop.h"
#include "sim/busy_map.h"
#include "sim/scenario.h"
#include "sim/sim_client_host.h"

namespace {

struct Map {
    const char* name;
    const char* description;
};

constexpr Map kMaps[] = {
    {"demo", "the demo's map: 2 monsters and a healer about, the first monster followed"},
    {"busy", "a busy map: 100 objects about, the last one in the table followed"},
    {"busy-away", "the busy map, following a leader who is out of sight (every slot searched)"},
};

// What a read costs on Windows, a system call (1 to 2 us; far more under Wine).
constexpr double kSystemCallUs = 1.5;

// One run's figures, per character and simulated second.
struct Figures {
    double reads = 0;
    double pages = 0;
    double writes = 0;
    double cpuUs = 0;     // the program's own
    double memoryKb = 0;  // resident, per attached character
};

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atof(line.c_str() + 6);
        }
    }
    return 0;
}

sim::Scenario DemoCharacter(int k) {
    std::ifstream in(std::string(QUORLIN_DEMO_DIR) + "/hero.scn", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = sim::ParseScenario(text.str());
    if (!parsed.scenario) {
        std::fprintf(stderr, "hero.scn: %s\n", parsed.error.c_str());
        std::exit(1);
    }
    auto s = *parsed.scenario;
    s.character.name = "Hero" + std::to_string(k);
    s.message = 1;
    return s;
}

sim::Scenario Character(const std::string& map, int k) {
    return map == "demo" ? DemoCharacter(k) : sim::BusyMap(k, 100);
}

core::GameText FollowName(const std::string& map, const sim::Scenario& s) {
    if (map == "demo") {
        return s.objects.front().name;
    }
    return map == "busy" ? s.objects.back().name : core::GameText("Leader");
}

// One run: the clients alone, then the program beside them, for `seconds` each.
Figures RunOnce(const std::string& map, int clients, bool cached, int seconds, bool measureMemory) {
    platform::sim::SimDesktop desk;
    std::vector<std::unique_ptr<sim::SimClientProcess>> processes;
    for (int k = 0; k < clients; ++k) {
        processes.push_back(std::make_unique<sim::SimClientProcess>(desk, Character(map, k)));
    }
    const auto follow = FollowName(map, processes.front()->Client().State());
    const auto run = [&] {
        for (int s = 0; s < seconds; ++s) {
            desk.AdvanceTime(std::chrono::seconds(1));
            desk.ClearPosted();  // the recorder's memory is not the program's
        }
    };
    const double aloneStart = CpuSeconds();
    run();
    const double alone = CpuSeconds() - aloneStart;

    const double residentBefore = measureMemory ? ResidentKb() : 0;
    app::SimProgram program(desk, builds::Edition2020());
    program.readCache.SetEnabled(cached);
    program.Start();  // attaches every client
    app::TurnOnLiveRoutines(program, follow);
    desk.ResetTraffic();
    program.readCache.ResetStats();
    const double start = CpuSeconds();
    run();
    const double withProgram = CpuSeconds() - start;

    const double perCharacterSecond = static_cast<double>(clients) * seconds;
    Figures f;
    f.reads = static_cast<double>(desk.Traffic().reads) / perCharacterSecond;
    f.pages = static_cast<double>(program.readCache.Stats().pages) / perCharacterSecond;
    f.writes = static_cast<double>(desk.Traffic().writes) / perCharacterSecond;  // value writes included
    f.cpuUs = (withProgram - alone) * 1e6 / perCharacterSecond;
    f.memoryKb = measureMemory ? (ResidentKb() - residentBefore) / clients : 0;
    return f;
}

// A case in this process: CPU time averaged over enough runs that 100 characters were measured.
int RunCase(const std::string& map, int clients, bool cached, int seconds) {
    const int runs = std::max(1, 100 / clients);
    Figures total;
    for (int r = 0; r < runs; ++r) {
        const Figures f = RunOnce(map, clients, cached, seconds, r == 0);
        total.cpuUs += f.cpuUs / runs;
        if (r == 0) {
            total.reads = f.reads;
            total.pages = f.pages;
            total.writes = f.writes;
            total.memoryKb = f.memoryKb;
        }
    }
    std::printf("%.3f %.3f %.3f %.3f %.3f\n", total.reads, total.pages, total.writes, total.cpuUs,
                total.memoryKb);
    return 0;
}

// Runs this program on one case and reads its figures back.
bool RunChild(const char* self, const std::string& map, int clients, bool cached, int seconds, Figures& out) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        const std::string n = std::to_string(clients);
        const std::string s = std::to_string(seconds);
        execl(self, self, "--case", map.c_str(), n.c_str(), cached ? "on" : "off", s.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::istringstream in(text);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           static_cast<bool>(in >> out.reads >> out.pages >> out.writes >> out.cpuUs >> out.memoryKb);
}

std::vector<int> ParseCounts(const std::string& list) {
    std::vector<int> counts;
    std::istringstream in(list);
    for (std::string part; std::getline(in, part, ',');) {
        if (const int n = std::atoi(part.c_str()); n > 0) {
            counts.push_back(n);
        }
    }
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--case") {
        return RunCase(argv[2], std::atoi(argv[3]), std::string(argv[4]) == "on", std::atoi(argv[5]));
    }
    int seconds = 60;
    std::vector<int> counts = {1, 10, 100, 500};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--clients" && i + 1 < argc) {
            counts = ParseCounts(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: roster_bench [--seconds S] [--clients 1,10,100,500]\n");
            return 2;
        }
    }
    std::printf("Roster benchmark: %d simulated seconds; figures per character and simulated second.\n",
                seconds);
    std::printf("Live road on: state refresh, Enter, re-login, nearest-monster targeting, follow.\n");
    for (const auto& map : kMaps) {
        std::printf("  %-10s %s\n", map.name, map.description);
    }
    std::printf(
        "reads: process-memory reads; pages: distinct 4 KB pages the ticks touched (cache on); writes: "
        "memory "
        "and value writes;\nCPU: the program's own in microseconds (the clients' share taken off); as on "
        "Windows: that CPU plus %.1f us\nfor each read's system call; memory: resident KB per attached "
        "character. Cache off / on.\n\n",
        kSystemCallUs);
    std::printf("%-10s %7s | %9s %8s %6s | %7s %7s | %7s %7s | %10s %10s %6s | %8s %8s\n", "map", "clients",
                "reads off", "reads on", "fewer", "pages", "writes", "CPU off", "CPU on", "Win off", "Win on",
                "less", "mem off", "mem on");
    for (const auto& map : kMaps) {
        for (const int n : counts) {
            Figures off, on;
            if (!RunChild(argv[0], map.name, n, false, seconds, off) ||
                !RunChild(argv[0], map.name, n, true, seconds, on)) {
                std::printf("%-10s %7d | the run failed\n", map.name, n);
                continue;
            }
            const double windowsOff = off.cpuUs + off.reads * kSystemCallUs;
            const double windowsOn = on.cpuUs + on.reads * kSystemCallUs;
            std::printf(
                "%-10s %7d | %9.1f %8.1f %5.1fx | %7.1f %7.2f | %7.1f %7.1f | %10.1f %10.1f %5.1fx | %8.1f "
                "%8.1f\n",
                map.name, n, off.reads, on.reads, on.reads > 0 ? off.reads / on.reads : 0, on.pages,
                on.writes, off.cpuUs, on.cpuUs, windowsOff, windowsOn,
                windowsOn > 0 ? windowsOff / windowsOn : 0, off.memoryKb, on.memoryKb);
            std::fflush(stdout);
        }
    }
    return 0;
}
