// One ordered record of the calls the program makes to the simulated shell services (hotkeys, tray,
// message boxes, utilities, fonts, show states, cursor, exit), so a test can check their order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::sim {

class SimCallLog {
  public:
    void Add(std::string line) { m_lines.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    // The lines that begin with `prefix`, in order.
    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& l : m_lines) {
            if (l.starts_with(prefix)) {
                found.push_back(l);
            }
        }
        return found;
    }

  private:
    std::vector<std::string> m_lines;
};

// Adds to a log that may be absent.
inline void LogCall(SimCallLog* log, std::string line) {
    if (log != nullptr) {
        log->Add(std::move(line));
    }
}

}  // namespace platform::sim
