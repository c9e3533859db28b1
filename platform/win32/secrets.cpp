// Secrets protected for the current Windows user by the data protection API of crypt32.
#include "platform/secrets.h"

#include <memory>
#include <optional>
#include <string>

// wincrypt.h needs the types of windows.h before it.
// clang-format off
#include "platform/win32/windows_min.h"
#include <wincrypt.h>
// clang-format on

namespace platform::win32 {
namespace {

// A version byte leads the protected bytes, so an empty secret is never an empty input (which the
// API may refuse) and a foreign blob that happens to open is still told apart.
constexpr char kVersion = 1;

std::optional<std::string> TakeBlob(BOOL ok, DATA_BLOB& out) {
    if (!ok) {
        return std::nullopt;
    }
    std::string bytes(reinterpret_cast<const char*>(out.pbData), out.cbData);
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);  // the API allocates the output with LocalAlloc
    return bytes;
}

class Win32SecretProtector final : public SecretProtector {
  public:
    std::optional<std::string> Protect(std::string_view secret) override {
        std::string plain(1, kVersion);
        plain += secret;
        DATA_BLOB in{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE*>(plain.data())};
        DATA_BLOB out{};
        // Fails without a user profile (some services); UI_FORBIDDEN keeps it from asking anything.
        const BOOL ok =
            CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out);
        SecureZeroMemory(plain.data(), plain.size());
        return TakeBlob(ok, out);
    }

    std::optional<std::string> Unprotect(std::string_view blob) override {
        if (blob.empty()) {
            return std::nullopt;
        }
        std::string copy(blob);
        DATA_BLOB in{static_cast<DWORD>(copy.size()), reinterpret_cast<BYTE*>(copy.data())};
        DATA_BLOB out{};
        // Fails for a damaged blob or one protected by another user or machine.
        const BOOL ok =
            CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out);
        auto plain = TakeBlob(ok, out);
        if (!plain || plain->empty() || (*plain)[0] != kVersion) {
            return std::nullopt;
        }
        return plain->substr(1);
    }
};

}  // namespace

std::unique_ptr<SecretProtector> CreateUserSecretProtector() {
    return std::make_unique<Win32SecretProtector>();
}

}  // namespace platform::win32
