// The simulated shell: records every web page the system opens and every utility it starts;
// nothing leaves the machine and nothing runs.
#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"
#include "platform/sim/sim_call_log.h"

namespace platform::sim {

struct OpenedPage {
    std::string url;
    int showCommand = 0;
};

struct StartedUtility {
    std::string commandLine;  // the program's full path, a blank, the arguments
    int showCommand = 0;
};

class SimShell final : public Shell {
  public:
    explicit SimShell(SimCallLog* log = nullptr) : m_log(log) {}

    bool OpenWebPage(std::string_view url, int showCommand) override {
        if (!IsWebAddress(url) || !m_succeeds) {
            return false;
        }
        m_opened.push_back({std::string(url), showCommand});
        LogCall(m_log, "web " + std::string(url) + " show=" + std::to_string(showCommand));
        return true;
    }

    bool StartUtility(std::string_view program, std::string_view arguments, int showCommand) override {
        if (!IsBareFileName(program) || !m_succeeds) {
            return false;
        }
        const std::string line =
            std::string(kSystemFolder) + std::string(program) + " " + std::string(arguments);
        m_started.push_back({line, showCommand});
        LogCall(m_log, "start " + line + " show=" + std::to_string(showCommand));
        return true;
    }

    static constexpr std::string_view kSystemFolder = "C:\\Windows\\system32\\";
    const std::vector<StartedUtility>& Started() const { return m_started; }

    // A desktop without a browser refuses every page, and no utility starts.
    void SetSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const std::vector<OpenedPage>& Opened() const { return m_opened; }

  private:
    SimCallLog* m_log;
    std::vector<OpenedPage> m_opened;
    std::vector<StartedUtility> m_started;
    bool m_succeeds = true;
};

}  // namespace platform::sim
