// Character state readers: the chains to the character's blocks, HP, MP, position, map, name,
// school route, PK class and the quest counters of the stats block. Every reader walks its chain
// afresh; a read that fails gives 0 or "", so a client at its login screens reads as empty.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/game_text.h"
#include "gameaccess/game_client.h"

namespace gameaccess {

// Offsets of the character's own blocks that the address table does not hold.
namespace character_layout {
inline constexpr std::int64_t kChainNV1 = 20;  // BlockNV chain: +20, +12, +28, then +28
inline constexpr std::int64_t kChainNV2 = 12;
inline constexpr std::int64_t kChainNV3 = 28;
inline constexpr std::int64_t kBlockNVInChain = 28;
inline constexpr std::int64_t kChainVabo = 8;      // BlockNVVabo: L(L(L(root)) + 8)
inline constexpr std::int64_t kVaboAnchorX = 824;  // Quorlin2020's anchor point
inline constexpr std::int64_t kVaboAnchorY = 828;
inline constexpr std::int64_t kVaboTitle = 896;  // display title, 100 bytes
inline constexpr std::size_t kTitleLength = 100;
inline constexpr std::size_t kNameLength = 44;   // character and server name fields
inline constexpr std::int64_t kCoordY = 4;       // Y beside X at L(DiaChiToaDo)
inline constexpr std::int64_t kSkillRoot = 112;  // N1 = L(L(DiaChiGocChuoiPK) + 112)
inline constexpr std::int64_t kSkillNext = 108;  // N2 = L(L(N1 + 108) + 108)
inline constexpr std::int64_t kSkillLow = 204;
inline constexpr std::int64_t kSkillHigh = 236;
inline constexpr std::int64_t kWord20448C = 0x20448C;
inline constexpr std::size_t kBattlefieldTextLength = 100;
}  // namespace character_layout

// --- chains and blocks ---
std::optional<GameAddress> DocBlockNV(const GameClient& c);  // p4 + 28; nothing when a hop overflows
std::optional<GameAddress> DocBlockNVVabo(const GameClient& c);
std::int32_t DocCoNhanVat(const GameClient& c);  // 0: the event routines create a party first

// --- stats, position and map ---
std::int32_t DocHP(const GameClient& c);
std::int32_t DocMaxHP(const GameClient& c);
std::int32_t DocMP(const GameClient& c);
std::int32_t DocMaxMP(const GameClient& c);
std::int32_t DocToaDoX(const GameClient& c);
std::int32_t DocToaDoY(const GameClient& c);
// The anchor point: Quorlin2020 from BlockNVVabo, Quorlin2023 from DiaChiToaDoX1 (which has no value,
// so it reads 0, 0).
std::int32_t DocToaDoX1(const GameClient& c, MaybeAddress blockNVVabo);
std::int32_t DocToaDoY1(const GameClient& c, MaybeAddress blockNVVabo);
std::int32_t DocMapHienTai(const GameClient& c);  // any value below 2 gives 1

// BangBanDo: map id to name (TCVN3), else the id in decimal.
core::GameText TenBanDo(std::int32_t mapId);

struct BanDo {
    std::int32_t id;
    std::string_view utf8Name;
};
inline constexpr std::array<BanDo, 10> kBangBanDo = {{
    {100, "Tuyền Châu"},
    {150, "Dương Châu"},
    {200, "Biện Kinh"},
    {350, "Tương Dương"},
    {425, "Võ Lâm Minh"},
    {500, "Phụng Tường"},
    {6000, "Đại Lý"},
    {6100, "Quỳnh Kết"},
    {6200, "Hưng Khánh"},
    {6300, "Thất Lạc Nhai"},
}};

// --- identity and status ---
core::GameText DocTenNhanVat(const GameClient& c);                            // after the first "*", trimmed
core::GameText DocTenHienThi(const GameClient& c, MaybeAddress blockNVVabo);  // Quorlin2020's title

// MaMonPhai: school-route codes (whole 32-bit values) and their abbreviations.
struct MonPhai {
    std::string_view abbreviation;
    std::array<std::uint32_t, 4> codes;  // unused places hold 0xFFFFFFFF, which no route has
};
inline constexpr std::uint32_t kNoCode = 0xFFFFFFFF;
inline constexpr std::array<MonPhai, 22> kBangMaMonPhai = {{
    {"VMP", {0x100, 0x101, 0x202, 0x203}},
    {"Thi", {0x200, kNoCode, kNoCode, kNoCode}},
    {"TLD", {0x1020101, 0x1020102, kNoCode, kNoCode}},
    {"TLT", {0x1030100, 0x1030101, kNoCode, kNoCode}},
    {"TLQ", {0x1040100, 0x1040101, kNoCode, kNoCode}},
    {"VDK", {0x20E0100, 0x20E0101, 0x20E0202, 0x20E0203}},
    {"VDB", {0x20F0100, 0x20F0101, 0x20F0202, 0x20F0203}},
    {"NMK", {0x3080202, 0x3080203, kNoCode, kNoCode}},
    {"NMD", {0x3090202, 0x3090203, kNoCode, kNoCode}},
    {"CBQ", {0x40B0100, 0x40B0101, 0x40B0202, 0x40B0203}},
    {"CBB", {0x40C0100, 0x40C0101, 0x40C0202, 0x40C0203}},
    {"DM", {0x5060100, 0x5060101, 0x5060202, 0x5060203}},
    {"DGT", {0x6110100, 0x6110101, 0x6110202, 0x6110203}},
    {"DGC", {0x6120100, 0x6120101, 0x6120202, 0x6120203}},
    {"HD", {0x7140100, 0x7140101, 0x7140202, 0x7140203}},
    {"CS", {0x7150100, 0x7150101, 0x7150202, 0x7150203}},
    {"CLK", {0x8170100, 0x8170101, kNoCode, kNoCode}},
    {"MGD", {0x9190100, 0x9190101, 0x9190202, 0x9190203}},
    {"MGB", {0x91A0100, 0x91A0101, 0x91A0202, 0x91A0203}},
    {"MGH", {0x91B0100, 0x91B0101, 0x91B0202, 0x91B0203}},
    {"TYV", {0xA1D0202, 0xA1D0203, kNoCode, kNoCode}},
    {"TYN", {0xA1E0202, 0xA1E0203, kNoCode, kNoCode}},
}};

// The abbreviation of a route code; any other code as its decimal text ("0" when the read failed).
core::GameText TenMonPhai(std::int32_t code);
core::GameText DocMonPhai(const GameClient& c, MaybeAddress blockNV);

// HangPK: the PK class of a PK value, by exact ranges (267, 800..900 and 65892 give 0).
std::int32_t HangPK(std::int32_t v);
std::int32_t DocPK(const GameClient& c, MaybeAddress object);

std::uint8_t DocTrenNgua(const GameClient& c, MaybeAddress object);  // 0 on foot, 1 mounted
std::uint8_t DocHinhThe(const GameClient& c);                        // 2 and above: female
std::uint8_t DocByteVabo5E8(const GameClient& c);
std::int32_t DocCoHopThoai(const GameClient& c);  // above 0 while a message waits for Enter
std::uint8_t CoHopHoiSinh(const GameClient& c);
std::uint8_t CoMonPhai(const GameClient& c);  // non-zero: already in a school (clamped to 255)
std::int32_t CoMonPhai2(const GameClient& c);
std::int32_t CoBuff1(const GameClient& c);
std::int32_t CoBuff2(const GameClient& c);
std::int32_t CoBuff3(const GameClient& c);
std::int32_t CoDiaChi(const GameClient& c, GameAddress address);  // 1 when L(address) is non-zero

// --- skill words (the index argument is not used) ---
std::int32_t DocKyNang1Thap(std::int32_t index, const GameClient& c);
std::int32_t DocKyNang1Cao(std::int32_t index, const GameClient& c);
std::int32_t DocKyNang2Thap(std::int32_t index, const GameClient& c);
std::int32_t DocKyNang2Cao(std::int32_t index, const GameClient& c);

// --- stats-block counters. Narrowed values are clamped into the result type, so a game value
// that does not fit stays non-zero and the program keeps running. ---
std::int16_t DocSoBNCTDaNop(const GameClient& c);
std::uint8_t DocBuocGiupTrongCay(const GameClient& c);
std::uint8_t DocSoCayDaTrong(const GameClient& c);
std::int16_t DocTrangThaiTMT(const GameClient& c);
bool CoThuongTMT(const GameClient& c);
bool ThangTMT(const GameClient& c);
std::uint8_t DocByte204D6C(const GameClient& c);
std::uint8_t DocBuocThitNuong(const GameClient& c);
std::uint8_t CoThuongChienTruong(const GameClient& c);
std::int16_t DocBuocGiaNhap5doc(const GameClient& c);
std::int16_t DocBuocGiaNhapThieuL(const GameClient& c);
std::int16_t DocBuocGiaNhapVoDang(const GameClient& c);
std::int16_t DocNhiemVuNhapMonA(const GameClient& c);
std::int16_t DocNhiemVuNhapMonB(const GameClient& c);
std::int16_t DocByte2053C4(const GameClient& c);
std::int32_t DocWord20448C(const GameClient& c);
// True when the Long at K + offset is non-zero: whether a stats-block field (the military rank
// at OffQuanHam) is set, read like its siblings rather than at address 0.
bool CoGiaTriCong(const GameClient& c, std::uint32_t offset);

// --- other readers and small functions ---
// Kind 0: L(K + offset); 1: B(K + offset); 2: L(offset) as an absolute address; other kinds 0.
std::int32_t DocTheoKieu(const GameClient& c, std::uint32_t offset, std::int32_t kind);
std::int32_t DocDoiTuong3680(const GameClient& c, MaybeAddress address);
std::int32_t DocGiaTri52C0(const GameClient& c);
core::GameText DocTenItemNhiemVu(const GameClient& c);  // battlefield item text without any "x1"
core::GameText ReadStringSafe(const GameClient& c, GameAddress address, std::size_t length);
// low + high × 65536; nothing when the sum leaves 32 bits.
std::optional<std::int32_t> GhepLParam(std::int32_t low, std::int16_t high);
constexpr bool SoSanhBang(std::int64_t a, std::int64_t b) {
    return a == b;
}
// The text up to and including its first blank; "" when it has none.
core::GameText LayTuDau(std::string_view text);

}  // namespace gameaccess
