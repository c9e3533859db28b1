// The global configuration tables every character shares (BangCauHinh, BangTenNPC, BangQuanCong),
// their start-up defaults, the party-role texts and the role-holder lookup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_text.h"

namespace settings {

// A two-dimensional table of columns 0..Columns-1 and rows 0..Rows-1, column fastest: element
// (c, r) is the (r × Columns + c)-th. Out-of-range indexes never touch memory: they read as the
// zero value and refuse to store, where the original stopped the statement.
template <typename T, int Columns, int Rows>
class GlobalTable {
  public:
    static constexpr int kColumns = Columns;
    static constexpr int kRows = Rows;

    static constexpr std::optional<std::size_t> Index(int c, int r) {
        if (c < 0 || c >= Columns || r < 0 || r >= Rows) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(r) * Columns + static_cast<std::size_t>(c);
    }

    // The element, or nothing when (c, r) is outside the table.
    std::optional<T> At(int c, int r) const {
        const auto i = Index(c, r);
        if (!i) {
            return std::nullopt;
        }
        return m_cells[*i];
    }

    // The element; the zero value (0, empty text) outside the table.
    T Get(int c, int r) const { return At(c, r).value_or(T{}); }

    // Stores the element; false (and nothing stored) outside the table.
    bool Set(int c, int r, T value) {
        const auto i = Index(c, r);
        if (!i) {
            return false;
        }
        m_cells[*i] = std::move(value);
        return true;
    }

    // Every element in storage order.
    std::span<const T> Cells() const { return m_cells; }

  private:
    std::array<T, static_cast<std::size_t>(Columns) * Rows> m_cells{};
};

// The numeric configuration matrix, (0..20, 0..50).
using BangCauHinhTable = GlobalTable<std::int32_t, 21, 51>;
// NPC, monster and object names by category (column) and entry (row), TCVN3 bytes, (0..20, 0..60).
using BangTenNPCTable = GlobalTable<core::GameText, 21, 61>;
// The merit-medal item names, (0..5, 0..50).
using BangQuanCongTable = GlobalTable<core::GameText, 6, 51>;

// Party roles kept in FunctionCls.chucvunhanvat.
enum class ChucVuNhanVat : std::uint8_t { Mem = 0, BaoVe = 1, Mod = 2, Smod = 3, Admin = 4, MemArea = 5 };

// The text the main window shows for a role value; any unknown value shows as "Mem".
std::string_view ChucVuNhanVatText(std::uint8_t role);

// Everything the program keeps once for all characters. The application owns one; tests build
// their own, so no state leaks between them.
struct GlobalSettings {
    BangCauHinhTable BangCauHinh;
    BangTenNPCTable BangTenNPC;
    BangQuanCongTable BangQuanCong;

    // The global name lists (entries separated by ";").
    core::GameText DanhSachQuaiChung;
    core::GameText DanhSachDangNhap;
    core::GameText DanhSachItemSD;
    core::GameText DanhSachVutDo;
    // The lines past the load bound of each list file loaded, by its path in lower case (the file
    // system ignores letter case); the next save of that file writes them after the list, so a
    // save never drops what the load did not read.
    std::map<std::string, std::string> DanhSachUnread;

    // Farm timing in ms; the farm and three-faction routines put their own values in place of 0.
    std::int32_t ThoiGianDiLai = 0;
    std::int32_t ThoiGianRoiBaiFarm = 0;
    std::int32_t ThoiGianBatDauDanh = 0;
    std::int32_t ThoiGianKetThucDanh = 0;
    // Scripture spots in ms: the dwell time at a spot and the period of the travel toward it; the
    // spot step puts its own values in place of 0.
    std::int32_t ThoiGianThuThapKinhThu = 0;
    std::int32_t ThoiGianDiLaiKinhThu = 0;
    // The tournament stop switch (1 = on: no registration once ten rounds are counted). Off at
    // start and not saved with the settings.
    std::uint8_t CheckTyvostop = 0;
};

// Stores the start-up defaults of the three tables. Reads no file, cannot fail.
void LoadCauHinhMacDinh(GlobalSettings& globals);

// The role of the character at a 1-based main-list row, or nothing when that row has no record.
using RoleOfRow = std::function<std::optional<std::uint8_t>(int row)>;

// The first row 1..rowCount whose character holds `role`, 0 when none. The first argument of the
// original is ignored and not carried.
std::int16_t TimNhanVatTheoChucVu(int rowCount, const RoleOfRow& roleOfRow, std::uint8_t role);

// The main window's two-second step: (20, r) = the holder of role r, for r = 1..4.
void CapNhatChiSoChucVu(GlobalSettings& globals, int rowCount, const RoleOfRow& roleOfRow);
// The main-list row of the first holder of role r as that step left it; 0 when nobody holds it.
inline std::int32_t ChiSoChucVu(const GlobalSettings& globals, std::uint8_t role) {
    return globals.BangCauHinh.Get(20, role);
}

}  // namespace settings
