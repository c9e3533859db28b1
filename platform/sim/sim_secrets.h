// A stand-in for the per-user data protection, for the Linux tests and the Linux demo only: the
// blob is tied to a user key and checked, but it is NOT encryption and never ships in a Windows program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/secrets.h"

namespace platform::sim {

class TestSecretProtector final : public SecretProtector {
  public:
    explicit TestSecretProtector(std::string userKey = "sim-user");

    std::optional<std::string> Protect(std::string_view secret) override;
    std::optional<std::string> Unprotect(std::string_view blob) override;

    // While set, Protect fails, as the real service can.
    void SetFailing(bool failing) { m_failing = failing; }

  private:
    std::uint32_t Check(std::string_view secret) const;

    std::string m_userKey;
    bool m_failing = false;
};

}  // namespace platform::sim
