// Where the simulated client keeps its memory: the simulated desktop's sparse process memory on
// Linux, the program's own memory in simclient.exe. The layout code writes through this only.
#pragma once

#include <cstdint>
#include <span>

#include "platform/sim/sim_memory.h"

namespace sim {

using GameAddress = std::uint32_t;

class MemoryTarget {
  public:
    virtual ~MemoryTarget() = default;

    // Makes [address, address + size) usable and zero-filled; false when the target cannot hold it.
    virtual bool Reserve(GameAddress address, std::uint32_t size) = 0;

    // All or nothing; false when any byte lies outside what was reserved.
    virtual bool Write(GameAddress address, std::span<const std::uint8_t> bytes) = 0;
    virtual bool Read(GameAddress address, std::span<std::uint8_t> out) const = 0;

    // The area for blocks reached through pointers (above the table's static addresses).
    virtual GameAddress DynamicBase() const = 0;
    virtual std::uint32_t DynamicSize() const = 0;
};

// A simulated process's memory. Blocks go from 0x02000000 up, as in simclient.exe.
class SimMemoryTarget final : public MemoryTarget {
  public:
    explicit SimMemoryTarget(platform::sim::SimMemory& memory) : m_memory(memory) {}

    bool Reserve(GameAddress address, std::uint32_t size) override {
        m_memory.Map(address, size);
        return true;
    }
    bool Write(GameAddress address, std::span<const std::uint8_t> bytes) override {
        return m_memory.Write(address, bytes);
    }
    bool Read(GameAddress address, std::span<std::uint8_t> out) const override {
        return m_memory.Read(address, out);
    }
    GameAddress DynamicBase() const override { return 0x02000000; }
    std::uint32_t DynamicSize() const override { return 0x02000000; }

  private:
    platform::sim::SimMemory& m_memory;
};

}  // namespace sim
