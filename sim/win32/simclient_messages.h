// Messages a test posts to simclient.exe's window, beside the game's own, so that it can wait for
// what it posted before them instead of for a while.
#pragma once

#include <cstdint>

namespace sim {

// WM_APP + 1: the client logs "marker <wParam>" once it has taken every message posted before it
// and noticed every write made before it.
inline constexpr std::uint32_t kMarkerMessage = 0x8001;
// WM_APP + 2: the character's HP becomes wParam; the client logs "hp <wParam>".
inline constexpr std::uint32_t kSetHpMessage = 0x8002;

}  // namespace sim
