// The TCVN3 (TCVN 5712 VN3) codec: UTF-8 literals and typed text to game bytes and back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core::tcvn3 {

// Unicode code point of each TCVN3 byte; 0 marks a byte TCVN3 leaves unassigned (byte 0 is NUL).
// ASCII stands for itself; the Vietnamese letters live in 0xA1..0xFE.
inline constexpr std::array<char32_t, 256> kByteToCodePoint = [] {
    std::array<char32_t, 256> t{};
    for (char32_t c = 1; c < 0x80; ++c) {
        t[c] = c;
    }
    struct Pair {
        std::uint8_t byte;
        char32_t cp;
    };
    constexpr Pair pairs[] = {
        {0xA1, 0x0102}, {0xA2, 0x00C2}, {0xA3, 0x00CA}, {0xA4, 0x00D4}, {0xA5, 0x01A0}, {0xA6, 0x01AF},
        {0xA7, 0x0110}, {0xA8, 0x0103}, {0xA9, 0x00E2}, {0xAA, 0x00EA}, {0xAB, 0x00F4}, {0xAC, 0x01A1},
        {0xAD, 0x01B0}, {0xAE, 0x0111}, {0xB5, 0x00E0}, {0xB6, 0x1EA3}, {0xB7, 0x00E3}, {0xB8, 0x00E1},
        {0xB9, 0x1EA1}, {0xBB, 0x1EB1}, {0xBC, 0x1EB3}, {0xBD, 0x1EB5}, {0xBE, 0x1EAF}, {0xC6, 0x1EB7},
        {0xC7, 0x1EA7}, {0xC8, 0x1EA9}, {0xC9, 0x1EAB}, {0xCA, 0x1EA5}, {0xCB, 0x1EAD}, {0xCC, 0x00E8},
        {0xCE, 0x1EBB}, {0xCF, 0x1EBD}, {0xD0, 0x00E9}, {0xD1, 0x1EB9}, {0xD2, 0x1EC1}, {0xD3, 0x1EC3},
        {0xD4, 0x1EC5}, {0xD5, 0x1EBF}, {0xD6, 0x1EC7}, {0xD7, 0x00EC}, {0xD8, 0x1EC9}, {0xDC, 0x0129},
        {0xDD, 0x00ED}, {0xDE, 0x1ECB}, {0xDF, 0x00F2}, {0xE1, 0x1ECF}, {0xE2, 0x00F5}, {0xE3, 0x00F3},
        {0xE4, 0x1ECD}, {0xE5, 0x1ED3}, {0xE6, 0x1ED5}, {0xE7, 0x1ED7}, {0xE8, 0x1ED1}, {0xE9, 0x1ED9},
        {0xEA, 0x1EDD}, {0xEB, 0x1EDF}, {0xEC, 0x1EE1}, {0xED, 0x1EDB}, {0xEE, 0x1EE3}, {0xEF, 0x00F9},
        {0xF1, 0x1EE7}, {0xF2, 0x0169}, {0xF3, 0x00FA}, {0xF4, 0x1EE5}, {0xF5, 0x1EEB}, {0xF6, 0x1EED},
        {0xF7, 0x1EEF}, {0xF8, 0x1EE9}, {0xF9, 0x1EF1}, {0xFA, 0x1EF3}, {0xFB, 0x1EF7}, {0xFC, 0x1EF9},
        {0xFD, 0x00FD}, {0xFE, 0x1EF5},
    };
    for (const auto& p : pairs) {
        t[p.byte] = p.cp;
    }
    return t;
}();

// The TCVN3 byte of a code point, or nothing when TCVN3 has no such character.
constexpr std::optional<std::uint8_t> EncodeCodePoint(char32_t cp) {
    if (cp == 0) {
        return std::uint8_t{0};
    }
    for (std::size_t b = 1; b < kByteToCodePoint.size(); ++b) {
        if (kByteToCodePoint[b] == cp) {
            return static_cast<std::uint8_t>(b);
        }
    }
    return std::nullopt;
}

// Code point shown for a game byte; U+FFFD for a byte TCVN3 leaves unassigned.
constexpr char32_t DecodeByte(std::uint8_t byte) {
    if (byte == 0) {
        return 0;
    }
    const char32_t cp = kByteToCodePoint[byte];
    return cp == 0 ? char32_t{0xFFFD} : cp;
}

// Reads one UTF-8 sequence at `pos`, advancing it; nothing on a malformed sequence (a stray or
// missing continuation byte, an overlong form, a surrogate, a code point above U+10FFFF).
constexpr std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos) {
    // The smallest code point each length may carry: anything below has a shorter form.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        return std::nullopt;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((c & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// UTF-8 text to TCVN3 bytes; nothing when a character has no TCVN3 byte or the UTF-8 is malformed.
std::optional<std::string> FromUtf8(std::string_view utf8);

// TCVN3 bytes to UTF-8 for display and logs; unassigned bytes show as U+FFFD.
std::string ToUtf8(std::string_view bytes);

// TCVN3 bytes to UTF-16 for the Unicode controls, and back; the way back refuses what TCVN3 lacks.
std::u16string ToUtf16(std::string_view bytes);
std::optional<std::string> FromUtf16(std::u16string_view text);

namespace detail {

template <std::size_t N>
struct Utf8Literal {
    char text[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            text[i] = s[i];
        }
    }
};

template <std::size_t N>
struct Bytes {
    char data[N + 1]{};
    std::size_t size = 0;
};

template <Utf8Literal S>
consteval auto EncodeLiteral() {
    constexpr std::size_t n = sizeof(S.text) - 1;
    Bytes<n> out{};
    const std::string_view in(S.text, n);
    std::size_t pos = 0;
    while (pos < in.size()) {
        const auto cp = NextUtf8(in, pos);
        if (!cp) {
            throw "malformed UTF-8 in a game-text literal";
        }
        const auto byte = EncodeCodePoint(*cp);
        if (!byte) {
            throw "a character of this game-text literal has no TCVN3 byte";
        }
        out.data[out.size++] = static_cast<char>(*byte);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = EncodeLiteral<S>();

}  // namespace detail

}  // namespace core::tcvn3

namespace core::literals {

// "Thợ rèn"_vn: the TCVN3 bytes of a UTF-8 literal, checked while compiling.
template <tcvn3::detail::Utf8Literal S>
constexpr std::string_view operator""_vn() {
    return {tcvn3::detail::kEncoded<S>.data, tcvn3::detail::kEncoded<S>.size};
}

}  // namespace core::literals
