// The simulated game client on the simulated desktop.
#include "sim/sim_client_host.h"

#include <chrono>

namespace sim {

// The process is started first because the memory target wraps that process's memory, and the
// client lays its scenario out there while it is constructed, before the window exists.
SimClientProcess::SimClientProcess(platform::sim::SimDesktop& desktop, Scenario scenario)
    : m_desktop(desktop) {
    m_pid = desktop.StartProcess(std::string(kGameImageName));
    m_target = std::make_unique<SimMemoryTarget>(desktop.Memory(m_pid));
    // The title is copied here because the scenario is moved into the client on the next line.
    const std::string title = scenario.character.name;
    m_client = std::make_unique<SimClient>(std::move(scenario), *m_target);
    m_window = desktop.CreateWindow(m_pid, std::string(kGameWindowClass), title);
    // The message handler and the timer both capture this; End, which the destructor calls, stops
    // the timer.
    desktop.SetMessageHandler(m_window, [this](const platform::sim::PostedMessage& m) {
        m_client->OnMessage(m.message, m.wParam, m.lParam);
    });
    m_timer = desktop.StartTimer(std::chrono::milliseconds(SimClient::kPumpIntervalMs),
                                 [this] { m_client->OnPumpTick(); });
}

SimClientProcess::~SimClientProcess() {
    End();
}

void SimClientProcess::StopPump() {
    // Zeroing m_timer makes a second call do nothing, for example End after an earlier StopPump.
    if (m_timer != 0) {
        m_desktop.StopTimer(m_timer);
        m_timer = 0;
    }
}

void SimClientProcess::End() {
    StopPump();
    // The check lets End run again, from the destructor, after the process has already ended.
    if (m_desktop.IsRunning(m_pid)) {
        m_desktop.EndProcess(m_pid);
    }
}

}  // namespace sim
