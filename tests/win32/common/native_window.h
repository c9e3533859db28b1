// The native window behind a platform window id, for the Windows tests that send it messages.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "platform/win32/windows_min.h"

namespace testsupport {

inline HWND H(platform::WindowId id) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id.value));
}

}  // namespace testsupport
