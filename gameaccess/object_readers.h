// Object table and item table readers: the objects around the character (monsters, NPCs,
// players, ground items, corpses), the object lister of the main window, the nearest-match
// distance and the search by name pattern; the item cells and the ground-item array.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game_text.h"
#include "gameaccess/game_client.h"

namespace gameaccess {

// Offsets of game records that the address table does not hold.
namespace object_layout {
inline constexpr std::int64_t kTableStart = 24;  // object table: L(BlockNV) + 24 + k
inline constexpr std::int64_t kHookId = 4;
inline constexpr std::int64_t kLoai = 124;
inline constexpr std::int64_t kValue128 = 128;
inline constexpr std::int64_t kValue176 = 176;
inline constexpr std::int64_t kValue524 = 524;
inline constexpr std::int64_t kId = 204;
inline constexpr std::int64_t kRank = 12392;
inline constexpr std::size_t kRawNameLength = 32;
// Item table, from the stats block K.
inline constexpr std::int64_t kItemRoot = 0x36D2E0;  // BlockItem = L(L(L(K + root)) + 4)
inline constexpr std::int64_t kItemBlockHop = 4;
inline constexpr std::int64_t kCells = 1272;  // MangOItem = BlockItem + 1272
inline constexpr std::int64_t kCellSize = 20;
inline constexpr std::int32_t kLastCell = 300;
inline constexpr std::int64_t kCellPlace = 4;
inline constexpr std::int64_t kCellFirst = 8;
inline constexpr std::int64_t kCellSecond = 12;
inline constexpr std::int64_t kItemTableRoot = 0x36D30C;  // BangItem = L(L(K + root))
inline constexpr std::int64_t kItemId = 4;
inline constexpr std::int64_t kItemName = 3048;
inline constexpr std::size_t kItemNameLength = 32;
inline constexpr std::int64_t kGroundRoot = 0x3A5C44;  // MangItemMatDat = L(L(K + root) + 92)
inline constexpr std::int64_t kGroundHop = 92;
}  // namespace object_layout

// LoaiDoiTuong, the kind: the Long at +124. Its callers narrow it to a byte.
struct LoaiDoiTuong {
    std::int32_t value = 0;
    bool operator==(const LoaiDoiTuong&) const = default;
    // The byte the callers compare; nothing when the game value does not fit one.
    std::optional<std::uint8_t> AsByte() const { return core::Narrow<std::uint8_t>(value); }
};
inline constexpr LoaiDoiTuong kLoaiQuai{0};  // a monster, a fight target
inline constexpr LoaiDoiTuong kLoaiNPC{5};   // an NPC to talk to

// KieuDoiTuong, the class: the byte at OffLoaiDoiTuong (not the kind above, despite the entry's name).
struct KieuDoiTuong {
    std::int16_t value = 0;
    bool operator==(const KieuDoiTuong&) const = default;
};
inline constexpr KieuDoiTuong kKieuThuong{0};     // ordinary live object
inline constexpr KieuDoiTuong kKieuNguoiChoi{5};  // player character
inline constexpr KieuDoiTuong kKieuTuongTac{6};   // NPC to talk to, item on the ground
inline constexpr KieuDoiTuong kKieuXacChet{13};   // corpse

inline constexpr std::uint8_t kTrangThaiChet = 5;  // dead: every search skips it

// The three ways the routines scan the object table: offsets k = step × i for i = 1..count.
struct ObjectScan {
    std::int32_t step;
    std::int32_t count;
    constexpr std::int32_t Offset(std::int32_t i) const { return step * i; }
};
inline constexpr ObjectScan kScanWide{8, 256};   // 8..2048
inline constexpr ObjectScan kScanNear{8, 128};   // 8..1024
inline constexpr ObjectScan kScanStep4{4, 256};  // 4..1024

// --- object readers (object is an object's address; 0 reads as nothing) ---
GameAddress DocDiaChiDoiTuong(const GameClient& c, std::int32_t k);          // 0 when the entry is empty
core::GameText DocTenDoiTuong(const GameClient& c, MaybeAddress object);     // after "*", trimmed
core::GameText DocTenDoiTuongTho(const GameClient& c, MaybeAddress object);  // raw, prefix included
LoaiDoiTuong DocLoaiDoiTuong(const GameClient& c, MaybeAddress object);
std::int32_t DocDoiTuongO128(const GameClient& c, MaybeAddress object);
std::int32_t DocDoiTuongO176(const GameClient& c, MaybeAddress object);
std::int32_t DocDoiTuongO524(const GameClient& c, MaybeAddress object);  // compared with a PK class
// The Long at OffTrangThaiDoiTuong taken as a 16-bit number; nothing when it does not fit.
std::optional<std::int16_t> DocTrangThaiDoiTuongSo(const GameClient& c, MaybeAddress object);
std::int32_t DocDoiTuongO2824(const GameClient& c, MaybeAddress object);   // +184 in Quorlin2023
std::int32_t DocIdDoiTuongSo(const GameClient& c, MaybeAddress object);    // the id as a number
core::GameText DocIdDoiTuong(const GameClient& c, MaybeAddress object);    // the id in decimal
std::int32_t DocMaHookDoiTuong(const GameClient& c, MaybeAddress object);  // the Long at +4
std::uint8_t DocTrangThaiDoiTuong(const GameClient& c, MaybeAddress object);
KieuDoiTuong DocKieuDoiTuong(const GameClient& c, MaybeAddress object);
std::int32_t DocToaDoXDoiTuong(const GameClient& c, MaybeAddress object);
std::int32_t DocToaDoYDoiTuong(const GameClient& c, MaybeAddress object);
std::int32_t DocToaDoX1DoiTuong(const GameClient& c, MaybeAddress object);
std::int32_t DocToaDoY1DoiTuong(const GameClient& c, MaybeAddress object);
std::int32_t DocMucDo3068(const GameClient& c, MaybeAddress object);  // 3, 2 or 0

// A list control of the main window as the lister fills it.
class ListSink {
  public:
    virtual ~ListSink() = default;
    virtual void Clear() = 0;
    virtual void AddItem(std::string_view text) = 0;
};

// The object lister: empties `monsterList` (every mode); mode 0 adds two rows per named object
// with X1 of at least 1, mode 1 empties `followCombo` and adds two rows per named object.
void LietKeDoiTuong(const GameClient& c, std::int32_t mode, ListSink& monsterList, ListSink& followCombo);

// The distance from (x, y), the character's position as its record holds it, to the nearest object
// whose raw name contains `text`; 0 when none. A match at distance 0 gives way to the next match.
std::int64_t KhoangCachGanNhat(const GameClient& c, std::int32_t x, std::int32_t y, std::string_view text);

// The name pattern test of the search below: "*" any run, "?" any one character, "#" one digit,
// "[list]" one character of the list, "[!list]" one not in it; the whole text must match, exactly.
bool KhopMau(std::string_view text, std::string_view pattern);

// L(object + OffDoiTuongGiaTri3) of the first object whose raw name matches `pattern`; 0 when none.
std::int32_t TimDoiTuongTheoTen(const GameClient& c, std::string_view pattern);

// --- item readers (base a MangOItem address, table a BangItem address, i a cell 0..300) ---
MaybeAddress DocBlockItem(const GameClient& c);
MaybeAddress DocMangOItem(const GameClient& c);
MaybeAddress DocBangItem(const GameClient& c);
std::int32_t DocO4Mang(const GameClient& c, MaybeAddress base, std::int32_t i);
std::uint8_t DocO8Mang(const GameClient& c, MaybeAddress base, std::int32_t i);
std::uint8_t DocO12Mang(const GameClient& c, MaybeAddress base, std::int32_t i);
GameAddress DocMangGianTiep(const GameClient& c, MaybeAddress table, MaybeAddress base, std::int32_t i);
core::GameText DocTenItem(const GameClient& c, MaybeAddress item);  // trimmed
core::GameText DocIdItem(const GameClient& c, MaybeAddress item);   // decimal
MaybeAddress DocMangItemMatDat(const GameClient& c);

// One cell of the item cell walk.
struct OItem {
    std::int32_t cell = 0;
    std::int32_t place = 0;  // 2: the bag
    GameAddress item = 0;
    core::GameText name;
    std::uint8_t first = 0;
    std::uint8_t second = 0;
};

// Cells 0..300 in order, as the inventory actions walk them.
std::vector<OItem> DocCacOItem(const GameClient& c);

}  // namespace gameaccess
