// What the game actions need to reach one edition's clients: the window, memory and value-writer
// services, the edition's address table, the roster's characters, the global configuration and
// the actions' own module-level values. Passed to every sender and action instead of globals.
#pragma once

#include <cstdint>

#include "builds/edition.h"
#include "core/game_text.h"
#include "gameaccess/game_client.h"
#include "platform/clock.h"
#include "platform/process_memory.h"
#include "platform/value_writer.h"
#include "platform/window_services.h"

namespace settings {
struct FunctionCls;
struct Fun2ZK;
struct GlobalSettings;
}  // namespace settings

namespace gameaccess {

// One roster character as the actions see it: its state from the last refresh, its timer and
// its settings records. The roster implements it; the actions re-read it on every call.
class RosterCharacter {
  public:
    virtual ~RosterCharacter() = default;
    virtual core::GameText NampPlr() const = 0;
    virtual GameAddress BlockNV() const = 0;
    virtual std::int32_t NhanVatToadoX() const = 0;
    virtual std::int32_t NhanVatToaDoY() const = 0;
    virtual std::int32_t NhanVatMapHT() const = 0;
    virtual std::int32_t NhanVatTrangThai() const = 0;
    virtual std::int32_t TimerInterval() const = 0;  // So2game.SELFTIMER.Interval
    virtual platform::WindowId Hwnd() const = 0;
    virtual platform::ProcessHandle hpro() const = 0;
    virtual std::int32_t NhanVatHP() const = 0;
    virtual std::int32_t NhanVatMP() const = 0;
    virtual std::int32_t Tasktanthu() const = 0;
    virtual settings::FunctionCls& Function() = 0;
    virtual settings::Fun2ZK& Fun2() = 0;
};

// The roster in the order of the main list's rows (So2gameList).
class Roster {
  public:
    virtual ~Roster() = default;
    virtual std::int32_t Count() const = 0;
    // The character at a 1-based position; null when there is none (the actions then do nothing).
    virtual RosterCharacter* Item(std::int32_t index) = 0;
};

// Module-level values of the actions; all start empty or 0 with the program.
struct GameActionState {
    std::int32_t ToaDoXTimThay = 0;  // where search mode 27 last found its object
    std::int32_t ToaDoYTimThay = 0;
    core::GameText DanhSachMuaShop;  // the shopping list; nothing assigns it
    core::GameText DanhSachNhatDo;   // the pick-up list
};

struct GameAccess {
    platform::WindowServices& windows;
    platform::ProcessMemory& memory;
    const builds::EditionConfig& edition;
    const builds::BangDiaChiGame& table;
    Roster* roster = nullptr;
    const settings::GlobalSettings* globals = nullptr;
    GameActionState* state = nullptr;
    platform::ValueWriter* valueWriter = nullptr;
    platform::Clock* clock = nullptr;  // the local clock; null where none is given

    // The roster character at a 1-based position; null when there is none or no roster.
    RosterCharacter* Character(std::int32_t index) const {
        return roster != nullptr ? roster->Item(index) : nullptr;
    }

    // The client behind a process handle, for the readers.
    GameClient Client(platform::ProcessHandle hpro) const { return GameClient{memory, hpro, edition, table}; }
};

}  // namespace gameaccess
