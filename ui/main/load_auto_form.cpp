/*
 * Holds the fixed tables behind the main window's pick lists and fills the window's controls from
 * them. MaChucNangChinh, CachDiChuyen and CheDoDanhQuai each return a function-local static array
 * built on the first call, so every caller shares the same storage. NapDanhSachChucNang reads
 * these tables to fill ComboChucNangChinh with coloured rows and four combo boxes with plain
 * texts.
 */
#include "ui/main/load_auto_form.h"

#include "core/tcvn3.h"

namespace ui::main {

using namespace core::literals;

namespace {

constexpr forms::Color kBlue{0, 0, 255};
constexpr forms::Color kGreen{0, 255, 0};
constexpr forms::Color kCyan{0, 255, 255};
constexpr forms::Color kRed{255, 0, 0};
// This is row 43 (1-based) of the main-function list. The fill loop skips its colour and sets it
// only once all 44 rows are in.
constexpr int kLateColourEntry = 43;  // its colour is set after the last entry is added

}  // namespace

const std::array<ChucNangChinhEntry, kChucNangChinhCount>& MaChucNangChinh() {
    // Slot k-1 holds code k, and each text begins with its own three-digit code. An entry with {}
    // keeps the list's colour. Texts marked _vn go through the core::literals suffix; the unmarked
    // ones are used as written.
    static const std::array<ChucNangChinhEntry, kChucNangChinhCount> entries = {{
        {"001.Không chọn"_vn, {}},
        {"002.Đào Tài Nguyên"_vn, kBlue},
        {"003.Trồng cây - Nộp BNCT"_vn, kBlue},
        {"004.Trồng cây tứ linh"_vn, kBlue},
        {"005.Trồng Bát nhã to"_vn, kBlue},
        {"006.Báo danh Chiến Trường Nho ( Theo Phe)  - RanDom"_vn, kBlue},
        {"007.Báo danh chiến trường Theo Phe"_vn, kGreen},
        {"008.Báo danh chiến trường"_vn, kGreen},
        {"009.Đăng ký nhanh"_vn, kGreen},
        {"010.Auto TMT ngoại"_vn, kGreen},
        {"011.Nhiệm vụ tân thủ"_vn, kCyan},
        {"012.Nhiệm vụ gia nhập môn phái "_vn, kCyan},
        {"013.Tìm Bát Nhã To Bắc tuyền Châu "_vn, {}},
        {"014.Tìm Bát Nhã To Tây Thành Đô "_vn, kRed},
        {"015.Vuot Ai Trom Ngoc BH", kRed},
        {"016.Đẻ sâu Cổ Sư"_vn, kRed},
        {"017.Bắt thi 5 độc"_vn, kRed},
        {"018.Super Auto Định giờ"_vn, kRed},
        {"019.Nộp BNCT"_vn, kBlue},
        {"020.Chức năng 3 Phe"_vn, kRed},
        {"021.Trong Tu Linh - Hat giong - Bnn k tuoi", kBlue},
        {"022.Đi ân oán  "_vn, {}},
        {"023.Tra NV An Oan", {}},
        {"024.Đi ân oán  Full"_vn, {}},
        {"025.Đi LSV "_vn, {}},
        {"026.Tra NV LSV", {}},
        {"027.Đi LSV  Full"_vn, {}},
        {"028.Đi Ty vo"_vn, {}},
        {"029.Gia nhập  ngũ độc"_vn, {}},
        {"030.Gia nhập Minh Giáo"_vn, {}},
        {"031.Gia nhập Thúy Yên"_vn, {}},
        {"032.Treo TMT ngoai", {}},
        {"033.Tra NV TMT ngoai", {}},
        {"034.Gia Nhap Conlon", {}},
        {"035.3 Phe:Farm HNCC", kRed},
        {"036.3 Phe:Tri Doat Kinh Thu", kRed},
        {"037.3 Phe:Dang Ky Tho San", kGreen},
        {"038.3 Phe: Khac", {}},
        {"039.3 Phe: Khac", {}},
        {"040.Gia nhap Mon Phai Thieu Lam", {}},
        {"041.Auto An thit nuong moi", {}},
        {"042.Auto Farm Nguyen Lieu Ngoai thanh ( don gian)", kBlue},
        {"043.Auto Gia  Nhap Vo Dang", kBlue},
        {"044.Ho Tro Vuot Ai DHC", {}},
    }};
    return entries;
}

const std::array<std::string_view, 8>& CachDiChuyen() {
    // Each label names the direction its code really walks (codes 4..7 are the diagonals).
    static const std::array<std::string_view, 8> directions = {
        "phai", "trai", "len", "xuong", "len phai", "xuong phai", "len trai", "xuong trai",
    };
    return directions;
}

const std::array<std::string_view, 3>& CheDoDanhQuai() {
    static const std::array<std::string_view, 3> modes = {"Danh quai don", "Danh quai List Ca nhan",
                                                          "Danh quai List chon loc"};
    return modes;
}

void NapDanhSachChucNang(forms::Form& dravik) {
    auto& functions = dravik.Get<forms::ListView>("ComboChucNangChinh");
    // Only the function list is tested, but the return also skips the four combo fills below, so
    // they are filled exactly when this list is.
    if (functions.ListItemsCount() > 0) {
        return;
    }
    const auto& entries = MaChucNangChinh();
    // k is the 1-based row code, and the array is 0-based, hence k - 1. For example, k = 44 reads
    // slot 43, the DHC support entry.
    for (int k = 1; k <= kChucNangChinhCount; ++k) {
        const auto& entry = entries[static_cast<std::size_t>(k - 1)];
        const int row = functions.AddListItem(entry.text);
        if (entry.color && k != kLateColourEntry) {
            functions.SetForeColor(row, entry.color);
        }
    }
    // kLateColourEntry - 1 is 42, the array slot of row 43, whose colour is kBlue. Row 1, the
    // entry of code 001, is then made the selection.
    functions.SetForeColor(kLateColourEntry, entries[kLateColourEntry - 1].color);
    functions.SetSelectedItem(1);

    // Adds the texts in order and sets index 0, so each combo starts on its first text. The box is
    // not cleared first, so only the early return above keeps a repeat call from adding the texts
    // twice.
    auto fill = [&](std::string_view combo, auto&& texts) {
        auto& box = dravik.Get<forms::ComboBox>(combo);
        for (const auto text : texts) {
            box.AddItem(text);
        }
        box.SetListIndex(0);
    };
    fill("ComboCachdichuyen", CachDiChuyen());
    // The character slot and the sub-server are both offered as the texts 0 to 2.
    fill("ComboNhanvatNum", std::array<std::string_view, 3>{"0", "1", "2"});
    fill("ComboServer", std::array<std::string_view, 3>{"0", "1", "2"});
    fill("ComboFIghtNPC", CheDoDanhQuai());
}

}  // namespace ui::main
