// The simulated shell: records every web page the system opens; nothing leaves the machine.
#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"

namespace platform::sim {

struct OpenedPage {
    std::string url;
    int showCommand = 0;
};

class SimShell final : public Shell {
  public:
    bool OpenWebPage(std::string_view url, int showCommand) override {
        if (!IsWebAddress(url) || !m_succeeds) {
            return false;
        }
        m_opened.push_back({std::string(url), showCommand});
        return true;
    }

    // A desktop without a browser refuses every page.
    void SetSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const std::vector<OpenedPage>& Opened() const { return m_opened; }

  private:
    std::vector<OpenedPage> m_opened;
    bool m_succeeds = true;
};

}  // namespace platform::sim
