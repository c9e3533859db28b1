// The simulated desktop: windows, processes with sparse memory, a message recorder, virtual time
// and timers, all deterministic. Tests advance time; nothing sleeps.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/sim_call_log.h"
#include "platform/sim/sim_memory.h"

namespace platform::sim {

struct PostedMessage {
    WindowId window;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    std::uint64_t timeMs = 0;  // virtual time of the post
};

// Counters of the process-memory traffic, for tests and the benchmark.
struct MemoryTraffic {
    std::uint64_t reads = 0;
    std::uint64_t writes = 0;
    std::uint64_t failedReads = 0;
};

class SimDesktop final : public WindowServices, public ProcessMemory, public Timers, public Clock {
  public:
    using MessageHandler = std::function<void(const PostedMessage&)>;

    SimDesktop();
    ~SimDesktop() override;
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    // The bundle of services for the code under test.
    Platform AsPlatform();

    // --- processes and windows (the test's side) ---
    ProcessId StartProcess(std::string imageName);
    // Ends the process: its windows close, reads and writes through its handles fail.
    void EndProcess(ProcessId process);
    bool IsRunning(ProcessId process) const;
    // Drops an ended process and its memory (a long run ends thousands); its handles stay open
    // until closed and read nothing. Nothing may hold its Memory() any more.
    void ForgetProcess(ProcessId process);
    SimMemory& Memory(ProcessId process);  // the process must have been started

    // A new top-level window, placed below the existing ones in the enumeration order.
    WindowId CreateWindow(ProcessId owner, std::string className, std::string title, bool visible = true);
    void CloseWindow(WindowId window);
    void SetTitle(WindowId window, std::string title);
    bool IsTopMost(WindowId window) const;
    // The last show state set through ShowWindow (5 for a window never set), and visibility.
    int ShowState(WindowId window) const;
    bool IsVisible(WindowId window) const;
    // Where ShowWindow calls are logged ("show <window> <command>"); none by default.
    void SetCallLog(SimCallLog* log) { m_log = log; }

    // The owning process's reaction to messages posted to its window, run by Pump().
    void SetMessageHandler(WindowId window, MessageHandler handler);

    // --- recorder ---
    const std::vector<PostedMessage>& Posted() const { return m_posted; }
    void ClearPosted() { m_posted.clear(); }
    const MemoryTraffic& Traffic() const { return m_traffic; }
    void ResetTraffic() { m_traffic = {}; }
    std::size_t OpenHandleCount() const;

    // --- time ---
    // Delivers every queued message to its window's handler.
    void Pump();
    // Moves virtual time forward, firing due timers in time order (ties in start order) and
    // pumping messages before each.
    void AdvanceTime(std::chrono::milliseconds duration);
    std::uint64_t NowMs() const { return m_nowMs; }
    void SetLocalTime(LocalTime start);  // the wall clock at virtual time 0
    std::size_t ActiveTimerCount() const { return m_timers.size(); }

    // --- WindowServices ---
    std::vector<WindowId> FindTopLevelWindows(std::string_view className) override;
    ProcessId WindowProcessId(WindowId window) override;
    bool IsWindow(WindowId window) override;
    std::string WindowTitle(WindowId window) override;
    bool PostMessage(WindowId window,
                     std::uint32_t message,
                     std::uint64_t wParam,
                     std::int64_t lParam) override;
    bool SetTopMost(WindowId window, bool onTop) override;
    bool ShowWindow(WindowId window, int showCommand) override;

    // --- ProcessMemory ---
    ProcessHandle Open(ProcessId process, std::uint32_t access) override;
    std::size_t Read(ProcessHandle handle, RemoteAddress address, std::span<std::uint8_t> out) override;
    std::size_t Write(ProcessHandle handle,
                      RemoteAddress address,
                      std::span<const std::uint8_t> bytes) override;
    bool Terminate(ProcessHandle handle, std::uint32_t exitCode) override;
    void Close(ProcessHandle handle) override;

    // --- Timers ---
    TimerId StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) override;
    void StopTimer(TimerId id) override;
    std::uint32_t TickCount() override;
    void Delay(std::chrono::milliseconds duration) override;

    // --- Clock ---
    LocalTime Now() override;

  private:
    struct Process {
        std::string imageName;
        bool running = true;
        SimMemory memory;
    };
    struct Window {
        WindowId id;
        ProcessId owner = 0;
        std::string className;
        std::string title;
        bool visible = true;
        bool topMost = false;
        int showState = 5;
        MessageHandler handler;
    };
    struct Timer {
        std::uint64_t intervalMs = 1;
        std::uint64_t dueMs = 0;
        std::function<void()> callback;
    };

    Window* FindWindow(WindowId window);
    const Window* FindWindow(WindowId window) const;
    Process* ProcessOf(ProcessHandle handle);
    void RunUntil(std::uint64_t targetMs);

    std::map<ProcessId, std::unique_ptr<Process>> m_processes;
    std::vector<Window> m_windows;  // enumeration order
    std::map<std::uint64_t, ProcessId> m_handles;
    std::map<TimerId, Timer> m_timers;
    std::set<std::pair<std::uint64_t, TimerId>> m_due;  // (due time, id): ties fire in start order
    std::vector<PostedMessage> m_posted;
    std::deque<PostedMessage> m_queue;
    MemoryTraffic m_traffic;
    LocalTime m_start;
    std::uint64_t m_nowMs = 0;
    std::uint64_t m_bootTickMs = 5000;  // tick count at virtual time 0, like a machine up for a while
    ProcessId m_nextPid = 1000;
    std::uint64_t m_nextWindow = 0x10010;
    std::uint64_t m_nextHandle = 0x100;
    TimerId m_nextTimer = 1;
    bool m_pumping = false;
    SimCallLog* m_log = nullptr;
};

}  // namespace platform::sim
