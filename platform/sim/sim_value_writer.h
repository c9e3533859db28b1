// The simulated value writer: writes through the simulated desktop's process memory, as the
// Windows writer does when the maker's library is absent, and records every call.
#pragma once

#include <vector>

#include "platform/memory_value_writer.h"
#include "platform/sim/sim_desktop.h"

namespace platform::sim {

struct ValueWrite {
    WindowId window;
    std::uint32_t address = 0;
    std::uint32_t value = 0;
    bool operator==(const ValueWrite&) const = default;
};

class SimValueWriter final : public ValueWriter {
  public:
    explicit SimValueWriter(SimDesktop& desktop) : m_memoryWriter(desktop, desktop) {}

    void WriteMem(WindowId window, std::uint32_t address, std::uint32_t value) override {
        m_writes.push_back({window, address, value});
        m_memoryWriter.WriteMem(window, address, value);
    }

    const std::vector<ValueWrite>& Writes() const { return m_writes; }
    void ClearWrites() { m_writes.clear(); }

  private:
    MemoryValueWriter m_memoryWriter;
    std::vector<ValueWrite> m_writes;
};

}  // namespace platform::sim
