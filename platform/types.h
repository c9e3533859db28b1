// Operating-system-neutral value types of the platform seam.
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A top-level window; 0 is no window.
struct WindowId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const WindowId&) const = default;
};

// A process id as the system numbers processes; 0 is none.
using ProcessId = std::uint32_t;

// An open process handle; 0 is none (every read through it fails).
struct ProcessHandle {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const ProcessHandle&) const = default;
};

// An address in another process, held in 64 bits even for a 32-bit client.
using RemoteAddress = std::uint64_t;

// Window messages the system posts (the Windows numbering, which the game client understands).
namespace msg {
inline constexpr std::uint32_t kNull = 0x0000;
inline constexpr std::uint32_t kDestroy = 0x0002;
inline constexpr std::uint32_t kKeyDown = 0x0100;
inline constexpr std::uint32_t kKeyUp = 0x0101;
inline constexpr std::uint32_t kChar = 0x0102;
inline constexpr std::uint32_t kMouseMove = 0x0200;
inline constexpr std::uint32_t kLButtonDown = 0x0201;
inline constexpr std::uint32_t kLButtonUp = 0x0202;
inline constexpr std::uint32_t kRButtonDown = 0x0204;
inline constexpr std::uint32_t kRButtonUp = 0x0205;
}  // namespace msg

}  // namespace platform
