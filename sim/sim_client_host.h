// A simulated game client running on the simulated desktop: its own process and memory, a window
// of the game's class titled with the character's name, the window's message handler and the
// client's 100 ms pump timer.
#pragma once

#include <memory>

#include "platform/sim/sim_desktop.h"
#include "sim/memory_target.h"
#include "sim/sim_client.h"

namespace sim {

inline constexpr std::string_view kGameWindowClass = "UJGAME_SANOL";
inline constexpr std::string_view kGameImageName = "so2game.exe";

class SimClientProcess {
  public:
    SimClientProcess(platform::sim::SimDesktop& desktop, Scenario scenario);
    ~SimClientProcess();
    SimClientProcess(const SimClientProcess&) = delete;
    SimClientProcess& operator=(const SimClientProcess&) = delete;

    platform::WindowId Window() const { return m_window; }
    platform::ProcessId Pid() const { return m_pid; }
    SimClient& Client() { return *m_client; }
    const SimClient& Client() const { return *m_client; }

    // The game closes: its window goes, its memory can no longer be read.
    void End();
    // The client's own pump stops: it no longer reacts to keys or writes, its memory stays as it
    // is (a long run of many clients that only need to be read).
    void StopPump();

  private:
    platform::sim::SimDesktop& m_desktop;
    platform::ProcessId m_pid = 0;
    platform::WindowId m_window;
    std::unique_ptr<SimMemoryTarget> m_target;
    std::unique_ptr<SimClient> m_client;
    platform::TimerId m_timer = 0;
};

}  // namespace sim
