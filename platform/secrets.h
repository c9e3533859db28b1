// Protection of the user's secrets (game passwords) for the current user of the machine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SecretProtector {
  public:
    virtual ~SecretProtector() = default;

    // An opaque blob that only this user on this machine can turn back into `secret`; nothing on
    // failure. An empty secret gives a blob as well.
    virtual std::optional<std::string> Protect(std::string_view secret) = 0;

    // The secret inside a blob from Protect; nothing when the blob is damaged, foreign or cannot be
    // opened by this user.
    virtual std::optional<std::string> Unprotect(std::string_view blob) = 0;
};

}  // namespace platform

#ifdef _WIN32
namespace platform::win32 {

// The per-user data protection of Windows (platform/win32/secrets.cpp).
std::unique_ptr<SecretProtector> CreateUserSecretProtector();

}  // namespace platform::win32
#endif
