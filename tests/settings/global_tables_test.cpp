// Start-up defaults of the global tables, their (c, r) indexing and the role-holder lookup.
#include "settings/global_tables.h"

#include <gtest/gtest.h>

#include <map>

#include "core/tcvn3.h"

namespace settings {
namespace {

using namespace core::literals;

// Cell (c, r) sits at index r * 21 + c, so Set(3, 2) lands in cell 2 * 21 + 3 = 45; the table
// holds 21 columns by 51 rows, 1071 cells in all.
TEST(GlobalTable, ElementCRIsTheRTimes21PlusCthCell) {
    BangCauHinhTable t;
    ASSERT_TRUE(t.Set(3, 2, 77));
    EXPECT_EQ(t.Cells()[2 * 21 + 3], 77);
    EXPECT_EQ(t.Get(3, 2), 77);
    EXPECT_EQ(t.Cells().size(), 21u * 51u);
}

// Each case sits one step past an edge: columns run 0..20 and rows 0..50. A refused Set must store
// nothing, At gives no value, and Get reads 0.
TEST(GlobalTable, OutOfRangeReadsZeroAndRefusesToStore) {
    struct Case {
        const char* name;
        int c;
        int r;
    };
    const Case cases[] = {{"column -1", -1, 0}, {"column 21", 21, 0}, {"row -1", 0, -1}, {"row 51", 0, 51}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        BangCauHinhTable t;
        EXPECT_FALSE(t.Set(k.c, k.r, 5));
        EXPECT_FALSE(t.At(k.c, k.r).has_value());
        EXPECT_EQ(t.Get(k.c, k.r), 0);
        // Every cell is still zero, so a refused Set did not write into a nearby cell instead.
        for (const auto cell : t.Cells()) {
            ASSERT_EQ(cell, 0);
        }
    }
    // The name table has its own shape: (20, 60) is accepted while column 21 or row 61 is refused,
    // and an out-of-range read gives empty text.
    BangTenNPCTable names;
    EXPECT_TRUE(names.Set(20, 60, "x"));
    EXPECT_FALSE(names.Set(21, 60, "x"));
    EXPECT_FALSE(names.Set(0, 61, "x"));
    EXPECT_EQ(names.Get(0, 61), "");
}

TEST(LoadCauHinhMacDinh, SetsTheConfigurationDefaults) {
    GlobalSettings g;
    LoadCauHinhMacDinh(g);
    // Only the cells listed here may be nonzero after loading: column 7, rows 1..10 hold 1, and
    // four cells in column 10 hold 2000 or 60000.
    std::map<std::pair<int, int>, std::int32_t> expected;
    for (int r = 1; r <= 10; ++r) {
        expected[{7, r}] = 1;
    }
    expected[{10, 21}] = 2000;
    expected[{10, 22}] = 2000;
    expected[{10, 23}] = 2000;
    expected[{10, 25}] = 60000;
    // Every cell is checked, so a default written to the wrong cell fails, not just a missing one.
    for (int r = 0; r < BangCauHinhTable::kRows; ++r) {
        for (int c = 0; c < BangCauHinhTable::kColumns; ++c) {
            const auto it = expected.find({c, r});
            ASSERT_EQ(g.BangCauHinh.Get(c, r), it == expected.end() ? 0 : it->second) << c << "," << r;
        }
    }
}

TEST(LoadCauHinhMacDinh, StoresNamesAsTcvn3Bytes) {
    GlobalSettings g;
    LoadCauHinhMacDinh(g);
    struct Case {
        int c;
        int r;
        std::string_view bytes;
    };
    const Case cases[] = {
        // two blanks kept inside the first DHC name
        {1, 1,
         "Thi\xAA"
         "n \xA2m  Th\xC7y Mo"},
        {1, 27, "Thám Tử Tuần Tra"_vn},
        {2, 1, "T\xE8ng Giang"},
        {2, 22, "Ngỗng"_vn},
        {3, 4, "Thạch Nhân Quỹ Khổi Lỗi"_vn},
        {3, 13, "Ma Kiếm Nô"_vn},
        {4, 1, "Đặc sứ Đại Hội Tỷ Võ"_vn},
        {5, 0, "Khong co gi"},
        {6, 7, "Dương Tôn Bảo"_vn},
        {7, 2, "Mộ Lương Quan-Tống"_vn},
        {8, 15, "Quản gia Bang hội"_vn},
        {9, 10, "Nguyệt Đàn Thuật Sĩ"_vn},
        {9, 19, "Nguyệt Đàn Thuật Sĩ"_vn},
        {9, 52, "Lý Đức Khánh"_vn},
    };
    // Names are compared as TCVN3 bytes; the _vn literals give those bytes from readable text, and
    // some cases spell the bytes out directly.
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c << "," << k.r);
        EXPECT_EQ(g.BangTenNPC.Get(k.c, k.r), k.bytes);
    }
    struct Empty {
        int c;
        int r;
    };
    // These cells must stay empty, including ones just past filled ranges such as (1, 20) and (2,
    // 23), and the whole of column 10.
    for (const auto& e :
         {Empty{1, 20}, Empty{2, 23}, Empty{3, 14}, Empty{9, 21}, Empty{0, 0}, Empty{10, 1}}) {
        EXPECT_EQ(g.BangTenNPC.Get(e.c, e.r), "") << e.c << "," << e.r;
    }
    EXPECT_EQ(g.BangQuanCong.Get(1, 1), "Quân Công Chương"_vn);
    EXPECT_EQ(g.BangQuanCong.Get(1, 4), "Quân Công Vinh Dự"_vn);
    EXPECT_EQ(g.BangQuanCong.Get(1, 5), "");
}

// Each GlobalSettings owns its tables: loading defaults into a and then editing it leaves a fresh
// b with zero cells and no names, because b never had LoadCauHinhMacDinh run on it.
TEST(LoadCauHinhMacDinh, FreshContextsShareNothing) {
    GlobalSettings a;
    LoadCauHinhMacDinh(a);
    a.BangCauHinh.Set(10, 22, 5);
    GlobalSettings b;
    EXPECT_EQ(b.BangCauHinh.Get(10, 22), 0);
    EXPECT_EQ(b.BangTenNPC.Get(1, 1), "");
}

TEST(TimNhanVatTheoChucVu, FindsTheFirstHolderOrZero) {
    // rows 1..5: Mem, Admin, no record, Admin, Smod
    const std::map<int, std::uint8_t> roles = {{1, 0}, {2, 4}, {4, 4}, {5, 3}};
    // Row 3 has no record and gives nullopt; that row is passed over and holds no role.
    const RoleOfRow roleOfRow = [&](int row) -> std::optional<std::uint8_t> {
        const auto it = roles.find(row);
        if (it == roles.end()) {
            return std::nullopt;
        }
        return it->second;
    };
    struct Case {
        const char* name;
        int rowCount;
        std::uint8_t role;
        std::int16_t expected;
    };
    // Role 4 is held by rows 2 and 4, and the smaller index 2 wins. With rowCount 4, row 5 is
    // never read, so role 3 gives 0. A role nobody holds, or an empty list, also gives 0.
    const Case cases[] = {
        {"smaller index wins", 5, 4, 2}, {"last row", 5, 3, 5},   {"row beyond count not scanned", 4, 3, 0},
        {"nobody holds it", 5, 1, 0},    {"empty list", 0, 4, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(TimNhanVatTheoChucVu(k.rowCount, roleOfRow, k.role), k.expected);
    }

    // CapNhatChiSoChucVu writes the holder row of role r into cell (20, r): role 3 gives 5, role 4
    // gives 2, and roles 1 and 2 give 0. Cell (20, 0) also reads 0, even though row 1 holds role
    // 0.
    GlobalSettings g;
    CapNhatChiSoChucVu(g, 5, roleOfRow);
    EXPECT_EQ(g.BangCauHinh.Get(20, 1), 0);
    EXPECT_EQ(g.BangCauHinh.Get(20, 2), 0);
    EXPECT_EQ(g.BangCauHinh.Get(20, 3), 5);
    EXPECT_EQ(g.BangCauHinh.Get(20, 4), 2);
    EXPECT_EQ(g.BangCauHinh.Get(20, 0), 0);
}

// Roles 0..5 each have a name. Any other value, such as 6 or 255, shows as "Mem", the same as role
// 0.
TEST(ChucVuNhanVatText, NamesEachRoleAndShowsOthersAsMem) {
    const std::pair<std::uint8_t, std::string_view> cases[] = {{0, "Mem"},  {1, "Bao Ve"}, {2, "Mod"},
                                                               {3, "Smod"}, {4, "Admin"},  {5, "MemArea"},
                                                               {6, "Mem"},  {255, "Mem"}};
    for (const auto& [role, text] : cases) {
        EXPECT_EQ(ChucVuNhanVatText(role), text) << int(role);
    }
}

}  // namespace
}  // namespace settings
