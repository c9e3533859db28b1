// Character state readers over the memory primitives and the edition's address table.
#include "gameaccess/character_readers.h"

#include <string>

#include "core/tcvn3.h"

namespace gameaccess {

namespace cl = character_layout;

namespace {

// K, the stats block BlockChiSoNV.
MaybeAddress StatsBlock(const GameClient& c) {
    // Every stats reader reaches the block through here, so the block address is taken anew on
    // each call and nothing is cached between reads.
    return At(L(c, c.table.DiaChiKhoiNhanVat), 0);
}

// Offsets passed here are relative to the stats block. The HP and MP readers, the counters below
// and kinds 0 and 1 of DocTheoKieu all use it.
MaybeAddress InStats(const GameClient& c, std::int64_t offset) {
    return At(StatsBlock(c), offset);
}

// Collapses any non-zero Long to 1, so 7 and -1 both give 1 and only 0 gives 0. The buff, revive,
// join and address flags rely on this.
std::int32_t FlagAt(const GameClient& c, GameAddress address) {
    return L(c, address) != 0 ? 1 : 0;
}

// Skill chain roots N1 and N2.
MaybeAddress SkillChain1(const GameClient& c) {
    // The inner hop applies kSkillRoot (112) to the root. The outer hop uses offset 0, so N1 is
    // the result of the second hop itself.
    return Hop(c, Hop(c, c.table.DiaChiGocChuoiPK, cl::kSkillRoot), 0);
}
MaybeAddress SkillChain2(const GameClient& c) {
    // Builds on SkillChain1's result, so any change to N1's chain also moves N2. Two hops of
    // kSkillNext (108) are followed by one of 0.
    return Hop(c, Hop(c, At(SkillChain1(c), cl::kSkillNext), cl::kSkillNext), 0);
}

}  // namespace

// --- chains and blocks ---

std::optional<GameAddress> DocBlockNV(const GameClient& c) {
    // Each hop starts from the previous hop's result, so the offsets 20, 12, 28, 28 must stay in
    // this order.
    const auto p1 = Hop(c, c.table.DiaChiGocBlockNV, cl::kChainNV1);
    const auto p2 = Hop(c, p1, cl::kChainNV2);
    const auto p3 = Hop(c, p2, cl::kChainNV3);
    return Hop(c, p3, cl::kBlockNVInChain);
}

std::optional<GameAddress> DocBlockNVVabo(const GameClient& c) {
    // Offsets 0, kChainVabo, 0. DocHinhThe and DocByteVabo5E8 call this afresh instead of taking a
    // block argument.
    const auto a = Hop(c, c.table.DiaChiGocBlockNVVabo, 0);  // L(root)
    const auto bPlus8 = Hop(c, a, cl::kChainVabo);           // L(L(root)) + 8
    return Hop(c, bPlus8, 0);
}

std::int32_t DocCoNhanVat(const GameClient& c) {
    // Walks the same four offsets as DocBlockNV, but from DiaChiKhoiNhanVat instead of
    // DiaChiGocBlockNV, and reads a byte at the end instead of returning the address.
    const auto p1 = Hop(c, c.table.DiaChiKhoiNhanVat, cl::kChainNV1);
    const auto p2 = Hop(c, p1, cl::kChainNV2);
    const auto p3 = Hop(c, p2, cl::kChainNV3);
    return B(c, Hop(c, p3, cl::kBlockNVInChain));
}

// --- stats, position and map ---

std::int32_t DocHP(const GameClient& c) {
    // The HP and MP offsets come from the edition's table, so editions differ only in OffHP,
    // OffMaxHP, OffMP and OffMaxMP.
    return L(c, InStats(c, c.table.OffHP));
}
std::int32_t DocMaxHP(const GameClient& c) {
    return L(c, InStats(c, c.table.OffMaxHP));
}
std::int32_t DocMP(const GameClient& c) {
    return L(c, InStats(c, c.table.OffMP));
}
std::int32_t DocMaxMP(const GameClient& c) {
    return L(c, InStats(c, c.table.OffMaxMP));
}

std::int32_t DocToaDoX(const GameClient& c) {
    // X sits at offset 0 and Y at kCoordY (4) past the same hop from DiaChiToaDo.
    return L(c, Hop(c, c.table.DiaChiToaDo, 0));
}
std::int32_t DocToaDoY(const GameClient& c) {
    return L(c, Hop(c, c.table.DiaChiToaDo, cl::kCoordY));
}

std::int32_t DocToaDoX1(const GameClient& c, MaybeAddress blockNVVabo) {
    // When the edition takes its anchor from the table, the blockNVVabo argument is ignored.
    if (c.edition.anchorFromTable()) {
        return L(c, c.table.DiaChiToaDoX1);
    }
    return L(c, At(blockNVVabo, cl::kVaboAnchorX));
}

std::int32_t DocToaDoY1(const GameClient& c, MaybeAddress blockNVVabo) {
    if (c.edition.anchorFromTable()) {
        // In the table branch, Y sits kCoordY (4) bytes past DiaChiToaDoX1.
        return L(c, At(c.table.DiaChiToaDoX1, cl::kCoordY));
    }
    return L(c, At(blockNVVabo, cl::kVaboAnchorY));
}

std::int32_t DocMapHienTai(const GameClient& c) {
    const std::int32_t map = L(c, c.table.DiaChiMapHienTai);
    // For example, 0 (a failed read) and -5 both give 1, while 2 stays 2.
    return map < 2 ? 1 : map;
}

core::GameText TenBanDo(std::int32_t mapId) {
    // Linear scan in which the first matching id wins. If a name cannot be encoded to TCVN3, the
    // result is empty; an unknown id such as 123 gives "123".
    for (const auto& m : kBangBanDo) {
        if (m.id == mapId) {
            return core::tcvn3::FromUtf8(m.utf8Name).value_or(core::GameText());
        }
    }
    return std::to_string(mapId);
}

// --- identity and status ---

core::GameText DocTenNhanVat(const GameClient& c) {
    // Reads the 44-byte name field and keeps only what NameAfterStar returns.
    return NameAfterStar(S(c, c.table.DiaChiTenNhanVat, cl::kNameLength));
}

core::GameText DocTenHienThi(const GameClient& c, MaybeAddress blockNVVabo) {
    // The title is the 100 bytes at blockNVVabo + 896.
    return S(c, At(blockNVVabo, cl::kVaboTitle), cl::kTitleLength);
}

core::GameText TenMonPhai(std::int32_t code) {
    // The cast makes the comparison use the whole 32-bit pattern. For example, 0x20E0202 gives
    // "VDK", and a failed read of 0 matches no route.
    const auto whole = static_cast<std::uint32_t>(code);
    for (const auto& route : kBangMaMonPhai) {
        for (const auto routeCode : route.codes) {
            if (routeCode == whole) {
                return core::GameText(route.abbreviation);
            }
        }
    }
    return std::to_string(code);
}

core::GameText DocMonPhai(const GameClient& c, MaybeAddress blockNV) {
    // The route code lies at blockNV + OffMonPhai, an offset taken from the table.
    return TenMonPhai(L(c, At(blockNV, c.table.OffMonPhai)));
}

std::int32_t HangPK(std::int32_t v) {
    struct Range {
        std::int32_t last;
        std::int32_t hang;
    };
    static constexpr Range kRanges[] = {
        {12, 0}, {266, 1}, {267, 0}, {522, 4}, {799, 5}, {900, 0}, {65891, 2}, {65892, 0},
    };
    // Ranges are tried in order and the first whose last is at least v wins, so each entry covers
    // the values from the previous last + 1 up to its own last. For example, 300 skips 12, 266 and
    // 267 and gives 4 at 522; 850 gives 0 at 900; 65891 gives 2; any negative value gives 0.
    for (const auto& r : kRanges) {
        if (v <= r.last) {
            return r.hang;
        }
    }
    // Only values above 65892 reach here.
    return 3;
}

std::int32_t DocPK(const GameClient& c, MaybeAddress object) {
    return HangPK(L(c, At(object, c.table.OffPK)));
}

std::uint8_t DocTrenNgua(const GameClient& c, MaybeAddress object) {
    return static_cast<std::uint8_t>(B(c, At(object, c.table.OffTrenNgua)));
}

std::uint8_t DocHinhThe(const GameClient& c) {
    // Walks BlockNVVabo itself, then reads the byte at the table's OffMonPhaiBlockNVVabo.
    return static_cast<std::uint8_t>(B(c, At(DocBlockNVVabo(c), c.table.OffMonPhaiBlockNVVabo)));
}

std::uint8_t DocByteVabo5E8(const GameClient& c) {
    return static_cast<std::uint8_t>(B(c, At(DocBlockNVVabo(c), c.table.OffFightBlockNVVabo)));
}

std::int32_t DocCoHopThoai(const GameClient& c) {
    return L(c, c.table.DiaChiCoHopThoai);
}

std::uint8_t CoHopHoiSinh(const GameClient& c) {
    return static_cast<std::uint8_t>(FlagAt(c, c.table.DiaChiCoHoiSinh));
}

std::uint8_t CoMonPhai(const GameClient& c) {
    // Unlike the flag readers, this keeps the magnitude, clamped into a byte, rather than
    // collapsing it to 1.
    return core::NarrowClamped<std::uint8_t>(L(c, c.table.DiaChiBuocGiaNhap));
}

std::int32_t CoMonPhai2(const GameClient& c) {
    return FlagAt(c, c.table.DiaChiCoGiaNhap);
}

std::int32_t CoBuff1(const GameClient& c) {
    return FlagAt(c, c.table.DiaChiCoBaoVe2);
}
std::int32_t CoBuff2(const GameClient& c) {
    return FlagAt(c, c.table.DiaChiCoBaoVe1);
}
std::int32_t CoBuff3(const GameClient& c) {
    return FlagAt(c, c.table.DiaChiCoBaoVe3);
}

std::int32_t CoDiaChi(const GameClient& c, GameAddress address) {
    return FlagAt(c, address);
}

// --- skill words ---

std::int32_t DocKyNang1Thap(std::int32_t /*index*/, const GameClient& c) {
    // Each call walks the whole skill chain again, and the index plays no part in the address.
    return L(c, At(SkillChain1(c), cl::kSkillLow));
}
std::int32_t DocKyNang1Cao(std::int32_t /*index*/, const GameClient& c) {
    return L(c, At(SkillChain1(c), cl::kSkillHigh));
}
std::int32_t DocKyNang2Thap(std::int32_t /*index*/, const GameClient& c) {
    return L(c, At(SkillChain2(c), cl::kSkillLow));
}
std::int32_t DocKyNang2Cao(std::int32_t /*index*/, const GameClient& c) {
    return L(c, At(SkillChain2(c), cl::kSkillHigh));
}

// --- stats-block counters ---

std::int16_t DocSoBNCTDaNop(const GameClient& c) {
    return static_cast<std::int16_t>(B(c, InStats(c, c.table.OffNopBNCT1)));
}
std::uint8_t DocBuocGiupTrongCay(const GameClient& c) {
    return static_cast<std::uint8_t>(B(c, InStats(c, c.table.OffNopBNCT2)));
}
std::uint8_t DocSoCayDaTrong(const GameClient& c) {
    return static_cast<std::uint8_t>(B(c, InStats(c, c.table.OffTrongCay)));
}
std::int16_t DocTrangThaiTMT(const GameClient& c) {
    return static_cast<std::int16_t>(B(c, InStats(c, c.table.OffTMT1)));
}
bool CoThuongTMT(const GameClient& c) {
    // Any non-zero Long counts as a reward, negatives included.
    return L(c, InStats(c, c.table.OffTMT2)) != 0;
}
bool ThangTMT(const GameClient& c) {
    // The threshold is inclusive: 999 gives false and 1000 gives true.
    return L(c, InStats(c, c.table.OffTMT3)) >= 1000;
}
std::uint8_t DocByte204D6C(const GameClient& c) {
    return static_cast<std::uint8_t>(B(c, InStats(c, c.table.OffTMTNgoai)));
}
std::uint8_t DocBuocThitNuong(const GameClient& c) {
    return static_cast<std::uint8_t>(B(c, InStats(c, c.table.OffThitNuong)));
}
std::uint8_t CoThuongChienTruong(const GameClient& c) {
    return static_cast<std::uint8_t>(B(c, InStats(c, c.table.OffChienTruong)));
}
std::int16_t DocBuocGiaNhap5doc(const GameClient& c) {
    // The word is clamped into int16 rather than cast, unlike the byte counters above.
    return core::NarrowClamped<std::int16_t>(W(c, InStats(c, c.table.OffGiaNhap5Doc)));
}
std::int16_t DocBuocGiaNhapThieuL(const GameClient& c) {
    return core::NarrowClamped<std::int16_t>(W(c, InStats(c, c.table.OffGiaNhapThieuLam)));
}
std::int16_t DocBuocGiaNhapVoDang(const GameClient& c) {
    return core::NarrowClamped<std::int16_t>(W(c, InStats(c, c.table.OffGiaNhapVoDang)));
}
std::int16_t DocNhiemVuNhapMonA(const GameClient& c) {
    return core::NarrowClamped<std::int16_t>(L(c, InStats(c, c.table.OffGiaNhapMinhGiao1)));
}
std::int16_t DocNhiemVuNhapMonB(const GameClient& c) {
    return core::NarrowClamped<std::int16_t>(L(c, InStats(c, c.table.OffGiaNhapMinhGiao2)));
}
std::int16_t DocByte2053C4(const GameClient& c) {
    return static_cast<std::int16_t>(B(c, InStats(c, c.table.OffGiaNhapThuyYen)));
}
std::int32_t DocWord20448C(const GameClient& c) {
    // The offset is fixed in character_layout rather than taken from the edition's table.
    return W(c, InStats(c, cl::kWord20448C));
}
bool CoGiaTriCong(const GameClient& c, std::uint32_t offset) {
    return L(c, InStats(c, offset)) != 0;
}

// --- other readers ---

std::int32_t DocTheoKieu(const GameClient& c, std::uint32_t offset, std::int32_t kind) {
    switch (kind) {
        case 0:
            return L(c, InStats(c, offset));
        case 1:
            return B(c, InStats(c, offset));
        case 2:
            // Kind 2 bypasses the stats block and uses the offset as an absolute address.
            return L(c, offset);
        default:
            return 0;
    }
}

std::int32_t DocDoiTuong3680(const GameClient& c, MaybeAddress address) {
    return L(c, At(address, c.table.OffGiaTriLenh37));
}

std::int32_t DocGiaTri52C0(const GameClient& c) {
    // A single hop from the table's root with OffNguongLenh37, then a Long read at the result.
    return L(c, Hop(c, c.table.DiaChiGocNguongLenh37, c.table.OffNguongLenh37));
}

core::GameText DocTenItemNhiemVu(const GameClient& c) {
    core::GameText text = S(c, c.table.DiaChiChuoiChienTruong, cl::kBattlefieldTextLength);
    // The search resumes at the erase point. For example, "Axe x1" finds "x1" at 4, erases it to
    // "Axe ", and the next search from 4 finds nothing.
    for (auto pos = text.find("x1"); pos != core::GameText::npos; pos = text.find("x1", pos)) {
        text.erase(pos, 2);
    }
    return text;
}

core::GameText ReadStringSafe(const GameClient& c, GameAddress address, std::size_t length) {
    // Passes its arguments straight to S unchanged.
    return S(c, address, length);
}

std::optional<std::int32_t> GhepLParam(std::int32_t low, std::int16_t high) {
    // Pack16 takes the high half before the low half, the reverse of this function's parameter
    // order.
    return core::Pack16(high, low);
}

core::GameText LayTuDau(std::string_view text) {
    // For example, "abc def" gives "abc " with the blank kept, "abc" gives "", and " x" gives " ".
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return {};
    }
    return core::GameText(text.substr(0, blank + 1));
}

}  // namespace gameaccess
