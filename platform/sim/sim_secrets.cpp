// The test protector: magic, a keyed check value and the masked bytes, all deterministic.
#include "platform/sim/sim_secrets.h"

#include <cstdint>

namespace platform::sim {
namespace {

constexpr std::string_view kMagic = "QTSP";

// Each byte is XORed into the hash and then multiplied by the FNV prime modulo 2^32. Passing a
// hash back in lets Check run the key and then the secret through it as one stream.
std::uint32_t Fnv1a(std::uint32_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The key bytes repeat in a cycle and are XORed with 0xA5 + i, cut to 8 bits: i = 0 gives 0xA5,
// and i = 91 wraps to 0x00. An empty key uses a fixed byte.
char Mask(std::string_view key, std::size_t i) {
    return static_cast<char>(static_cast<std::uint8_t>(key.empty() ? 0x5A : key[i % key.size()]) ^
                             static_cast<std::uint8_t>(0xA5 + i));
}

}  // namespace

TestSecretProtector::TestSecretProtector(std::string userKey) : m_userKey(std::move(userKey)) {}

std::uint32_t TestSecretProtector::Check(std::string_view secret) const {
    // The check covers the key and the secret together, so the same secret under another key gives
    // another check.
    return Fnv1a(Fnv1a(2166136261u, m_userKey), secret);
}

std::optional<std::string> TestSecretProtector::Protect(std::string_view secret) {
    if (m_failing) {
        return std::nullopt;
    }
    std::string blob(kMagic);
    const std::uint32_t check = Check(secret);
    // The four check bytes follow the magic, low byte first, which is the order Unprotect reads
    // them back.
    for (int shift = 0; shift < 32; shift += 8) {
        blob += static_cast<char>((check >> shift) & 0xFF);
    }
    for (std::size_t i = 0; i < secret.size(); ++i) {
        blob += static_cast<char>(secret[i] ^ Mask(m_userKey, i));
    }
    return blob;
}

std::optional<std::string> TestSecretProtector::Unprotect(std::string_view blob) {
    // The blob needs at least the magic and four check bytes; with no body after them, an empty
    // secret is checked.
    if (blob.size() < kMagic.size() + 4 || blob.substr(0, kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    std::uint32_t check = 0;
    for (int k = 0; k < 4; ++k) {
        check |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(blob[kMagic.size() + k])) << (8 * k);
    }
    const auto body = blob.substr(kMagic.size() + 4);
    std::string secret;
    for (std::size_t i = 0; i < body.size(); ++i) {
        secret += static_cast<char>(body[i] ^ Mask(m_userKey, i));
    }
    // The mask is undone first and the check is compared afterwards, so a wrong key shows up as a
    // mismatch.
    if (Check(secret) != check) {
        return std::nullopt;  // another user's blob, or damaged
    }
    return secret;
}

}  // namespace platform::sim
