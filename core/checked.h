// Checked arithmetic for values that come from files, settings or the game: no overflow, no
// division by zero, no silent narrowing. Each helper gives nothing where the original program
// would have stopped the statement with an arithmetic error.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace core {

// `value` as T when it fits, otherwise nothing.
template <typename T, typename V>
constexpr std::optional<T> Narrow(V value) {
    static_assert(std::is_integral_v<T> && std::is_integral_v<V>);
    if (!std::in_range<T>(value)) {
        return std::nullopt;
    }
    return static_cast<T>(value);
}

// `value` as T, clamped into T's range (for counters that must not wrap).
template <typename T, typename V>
constexpr T NarrowClamped(V value) {
    if (std::cmp_less(value, std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (std::cmp_greater(value, std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

// 16-bit arithmetic as the original's Integer type: nothing on overflow.
constexpr std::optional<std::int16_t> Mul16(std::int32_t a, std::int32_t b) {
    return Narrow<std::int16_t>(static_cast<std::int64_t>(a) * b);
}
constexpr std::optional<std::int16_t> Add16(std::int32_t a, std::int32_t b) {
    return Narrow<std::int16_t>(static_cast<std::int64_t>(a) + b);
}

// 32-bit arithmetic as the original's Long type: nothing on overflow.
constexpr std::optional<std::int32_t> Mul32(std::int64_t a, std::int64_t b) {
    if (a != 0 && (b > std::numeric_limits<std::int64_t>::max() / (a < 0 ? -a : a) ||
                   b < -std::numeric_limits<std::int64_t>::max() / (a < 0 ? -a : a))) {
        return std::nullopt;
    }
    return Narrow<std::int32_t>(a * b);
}
constexpr std::optional<std::int32_t> Add32(std::int64_t a, std::int64_t b) {
    if ((b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) ||
        (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b)) {
        return std::nullopt;
    }
    return Narrow<std::int32_t>(a + b);
}

// `high` × 65536 + `low` in 32 bits (a skill word, a packed pair); nothing when it overflows.
constexpr std::optional<std::int32_t> Pack16(std::int64_t high, std::int64_t low) {
    const auto shifted = Mul32(high, 65536);
    if (!shifted) {
        return std::nullopt;
    }
    return Add32(*shifted, low);
}

// Integer division and remainder; nothing for a divisor of 0 (and for the one overflowing quotient).
template <typename T>
constexpr std::optional<T> Div(T a, T b) {
    if (b == 0 || (std::is_signed_v<T> && a == std::numeric_limits<T>::min() && b == T(-1))) {
        return std::nullopt;
    }
    return static_cast<T>(a / b);
}
template <typename T>
constexpr std::optional<T> Mod(T a, T b) {
    if (b == 0) {
        return std::nullopt;
    }
    if (std::is_signed_v<T> && b == T(-1)) {
        return T(0);
    }
    return static_cast<T>(a % b);
}

// Round to the nearest whole number, halves to the even one (the original's CInt and CLng).
inline double RoundHalfEven(double value) {
    const double r = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
    return r;
}

// RoundHalfEven into T; nothing when the result does not fit (or is not a number).
template <typename T>
std::optional<T> RoundTo(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double r = RoundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}

// True when a point (dx, dy) away lies within `range`, Euclidean, the edge included; false for a
// negative range. For any difference of two 32-bit coordinates: a difference beyond the range is
// outside before anything is squared, so no square or sum can overflow.
constexpr bool WithinRange(std::int64_t dx, std::int64_t dy, std::int32_t range) {
    if (range < 0) {
        return false;
    }
    const auto magnitude = [](std::int64_t v) {
        return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    };
    const std::uint64_t x = magnitude(dx);
    const std::uint64_t y = magnitude(dy);
    const auto r = static_cast<std::uint64_t>(range);
    if (x > r || y > r) {
        return false;
    }
    return x * x + y * y <= r * r;  // each term below 2^62 here
}

// Euclidean distance between two game points, rounded half to even (every distance of the system).
inline std::int64_t Distance(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    const double dx = static_cast<double>(x1) - static_cast<double>(x2);
    const double dy = static_cast<double>(y1) - static_cast<double>(y2);
    return static_cast<std::int64_t>(RoundHalfEven(std::sqrt(dx * dx + dy * dy)));
}

}  // namespace core
