/*
 * Implements the simulated desktop, which stands in for the window, process-memory, timer and
 * clock services in tests. Tests start processes, create windows and advance virtual time, and the
 * code under test reaches this object through the Platform bundle. Posted messages wait in a queue
 * until Pump hands them to window handlers. Timers fire only inside RunUntil, which pumps messages
 * before each timer, so a run is deterministic and no real time passes. Handles map to process
 * ids, so a handle outlives its process but reads nothing afterwards.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>

namespace platform::sim {

SimDesktop::SimDesktop() = default;
SimDesktop::~SimDesktop() = default;

// Only the four services this class implements are filled in; the shell-side pointers stay null,
// so ValueWriterOf falls back to its writer that writes nothing.
Platform SimDesktop::AsPlatform() {
    Platform p;
    p.windows = this;
    p.memory = this;
    p.timers = this;
    p.clock = this;
    return p;
}

ProcessId SimDesktop::StartProcess(std::string imageName) {
    // Process ids start at 1000 and rise by 4 (1000, 1004, 1008, …) and are never reused, even
    // after ForgetProcess.
    const ProcessId pid = m_nextPid;
    m_nextPid += 4;
    auto process = std::make_unique<Process>();
    process->imageName = std::move(imageName);
    m_processes.emplace(pid, std::move(process));
    return pid;
}

void SimDesktop::EndProcess(ProcessId process) {
    auto it = m_processes.find(process);
    if (it == m_processes.end()) {
        return;
    }
    // The entry is kept rather than erased, so open handles still resolve to it and ProcessOf
    // reports the process as ended.
    it->second->running = false;
    std::erase_if(m_windows, [process](const Window& w) { return w.owner == process; });
}

void SimDesktop::ForgetProcess(ProcessId process) {
    // Only an ended or unknown process is dropped; a running one stays, because its windows and
    // handles still refer to it.
    if (!IsRunning(process)) {
        m_processes.erase(process);
    }
}

bool SimDesktop::IsRunning(ProcessId process) const {
    auto it = m_processes.find(process);
    return it != m_processes.end() && it->second->running;
}

SimMemory& SimDesktop::Memory(ProcessId process) {
    // map::at throws std::out_of_range for a process never started or already forgotten.
    return m_processes.at(process)->memory;
}

WindowId SimDesktop::CreateWindow(ProcessId owner, std::string className, std::string title, bool visible) {
    Window w;
    // Ids rise by 0x10 and windows are appended, so m_windows stays sorted by id; FindWindow's
    // binary search depends on that, and erase_if keeps the order.
    w.id = WindowId{m_nextWindow};
    m_nextWindow += 0x10;
    w.owner = owner;
    w.className = std::move(className);
    w.title = std::move(title);
    w.visible = visible;
    m_windows.push_back(std::move(w));
    return m_windows.back().id;
}

void SimDesktop::CloseWindow(WindowId window) {
    std::erase_if(m_windows, [window](const Window& w) { return w.id == window; });
    // Queued messages for the window are dropped, but the Posted() record keeps them.
    std::erase_if(m_queue, [window](const PostedMessage& m) { return m.window == window; });
}

void SimDesktop::SetTitle(WindowId window, std::string title) {
    if (auto* w = FindWindow(window)) {
        w->title = std::move(title);
    }
}

bool SimDesktop::IsTopMost(WindowId window) const {
    const auto* w = FindWindow(window);
    return w != nullptr && w->topMost;
}

void SimDesktop::SetMessageHandler(WindowId window, MessageHandler handler) {
    if (auto* w = FindWindow(window)) {
        w->handler = std::move(handler);
    }
}

std::size_t SimDesktop::OpenHandleCount() const {
    return m_handles.size();
}

SimDesktop::Window* SimDesktop::FindWindow(WindowId window) {
    // Windows are created with rising ids and kept in creation order.
    auto it = std::lower_bound(m_windows.begin(), m_windows.end(), window,
                               [](const Window& w, WindowId id) { return w.id < id; });
    // lower_bound gives the first window whose id is not below the one sought; it is that window
    // only when the ids are equal.
    return it == m_windows.end() || it->id != window ? nullptr : &*it;
}

const SimDesktop::Window* SimDesktop::FindWindow(WindowId window) const {
    // Windows are created with rising ids and kept in creation order.
    auto it = std::lower_bound(m_windows.begin(), m_windows.end(), window,
                               [](const Window& w, WindowId id) { return w.id < id; });
    return it == m_windows.end() || it->id != window ? nullptr : &*it;
}

SimDesktop::Process* SimDesktop::ProcessOf(ProcessHandle handle) {
    auto h = m_handles.find(handle.value);
    if (h == m_handles.end()) {
        return nullptr;
    }
    auto p = m_processes.find(h->second);
    // A handle whose process was forgotten or has ended resolves to nothing, so Read and Write
    // fail through it.
    if (p == m_processes.end() || !p->second->running) {
        return nullptr;
    }
    return p->second.get();
}

// --- WindowServices ---

std::vector<WindowId> SimDesktop::FindTopLevelWindows(std::string_view className) {
    std::vector<WindowId> found;
    for (const auto& w : m_windows) {
        if (w.className == className) {
            found.push_back(w.id);
        }
    }
    return found;
}

ProcessId SimDesktop::WindowProcessId(WindowId window) {
    const auto* w = FindWindow(window);
    return w == nullptr ? 0 : w->owner;
}

bool SimDesktop::IsWindow(WindowId window) {
    return FindWindow(window) != nullptr;
}

std::string SimDesktop::WindowTitle(WindowId window) {
    const auto* w = FindWindow(window);
    return w == nullptr ? std::string() : w->title;
}

bool SimDesktop::PostMessage(WindowId window,
                             std::uint32_t message,
                             std::uint64_t wParam,
                             std::int64_t lParam) {
    if (FindWindow(window) == nullptr) {
        return false;
    }
    // The message is stamped with the current virtual time, recorded for the test and queued for
    // delivery. No handler runs until Pump.
    PostedMessage m{window, message, wParam, lParam, m_nowMs};
    m_posted.push_back(m);
    m_queue.push_back(m);
    return true;
}

int SimDesktop::ShowState(WindowId window) const {
    const Window* w = FindWindow(window);
    return w != nullptr ? w->showState : 0;
}

bool SimDesktop::IsVisible(WindowId window) const {
    const Window* w = FindWindow(window);
    return w != nullptr && w->visible;
}

bool SimDesktop::ShowWindow(WindowId window, int showCommand) {
    Window* w = FindWindow(window);
    // The call is logged before the window is looked up, so a call on a closed window still shows
    // in the log.
    LogCall(m_log, "show " + std::to_string(window.value) + " " + std::to_string(showCommand));
    if (w == nullptr) {
        return false;
    }
    w->showState = showCommand;
    // Show command 0 hides the window; any other command counts as visible.
    w->visible = showCommand != 0;
    return true;
}

bool SimDesktop::SetTopMost(WindowId window, bool onTop) {
    auto* w = FindWindow(window);
    if (w == nullptr) {
        return false;
    }
    w->topMost = onTop;
    return true;
}

// --- ProcessMemory ---

ProcessHandle SimDesktop::Open(ProcessId process, std::uint32_t /*access*/) {
    if (!IsRunning(process)) {
        // The access rights are not checked; any running process opens. Handles start at 0x100 and
        // rise by 4, so a valid handle is never 0.
        return {};
    }
    const ProcessHandle h{m_nextHandle};
    m_nextHandle += 4;
    m_handles.emplace(h.value, process);
    return h;
}

std::size_t SimDesktop::Read(ProcessHandle handle, RemoteAddress address, std::span<std::uint8_t> out) {
    // Every attempt counts, including failed ones, which are also counted separately.
    ++m_traffic.reads;
    auto* p = ProcessOf(handle);
    if (p == nullptr || !p->memory.Read(address, out)) {
        ++m_traffic.failedReads;
        return 0;
    }
    return out.size();
}

std::size_t SimDesktop::Write(ProcessHandle handle,
                              RemoteAddress address,
                              std::span<const std::uint8_t> bytes) {
    ++m_traffic.writes;
    auto* p = ProcessOf(handle);
    if (p == nullptr || !p->memory.Write(address, bytes)) {
        return 0;
    }
    return bytes.size();
}

bool SimDesktop::Terminate(ProcessHandle handle, std::uint32_t /*exitCode*/) {
    auto h = m_handles.find(handle.value);
    if (h == m_handles.end() || !IsRunning(h->second)) {
        return false;
    }
    // The exit code is ignored. The handle stays open and must still be closed.
    EndProcess(h->second);
    return true;
}

void SimDesktop::Close(ProcessHandle handle) {
    m_handles.erase(handle.value);
}

// --- Timers and time ---

TimerId SimDesktop::StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) {
    // Intervals below 1 ms become 1 ms, so a zero interval cannot refire at the same instant and
    // keep RunUntil from moving on. For example, 0 ms started at time 100 is first due at 101.
    const auto ms = static_cast<std::uint64_t>(std::max<std::int64_t>(1, interval.count()));
    const TimerId id = m_nextTimer++;
    m_timers.emplace(id, Timer{ms, m_nowMs + ms, std::move(callback)});
    m_due.emplace(m_nowMs + ms, id);
    return id;
}

void SimDesktop::StopTimer(TimerId id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        return;
    }
    // The due entry is found by its exact (time, id) pair, which is why each Timer keeps its
    // dueMs.
    m_due.erase({it->second.dueMs, id});
    m_timers.erase(it);
}

std::uint32_t SimDesktop::TickCount() {
    // The sum is cut to 32 bits, so the tick count wraps like the system's; at virtual time 0 it
    // reads 5000.
    return static_cast<std::uint32_t>(m_bootTickMs + m_nowMs);
}

void SimDesktop::Delay(std::chrono::milliseconds duration) {
    // Delaying advances virtual time, so due timers and queued messages run during the call.
    AdvanceTime(duration);
}

void SimDesktop::Pump() {
    // A handler that calls Pump again returns at once. Messages posted during handling are
    // delivered by the outer loop.
    if (m_pumping) {
        return;
    }
    m_pumping = true;
    while (!m_queue.empty()) {
        const PostedMessage m = m_queue.front();
        m_queue.pop_front();
        auto* w = FindWindow(m.window);
        if (w != nullptr && w->handler) {
            auto handler = w->handler;  // the handler may replace itself or close the window
            handler(m);
        }
    }
    m_pumping = false;
}

void SimDesktop::RunUntil(std::uint64_t targetMs) {
    for (;;) {
        Pump();
        if (m_due.empty() || m_due.begin()->first > targetMs) {
            break;
        }
        const auto [due, id] = *m_due.begin();
        m_due.erase(m_due.begin());
        auto& timer = m_timers.at(id);
        // The next due time is booked before the callback runs, so a StopTimer inside the callback
        // finds and removes it. The callback is copied because stopping the timer destroys the
        // Timer and its callback. For example, a 100 ms timer started at 0 with a target of 250
        // fires at 100 and 200, and then time ends at 250.
        m_nowMs = std::max(m_nowMs, due);
        timer.dueMs = m_nowMs + timer.intervalMs;
        m_due.emplace(timer.dueMs, id);
        auto callback = timer.callback;  // the callback may stop its own timer
        callback();
    }
    m_nowMs = std::max(m_nowMs, targetMs);
    Pump();
}

void SimDesktop::AdvanceTime(std::chrono::milliseconds duration) {
    // A negative duration moves time by 0, which still pumps the queue and fires timers already
    // due.
    RunUntil(m_nowMs + static_cast<std::uint64_t>(std::max<std::int64_t>(0, duration.count())));
}

void SimDesktop::SetLocalTime(LocalTime start) {
    m_start = start;
}

LocalTime SimDesktop::Now() {
    using namespace std::chrono;
    const sys_days day = year_month_day{year{m_start.year}, month{static_cast<unsigned>(m_start.month)},
                                        std::chrono::day{static_cast<unsigned>(m_start.day)}};
    const auto start =
        sys_seconds{day} + hours{m_start.hour} + minutes{m_start.minute} + seconds{m_start.second};
    // Milliseconds are truncated to whole seconds, so 1999 ms adds 1 s. A start of 23:59:30 plus
    // 45000 ms gives 00:00:15 on the next day.
    const auto now = start + duration_cast<seconds>(milliseconds{m_nowMs});
    const auto nowDay = floor<days>(now);
    const year_month_day ymd{nowDay};
    const hh_mm_ss hms{now - nowDay};
    LocalTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // c_encoding counts Sunday as 0 through Saturday as 6.
    t.weekday = static_cast<int>(weekday{nowDay}.c_encoding());
    t.hour = static_cast<int>(hms.hours().count());
    t.minute = static_cast<int>(hms.minutes().count());
    t.second = static_cast<int>(hms.seconds().count());
    return t;
}

}  // namespace platform::sim
