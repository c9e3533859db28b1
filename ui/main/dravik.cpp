#include "ui/main/dravik.h"

#include "core/tcvn3.h"

namespace ui::main {

using namespace core::literals;
using forms::ControlDesc;
using forms::Kind;
using forms::Rect;
using forms::Style;

namespace {

Style Interval(int ms) {
    Style s;
    s.interval = ms;
    return s;
}

Style ListCombo() {
    Style s;
    s.combo = forms::ComboStyle::DropDownList;
    return s;
}

Style RowChecks() {
    Style s;
    s.checkBoxes = true;
    return s;
}

const ControlDesc kControls[] = {
    {"ListView1", Kind::ListView, "", "", Rect{120, 120, 11000, 3600}, RowChecks()},
    {"CheckCachdichuyen", Kind::CheckBox, "", "Move", Rect{120, 3840, 900, 255}},
    {"ComboCachdichuyen", Kind::ComboBox, "", "", Rect{1080, 3840, 1500, 315}, ListCombo()},
    {"Checktheosauchu1", Kind::CheckBox, "", "Theo Sau chủ kêy"_vn, Rect{2700, 3840, 2000, 255}},
    {"ComboTheoSau", Kind::ComboBox, "", "", Rect{4800, 3840, 2000, 315}},
    {"Image5", Kind::Image, "", "", Rect{6900, 3840, 315, 315}},
    {"ListDanhsachquai1", Kind::ListBox, "", "", Rect{120, 4260, 2400, 1500}},
    {"Command22", Kind::Button, "", "Show", Rect{2640, 4260, 900, 315}},
    {"ComboFIghtNPC", Kind::ComboBox, "", "", Rect{3660, 4260, 2400, 315}, ListCombo()},
    {"CheckFightNPC", Kind::CheckBox, "", "Fight", Rect{6180, 4260, 900, 255}},
    {"TextDanhQuai", Kind::TextBox, "", "", Rect{3660, 4680, 2400, 315}},
    {"Command52", Kind::Button, "", "OK", Rect{6180, 4680, 600, 315}},
    {"ListDangNhap", Kind::ListBox, "", "", Rect{7200, 4260, 2000, 1500}},
    {"ListDSchonloc1", Kind::ListBox, "", "", Rect{9300, 4260, 1800, 1500}},
    {"ListDSchonloc2", Kind::ListBox, "", "", Rect{9300, 5880, 1800, 1500}},
    {"Timer1", Kind::Timer, "", "", Rect{}, Interval(2000)},
    {"Timer2", Kind::Timer, "", "", Rect{}, Interval(3000)},
};

const forms::FormDesc kDravik{"Dravik", "Dravik", Rect{0, 0, 11400, 7800}, kControls};

// The column captions, then the walking directions in the order the walk takes them (each label
// names the direction its position really walks).
const std::string_view kColumnCaptions[kListView1Columns] = {
    "",
    "Nhân vật"_vn,
    "Toa Do",
    "Sinh lực"_vn,
    "Mana",
    "Thể lực"_vn,
    "Sever",
    "MapID",
    "Doi",
    "Thành quả"_vn,
    "So Luong",
    "3Phe",
    "TongLieu",
    "HoatDong",
    "Gold",
    "So O Trong",
    "Phong Hieu Bang Hoi",
};
const std::string_view kDirections[] = {"phai",     "trai",       "len",      "xuong",
                                        "len phai", "xuong phai", "len trai", "xuong trai"};
const std::string_view kFightChoices[] = {"Danh quai don", "Danh quai List Ca nhan",
                                          "Danh quai List chon loc"};

}  // namespace

Dravik::Dravik(forms::FormHost& host, roster::RosterContext& context)
    : m_form(host.CreateForm(kDravik)), m_ctx(context) {
    auto& list = ListView1();
    for (const auto caption : kColumnCaptions) {
        list.AddColumn(caption, caption.empty() ? 300 : 1100);
    }
    auto& directions = m_form.Get<forms::ComboBox>("ComboCachdichuyen");
    for (const auto d : kDirections) {
        directions.AddItem(d);
    }
    auto& fight = m_form.Get<forms::ComboBox>("ComboFIghtNPC");
    for (const auto f : kFightChoices) {
        fight.AddItem(f);
    }
    {
        const auto quiet = m_form.SuppressEvents();
        directions.SetListIndex(0);
    }
    Attach();
}

std::shared_ptr<roster::So2game> Dravik::Selected() {
    if (m_roster == nullptr || ListView1RowCount() < 1) {
        return nullptr;
    }
    const int row = ListView1SelectedRow();
    return row >= 1 ? m_roster->Item(row) : nullptr;
}

void Dravik::Attach() {
    m_form.On("ComboFIghtNPC", forms::Event::Click, [this](const forms::EventArgs&) {
        if (auto c = Selected()) {
            const int i = m_form.Get<forms::ComboBox>("ComboFIghtNPC").ListIndex();
            c->cbFightNPC = static_cast<std::uint8_t>(i < 0 ? 255 : i);
        }
    });
    m_form.On("CheckFightNPC", forms::Event::Click, [this](const forms::EventArgs&) {
        if (auto c = Selected()) {
            c->chkFightNPC = static_cast<std::uint8_t>(m_form.Get<forms::CheckBox>("CheckFightNPC").Value());
        }
    });
    m_form.On("TextDanhQuai", forms::Event::Change, [this](const forms::EventArgs&) {
        if (auto c = Selected()) {
            c->cbQuaichidinh = m_form.Get<forms::TextBox>("TextDanhQuai").Text();
        }
    });
    // Role holders every two seconds; the start-up gate of the re-login after three.
    m_form.On("Timer1", forms::Event::Timer, [this](const forms::EventArgs&) {
        if (m_roster == nullptr) {
            return;
        }
        settings::CapNhatChiSoChucVu(m_ctx.globals, m_roster->count(),
                                     [this](int row) -> std::optional<std::uint8_t> {
                                         const auto c = m_roster->Item(row);
                                         if (!c) {
                                             return std::nullopt;
                                         }
                                         return c->FunctionCls().chucvunhanvat;
                                     });
    });
    m_form.On("Timer2", forms::Event::Timer, [this](const forms::EventArgs&) { m_ctx.KhoiDongXong = 1; });
}

int Dravik::ListView1RowCount() {
    return ListView1().ListItemsCount();
}

void Dravik::ListView1AddRow() {
    ListView1().AddListItem("");
}

void Dravik::ListView1RemoveRow(int row) {
    ListView1().RemoveListItem(row);
}

std::string Dravik::ListView1SubItem(int row, int subItem) {
    return ListView1().SubItems(row, subItem);
}

void Dravik::ListView1SetSubItem(int row, int subItem, std::string_view text) {
    ListView1().SetSubItems(row, subItem, text);
}

int Dravik::ListView1SelectedRow() {
    return ListView1().SelectedItem();
}

int Dravik::CheckCachdichuyenValue() {
    return m_form.Get<forms::CheckBox>("CheckCachdichuyen").Value();
}

int Dravik::ComboCachdichuyenListIndex() {
    return m_form.Get<forms::ComboBox>("ComboCachdichuyen").ListIndex();
}

int Dravik::Checktheosauchu1Value() {
    return m_form.Get<forms::CheckBox>("Checktheosauchu1").Value();
}

int Dravik::ListDanhsachquai1ListCount() {
    return m_form.Get<forms::ListBox>("ListDanhsachquai1").ListCount();
}

int Dravik::ListDanhsachquai1ListIndex() {
    return m_form.Get<forms::ListBox>("ListDanhsachquai1").ListIndex();
}

std::string Dravik::ListDanhsachquai1List(int index) {
    return m_form.Get<forms::ListBox>("ListDanhsachquai1").List(index);
}

}  // namespace ui::main
