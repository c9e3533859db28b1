// The memory of a simulated process: a sparse map of 4 KiB pages with unmapped gaps between them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "platform/types.h"

namespace platform::sim {

class SimMemory {
  public:
    static constexpr std::uint64_t kPageSize = 4096;

    // Makes [address, address + size) readable and writable (zero-filled where new).
    void Map(RemoteAddress address, std::uint64_t size);

    // Removes every page that overlaps [address, address + size).
    void Unmap(RemoteAddress address, std::uint64_t size);

    bool IsMapped(RemoteAddress address, std::uint64_t size) const;

    // All-or-nothing copies; false (and nothing changed) when any byte is unmapped.
    bool Read(RemoteAddress address, std::span<std::uint8_t> out) const;
    bool Write(RemoteAddress address, std::span<const std::uint8_t> bytes);

    // Typed helpers for fixtures: little-endian values and raw text. They map what they touch.
    void Put32(RemoteAddress address, std::uint32_t value);
    void Put16(RemoteAddress address, std::uint16_t value);
    void Put8(RemoteAddress address, std::uint8_t value);
    void PutBytes(RemoteAddress address, std::string_view bytes);
    std::uint32_t Get32(RemoteAddress address) const;  // 0 where unmapped
    std::uint16_t Get16(RemoteAddress address) const;
    std::uint8_t Get8(RemoteAddress address) const;

  private:
    using Page = std::array<std::uint8_t, kPageSize>;
    std::map<std::uint64_t, std::unique_ptr<Page>> m_pages;  // keyed by page number
};

}  // namespace platform::sim
