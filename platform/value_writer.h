// The value writer: one 32-bit value into the memory of the game client that owns a window.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {

class ValueWriter {
  public:
    virtual ~ValueWriter() = default;

    // Writes `value` (4 bytes, little-endian) at `address` in the client of `window` and returns
    // without waiting for the game. A write that cannot be made changes nothing and is not reported.
    virtual void WriteMem(WindowId window, std::uint32_t address, std::uint32_t value) = 0;
};

// A writer that writes nothing: what a caller gets when no writer was given.
class NoValueWriter final : public ValueWriter {
  public:
    void WriteMem(WindowId, std::uint32_t, std::uint32_t) override {}
};

}  // namespace platform
