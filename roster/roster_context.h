// What the roster and its records work with: the platform, the edition and its filled address
// table, the global settings, the main window and the automations. The program owns one; each test
// builds its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "builds/edition.h"
#include "core/random.h"
#include "gameaccess/game_access.h"
#include "gameaccess/game_client.h"
#include "gameaccess/read_cache.h"
#include "platform/platform.h"
#include "roster/automation_routines.h"
#include "roster/main_window.h"
#include "roster/schedule.h"
#include "roster/schedule_routines.h"
#include "settings/global_tables.h"

namespace roster {

class So2game;

struct RosterContext {
    platform::Platform platform;
    const builds::EditionConfig& edition;
    const builds::BangDiaChiGame& table;  // filled by CapNhatDiaChiGame at start
    settings::GlobalSettings& globals;
    MainWindowServices* mainWindow = nullptr;
    CharacterAutomations* automations = nullptr;
    ScheduleRoutines* scheduleRoutines = nullptr;
    // The cache that `platform` reads through; each tick marks its scope on it. Null: no cache.
    gameaccess::ReadCache* readCache = nullptr;
    // Reads the account file saved under `name` into the character at the 1-based row.
    std::function<void(int row, std::string_view name)> loadDangNhap;
    // The schedule table; nothing fills it, so every code reads 0.
    BangHenGioTable BangHenGio;
    // A client of this edition as the readers see it.
    gameaccess::GameClient Client(platform::ProcessHandle hpro) const {
        return gameaccess::GameClient{*platform.memory, hpro, edition, table};
    }

    // 0 at start; the main window's three-second timer sets it to 1; re-login waits for it.
    std::int32_t KhoiDongXong = 0;
    // The game actions' module-level values (pick-up list, last found point), one for the program.
    gameaccess::GameActionState actionState;

    // The program's one pseudo-random source: `random` when a test set one, else the context's own.
    core::Random* random = nullptr;
    core::SplitMixRandom ownRandom;
    core::Random& Random() { return random != nullptr ? *random : ownRandom; }
    // A seed from the platform clock: the seconds of the day, then the tick count's milliseconds
    // (the timer the original reseeded from); 0 without either.
    std::uint64_t ClockSeed() const {
        std::uint64_t seed = 0;
        if (platform.clock != nullptr) {
            const auto now = platform.clock->Now();
            seed = static_cast<std::uint64_t>(now.hour * 3600 + now.minute * 60 + now.second) * 1000;
        }
        if (platform.timers != nullptr) {
            seed += platform.timers->TickCount() % 1000;
        }
        return seed;
    }
};

}  // namespace roster
