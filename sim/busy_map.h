// A character on a busy map, for the benchmarks and the trace test: `objects` objects about it (one
// in ten townsfolk, the rest monsters named "Monster<slot>", no two at the same distance), its game
// showing a message that waits for Enter. As scenario text for simclient.exe, and parsed.
#pragma once

#include <string>

#include "sim/scenario.h"

namespace sim {

std::string BusyMapText(int k, int objects = 100);
Scenario BusyMap(int k, int objects = 100);

}  // namespace sim
