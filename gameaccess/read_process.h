// The memory primitives every game reader and writer is built on. They never report an error:
// a read that fails gives 0 or "", a failed write changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_text.h"
#include "platform/process_memory.h"
#include "platform/window_services.h"

namespace gameaccess {

// A game address: the client is a 32-bit process.
using GameAddress = std::uint32_t;

// The longest text ReadString reads; longer requests are cut to it.
inline constexpr std::size_t kReadStringBuffer = 256;

// The process of the window, opened with all access; a handle of 0 when it could not be opened
// (a window that no longer exists gives 0).
platform::ProcessHandle OpenGameProcess(platform::WindowServices& windows,
                                        platform::ProcessMemory& memory,
                                        platform::WindowId window);

// The absolute value of the 4-byte little-endian value at the address; 0 when the read fails.
// -2147483648 has no absolute value in 32 bits and gives 2147483647.
std::int32_t ReadLong(platform::ProcessMemory& memory, platform::ProcessHandle process, GameAddress address);

// The byte at the address (0..255); 0 when the read fails.
std::int32_t ReadByte(platform::ProcessMemory& memory, platform::ProcessHandle process, GameAddress address);

// The 2-byte little-endian value without sign extension (0..65535); 0 when the read fails.
std::int32_t ReadInteger(platform::ProcessMemory& memory,
                         platform::ProcessHandle process,
                         GameAddress address);

// `length` bytes (at most 256) cut before the first zero byte; "" when nothing was read.
core::GameText ReadString(platform::ProcessMemory& memory,
                          platform::ProcessHandle process,
                          GameAddress address,
                          std::size_t length);

// Writes the text's bytes followed by one zero byte, so a shorter text ends where it should
// instead of keeping the tail of a longer one written before.
void WriteString(platform::ProcessMemory& memory,
                 platform::ProcessHandle process,
                 GameAddress address,
                 std::string_view text);

}  // namespace gameaccess
