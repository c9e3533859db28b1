// The table of game addresses, field offsets and game functions of one client version.
// Each program carries exactly its own edition's values (builds/edition_20xx.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace builds {

// Every place in the client that the system reads or writes. An entry without a value holds 0,
// and a read at address 0 fails, so its readers see 0 or "".
struct BangDiaChiGame {
    // Absolute addresses and roots
    std::uint32_t DiaChiGocBlockNVVabo = 0;
    // A default-built table holds 0 everywhere. The bench fills one with CapNhatDiaChiGame before
    // anything reads through it, so a table used without that call leaves every entry at 0.
    std::uint32_t DiaChiGocBlockNV = 0;
    std::uint32_t DiaChiKhoiNhanVat = 0;
    std::uint32_t DiaChiCoHopThoai = 0;
    std::uint32_t DiaChiTenNhanVat = 0;
    std::uint32_t DiaChiMapHienTai = 0;
    std::uint32_t DiaChiMenuNPC = 0;
    std::uint32_t DiaChiSoDongMenu = 0;
    std::uint32_t DiaChiDoiTuongVeThanh = 0;
    std::uint32_t DiaChiCoHoiSinh = 0;
    std::uint32_t DiaChiTenServer = 0;
    std::uint32_t DiaChiSoServer = 0;
    std::uint32_t DiaChiThongBao1 = 0;
    std::uint32_t DiaChiGocNguongLenh37 = 0;
    std::uint32_t DiaChiGocChuoiPK = 0;
    std::uint32_t DiaChiCoGiaNhap = 0;
    std::uint32_t DiaChiChuoiChienTruong = 0;
    std::uint32_t DiaChiShop = 0;
    std::uint32_t DiaChiBuocGiaNhap = 0;
    std::uint32_t DiaChiTuiBoss = 0;
    std::uint32_t DiaChiToaDo = 0;
    std::uint32_t DiaChiMucTieu = 0;
    std::uint32_t DiaChiMucTieuTheoSau = 0;
    std::uint32_t DiaChiCoClickDiChuyen = 0;
    std::uint32_t DiaChiClickX = 0;
    std::uint32_t DiaChiClickY = 0;
    std::uint32_t DiaChiBuocDangNhap = 0;
    std::uint32_t DiaChiNhanVatSo = 0;
    std::uint32_t DiaChiGocChonServer = 0;
    std::uint32_t DiaChiTaiKhoan = 0;
    std::uint32_t DiaChiMatKhau = 0;
    std::uint32_t DiaChiThongBao2 = 0;
    // Buff1 and Buff7 to Buff13 have no row in the support table. They share its type, so a row's
    // flag could point at any of them.
    std::uint32_t DiaChiTrangThaiBuff1 = 0;
    // Buff2 to Buff6 are reached through SupportRow::flag, which is a std::uint32_t member
    // pointer, so these fields must keep that type. By the table's rule that an unset entry reads
    // as 0, an edition that leaves one of them at 0 makes its buff look missing on every check.
    std::uint32_t DiaChiTrangThaiBuff2 = 0;
    std::uint32_t DiaChiTrangThaiBuff3 = 0;
    std::uint32_t DiaChiTrangThaiBuff4 = 0;
    std::uint32_t DiaChiTrangThaiBuff5 = 0;
    std::uint32_t DiaChiTrangThaiBuff6 = 0;
    std::uint32_t DiaChiTrangThaiBuff7 = 0;
    std::uint32_t DiaChiTrangThaiBuff8 = 0;
    std::uint32_t DiaChiTrangThaiBuff9 = 0;
    std::uint32_t DiaChiTrangThaiBuff10 = 0;
    std::uint32_t DiaChiTrangThaiBuff11 = 0;
    std::uint32_t DiaChiTrangThaiBuff12 = 0;
    std::uint32_t DiaChiTrangThaiBuff13 = 0;
    std::uint32_t DiaChiCoBaoVe1 = 0;
    std::uint32_t DiaChiCoBaoVe2 = 0;
    std::uint32_t DiaChiCoBaoVe3 = 0;
    std::uint32_t DiaChiCoDeSau = 0;
    std::uint32_t DiaChiFightPK = 0;
    std::uint32_t DiaChiLatBai = 0;
    std::uint32_t DiaChiHoiThoai1 = 0;
    std::uint32_t DiaChiHoiThoai2 = 0;
    std::uint32_t DiaChiThanhHoa = 0;
    std::uint32_t DiaChiBaoVeMGB = 0;
    std::uint32_t DiaChiDemSuKien = 0;
    std::uint32_t DiaChiSoDeSau = 0;
    std::uint32_t DiaChiToaDoX1 = 0;

    // Offsets inside game objects and the name length
    std::uint32_t OffToaDoXDoiTuong = 0;
    std::uint32_t OffToaDoYDoiTuong = 0;
    std::uint32_t OffDoiTuongGiaTri1 = 0;
    std::uint32_t OffDoiTuongGiaTri2 = 0;
    std::uint32_t OffTenDoiTuong = 0;
    // Stored as std::uint32_t like the offsets around it, so it can be listed in the entries array
    // below.
    std::uint32_t DoDaiTenDoiTuong = 0;
    std::uint32_t OffTrangThaiDoiTuong = 0;
    std::uint32_t OffLoaiDoiTuong = 0;
    std::uint32_t OffMaxTheLuc = 0;
    std::uint32_t OffMonPhai = 0;
    std::uint32_t OffTheLuc = 0;
    std::uint32_t OffTrangThai = 0;
    std::uint32_t OffPK = 0;
    std::uint32_t OffTrenNgua = 0;
    std::uint32_t OffGiaTriLenh37 = 0;
    std::uint32_t OffNguongLenh37 = 0;
    std::uint32_t OffMonPhaiBlockNVVabo = 0;
    std::uint32_t OffDoiTuongGiaTri3 = 0;
    std::uint32_t OffFightBlockNVVabo = 0;

    // Offsets inside the stats block BlockChiSoNV
    std::uint32_t OffMaxHP = 0;
    std::uint32_t OffHP = 0;
    std::uint32_t OffMaxMP = 0;
    std::uint32_t OffMP = 0;
    std::uint32_t OffNopBNCT1 = 0;
    std::uint32_t OffNopBNCT2 = 0;
    std::uint32_t OffTrongCay = 0;
    std::uint32_t OffTMT1 = 0;
    std::uint32_t OffTMT2 = 0;
    std::uint32_t OffTMT3 = 0;
    std::uint32_t OffQuanHam = 0;
    std::uint32_t OffTMTNgoai = 0;
    std::uint32_t OffThitNuong = 0;
    std::uint32_t OffChienTruong = 0;
    std::uint32_t OffDemTYVo = 0;
    std::uint32_t OffDemSuKien2 = 0;
    std::uint32_t OffDemSuKien3 = 0;
    std::uint32_t OffKinhThu3Phe = 0;
    std::uint32_t OffGiaNhap5Doc = 0;
    std::uint32_t OffGiaNhapThieuLam = 0;
    std::uint32_t OffGiaNhapVoDang = 0;
    std::uint32_t OffGiaNhapMinhGiao1 = 0;
    std::uint32_t OffGiaNhapMinhGiao2 = 0;
    std::uint32_t OffGiaNhapThuyYen = 0;

    // Game functions and game objects named by hook commands
    std::uint32_t DoiTuongGiaoDien = 0;
    std::uint32_t HamLongMove = 0;
    std::uint32_t DoiTuongLongMove = 0;
    std::uint32_t HamChayScript = 0;
    std::uint32_t HamHanhDongNhanVat = 0;
    std::uint32_t HamVeThanhHoiSinh = 0;
    std::uint32_t HamSuDungVatPham = 0;
    std::uint32_t HamLenh28 = 0;
    std::uint32_t HamChuyenVatPham = 0;
    std::uint32_t HamLenh14 = 0;
    std::uint32_t HamNgua = 0;
    std::uint32_t HamLenh37 = 0;
    std::uint32_t HamChonDongMenu = 0;
    std::uint32_t HamLatBai = 0;
    // This is the last of 116 fields: 58 in the first group, 19 in the second, 24 in the third and
    // 15 here. The entries array is sized 116. A new field therefore needs both a new entry and a
    // larger size. Too many initializers fails to compile. A missing entry instead leaves a
    // trailing default slot with no name and a null member.
    std::uint32_t HamLenh40 = 0;
};

// Pairs an entry's name with its member. For a table t and entry e, t.*e.member reads the field,
// so {"OffHP", &BangDiaChiGame::OffHP} gives t.OffHP.
struct BangDiaChiGameEntry {
    // Spelled exactly as the member. Renaming a field means changing this string as well, or the
    // name and the member drift apart.
    std::string_view name;
    // Every entry shares this one pointer type. That is why each listed field of BangDiaChiGame is
    // std::uint32_t; a field of another type could not be listed here.
    std::uint32_t BangDiaChiGame::*member;
};

// Every entry by name, in table order (tests and diagnostics walk it).
inline constexpr std::array<BangDiaChiGameEntry, 116> kBangDiaChiGameEntries = {{
    {"DiaChiGocBlockNVVabo", &BangDiaChiGame::DiaChiGocBlockNVVabo},
    {"DiaChiGocBlockNV", &BangDiaChiGame::DiaChiGocBlockNV},
    {"DiaChiKhoiNhanVat", &BangDiaChiGame::DiaChiKhoiNhanVat},
    {"DiaChiCoHopThoai", &BangDiaChiGame::DiaChiCoHopThoai},
    {"DiaChiTenNhanVat", &BangDiaChiGame::DiaChiTenNhanVat},
    {"DiaChiMapHienTai", &BangDiaChiGame::DiaChiMapHienTai},
    {"DiaChiMenuNPC", &BangDiaChiGame::DiaChiMenuNPC},
    {"DiaChiSoDongMenu", &BangDiaChiGame::DiaChiSoDongMenu},
    {"DiaChiDoiTuongVeThanh", &BangDiaChiGame::DiaChiDoiTuongVeThanh},
    {"DiaChiCoHoiSinh", &BangDiaChiGame::DiaChiCoHoiSinh},
    {"DiaChiTenServer", &BangDiaChiGame::DiaChiTenServer},
    {"DiaChiSoServer", &BangDiaChiGame::DiaChiSoServer},
    {"DiaChiThongBao1", &BangDiaChiGame::DiaChiThongBao1},
    {"DiaChiGocNguongLenh37", &BangDiaChiGame::DiaChiGocNguongLenh37},
    {"DiaChiGocChuoiPK", &BangDiaChiGame::DiaChiGocChuoiPK},
    {"DiaChiCoGiaNhap", &BangDiaChiGame::DiaChiCoGiaNhap},
    {"DiaChiChuoiChienTruong", &BangDiaChiGame::DiaChiChuoiChienTruong},
    {"DiaChiShop", &BangDiaChiGame::DiaChiShop},
    {"DiaChiBuocGiaNhap", &BangDiaChiGame::DiaChiBuocGiaNhap},
    {"DiaChiTuiBoss", &BangDiaChiGame::DiaChiTuiBoss},
    {"DiaChiToaDo", &BangDiaChiGame::DiaChiToaDo},
    {"DiaChiMucTieu", &BangDiaChiGame::DiaChiMucTieu},
    {"DiaChiMucTieuTheoSau", &BangDiaChiGame::DiaChiMucTieuTheoSau},
    {"DiaChiCoClickDiChuyen", &BangDiaChiGame::DiaChiCoClickDiChuyen},
    {"DiaChiClickX", &BangDiaChiGame::DiaChiClickX},
    {"DiaChiClickY", &BangDiaChiGame::DiaChiClickY},
    {"DiaChiBuocDangNhap", &BangDiaChiGame::DiaChiBuocDangNhap},
    {"DiaChiNhanVatSo", &BangDiaChiGame::DiaChiNhanVatSo},
    {"DiaChiGocChonServer", &BangDiaChiGame::DiaChiGocChonServer},
    {"DiaChiTaiKhoan", &BangDiaChiGame::DiaChiTaiKhoan},
    {"DiaChiMatKhau", &BangDiaChiGame::DiaChiMatKhau},
    {"DiaChiThongBao2", &BangDiaChiGame::DiaChiThongBao2},
    {"DiaChiTrangThaiBuff1", &BangDiaChiGame::DiaChiTrangThaiBuff1},
    {"DiaChiTrangThaiBuff2", &BangDiaChiGame::DiaChiTrangThaiBuff2},
    {"DiaChiTrangThaiBuff3", &BangDiaChiGame::DiaChiTrangThaiBuff3},
    {"DiaChiTrangThaiBuff4", &BangDiaChiGame::DiaChiTrangThaiBuff4},
    {"DiaChiTrangThaiBuff5", &BangDiaChiGame::DiaChiTrangThaiBuff5},
    {"DiaChiTrangThaiBuff6", &BangDiaChiGame::DiaChiTrangThaiBuff6},
    {"DiaChiTrangThaiBuff7", &BangDiaChiGame::DiaChiTrangThaiBuff7},
    {"DiaChiTrangThaiBuff8", &BangDiaChiGame::DiaChiTrangThaiBuff8},
    {"DiaChiTrangThaiBuff9", &BangDiaChiGame::DiaChiTrangThaiBuff9},
    {"DiaChiTrangThaiBuff10", &BangDiaChiGame::DiaChiTrangThaiBuff10},
    {"DiaChiTrangThaiBuff11", &BangDiaChiGame::DiaChiTrangThaiBuff11},
    {"DiaChiTrangThaiBuff12", &BangDiaChiGame::DiaChiTrangThaiBuff12},
    {"DiaChiTrangThaiBuff13", &BangDiaChiGame::DiaChiTrangThaiBuff13},
    {"DiaChiCoBaoVe1", &BangDiaChiGame::DiaChiCoBaoVe1},
    {"DiaChiCoBaoVe2", &BangDiaChiGame::DiaChiCoBaoVe2},
    {"DiaChiCoBaoVe3", &BangDiaChiGame::DiaChiCoBaoVe3},
    {"DiaChiCoDeSau", &BangDiaChiGame::DiaChiCoDeSau},
    {"DiaChiFightPK", &BangDiaChiGame::DiaChiFightPK},
    {"DiaChiLatBai", &BangDiaChiGame::DiaChiLatBai},
    {"DiaChiHoiThoai1", &BangDiaChiGame::DiaChiHoiThoai1},
    {"DiaChiHoiThoai2", &BangDiaChiGame::DiaChiHoiThoai2},
    {"DiaChiThanhHoa", &BangDiaChiGame::DiaChiThanhHoa},
    {"DiaChiBaoVeMGB", &BangDiaChiGame::DiaChiBaoVeMGB},
    {"DiaChiDemSuKien", &BangDiaChiGame::DiaChiDemSuKien},
    {"DiaChiSoDeSau", &BangDiaChiGame::DiaChiSoDeSau},
    {"DiaChiToaDoX1", &BangDiaChiGame::DiaChiToaDoX1},
    {"OffToaDoXDoiTuong", &BangDiaChiGame::OffToaDoXDoiTuong},
    {"OffToaDoYDoiTuong", &BangDiaChiGame::OffToaDoYDoiTuong},
    {"OffDoiTuongGiaTri1", &BangDiaChiGame::OffDoiTuongGiaTri1},
    {"OffDoiTuongGiaTri2", &BangDiaChiGame::OffDoiTuongGiaTri2},
    {"OffTenDoiTuong", &BangDiaChiGame::OffTenDoiTuong},
    {"DoDaiTenDoiTuong", &BangDiaChiGame::DoDaiTenDoiTuong},
    {"OffTrangThaiDoiTuong", &BangDiaChiGame::OffTrangThaiDoiTuong},
    {"OffLoaiDoiTuong", &BangDiaChiGame::OffLoaiDoiTuong},
    {"OffMaxTheLuc", &BangDiaChiGame::OffMaxTheLuc},
    {"OffMonPhai", &BangDiaChiGame::OffMonPhai},
    {"OffTheLuc", &BangDiaChiGame::OffTheLuc},
    {"OffTrangThai", &BangDiaChiGame::OffTrangThai},
    {"OffPK", &BangDiaChiGame::OffPK},
    {"OffTrenNgua", &BangDiaChiGame::OffTrenNgua},
    {"OffGiaTriLenh37", &BangDiaChiGame::OffGiaTriLenh37},
    {"OffNguongLenh37", &BangDiaChiGame::OffNguongLenh37},
    {"OffMonPhaiBlockNVVabo", &BangDiaChiGame::OffMonPhaiBlockNVVabo},
    {"OffDoiTuongGiaTri3", &BangDiaChiGame::OffDoiTuongGiaTri3},
    {"OffFightBlockNVVabo", &BangDiaChiGame::OffFightBlockNVVabo},
    {"OffMaxHP", &BangDiaChiGame::OffMaxHP},
    {"OffHP", &BangDiaChiGame::OffHP},
    {"OffMaxMP", &BangDiaChiGame::OffMaxMP},
    {"OffMP", &BangDiaChiGame::OffMP},
    {"OffNopBNCT1", &BangDiaChiGame::OffNopBNCT1},
    {"OffNopBNCT2", &BangDiaChiGame::OffNopBNCT2},
    {"OffTrongCay", &BangDiaChiGame::OffTrongCay},
    {"OffTMT1", &BangDiaChiGame::OffTMT1},
    {"OffTMT2", &BangDiaChiGame::OffTMT2},
    {"OffTMT3", &BangDiaChiGame::OffTMT3},
    {"OffQuanHam", &BangDiaChiGame::OffQuanHam},
    {"OffTMTNgoai", &BangDiaChiGame::OffTMTNgoai},
    {"OffThitNuong", &BangDiaChiGame::OffThitNuong},
    {"OffChienTruong", &BangDiaChiGame::OffChienTruong},
    {"OffDemTYVo", &BangDiaChiGame::OffDemTYVo},
    {"OffDemSuKien2", &BangDiaChiGame::OffDemSuKien2},
    {"OffDemSuKien3", &BangDiaChiGame::OffDemSuKien3},
    {"OffKinhThu3Phe", &BangDiaChiGame::OffKinhThu3Phe},
    {"OffGiaNhap5Doc", &BangDiaChiGame::OffGiaNhap5Doc},
    {"OffGiaNhapThieuLam", &BangDiaChiGame::OffGiaNhapThieuLam},
    {"OffGiaNhapVoDang", &BangDiaChiGame::OffGiaNhapVoDang},
    {"OffGiaNhapMinhGiao1", &BangDiaChiGame::OffGiaNhapMinhGiao1},
    {"OffGiaNhapMinhGiao2", &BangDiaChiGame::OffGiaNhapMinhGiao2},
    {"OffGiaNhapThuyYen", &BangDiaChiGame::OffGiaNhapThuyYen},
    {"DoiTuongGiaoDien", &BangDiaChiGame::DoiTuongGiaoDien},
    {"HamLongMove", &BangDiaChiGame::HamLongMove},
    {"DoiTuongLongMove", &BangDiaChiGame::DoiTuongLongMove},
    {"HamChayScript", &BangDiaChiGame::HamChayScript},
    {"HamHanhDongNhanVat", &BangDiaChiGame::HamHanhDongNhanVat},
    {"HamVeThanhHoiSinh", &BangDiaChiGame::HamVeThanhHoiSinh},
    {"HamSuDungVatPham", &BangDiaChiGame::HamSuDungVatPham},
    {"HamLenh28", &BangDiaChiGame::HamLenh28},
    {"HamChuyenVatPham", &BangDiaChiGame::HamChuyenVatPham},
    {"HamLenh14", &BangDiaChiGame::HamLenh14},
    {"HamNgua", &BangDiaChiGame::HamNgua},
    {"HamLenh37", &BangDiaChiGame::HamLenh37},
    {"HamChonDongMenu", &BangDiaChiGame::HamChonDongMenu},
    {"HamLatBai", &BangDiaChiGame::HamLatBai},
    {"HamLenh40", &BangDiaChiGame::HamLenh40},
}};

}  // namespace builds
