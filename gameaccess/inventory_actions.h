// Inventory, item use and shop actions: look for items in the client's item table, use or move
// them through hook commands, pick up ground items through the pick-up target, and run one step
// of a shop visit. Item names are compared exactly between the trimmed stored name and the name
// given; a failed read finds nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/game_text.h"
#include "gameaccess/game_access.h"
#include "gameaccess/object_readers.h"

namespace gameaccess {

namespace item_layout {
inline constexpr std::int32_t kPlaceBag = 2;
inline constexpr std::int32_t kBagCells = 60;
inline constexpr std::int64_t kStack = 112;  // stack count, 16 bits
inline constexpr std::int64_t kKeyNumber1 = 88;
inline constexpr std::int64_t kKeyNumber2 = 92;
inline constexpr std::int64_t kKeyNumber3 = 2428;
inline constexpr std::size_t kShortNameLength = 20;  // KiemTraItemTaiO reads 20 bytes of the name
inline constexpr std::int64_t kGroundRecord = 2024;
inline constexpr std::int32_t kGroundSlots = 255;
inline constexpr std::int64_t kGroundName = 64;
inline constexpr std::size_t kGroundNameLength = 32;
inline constexpr std::int64_t kPickUpId = 3004;  // in the character's own object
inline constexpr std::int64_t kPickUpSlot = 3008;
}  // namespace item_layout

// True when a bag record (0..300) holds an item whose trimmed name equals name.
bool CoItem(const GameAccess& game,
            std::int32_t index,
            platform::WindowId hwnd,
            platform::ProcessHandle hpro,
            std::string_view name,
            std::int32_t unused = 0);
// True when a record among 1..300 has that place and cell and its item's name (20 bytes), trimmed,
// equals name trimmed. False at once for a handle of 0.
bool KiemTraItemTaiO(const GameAccess& game,
                     std::int32_t index,
                     platform::WindowId hwnd,
                     platform::ProcessHandle hpro,
                     std::string_view name,
                     std::int16_t place,
                     std::int16_t c12,
                     std::int16_t c8);
// The sum of the stack counts of the bag items of that name; a sum above 32767 keeps the last
// value that fitted.
std::int16_t DemSoLuongItem(const GameAccess& game, platform::ProcessHandle hpro, std::string_view name);
// 60 minus the number of records (0..300) of that place: the free cells of the bag for place 2.
std::int16_t SoOTrong(const GameAccess& game,
                      std::int32_t index,
                      platform::WindowId hwnd,
                      platform::ProcessHandle hpro,
                      std::int16_t place);
// Uses the first fitting bag item: kind 0 by name (command 11), kind 1 by name (command 28),
// kind 2 by item key (command 11). Returns the name (or key) used; "" when none or another kind.
core::GameText SuDungItemTheoTen(const GameAccess& game,
                                 std::int32_t index,
                                 platform::WindowId hwnd,
                                 std::string_view name,
                                 platform::ProcessHandle hpro,
                                 std::int16_t kind);
// Sends command 40 for the first bag item of that name; returns the name, "" when none.
core::GameText SuDungItemTheoID(const GameAccess& game,
                                std::int32_t index,
                                platform::WindowId hwnd,
                                std::string_view name,
                                platform::ProcessHandle hpro);
// The item key of record i: the 32-byte name as read, then the three key numbers, each after a blank.
core::GameText DocThongTinItem(const GameAccess& game,
                               std::int32_t i,
                               platform::ProcessHandle hpro,
                               MaybeAddress cells,
                               MaybeAddress table,
                               std::int32_t unused = 0);
// Moves the item of that key in that place to (toPlace, to12, to8); True when it was found.
bool DatDoVaoViTri(const GameAccess& game,
                   std::int32_t index,
                   platform::WindowId hwnd,
                   platform::ProcessHandle hpro,
                   std::string_view key,
                   std::int16_t place,
                   std::int16_t toPlace,
                   std::int16_t to12,
                   std::int16_t to8,
                   std::int32_t unused = 0);
// Mode 1 picks up a ground item (as Fun2ZK.optcachnhat says); mode 2 lists the ground item names
// into `groundList` (when given). Nothing for a handle of 0, a missing character or other modes.
void NhatDoMatDat(const GameAccess& game,
                  std::int32_t index,
                  platform::WindowId hwnd,
                  platform::ProcessHandle hpro,
                  std::uint8_t mode,
                  ListSink* groundList = nullptr);

// The NPC visit the shop run hands over to (the quest routines' AutoGiaNhap.DoiThoaiNPC).
class NpcVisit {
  public:
    virtual ~NpcVisit() = default;
    virtual void DoiThoaiNPC(std::int32_t index,
                             platform::WindowId hwnd,
                             platform::ProcessHandle hpro,
                             std::string_view S,
                             std::int32_t x,
                             std::int32_t y,
                             std::int32_t map,
                             std::int32_t& counter) = 0;
};

// A shop owner of the visit and where to find them, by the character's map.
struct ChuTiem {
    std::int32_t map;
    std::string_view owner;  // TCVN3
    std::int32_t x;
    std::int32_t y;
    std::int32_t mapPassed;
};

// One step of the shop visit: with the shop open, count the time and buy at most one listed item
// (ending the visit past BangCauHinh (10, 25)); with it closed, talk to the owners in reach and go
// to the city's shop owner. Nothing when enable is 0 or the character is missing.
void MuaDoShop(const GameAccess& game,
               NpcVisit& visit,
               std::int32_t index,
               platform::WindowId hwnd,
               platform::ProcessHandle hpro,
               std::int32_t unused,
               std::uint8_t enable);

}  // namespace gameaccess
