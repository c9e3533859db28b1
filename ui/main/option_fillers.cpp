/*
 * Copies one character's saved settings from the roster, and the program's global settings, into
 * the controls of the option windows. Each filler first finds its window through Shown, and does
 * nothing unless that window is open and visible. Most fillers hold the form's event guard while
 * writing. They walk constexpr Binding tables through FillRows, then set option groups, list boxes
 * and captions directly. The character is looked up again by index before each step, so if it
 * leaves the roster midway the fill stops and the controls already written stay as they are. The
 * schedule list is filled in two passes per row: first the code column, then the name column,
 * which is read back from the code.
 */
#include "ui/main/option_fillers.h"

#include <charconv>
#include <string>

#include "core/name_list.h"
#include "core/tcvn3.h"
#include "roster/schedule.h"
#include "ui/main/option_panel.h"
#include "ui/main/option_windows.h"

namespace ui::main {

using namespace core::literals;

namespace {

using forms::Kind;
using R = BoundRecord;
using C = Conversion;

// Every table row shares the same fixed remaining Binding fields; only the control, kind, record,
// member and conversion vary.
constexpr Binding Row(std::string_view control, Kind kind, R record, std::string_view member, C conversion) {
    return Binding{control, kind, record, member, std::nullopt, conversion, true};
}

// The general window up to its pick-up switches; the two timer boxes come between the lists and
// the switches.
constexpr Binding kFun2Before[] = {
    Row("TextChe", Kind::TextBox, R::FunctionCls, "timechetao", C::Text),
    Row("CheckThuPhi", Kind::CheckBox, R::FunctionCls, "chklatthepre", C::Value),
    Row("CheckMienPhi", Kind::CheckBox, R::FunctionCls, "chklatthefree", C::Value),
    Row("ComboMienPhi", Kind::ComboBox, R::FunctionCls, "cblatthefree", C::Text),
    Row("CheckUseHp1", Kind::CheckBox, R::FunctionCls, "chkusehp1", C::Value),
    Row("CheckUseHp2", Kind::CheckBox, R::FunctionCls, "chkusehp2", C::Value),
    Row("CheckUseHp3", Kind::CheckBox, R::FunctionCls, "chkusehp3", C::Value),
    Row("CheckUseHp4", Kind::CheckBox, R::FunctionCls, "chkusehp4", C::Value),
    Row("CheckUseHp5", Kind::CheckBox, R::FunctionCls, "chkusehp5", C::Value),
    Row("CheckUseHp6", Kind::CheckBox, R::FunctionCls, "chkusehp6", C::Value),
    Row("CheckUseHp7", Kind::CheckBox, R::FunctionCls, "chkusehp7", C::Value),
    Row("sliderhp1", Kind::Slider, R::FunctionCls, "intusehp1", C::Value),
    Row("sliderhp2", Kind::Slider, R::FunctionCls, "intusehp2", C::Value),
    Row("sliderhp3", Kind::Slider, R::FunctionCls, "intusehp3", C::Value),
    Row("sliderhp4", Kind::Slider, R::FunctionCls, "intusehp4", C::Value),
    Row("sliderhp5", Kind::Slider, R::FunctionCls, "intusehp5", C::Value),
    Row("sliderhp6", Kind::Slider, R::FunctionCls, "intusehp6", C::Value),
    Row("Textdelayusehp", Kind::TextBox, R::FunctionCls, "intusehp7", C::Text),
    Row("ComboUseHP1", Kind::ComboBox, R::FunctionCls, "txtusehp1", C::Text),
    Row("ComboUseHP2", Kind::ComboBox, R::FunctionCls, "txtusehp2", C::Text),
    Row("ComboUseHP3", Kind::ComboBox, R::FunctionCls, "txtusehp3", C::Text),
    Row("ComboUseHP4", Kind::ComboBox, R::FunctionCls, "txtusehp4", C::Text),
    Row("ComboUseHP5", Kind::ComboBox, R::FunctionCls, "txtusehp5", C::Text),
    Row("ComboUseHP6", Kind::ComboBox, R::FunctionCls, "txtusehp6", C::Text),
    Row("Combophebaodanh", Kind::ComboBox, R::FunctionCls, "phechientruong", C::ItemIndex),
    Row("Combo3phe", Kind::ComboBox, R::FunctionCls, "cb3phe", C::ItemIndex),
    Row("ComboLSVnhan", Kind::ComboBox, R::FunctionCls, "cbnhanthuonganoan", C::ItemIndex),
};
// These rows are read after the two timer boxes, and every one comes from the Fun2ZK record rather
// than FunctionCls.
constexpr Binding kFun2After[] = {
    Row("CheckNhatDo1", Kind::CheckBox, R::Fun2ZK, "chknhatdo1", C::Value),
    Row("CheckNhatDo2", Kind::CheckBox, R::Fun2ZK, "chknhatdo2", C::Value),
    Row("CheckNhatDo3", Kind::CheckBox, R::Fun2ZK, "chknhatdo3", C::Value),
    Row("CheckNhatDo4", Kind::CheckBox, R::Fun2ZK, "chknhatdo4", C::Value),
    Row("CheckNhatDo5", Kind::CheckBox, R::Fun2ZK, "chknhatdo5", C::Value),
    Row("CheckNhatDo6", Kind::CheckBox, R::Fun2ZK, "chknhatdo6", C::Value),
    Row("CheckNhatDo7", Kind::CheckBox, R::Fun2ZK, "chknhatdo7", C::Value),
    Row("CheckNhatDo8", Kind::CheckBox, R::Fun2ZK, "chknhatdo8", C::Value),
    Row("CheckNhatDo9", Kind::CheckBox, R::Fun2ZK, "chknhatdo9", C::Value),
    Row("CheckNhat3Phe", Kind::CheckBox, R::Fun2ZK, "chknhatdo10", C::Value),
};
// Mostly ClassVuotAi members. ComboVuotai4, though, reads FunctionCls's cblatthefree with the
// ItemIndex conversion, the same member that ComboMienPhi shows as text in kFun2Before.
constexpr Binding kVuotAi[] = {
    Row("CheckDHC1", Kind::CheckBox, R::ClassVuotAi, "chkDHC1", C::Value),
    Row("CheckDHC2", Kind::CheckBox, R::ClassVuotAi, "chkDHC2", C::Value),
    Row("CheckDHC3", Kind::CheckBox, R::ClassVuotAi, "chkDHC3", C::Value),
    Row("CheckDHC4", Kind::CheckBox, R::ClassVuotAi, "chkDHC4", C::Value),
    Row("CheckDHC5", Kind::CheckBox, R::ClassVuotAi, "chkDHC5", C::Value),
    Row("CheckDHC6", Kind::CheckBox, R::ClassVuotAi, "chkDHC6", C::Value),
    Row("CheckDHC7", Kind::CheckBox, R::ClassVuotAi, "chkDHC7", C::Value),
    Row("CheckDHC8", Kind::CheckBox, R::ClassVuotAi, "chkDHC8", C::Value),
    Row("CheckDHC9", Kind::CheckBox, R::ClassVuotAi, "chkDHC9", C::Value),
    Row("CheckDHC10", Kind::CheckBox, R::ClassVuotAi, "chkDHC10", C::Value),
    Row("CheckVuotAi1", Kind::CheckBox, R::ClassVuotAi, "chkvuotai1", C::Value),
    Row("CheckVuotAi2", Kind::CheckBox, R::ClassVuotAi, "chkvuotai2", C::Value),
    Row("CheckVuotAi3", Kind::CheckBox, R::ClassVuotAi, "chkvuotai3", C::Value),
    Row("CheckVuotAi4", Kind::CheckBox, R::ClassVuotAi, "chkvuotai4", C::Value),
    Row("CheckVuotAi5", Kind::CheckBox, R::ClassVuotAi, "chkvuotai5", C::Value),
    Row("CheckVuotAi6", Kind::CheckBox, R::ClassVuotAi, "chkvuotai6", C::Value),
    Row("ComboDHC10", Kind::ComboBox, R::ClassVuotAi, "cbDHC10", C::ItemIndex),
    Row("ComboVuotai4", Kind::ComboBox, R::FunctionCls, "cblatthefree", C::ItemIndex),
    Row("TextDHC1", Kind::TextBox, R::ClassVuotAi, "txtDHC1", C::Text),
};

// Three option buttons of one setting: value 1 turns on the `onOne`-th, 2 the `onTwo`-th, any other
// value the `otherwise`-th; they are set in order, exactly one on.
struct OptionGroup {
    // Control names of the three buttons, which FillGroup sets in this order.
    std::string_view buttons[3];
    // Position, 0..2, of the button turned on for value 1; onTwo does the same for value 2.
    int onOne;
    int onTwo;
    int otherwise;
};
// Value 1 turns on optnhatdo2, value 2 turns on optnhatdo3, and 0 or any other value turns on
// optnhatdo1.
constexpr OptionGroup kOptNhatDo{{"optnhatdo1", "optnhatdo2", "optnhatdo3"}, 1, 2, 0};
// Value 1 turns on OptionDHC8a, value 2 turns on OptionDHC8b, and any other value turns on
// OptionDHC8c.
constexpr OptionGroup kOptionDHC8{{"OptionDHC8a", "OptionDHC8b", "OptionDHC8c"}, 0, 1, 2};

void FillGroup(forms::Form& form, const OptionGroup& group, std::uint8_t value) {
    // Example: kOptionDHC8 with value 2 gives on = 1, so OptionDHC8b is set true and the other two
    // are set false.
    const int on = value == 1 ? group.onOne : value == 2 ? group.onTwo : group.otherwise;
    for (int k = 0; k < 3; ++k) {
        form.Get<forms::OptionButton>(group.buttons[k]).SetValue(k == on);
    }
}

// Fills the rows from the character found afresh for each; false when it is gone.
bool FillRows(forms::Form& form,
              roster::So2gameList& roster,
              std::int64_t index,
              std::span<const Binding> rows) {
    for (const auto& b : rows) {
        auto c = roster.Item(index);
        // If the character is gone when row k is reached, the rows before k stay filled and the
        // caller receives false and stops too.
        if (!c) {
            return false;
        }
        FillControl(form, b, ReadBound(*c, b));
    }
    return true;
}

// The global panel: each control and the row of column 10 it shows.
struct PanelRow {
    std::string_view control;
    Kind kind;
    int row;
};
// Every panel control reads this column of BangCauHinh; only the row differs from control to
// control.
constexpr int kPanelColumn = 10;
// The rows do not follow the control numbers. For example, zktextbox1 and zktextbox2 read rows 49
// and 50, while zktextbox10 reads row 6.
constexpr PanelRow kPanel[] = {
    {"zktextbox1", Kind::TextBox, 49},     {"zktextbox2", Kind::TextBox, 50},
    {"zktextbox3", Kind::TextBox, 3},      {"zktextbox4", Kind::TextBox, 4},
    {"zktextbox5", Kind::TextBox, 5},      {"zktextbox6", Kind::TextBox, 12},
    {"zktextbox10", Kind::TextBox, 6},     {"ComboPhishopDinhky", Kind::ComboBox, 14},
    {"ComboThanhLSV", Kind::ComboBox, 19}, {"zkcheck1", Kind::CheckBox, 11},
    {"zkCheck2", Kind::CheckBox, 15},      {"zkCheck3", Kind::CheckBox, 16},
    {"zkCheck4", Kind::CheckBox, 17},      {"zkcheck5", Kind::CheckBox, 13},
    {"zkcheck6", Kind::CheckBox, 18},      {"zktextbox21", Kind::TextBox, 21},
    {"zktextbox22", Kind::TextBox, 22},    {"zktextbox23", Kind::TextBox, 23},
    {"zktextbox15", Kind::TextBox, 25},
};
// The order of entries fixes each entry's item index in ComboThanhLSV; kPhiShop does the same for
// ComboPhishopDinhky.
constexpr std::string_view kThanhLSV[] = {"Mac Dinh", "Duong Chau", "Tuong Duong", "Thanh Do"};
constexpr std::string_view kPhiShop[] = {"Thu 2", "Thu 3", "Thu 4", "Thu 5", "Thu 6", "Thu 7", "Chu Nhat"};

// Highest schedule action code that has a name. NapTenHanhDongHenGio treats 0..18 as known.
constexpr std::uint8_t kLastActionCode = 18;

}  // namespace

forms::Form* OptionFillers::Shown(std::string_view window) const {
    // Returns null both when the window is not found and when it is found but hidden.
    forms::Form* form = m_windows.Find(window);
    return form != nullptr && form->Visible() ? form : nullptr;
}

void OptionFillers::HienThiCaiDatFun2(std::int64_t index, platform::WindowId, platform::ProcessHandle) {
    forms::Form* form = Shown(kGeneralWindow);
    if (form == nullptr) {
        return;
    }
    // The guard is held until the function returns, so it covers the table rows, the timer boxes,
    // kFun2After and the option group.
    const auto quiet = form->SuppressEvents();
    if (!FillRows(*form, m_roster, index, kFun2Before)) {
        return;
    }
    // Each box looks up the character again. With automation true it writes the SELFTIMER
    // interval, and with false the ThoiGianChay interval, as decimal text.
    const auto timerBox = [&](std::string_view box, bool automation) {
        auto c = m_roster.Item(index);
        if (!c) {
            return false;
        }
        const auto interval = automation ? c->SELFTIMER().Interval() : c->ThoiGianChay().Interval();
        form->Get<forms::TextBox>(box).SetText(std::to_string(interval));
        return true;
    };
    // The || short-circuits, so the second box and kFun2After run only if every earlier step still
    // found the character.
    if (!timerBox("Text_hoatdong1", true) || !timerBox("Text_hoatdong2", false) ||
        !FillRows(*form, m_roster, index, kFun2After)) {
        return;
    }
    auto c = m_roster.Item(index);
    if (!c) {
        return;
    }
    FillGroup(*form, kOptNhatDo, c->Fun2ZK().optcachnhat);
    // Kind 0 refills ListItem from actionState.DanhSachMuaShop. NapListBoxPhu ignores the first
    // three arguments.
    NapListBoxPhu(1, 1, 1, 0);
}

void OptionFillers::HienThiCaiDatVuotAi(std::int64_t index, platform::WindowId, platform::ProcessHandle) {
    forms::Form* form = Shown(kDungeonWindow);
    if (form == nullptr) {
        return;
    }
    const auto quiet = form->SuppressEvents();
    if (!FillRows(*form, m_roster, index, kVuotAi)) {
        return;
    }
    // Each of the last two steps looks up the character on its own, so if the character is gone
    // here the group is skipped but the caption step still tries.
    if (auto c = m_roster.Item(index)) {
        FillGroup(*form, kOptionDHC8, c->ClassVuotAi().cbDHC8);
    }
    if (auto c = m_roster.Item(index)) {
        form->SetCaption(" Rao Ban " + c->NampPlr);
    }
}

void OptionFillers::NapListBoxPhu(std::int64_t, std::int64_t, std::int64_t, std::uint8_t kind) {
    // Kind 0 fills ListItem from actionState.DanhSachMuaShop, and kind 1 fills Listsditem from
    // globals.DanhSachItemSD. Higher kinds return before the window is even looked up.
    if (kind > 1) {
        return;
    }
    forms::Form* form = Shown(kGeneralWindow);
    if (form == nullptr) {
        return;
    }
    const auto quiet = form->SuppressEvents();
    auto& box = form->Get<forms::ListBox>(kind == 0 ? "ListItem" : "Listsditem");
    // The box is cleared first, so repeated calls replace its entries rather than adding to them.
    box.Clear();
    for (const auto& entry :
         core::SplitNameList(kind == 0 ? m_ctx.actionState.DanhSachMuaShop : m_ctx.globals.DanhSachItemSD)) {
        box.AddItem(entry);
    }
}

void OptionFillers::NapHenGio(std::int64_t index, platform::WindowId, platform::ProcessHandle) {
    forms::Form* form = Shown(kScheduleWindow);
    if (form == nullptr) {
        return;
    }
    auto& list = form->Get<forms::ListView>("ListView1");
    // For each row, column 2 gets its code from column 1 of BangHenGio. NapTenHanhDongHenGio then
    // reads that text back to name the action in column 1, so the code must be written first. The
    // codes come from m_ctx, not from the character, which only sets the caption, and this fill
    // takes no event guard.
    for (int row = 1; row <= kScheduleRows; ++row) {
        list.SetSubItems(row, 2, std::to_string(m_ctx.BangHenGio.Get(1, row)));
        NapTenHanhDongHenGio(row);
    }
    if (auto c = m_roster.Item(index)) {
        form->SetCaption("Thiet lap Hen gio " + c->NampPlr);
    }
}

void OptionFillers::NapTenHanhDongHenGio(std::int64_t row) {
    forms::Form* form = Shown(kScheduleWindow);
    // A closed window or a row outside 1..kScheduleRows does nothing.
    if (form == nullptr || row < 1 || row > kScheduleRows) {
        return;
    }
    auto& list = form->Get<forms::ListView>("ListView1");
    const int r = static_cast<int>(row);
    const std::string code = list.SubItems(r, 2);
    int value = -1;
    // The parse must use up the whole text. "7" names action 7, while an empty text, "7a", "-1" or
    // "19" all fall back to the fixed default text.
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    const bool known =
        error == std::errc{} && end == code.data() + code.size() && value >= 0 && value <= kLastActionCode;
    list.SetSubItems(r, 1,
                     known ? roster::HanhDongHenGio(static_cast<std::uint8_t>(value))
                           : std::string_view(" Không làm gì cả"_vn));
}

void OptionFillers::LoadCaiDatLSV() {
    forms::Form* form = Shown(kGlobalPanel);
    if (form == nullptr) {
        return;
    }
    const auto quiet = form->SuppressEvents();
    // Both combo boxes are refilled from the fixed lists before any value is set, so the stored
    // indexes can land on entries that exist.
    auto& city = form->Get<forms::ComboBox>("ComboThanhLSV");
    city.Clear();
    for (const auto entry : kThanhLSV) {
        city.AddItem(entry);
    }
    auto& day = form->Get<forms::ComboBox>("ComboPhishopDinhky");
    day.Clear();
    for (const auto entry : kPhiShop) {
        day.AddItem(entry);
    }
    for (const auto& p : kPanel) {
        // Example: ComboThanhLSV takes the value at column 10, row 19.
        const std::int64_t value = m_ctx.globals.BangCauHinh.Get(kPanelColumn, p.row);
        // Each row gets a Binding built on the spot with the ItemIndex conversion, whatever its
        // kind. The value is passed in directly instead of being read from a character.
        FillControl(*form, Binding{p.control, p.kind, R::FunctionCls, "", std::nullopt, C::ItemIndex, true},
                    BoundValue(value));
    }
    auto& stop = form->Get<forms::CheckBox>("CheckTyvostop");
    if (!stop.SetValue(m_ctx.globals.CheckTyvostop)) {
        stop.SetValue(0);  // a value the box cannot show: it shows nothing
    }
}

}  // namespace ui::main
