// Start-up defaults of the global tables and the role-holder lookup.
#include "settings/global_tables.h"

#include "core/tcvn3.h"

namespace settings {
namespace {

using namespace core::literals;

// One default cell: the table column as category, the row as entry, and its name.
struct NameDefault {
    int column;
    int row;
    std::string_view name;  // TCVN3 bytes
};

// BangTenNPC defaults by category. Categories 2 and 3 are the dungeon bosses that the dungeon
// routines look for; they start filled like the others.
constexpr NameDefault kTenNPC[] = {
    // 1: dungeon DHC (the first name really has two blanks before "Thầy")
    {1, 1, "Thiên Âm  Thầy Mo"_vn},
    {1, 2, "Đầu Sỏ Ngục Tốt Thiên Âm"_vn},
    {1, 3, "Cung Chủ Địa Huyền Cung"_vn},
    {1, 4, "Uyển Nhu Vân"_vn},
    {1, 5, "Uyển Thanh Nhi"_vn},
    {1, 6, "Lôi Đường Chủ Phương Châu"_vn},
    {1, 7, "Hỏa Đường Chủ Tiền Chích"_vn},
    {1, 8, "Phong Đường Chủ Phong Mãn Trần"_vn},
    {1, 9, "Hồng Kỳ Chủ Hồng Tinh"_vn},
    {1, 10, "Hắc Kỳ Chủ Ô Mai Vũ"_vn},
    {1, 11, "Lam Kỳ Chủ Lam ẩn Hạc"_vn},
    {1, 12, "Hoàng Kỳ Chủ Hoàng Siêu"_vn},
    {1, 13, "Bạch Kỳ Chủ Bạch Lăng Tiêu"_vn},
    {1, 14, "Thiên Âm Sát Thủ Tinh Anh"_vn},
    {1, 15, "Thiên Âm Tín Sứ Tinh Anh"_vn},
    {1, 16, "Thiên Âm Thích Khách Tinh Anh"_vn},
    {1, 17, "Thiên Âm Mật Thám Tinh Anh"_vn},
    {1, 18, "Thiên Âm Đại Tinh Anh"_vn},
    {1, 19, "Bạch Kỳ Tinh Anh"_vn},
    {1, 23, "Đầu Sỏ Ngục Tốt"_vn},
    {1, 25, "Lâu La Thám Tử"_vn},
    {1, 26, "Nga My Liễu Hiên"_vn},
    {1, 27, "Thám Tử Tuần Tra"_vn},
    // 2: dungeon LSB
    {2, 1, "Tống Giang"_vn},
    {2, 2, "Trí Đa Tinh Ngô Dụng"_vn},
    {2, 3, "Cửu Vân Long Sử Tiến"_vn},
    {2, 4, "Tiểu Tuyền Phong Sài Tiến"_vn},
    {2, 5, "Đại Đao Quan Thắng"_vn},
    {2, 6, "Nhập Vân Long Công Tôn Thắng"_vn},
    {2, 7, "Báo Tử Đầu Lâm Xung"_vn},
    {2, 8, "Hoa Hòa Thượng Lỗ Trí Thâm"_vn},
    {2, 9, "Hành Giả Võ Tòng"_vn},
    {2, 10, "Túy Bán Tiên Phong Nhất Phàm"_vn},
    {2, 11, "Bệnh Quan Sác Dương Hùng"_vn},
    {2, 12, "Phanh Mệnh Tam Lang Thạch Tú"_vn},
    {2, 13, "Nhất Trượng Thanh Hổ Tam Nương"_vn},
    {2, 14, "Song Thương Tướng Đổng Bình"_vn},
    {2, 15, "Thanh Diện Thú Dương Trí"_vn},
    {2, 16, "Tích Lịch Hỏa Tần Minh"_vn},
    {2, 17, "Song Tiên Hô Diên Chước"_vn},
    {2, 18, "Hắc Toàn Phong Lý Quỳ"_vn},
    {2, 19, "Dê"_vn},
    {2, 20, "Vịt"_vn},
    {2, 21, "Gà"_vn},
    {2, 22, "Ngỗng"_vn},
    // 3: dungeon VKT
    {3, 1, "Xạ Thủ Binh Mã Dũng"_vn},
    {3, 2, "Binh Mã Dũng"_vn},
    {3, 3, "Hỏa Diễm Khổi Lỗi"_vn},
    {3, 4, "Thạch Nhân Quỹ Khổi Lỗi"_vn},
    {3, 5, "Mộc Nhân Yêu"_vn},
    {3, 6, "Hỏa Diễm Khôi Lỗi"_vn},
    {3, 7, "Cơ Quan Bàn Long Trụ"_vn},
    {3, 8, "Thống lĩnh tượng binh mã"_vn},
    {3, 9, "Thiên Kiếm Diệp Phong"_vn},
    {3, 10, "Nhân Kiếm Diệp Mộng"_vn},
    {3, 11, "Địa Kiếm Diệp Băng"_vn},
    {3, 12, "Binh Mã Bách Phu Trưởng"_vn},
    {3, 13, "Ma Kiếm Nô"_vn},
    // 4: tournament registration
    {4, 1, "Đặc sứ Đại Hội Tỷ Võ"_vn},
    // 5: chests and bags
    {5, 0, "Khong co gi"_vn},
    {5, 1, "Đào Hoa Đảo Chủ Hoàng Long"_vn},
    {5, 2, "Tây Vực Thương Lang Bá Vương"_vn},
    {5, 3, "Ngọc Sơn Chi Linh Thiên Cửu"_vn},
    {5, 4, "U Trạch Chi ảnh Minh Võ"_vn},
    {5, 5, "Rương Vàng Đại Chiến"_vn},
    {5, 6, "Đại Chiến Bảo Hạp"_vn},
    {5, 7, "Thiên Tầm Bảo Rương cấp cao"_vn},
    {5, 8, "Thiên Tầm Bảo Rương cấp trung"_vn},
    {5, 9, "Thiên Tầm Bảo Rương cấp thấp"_vn},
    {5, 10, "Sinh lực Thánh Hỏa Đàn"_vn},
    {5, 11, "Công kích Thánh Hỏa Đàn"_vn},
    {5, 12, "Kinh nghiệm Thánh Hỏa Đàn"_vn},
    {5, 13, "Bảo rương Tài nguyên"_vn},
    // 6: mushrooms and their keepers
    {6, 1, "Ngọc Tu La Tiêu Dịch"_vn},
    {6, 2, "Cửu Long Thôn Vân Thú"_vn},
    {6, 3, "Thần Thú Tịch Tà"_vn},
    {6, 4, "Hoang Hỏa Lưu Kim"_vn},
    {6, 5, "Gia Luật Phi Hồng"_vn},
    {6, 6, "Mộc Quế Anh"_vn},
    {6, 7, "Dương Tôn Bảo"_vn},
    {6, 8, "Nấm Lam"_vn},
    {6, 9, "Nấm Lục"_vn},
    {6, 10, "Nấm Đỏ"_vn},
    {6, 11, "Cột Thu Lôi"_vn},
    {6, 12, "Nấm Đen"_vn},
    // 7: battlefield registration and rewards
    {7, 1, "Mộ lương quan phe Liêu"_vn},
    {7, 2, "Mộ Lương Quan-Tống"_vn},
    {7, 3, "Lien Dau Tiep Dan Quan"_vn},
    {7, 4, "Người tiếp dẫn Ân Oán Đài"_vn},
    {7, 5, "Chiến trường liên đấu"_vn},
    {7, 6, "Người Phát Thưởng Liên Server"_vn},
    {7, 10, "Đồng Khôi Lỗi"_vn},
    {7, 11, "Con rối"_vn},
    {7, 12, "Thạch Khôi Lỗi"_vn},
    // 8: envoys and travel
    {8, 1, "Minh Hỏa Quỷ Linh"_vn},
    {8, 2, "Huyết Cô Lâu"_vn},
    {8, 3, "Tiểu Lam Xoa Quỷ"_vn},
    {8, 4, "Tiểu Lam Đao Quỷ"_vn},
    {8, 5, "U Minh Hoa"_vn},
    {8, 6, "Đại Sứ hoạt động"_vn},
    {8, 7, "Hoàn Nhan Hy Y"_vn},
    {8, 8, "Thần Hành Thái Bảo Đới Tông"_vn},
    {8, 9, "Côn Lôn Phái Vân Hi Hòa"_vn},
    {8, 10, "Thịnh Hạ Hỏa Đàn"_vn},
    {8, 11, "Đông Hải Thủy Tộc Binh sĩ"_vn},
    {8, 12, "Đông Hải Thủy Tộc"_vn},
    {8, 14, "Thần giáo Hắc Tổng Quản"_vn},
    {8, 15, "Quản gia Bang hội"_vn},
    // 9: fight targets (three names stand twice: rows 10/19, 11/16, 35/38)
    {9, 1, "Trường Mao Tượng"_vn},
    {9, 2, "Thần Đàn Giáo Chúng"_vn},
    {9, 3, "Thần Đàn Thuật Sĩ"_vn},
    {9, 4, "Hoàng Tộc Tướng Lĩnh"_vn},
    {9, 5, "Hoàng Tộc Phản Quân"_vn},
    {9, 6, "Bạch Linh Tự Tăng Nhân"_vn},
    {9, 7, "Mao ngưu cao nguyên"_vn},
    {9, 8, "Thương Ưng"_vn},
    {9, 9, "Dã nhân"_vn},
    {9, 10, "Nguyệt Đàn Thuật Sĩ"_vn},
    {9, 11, "Vệ Thú Phản Quân"_vn},
    {9, 12, "Bộ tộc phản loạn"_vn},
    {9, 13, "Chất Tử Phản Quân"_vn},
    {9, 14, "Tinh Đàn Giáo Chúng"_vn},
    {9, 15, "Tinh Đàn Thuật Sĩ"_vn},
    {9, 16, "Vệ Thú Phản Quân"_vn},
    {9, 17, "Chất Tử Tướng Lĩnh"_vn},
    {9, 18, "Chất Tử Thuật Sĩ"_vn},
    {9, 19, "Nguyệt Đàn Thuật Sĩ"_vn},
    {9, 20, "Nguyệt Đàn Giáo Chúng"_vn},
    {9, 30, "Ngụy Hầu Vương"_vn},
    {9, 31, "Tinh hoa Thiên Dương"_vn},
    {9, 32, "Tiên phong Thiên Dương"_vn},
    {9, 33, "Sát thủ Thiên"_vn},
    {9, 34, "Thiên Âm Đào Vong Giả"_vn},
    {9, 35, "Nhai Thượng Sơn Tặc"_vn},
    {9, 36, "Nguyệt Đàn Hộ Pháp"_vn},
    {9, 37, "Thần Đàn Hộ Pháp"_vn},
    {9, 38, "Nhai Thượng Sơn Tặc"_vn},
    {9, 39, "Hoa Tông Môn Nhân"_vn},
    {9, 40, "Giang Hồ Tiêu Tiểu"_vn},
    {9, 41, "Tinh Đàn Hộ Pháp"_vn},
    {9, 42, "Lưu Vong ác Đồ"_vn},
    {9, 50, "Đạt Tây Ông Tắc"_vn},
    {9, 51, "Đoạn Khinh Hầu"_vn},
    {9, 52, "Lý Đức Khánh"_vn},
};

// The BangQuanCong defaults, all in column 1, rows 1 to 4.
constexpr NameDefault kQuanCong[] = {
    {1, 1, "Quân Công Chương"_vn},
    {1, 2, "Quân Công Đại"_vn},
    {1, 3, "Quân Công Huy Hoàng"_vn},
    {1, 4, "Quân Công Vinh Dự"_vn},
};

// Column 10 holds the settings-panel values that no code, dialog or file sets, yet three of them
// divide TimeAuto and one bounds the shop run; with 0 those steps could never run (or the shop
// visit would end at once). 2000 ms is a multiple of the 1000 ms state refresh, so the test comes
// true every other tick.
constexpr int kPeriodColumn = 10;
constexpr std::int32_t kStepPeriodMs = 2000;
// Rows 21 to 23 of column 10 get the step period; row 25 gets the shop time of 60000 ms, one
// minute.
constexpr int kStepPeriodRows[] = {21, 22, 23};
constexpr int kShopTimeRow = 25;
constexpr std::int32_t kShopTimeMs = 60000;

}  // namespace

// The value is cast to the enum first; 0 and every value from 6 to 255 reach the default branch
// and read "Mem".
std::string_view ChucVuNhanVatText(std::uint8_t role) {
    switch (static_cast<ChucVuNhanVat>(role)) {
        case ChucVuNhanVat::BaoVe:
            return "Bao Ve";
        case ChucVuNhanVat::Mod:
            return "Mod";
        case ChucVuNhanVat::Smod:
            return "Smod";
        case ChucVuNhanVat::Admin:
            return "Admin";
        case ChucVuNhanVat::MemArea:
            return "MemArea";
        case ChucVuNhanVat::Mem:
        default:
            return "Mem";
    }
}

// Only the listed cells are set, and every other cell keeps what it held, which is 0 or empty on a
// fresh GlobalSettings because the arrays are value-initialised.
void LoadCauHinhMacDinh(GlobalSettings& globals) {
    auto& cauHinh = globals.BangCauHinh;
    cauHinh.Set(4, 1, 0);
    // Rows 11 and above of column 7 stay 0, so the row refresh starts with the cells it gates on
    // rows 11, 25, 27, 28 and 29 hidden, while the map column gated on row 5 is shown.
    for (int r = 1; r <= 10; ++r) {
        cauHinh.Set(7, r, 1);  // HienThiCot: the first ten main-list columns are shown
    }
    for (const int r : kStepPeriodRows) {
        cauHinh.Set(kPeriodColumn, r, kStepPeriodMs);
    }
    cauHinh.Set(kPeriodColumn, kShopTimeRow, kShopTimeMs);

    // All default rows and columns fit inside 21×61 and 6×51, so every Set here stores. A name
    // listed at two rows is stored as two separate cells.
    for (const auto& d : kTenNPC) {
        globals.BangTenNPC.Set(d.column, d.row, core::GameText(d.name));
    }
    for (const auto& d : kQuanCong) {
        globals.BangQuanCong.Set(d.column, d.row, core::GameText(d.name));
    }
}

// Scans rows in order and returns the first match, so with roles 0, 2, 2 on rows 1 to 3 a search
// for role 2 gives 2. Rows without a record are skipped. The INT16_MAX bound keeps the result
// within int16, and a rowCount of 0 or less returns 0.
std::int16_t TimNhanVatTheoChucVu(int rowCount, const RoleOfRow& roleOfRow, std::uint8_t role) {
    for (int row = 1; row <= rowCount && row <= INT16_MAX; ++row) {
        const auto held = roleOfRow(row);
        if (held && *held == role) {
            return static_cast<std::int16_t>(row);
        }
    }
    return 0;
}

void CapNhatChiSoChucVu(GlobalSettings& globals, int rowCount, const RoleOfRow& roleOfRow) {
    // Roles 1 to 4, BaoVe through Admin, fill cells (20,1) to (20,4), while Mem and MemArea are
    // never looked up. Each call rescans every row once per role.
    for (std::uint8_t role = 1; role <= 4; ++role) {
        globals.BangCauHinh.Set(20, role, TimNhanVatTheoChucVu(rowCount, roleOfRow, role));
    }
}

}  // namespace settings
