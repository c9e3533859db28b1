// Process memory: the one door into another process's address space.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/types.h"

namespace platform {

// Access rights of the older Windows definition of "all access", which the game opens with.
inline constexpr std::uint32_t kProcessAllAccess = 0x1F0FFF;

class ProcessMemory {
  public:
    virtual ~ProcessMemory() = default;

    // Opens the process; a handle of 0 when it does not exist or may not be opened.
    virtual ProcessHandle Open(ProcessId process, std::uint32_t access) = 0;

    // Copies out.size() bytes from the address. All or nothing: the number of bytes read, which is
    // out.size() on success and 0 when any byte is unreadable, the handle is 0 or closed, or the
    // process has ended. `out` is left untouched on failure.
    virtual std::size_t Read(ProcessHandle handle, RemoteAddress address, std::span<std::uint8_t> out) = 0;

    // Writes the bytes at the address. All or nothing; the number written (0 on failure).
    virtual std::size_t Write(ProcessHandle handle,
                              RemoteAddress address,
                              std::span<const std::uint8_t> bytes) = 0;

    // Ends the process; false when the handle is 0, closed, or the process is already gone.
    virtual bool Terminate(ProcessHandle handle, std::uint32_t exitCode) = 0;

    // Releases the handle; a 0 or already closed handle is ignored.
    virtual void Close(ProcessHandle handle) = 0;
};

}  // namespace platform
