// The simulated process token: says whether the debug privilege is granted and counts the asks.
#pragma once

#include "platform/privileges.h"

namespace platform::sim {

class SimPrivileges final : public Privileges {
  public:
    bool EnableDebugPrivilege() override {
        ++m_requests;
        return m_granted;
    }

    void SetGranted(bool granted) { m_granted = granted; }
    int Requests() const { return m_requests; }

  private:
    bool m_granted = true;
    int m_requests = 0;
};

}  // namespace platform::sim
