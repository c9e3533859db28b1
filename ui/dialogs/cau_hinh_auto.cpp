#include "ui/dialogs/cau_hinh_auto.h"

#include <array>
#include <string>

#include "core/tcvn3.h"
#include "settings/save_paths.h"
#include "settings/settings_files.h"
#include "ui/dialogs/desc_styles.h"
#include "ui/main/mdul_main.h"

namespace ui::dialogs {

using namespace core::literals;
using forms::ControlDesc;
using forms::Kind;

namespace {

constexpr int kWidth = 7905;
constexpr int kHeight = 6645;
// Our own title band stands where the skinned frame drew its caption bar.
constexpr int kTitleBand = 720;

constexpr ControlDesc kControls[] = {
    {.name = "TitleBand",
     .kind = Kind::Label,
     .caption = "About...",
     .rect = {0, 0, kWidth, kTitleBand},
     .style = Dragging()},
    {.name = "CloseMark", .kind = Kind::Image, .rect = {kWidth - 480, 240, 240, 240}},
    {.name = "SSTab1",
     .kind = Kind::TabControl,
     .caption = "Tab 0|Tab 1|Tab 2",
     .rect = {0, 720, 7935, 5895}},
    {.name = "Frame1",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .caption = "Hiển thị thông tin trên listview nhân  vật chính"_vn,
     .rect = {120, 360, 7575, 5415},
     .style = OnTab(0)},
    {.name = "Check1",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Thể lực"_vn,
     .rect = {360, 480, 1695, 195}},
    {.name = "Check2",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "HP",
     .rect = {360, 840, 1695, 375}},
    {.name = "Check3",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "MP",
     .rect = {360, 1320, 1935, 255}},
    {.name = "Check4",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Môn Phái"_vn,
     .rect = {360, 1800, 2055, 195}},
    {.name = "Check5",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Bản Đồ"_vn,
     .rect = {360, 2280, 1695, 255}},
    {.name = "Check6",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Vàng trong người"_vn,
     .rect = {360, 2760, 1815, 255}},
    {.name = "Check20",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "3 Phe",
     .rect = {360, 3240, 975, 255}},
    {.name = "Check21",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Tong Lieu",
     .rect = {360, 3720, 1215, 255}},
    {.name = "Check7",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Server",
     .rect = {2160, 360, 2655, 375}},
    {.name = "Check8",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Team",
     .rect = {2160, 960, 2175, 255}},
    {.name = "Check9",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Tráng thái"_vn,
     .rect = {2160, 1320, 2175, 375}},
    {.name = "Check10",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Tổ đội"_vn,
     .rect = {2160, 1800, 2055, 195}},
    {.name = "Check11", .kind = Kind::CheckBox, .parent = "Frame1", .rect = {2160, 2160, 735, 255}},
    {.name = "ComboHienthi1", .kind = Kind::ComboBox, .parent = "Frame1", .rect = {2520, 2160, 1455, 315}},
    {.name = "Check12", .kind = Kind::CheckBox, .parent = "Frame1", .rect = {2160, 2640, 735, 375}},
    {.name = "ComboHienthi2", .kind = Kind::ComboBox, .parent = "Frame1", .rect = {2520, 2760, 1455, 315}},
    {.name = "Check22",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Hanh Dong",
     .rect = {2160, 3240, 1815, 255}},
    {.name = "Check23",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Ruong",
     .rect = {2160, 3720, 1335, 195}},
    {.name = "Checkreset",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Reset",
     .rect = {4680, 480, 615, 255}},
    {.name = "Checklag",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Lag",
     .rect = {4680, 960, 1575, 255}},
    {.name = "Checklag2",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Lag2",
     .rect = {4680, 1440, 1335, 255}},
    {.name = "TEXTtime5chang",
     .kind = Kind::TextBox,
     .parent = "Frame1",
     .caption = "6",
     .rect = {6240, 1560, 615, 285}},
    {.name = "Command7",
     .kind = Kind::Button,
     .parent = "Frame1",
     .caption = "Thit lap ND",
     .rect = {5520, 2520, 975, 495}},
    {.name = "Check24",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "PH",
     .rect = {4680, 3240, 1215, 255}},
    {.name = "UniButton4",
     .kind = Kind::Button,
     .parent = "Frame1",
     .caption = "Ban Dau",
     .rect = {1440, 4440, 855, 495}},
    {.name = "Unibutton5",
     .kind = Kind::Button,
     .parent = "Frame1",
     .caption = "Load",
     .rect = {2400, 4440, 1215, 495}},
    {.name = "UniButton1",
     .kind = Kind::Button,
     .parent = "Frame1",
     .caption = "Save",
     .rect = {3720, 4440, 975, 495}},
    {.name = "UniButton3",
     .kind = Kind::Button,
     .parent = "Frame1",
     .caption = "Update",
     .rect = {4920, 4440, 1095, 495}},
    {.name = "Image1", .kind = Kind::Image, .parent = "Frame1", .rect = {6600, 4440, 780, 465}},
    {.name = "Frame2",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .caption = "Thực hiện nhanh các tùy chỉnh"_vn,
     .rect = {120, 600, 7455, 2415},
     .style = OnTab(1)},
    {.name = "Checka1",
     .kind = Kind::CheckBox,
     .parent = "Frame2",
     .caption = "Hồi Sinh"_vn,
     .rect = {480, 480, 1335, 255}},
    {.name = "Checka2",
     .kind = Kind::CheckBox,
     .parent = "Frame2",
     .caption = "Về Thành"_vn,
     .rect = {480, 960, 1575, 375}},
    {.name = "Checka3",
     .kind = Kind::CheckBox,
     .parent = "Frame2",
     .caption = "USEHP",
     .rect = {480, 1560, 1935, 195}},
    {.name = "UniButton2",
     .kind = Kind::Button,
     .parent = "Frame2",
     .caption = "Thuc Hien",
     .rect = {480, 2040, 1095, 255}},
    {.name = "combokieudang",
     .kind = Kind::ComboBox,
     .parent = "Frame2",
     .caption = "Combo1",
     .rect = {4440, 360, 2175, 315}},
    {.name = "Command5",
     .kind = Kind::Button,
     .parent = "Frame2",
     .caption = "Load Cau Hinh",
     .rect = {4560, 1080, 1335, 375}},
    {.name = "Frame3",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .caption = "Frame1",
     .rect = {840, 3240, 5415, 2175},
     .style = OnTab(1)},
    {.name = "CheckND1",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Tay Song",
     .rect = {360, 240, 1335, 375}},
    {.name = "CheckND2",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Mieu Linh",
     .rect = {360, 600, 1335, 375}},
    {.name = "CheckND3",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "O mong Bo",
     .rect = {360, 960, 1335, 375}},
    {.name = "CheckND4",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Tan Lang",
     .rect = {360, 1320, 1335, 375}},
    {.name = "CheckND5",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Vuong Mau",
     .rect = {1800, 240, 1335, 375}},
    {.name = "CheckND6",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Quang Minh",
     .rect = {1800, 600, 1335, 375}},
    {.name = "CheckND7",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Nhi Long Son",
     .rect = {1800, 960, 1335, 375}},
    {.name = "CheckND8",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Luong Thuy",
     .rect = {1800, 1320, 1335, 375}},
    {.name = "Checknd9",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Duong Trung",
     .rect = {3240, 240, 1335, 375}},
};

// A check box and the BangCauHinh element (column, row) it stands for.
struct CellBinding {
    std::string_view control;
    int column;
    int row;
};
constexpr CellBinding kHienThiCot[] = {
    {"Check1", 7, 1},   {"Check2", 7, 2},   {"Check3", 7, 3},   {"Check4", 7, 4},   {"Check5", 7, 5},
    {"Check6", 7, 6},   {"Check7", 7, 7},   {"Check8", 7, 8},   {"Check9", 7, 9},   {"Check10", 7, 10},
    {"Check11", 7, 11}, {"Check12", 7, 12}, {"Check20", 7, 25}, {"Check21", 7, 26}, {"Check22", 7, 27},
    {"Check23", 7, 28}, {"Check24", 7, 29}};
constexpr CellBinding kChonND[] = {
    {"CheckND1", 6, 1}, {"CheckND2", 6, 2}, {"CheckND3", 6, 3}, {"CheckND4", 6, 4}, {"CheckND5", 6, 5},
    {"CheckND6", 6, 6}, {"CheckND7", 6, 7}, {"CheckND8", 6, 8}, {"Checknd9", 6, 9}, {"Checkreset", 6, 11}};

// "Thit lap ND": column widths in their order, then the elements it sets.
constexpr std::pair<int, int> kThietLapNDWidths[] = {{4, 840}, {5, 0}, {3, 0},     {6, 0},   {8, 850},
                                                     {7, 0},   {9, 0}, {10, 2440}, {11, 900}};
constexpr int kThietLapNDListWidth = 8655;
constexpr int kThietLapNDChonND[9] = {0, 1, 1, 0, 1, 1, 1, 0, 1};

const std::array<std::string_view, 13>& HienThi1Items() {
    static constexpr std::array<std::string_view, 13> kItems{
        "Số trận TMT"_vn,     "Số trận Tỷ vĩ"_vn,       "Số lần gieo hạt 3 phe"_vn,
        "Số lần vận tiêu"_vn, "Điểm Bang Hội"_vn,       "Điểm Năng Động"_vn,
        "NV Trung Thu",       "NV Nguyen Dan",          "NV Bang Hoi",
        "NV An Oan",          "So Tai Nguyen Dao Duoc", "Bang Hien Thi Online",
        "Trang Thai Add Code"};
    return kItems;
}

const std::array<std::string_view, 8>& HienThi2Items() {
    static constexpr std::array<std::string_view, 8> kItems{
        "Huy Chuong Anh hung", "Hiep Nghia Chi Chung",  "Đồng tế chi nguyên"_vn, "Rương tỉ võ"_vn,
        "Mảnh thiên Thạch"_vn, "Huy Chương Dũng Sĩ"_vn, "Thiên Kiều Lệnh"_vn,    "Diem Tinh luc"};
    return kItems;
}

// Fills a list and chooses the stored item; a stored number the list lacks chooses nothing.
void FillAndChoose(forms::ComboBox& combo, std::span<const std::string_view> items, std::int32_t stored) {
    combo.Clear();
    for (std::string_view item : items) {
        combo.AddItem(item);
    }
    combo.SetListIndex(0);
    if (!combo.SetListIndex(stored)) {
        combo.SetListIndex(-1);
    }
}

}  // namespace

const forms::FormDesc& CauHinhAutoDesc() {
    static const forms::FormDesc kDesc{.name = "CauHinhAuto",
                                       .caption = "About...",
                                       .rect = {0, 0, kWidth, kHeight},
                                       .controls = kControls,
                                       .popup = true};
    return kDesc;
}

void CauHinhAuto::Switch() {
    if (m_form == nullptr) {
        Form_Load();
        m_form->Show();
    } else if (m_form->Visible()) {
        m_form->Hide();
    } else {
        m_form->Show();
    }
}

void CauHinhAuto::Form_Load() {
    forms::Form& form = m_ctx.host.CreateForm(CauHinhAutoDesc());
    m_form = &form;
    auto& table = m_ctx.roster.globals.BangCauHinh;
    form.Move({LeftOfMainWindow(m_ctx, form.Width()), 0, form.Width(), form.Height()});
    auto& kieu = form.Get<forms::ComboBox>("combokieudang");
    for (std::string_view item : {"No check", "Check", "All"}) {
        kieu.AddItem(item);
    }
    {
        // The boxes show the table as it stands; storing the same values back is not needed.
        auto quiet = form.SuppressEvents();
        for (const CellBinding& b : kHienThiCot) {
            form.Get<forms::CheckBox>(b.control).SetValue(table.Get(b.column, b.row) != 0 ? 1 : 0);
        }
        for (const CellBinding& b : kChonND) {
            if (b.control != "Checkreset") {
                form.Get<forms::CheckBox>(b.control).SetValue(table.Get(b.column, b.row) != 0 ? 1 : 0);
            }
        }
        FillAndChoose(form.Get<forms::ComboBox>("ComboHienthi1"), HienThi1Items(), table.Get(7, 20));
        FillAndChoose(form.Get<forms::ComboBox>("ComboHienthi2"), HienThi2Items(), table.Get(7, 19));
    }
    for (const CellBinding& b : kChonND) {
        form.On(b.control, forms::Event::Click, [this, b](const forms::EventArgs&) {
            m_ctx.roster.globals.BangCauHinh.Set(b.column, b.row,
                                                 m_form->Get<forms::CheckBox>(b.control).Value());
        });
    }
    form.On("UniButton3", forms::Event::Click, [this](const forms::EventArgs&) { UniButton3_Click(); });
    form.On("Command7", forms::Event::Click, [this](const forms::EventArgs&) { Command7_Click(); });
    form.On("UniButton2", forms::Event::Click, [this](const forms::EventArgs&) { UniButton2_Click(); });
    form.On("Unibutton5", forms::Event::Click, [this](const forms::EventArgs&) { Unibutton5_Click(); });
    form.Get<forms::Picture>("Image1").SetPicture(main::HidePicture());
    form.Get<forms::Picture>("CloseMark").SetPicture(main::CloseMarkPicture());
    form.On("Image1", forms::Event::Click, [this](const forms::EventArgs&) { Image1_Click(); });
    form.On("CloseMark", forms::Event::Click, [this](const forms::EventArgs&) { Image1_Click(); });
}

void CauHinhAuto::UniButton3_Click() {
    if (m_form == nullptr) {
        return;
    }
    auto& table = m_ctx.roster.globals.BangCauHinh;
    auto value = [&](std::string_view box) { return m_form->Get<forms::CheckBox>(box).Value(); };
    for (const CellBinding& b : kHienThiCot) {
        if (b.row <= 11 || b.row >= 25) {
            table.Set(b.column, b.row, value(b.control));
        }
    }
    table.Set(7, 20, m_form->Get<forms::ComboBox>("ComboHienthi1").ListIndex());
    table.Set(7, 12, value("Check12"));
    table.Set(7, 19, m_form->Get<forms::ComboBox>("ComboHienthi2").ListIndex());
    auto* list = m_ctx.dravik.Find<forms::ListView>("ListView1");
    if (list == nullptr) {
        return;
    }
    for (const WidthRule& rule : kUpdateWidths) {
        list->SetColumnWidth(rule.column, table.Get(7, rule.row) != 0 ? rule.widthOn : 0);
    }
}

void CauHinhAuto::Command7_Click() {
    if (auto* list = m_ctx.dravik.Find<forms::ListView>("ListView1")) {
        for (const auto& [column, width] : kThietLapNDWidths) {
            list->SetColumnWidth(column, width);
        }
        list->SetWidth(kThietLapNDListWidth);
    }
    const forms::Rect place = m_ctx.dravik.Place();
    m_ctx.dravik.Move({place.left, place.top, kThietLapNDListWidth, place.height});
    auto& table = m_ctx.roster.globals.BangCauHinh;
    for (int k = 1; k <= 9; ++k) {
        table.Set(6, k, kThietLapNDChonND[k - 1]);
    }
    for (int row : {25, 26, 27, 11}) {
        table.Set(7, row, 1);
    }
    table.Set(7, 20, 7);
}

std::vector<int> CauHinhAuto::ChosenRows() const {
    std::vector<int> rows;
    const auto* list = m_ctx.dravik.Find<forms::ListView>("ListView1");
    if (m_form == nullptr || list == nullptr) {
        return rows;
    }
    const int choice = m_form->Get<forms::ComboBox>("combokieudang").ListIndex();
    for (int row = 1; row <= list->ListItemsCount(); ++row) {
        const bool ticked = list->Checked(row);
        // "No check": the clear rows; "Check": the ticked ones; "All" or no item: every row.
        if ((choice == 0 && !ticked) || (choice == 1 && ticked) || (choice != 0 && choice != 1)) {
            rows.push_back(row);
        }
    }
    return rows;
}

void CauHinhAuto::UniButton2_Click() {
    if (m_form == nullptr) {
        return;
    }
    auto value = [&](std::string_view box) {
        return static_cast<settings::Byte>(m_form->Get<forms::CheckBox>(box).Value() != 0 ? 1 : 0);
    };
    for (int row : ChosenRows()) {
        if (const auto c = m_ctx.list.Item(row)) {
            c->FunctionCls().chkAutoHPMP = value("Checka3");
            c->FunctionCls().chkTuHoiSinh = value("Checka1");
            c->FunctionCls().chkTuVeThanh = value("Checka2");
        }
    }
}

void CauHinhAuto::Unibutton5_Click() {
    platform::FileStore* files = m_ctx.roster.platform.files;
    if (files == nullptr) {
        return;
    }
    for (int row : ChosenRows()) {
        const auto c = m_ctx.list.Item(row);
        // A nameless client at its login screens would read another nameless character's file.
        if (!c || c->NampPlr.empty()) {
            continue;
        }
        settings::LoadCauHinh(*files, {c->FunctionCls(), c->Fun2ZK(), c->PK2new()},
                              settings::CauHinhKey(c->NampPlr, c->server));
    }
}

void CauHinhAuto::Image1_Click() {
    if (m_form != nullptr) {
        m_form->Hide();
    }
}

void CauHinhAuto::GuiF9NhanVat() {
    constexpr std::uint32_t kKeyDown = 0x100;
    constexpr std::uint64_t kF9 = 120;
    constexpr std::int64_t kF9Scan = 0x1C0001;
    const auto* list = m_ctx.dravik.Find<forms::ListView>("ListView1");
    platform::WindowServices* windows = m_ctx.roster.platform.windows;
    if (list == nullptr || windows == nullptr) {
        return;
    }
    for (int row = 1; row <= list->ListItemsCount(); ++row) {
        if (list->Checked(row)) {
            continue;
        }
        if (const auto c = m_ctx.list.Item(row)) {
            windows->PostMessage(c->Hwnd, kKeyDown, kF9, kF9Scan);
        }
    }
}

}  // namespace ui::dialogs
