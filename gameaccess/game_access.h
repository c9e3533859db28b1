// What the game actions need to reach one edition's clients: the window and memory services and
// the edition's address table. Passed to every sender and action instead of globals.
#pragma once

#include "builds/bang_dia_chi_game.h"
#include "platform/process_memory.h"
#include "platform/window_services.h"

namespace gameaccess {

struct GameAccess {
    platform::WindowServices& windows;
    platform::ProcessMemory& memory;
    const builds::BangDiaChiGame& table;
};

}  // namespace gameaccess
