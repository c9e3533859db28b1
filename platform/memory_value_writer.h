// The value writer built on the window and process-memory services: finds the window's process,
// writes the value, closes the handle. The simulated desktop uses it, and the Windows writer
// falls back to it when the maker's library is not there.
#pragma once

#include <array>

#include "platform/process_memory.h"
#include "platform/value_writer.h"
#include "platform/window_services.h"

namespace platform {

// Access a value write needs (PROCESS_VM_OPERATION | PROCESS_VM_WRITE).
inline constexpr std::uint32_t kProcessVmWrite = 0x0008 | 0x0020;

class MemoryValueWriter final : public ValueWriter {
  public:
    MemoryValueWriter(WindowServices& windows, ProcessMemory& memory)
        : m_windows(windows), m_memory(memory) {}

    void WriteMem(WindowId window, std::uint32_t address, std::uint32_t value) override {
        const ProcessId pid = m_windows.WindowProcessId(window);
        if (pid == 0) {
            return;
        }
        const ProcessHandle handle = m_memory.Open(pid, kProcessVmWrite);
        if (!handle) {
            return;
        }
        const std::array<std::uint8_t, 4> bytes = {
            static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
        m_memory.Write(handle, address, bytes);
        m_memory.Close(handle);
    }

  private:
    WindowServices& m_windows;
    ProcessMemory& m_memory;
};

}  // namespace platform
