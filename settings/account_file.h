// The account file of a login name: login id, password and storage-box code (both protected for
// the current user), character slot, server and the automatic-login switch.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/secrets.h"
#include "settings/records.h"

namespace settings {

inline constexpr std::string_view kDangNhapHeader = "[Auto Login Option]";
inline constexpr std::size_t kDangNhapLoadLimit = 204;
// Marks a protected secret line; the blob follows in base64. A line without it is an older
// clear-text value.
inline constexpr std::string_view kProtectedPrefix = "{protected}";

// The file's bytes; nothing when a secret cannot be protected (nothing is then written in clear).
std::optional<std::string> DangNhapFileText(platform::SecretProtector& secrets, const Vabotaikhoan& account);

// Writes the account into the file of `name`, replacing the old one only when fully written.
// False when a secret could not be protected or the file could not be written.
bool SaveDangNhap(platform::FileStore& files,
                  platform::SecretProtector& secrets,
                  const Vabotaikhoan& account,
                  std::string_view name);

// The lines an account file needs: the header, then the six values.
inline constexpr std::size_t kDangNhapLines = 7;

enum class DangNhapLoad {
    Loaded,    // the file's values are in the account
    Missing,   // no file (or none that can be read): the account is as it was
    Unusable,  // not an account file, one cut short, or a secret that cannot be read back: the
               // account is as it was
};

// Reads the file of `name` into the account. A file that does not begin with the header or holds
// fewer than its seven lines changes nothing, as a missing one does: it would otherwise wipe the
// good account. So does a protected secret that cannot be opened (damaged, or protected for another
// user or machine): an empty password would be used by the next login. A number outside 0..255
// leaves its member as it was.
DangNhapLoad LoadDangNhap(platform::FileStore& files,
                          platform::SecretProtector& secrets,
                          Vabotaikhoan& account,
                          std::string_view name);

}  // namespace settings
