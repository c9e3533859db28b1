// Account files: protected secret lines in base64, older clear-text lines still read.
#include "settings/account_file.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/game_text.h"
#include "settings/save_paths.h"
#include "settings/save_text.h"

namespace settings {
namespace {

// The standard base64 alphabet: each symbol's position in the string is its 6-bit value.
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs up to three bytes into a 24-bit group, zero-filling a short tail, then emits n+1 symbols
// and '=' for the rest. One byte gives two symbols and "==", two bytes give three and "=", so the
// output length is a multiple of 4, and empty input gives empty output.
std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t k = 0; k < 3; ++k) {
            // The cast to uint8_t keeps a negative char from sign-extending into the higher bits
            // of the group.
            group = (group << 8) | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            out += k <= n ? kBase64[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return out;
}

// Refuses a length that is not a multiple of 4, any symbol outside the alphabet, and '=' anywhere
// but the last two places of the final group; a symbol after a '=' is also refused. Each '=' adds
// zero bits and drops one output byte.
std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            std::uint32_t sextet = 0;
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
            } else if (padding > 0) {
                return std::nullopt;
            } else {
                const auto pos = kBase64.find(c);
                if (pos == std::string_view::npos) {
                    return std::nullopt;
                }
                sextet = static_cast<std::uint32_t>(pos);
            }
            group = (group << 6) | sextet;
        }
        for (int k = 0; k < 3 - padding; ++k) {
            out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
        }
    }
    return out;
}

// Gives nothing when the protector fails, so no clear value can stand in its place.
std::optional<std::string> ProtectedLine(platform::SecretProtector& secrets, std::string_view secret) {
    const auto blob = secrets.Protect(secret);
    if (!blob) {
        return std::nullopt;
    }
    return std::string(kProtectedPrefix) + EncodeBase64(*blob);
}

// The secret a line holds: unprotected when it is in the protected form, otherwise the line itself,
// as older files wrote it. Nothing when a protected line cannot be read back (damaged, or protected
// for another user or machine): taking it as empty would wipe the password that works.
std::optional<std::string> SecretFromLine(platform::SecretProtector& secrets, std::string_view line) {
    // A line without the prefix is taken whole as a clear-text secret, including an empty line.
    if (line.substr(0, kProtectedPrefix.size()) != kProtectedPrefix) {
        return std::string(line);
    }
    // A prefixed line with bad base64 gives nothing instead of falling back to the raw text.
    const auto blob = DecodeBase64(line.substr(kProtectedPrefix.size()));
    if (!blob) {
        return std::nullopt;
    }
    return secrets.Unprotect(*blob);
}

// Only a value in 0..255 is stored; a failed parse or an out-of-range value keeps the member as it
// was.
void StoreSmallNumber(Byte& member, std::string_view line) {
    const auto number = ParseLeadingNumber(line);
    if (number && *number >= 0 && *number <= 255) {
        member = static_cast<Byte>(*number);
    }
}

}  // namespace

std::optional<std::string> DangNhapFileText(platform::SecretProtector& secrets, const Vabotaikhoan& account) {
    // Both secrets are protected before any text is built, and either failure returns nothing.
    const auto password = ProtectedLine(secrets, account.tkmatkhau);
    const auto boxCode = ProtectedLine(secrets, account.tkmaruong);
    if (!password || !boxCode) {
        return std::nullopt;
    }
    // The line order is the one LoadDangNhap reads back: header, id, password, box code, slot,
    // server, auto-login, each ended by kLineEnd.
    const std::string lines[] = {
        std::string(kDangNhapHeader),
        OneLine(account.tkiddangnhap),
        *password,
        *boxCode,
        FormatNumber(account.tknhanvatso),
        FormatNumber(account.tkserver),
        FormatNumber(account.tkautologin),
    };
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

bool SaveDangNhap(platform::FileStore& files,
                  platform::SecretProtector& secrets,
                  const Vabotaikhoan& account,
                  std::string_view name) {
    const auto text = DangNhapFileText(secrets, account);
    // With no text, the short-circuit means nothing is written.
    return text && files.WriteFile(AccountFilePath(name), *text);
}

DangNhapLoad LoadDangNhap(platform::FileStore& files,
                          platform::SecretProtector& secrets,
                          Vabotaikhoan& account,
                          std::string_view name) {
    const auto text = files.ReadFile(AccountFilePath(name));
    if (!text) {
        return DangNhapLoad::Missing;
    }
    // Fewer than seven lines or a wrong header returns before the account is touched.
    const auto lines = SplitLines(*text, kDangNhapLoadLimit);
    if (lines.size() < kDangNhapLines || lines[0] != kDangNhapHeader) {
        return DangNhapLoad::Unusable;
    }
    const auto line = [&](std::size_t number) {
        return number <= lines.size() ? lines[number - 1] : std::string_view();
    };
    auto password = SecretFromLine(secrets, line(3));
    const auto boxCode = SecretFromLine(secrets, line(4));
    // Both secrets are checked before any member is assigned, so a failure leaves the whole
    // account as it was.
    if (!password || !boxCode) {
        return DangNhapLoad::Unusable;
    }
    account.tkiddangnhap = String(line(2));
    account.tkmatkhau = std::move(*password);
    // Only the box code has blanks trimmed; the password is kept exactly as decoded.
    account.tkmaruong = String(core::TrimBlanks(*boxCode));
    StoreSmallNumber(account.tknhanvatso, line(5));
    StoreSmallNumber(account.tkserver, line(6));
    StoreSmallNumber(account.tkautologin, line(7));
    return DangNhapLoad::Loaded;
}

}  // namespace settings
