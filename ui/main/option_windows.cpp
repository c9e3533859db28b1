/*
 * Builds the option windows' form descriptions in code and fills their lists once a form exists.
 * Each description function builds its table once into a function-static Layout, which places
 * controls in a four-column grid and keeps their generated names alive. Build then appends a
 * view-only note across the full width and sizes the window to the grid. The load functions run on
 * a created form and look controls up by the names given here, so a name changed in one place must
 * change in the other. Combo entries and schedule rows are added in order, so each position is the
 * value it stands for.
 */
#include "ui/main/option_windows.h"

#include <deque>
#include <string>
#include <vector>

#include "core/tcvn3.h"

namespace ui::main {

using namespace core::literals;
using forms::ComboStyle;
using forms::ControlDesc;
using forms::Kind;
using forms::Rect;
using forms::Style;

namespace {

// A window's table built in code: names are kept alive here, controls flow in rows of a grid.
class Layout {
  public:
    explicit Layout(int columnWidth) : m_columnWidth(columnWidth) {}

    // A deque is used because emplace_back on it never moves the stored strings, so views already
    // handed out stay valid as more names are kept.
    std::string_view Keep(std::string text) { return m_names.emplace_back(std::move(text)); }
    // ControlDesc holds views, so name and caption must be literals or come from Keep.
    void Add(std::string_view name, Kind kind, std::string_view caption, Rect rect, Style style = {}) {
        m_controls.push_back(ControlDesc{name, kind, "", caption, rect, style});
    }
    // The next cell of the grid, `columns` cells wide.
    Rect Cell(int height = 315, int columns = 1) {
        if (m_column + columns > kColumns) {
            NewRow();
        }
        const Rect r{kMargin + m_column * m_columnWidth, m_top, columns * m_columnWidth - 120, height};
        m_column += columns;
        // A row is as tall as its tallest cell, so a 315-high control beside a 255-high label
        // gives a 315 row.
        m_rowHeight = std::max(m_rowHeight, height);
        return r;
    }
    void NewRow() {
        // An empty row adds no height, so back-to-back NewRow calls, such as Build's after a fill
        // that ended with one, leave no blank gap.
        if (m_column > 0) {
            m_top += m_rowHeight + 90;
        }
        m_column = 0;
        m_rowHeight = 0;
    }
    // A labelled control: the label in one cell, the control in the next.
    void Labelled(std::string_view label,
                  std::string_view name,
                  Kind kind,
                  Style style = {},
                  int height = 315) {
        // The label takes a cell of its own, so a row of four cells holds two labelled controls.
        Add(Keep(std::string(name) + "_Label"), Kind::Label, label, Cell(255));
        Add(name, kind, "", Cell(height), style);
    }
    // Controls named prefix1..prefixN, each in its cell.
    void Numbered(std::string_view prefix,
                  int first,
                  int last,
                  Kind kind,
                  std::string_view caption,
                  Style style = {}) {
        for (int n = first; n <= last; ++n) {
            const auto name = Keep(std::string(prefix) + std::to_string(n));
            // With an empty caption each control shows its own name; otherwise the caption is
            // followed by the number, e.g. "CheckNhatDo3" shows the caption with " 3".
            Add(name, kind, caption.empty() ? name : Keep(std::string(caption) + " " + std::to_string(n)),
                Cell(kind == Kind::Slider ? 315 : 255), style);
        }
    }
    // Gives the bottom of the current row plus a margin. After Build's closing NewRow the row
    // height is 0, so this is the last row's top plus 120.
    int Bottom() const { return m_top + m_rowHeight + kMargin; }
    std::span<const ControlDesc> Controls() const { return m_controls; }

    static constexpr int kColumns = 4;
    static constexpr int kMargin = 120;

  private:
    int m_columnWidth;
    int m_column = 0;
    int m_top = kMargin;
    int m_rowHeight = 0;
    std::deque<std::string> m_names;
    std::vector<ControlDesc> m_controls;
};

constexpr Style kList{.combo = ComboStyle::DropDownList};
constexpr std::string_view kViewOnly = "Chỉ xem: thay đổi ở đây không được lưu."_vn;

// Narrow enough that a window fits beside the main window on a 1280-pixel screen.
constexpr int kColumnWidth = 1780;

// The window's table into `l` (a static of its caller, as the table must live as long as the form).
template <class F>
forms::FormDesc Build(Layout& l, std::string_view name, std::string_view caption, F&& fill) {
    // The fill may end mid-row, so NewRow first puts the view-only note on a line of its own.
    fill(l);
    l.NewRow();
    l.Add("lblChiXem", Kind::Label, kViewOnly, l.Cell(255, Layout::kColumns));
    l.NewRow();
    // The width covers four columns and both margins: 4·1780 + 2·120 = 7360.
    return forms::FormDesc{
        name,         caption, Rect{0, 0, Layout::kColumns * kColumnWidth + 2 * Layout::kMargin, l.Bottom()},
        l.Controls(), false,   true};
}

void Note(Layout& l, std::string_view text) {
    // The name comes from the current control count, so each note in a window gets a different
    // name; a note added first is "lblNote0".
    l.Add(l.Keep(std::string("lblNote") + std::to_string(l.Controls().size())), Kind::Label, text,
          l.Cell(255, Layout::kColumns));
    l.NewRow();
}

}  // namespace

const forms::FormDesc& GeneralWindowDesc() {
    // Both are statics because the description holds views into the layout's names and controls,
    // so the layout must outlive it. Both are built on the first call only.
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc = Build(layout, kGeneralWindow, "Cau Hinh Chung", [](Layout& l) {
        l.Labelled("Chế tạo (giây)"_vn, "TextChe", Kind::TextBox);
        l.Add("CheckThuPhi", Kind::CheckBox, "Lật thẻ thu phí"_vn, l.Cell(255));
        l.Add("CheckMienPhi", Kind::CheckBox, "Lật thẻ miễn phí"_vn, l.Cell(255));
        l.Labelled("Miễn phí"_vn, "ComboMienPhi", Kind::ComboBox);
        l.NewRow();
        // Seven check boxes wrap after four, giving a row of four and a row of three.
        l.Numbered("CheckUseHp", 1, 7, Kind::CheckBox, "Dùng HP"_vn);
        l.NewRow();
        // Six sliders, each captioned with its own name and ranging from 0 to 100.
        l.Numbered("sliderhp", 1, 6, Kind::Slider, "", Style{.min = 0, .max = 100});
        l.NewRow();
        l.Labelled("Trễ dùng (ms)"_vn, "Textdelayusehp", Kind::TextBox);
        l.NewRow();
        // Six combos with no label, each in a default 315-high cell.
        for (int n = 1; n <= 6; ++n) {
            l.Add(l.Keep("ComboUseHP" + std::to_string(n)), Kind::ComboBox, "", l.Cell());
        }
        l.NewRow();
        l.Labelled("Phe chiến trường"_vn, "Combophebaodanh", Kind::ComboBox, kList);
        l.Labelled("Ba phe"_vn, "Combo3phe", Kind::ComboBox, kList);
        l.Labelled("Nhận thưởng"_vn, "ComboLSVnhan", Kind::ComboBox, kList);
        l.NewRow();
        l.Labelled("Tự động (ms)"_vn, "Text_hoatdong1", Kind::TextBox);
        l.Labelled("Trạng thái (ms)"_vn, "Text_hoatdong2", Kind::TextBox);
        l.NewRow();
        l.Numbered("CheckNhatDo", 1, 9, Kind::CheckBox, "Nhặt"_vn);
        l.Add("CheckNhat3Phe", Kind::CheckBox, "Nhặt ba phe"_vn, l.Cell(255));
        l.NewRow();
        l.Add("optnhatdo1", Kind::OptionButton, "Nhặt tất cả"_vn, l.Cell(255));
        l.Add("optnhatdo2", Kind::OptionButton, "Nhặt theo tên"_vn, l.Cell(255));
        l.Add("optnhatdo3", Kind::OptionButton, "Không nhặt"_vn, l.Cell(255));
        l.NewRow();
        // Two list boxes, each two columns wide, fill one 1500-high row; NapListBoxPhu fills them
        // later.
        l.Add("ListItem", Kind::ListBox, "", l.Cell(1500, 2));
        l.Add("Listsditem", Kind::ListBox, "", l.Cell(1500, 2));
    });
    return desc;
}

const forms::FormDesc& DungeonWindowDesc() {
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc = Build(layout, kDungeonWindow, "Cau Hinh Vuot Ai", [](Layout& l) {
        // Ten check boxes take three rows: four, four and two.
        l.Numbered("CheckDHC", 1, 10, Kind::CheckBox, "Đồng hành"_vn);
        l.NewRow();
        l.Numbered("CheckVuotAi", 1, 6, Kind::CheckBox, "Vượt ải"_vn);
        l.NewRow();
        l.Labelled("Đồng hành 10"_vn, "ComboDHC10", Kind::ComboBox, kList);
        l.Labelled("Lật thẻ"_vn, "ComboVuotai4", Kind::ComboBox, kList);
        l.Labelled("Số lần"_vn, "TextDHC1", Kind::TextBox);
        l.NewRow();
        l.Add("OptionDHC8a", Kind::OptionButton, "Cách 1"_vn, l.Cell(255));
        l.Add("OptionDHC8b", Kind::OptionButton, "Cách 2"_vn, l.Cell(255));
        l.Add("OptionDHC8c", Kind::OptionButton, "Cách 3"_vn, l.Cell(255));
    });
    return desc;
}

namespace {

forms::FormDesc TabbedWindow(Layout& layout,
                             std::string_view name,
                             std::string_view caption,
                             std::string_view tabs) {
    // The tab names go in as the caption of a tab control that spans all four columns.
    return Build(layout, name, caption, [tabs](Layout& l) {
        l.Add("SSTab1", Kind::TabControl, tabs, l.Cell(1800, Layout::kColumns));
    });
}

}  // namespace

const forms::FormDesc& PotionWindowDesc() {
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc =
        TabbedWindow(layout, kPotionWindow, "Cau Hinh Dung Thuoc", "Sinh lực|Nội lực|Thuốc"_vn);
    return desc;
}

const forms::FormDesc& AutoRaoDesc() {
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc =
        TabbedWindow(layout, kAutoRao, "Tuy Chon Auto Rao", "Rao bán|Trả lời|Tùy chọn"_vn);
    return desc;
}

const forms::FormDesc& SwapWindowDesc() {
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc =
        Build(layout, kSwapWindow, "Tuy Chon Thay Do", [](Layout& l) { Note(l, "Thay đồ nhanh."_vn); });
    return desc;
}

const forms::FormDesc& ClickMenuWindowDesc() {
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc = Build(layout, kClickMenuWindow, "Tuy Chon Click Menu",
                                              [](Layout& l) { Note(l, "Tùy chọn click menu."_vn); });
    return desc;
}

const forms::FormDesc& FightWindowDesc() {
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc =
        Build(layout, kFightWindow, "Tuy Chon Fight", [](Layout& l) { Note(l, "Tùy chọn đánh."_vn); });
    return desc;
}

const forms::FormDesc& GlobalPanelDesc() {
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc = Build(layout, kGlobalPanel, "Cau hinh Auto ZK", [](Layout& l) {
        // Eleven labelled text boxes whose label is the control's own name. At two per row, they
        // take six rows.
        for (const int n : {1, 2, 3, 4, 5, 6, 10, 15, 21, 22, 23}) {
            const auto name = l.Keep("zktextbox" + std::to_string(n));
            l.Labelled(name, name, Kind::TextBox);
        }
        l.NewRow();
        l.Labelled("Phí shop định kỳ"_vn, "ComboPhishopDinhky", Kind::ComboBox, kList);
        l.Labelled("Thành về"_vn, "ComboThanhLSV", Kind::ComboBox, kList);
        l.NewRow();
        // String literals live for the whole program, so these names need no Keep.
        for (const auto name : {"zkcheck1", "zkCheck2", "zkCheck3", "zkCheck4", "zkcheck5", "zkcheck6"}) {
            l.Add(name, Kind::CheckBox, name, l.Cell(255));
        }
        l.NewRow();
        l.Add("CheckTyvostop", Kind::CheckBox, "Dừng Tỷ Võ khi đủ 10 trận"_vn, l.Cell(255, 2));
    });
    return desc;
}

const forms::FormDesc& ScheduleWindowDesc() {
    static Layout layout(kColumnWidth);
    static const forms::FormDesc desc = Build(layout, kScheduleWindow, "Thiet lap Hen gio ", [](Layout& l) {
        // A single list view across all four columns, 5400 high, holding the schedule's rows.
        l.Add("ListView1", Kind::ListView, "", l.Cell(5400, Layout::kColumns));
    });
    return desc;
}

namespace {

// Entries are appended after any already present, in the order given, so the first entry given
// here follows them.
void Fill(forms::Form& form, std::string_view combo, std::initializer_list<std::string_view> entries) {
    auto& box = form.Get<forms::ComboBox>(combo);
    for (const auto entry : entries) {
        box.AddItem(entry);
    }
}

void Counts(forms::Form& form, std::string_view combo, int last) {
    auto& box = form.Get<forms::ComboBox>(combo);
    // Runs from 0 to last inclusive, so last = 10 gives eleven entries, and item n reads n when
    // the combo starts empty.
    for (int n = 0; n <= last; ++n) {
        box.AddItem(std::to_string(n));
    }
}

}  // namespace

void LoadGeneralWindow(forms::Form& form) {
    Fill(form, "Combophebaodanh", {"Tống"_vn, "Liêu"_vn});
    Fill(form, "Combo3phe", {"Không"_vn, "Đại Lý"_vn, "Hưng Khánh"_vn, "Quỳnh Kết"_vn});
    Fill(form, "ComboLSVnhan", {"Tương Dương"_vn, "Dương Châu"_vn, "Thành Đô"_vn});
    Counts(form, "ComboMienPhi", 10);
}

void LoadDungeonWindow(forms::Form& form) {
    Counts(form, "ComboDHC10", 10);
    Counts(form, "ComboVuotai4", 10);
}

void LoadScheduleWindow(forms::Form& form) {
    auto& list = form.Get<forms::ListView>("ListView1");
    list.AddColumn("Giờ"_vn, 1200);
    list.AddColumn("Hành động"_vn, 4800);
    list.AddColumn("Mã"_vn, 900);
    // Slot 1 gives 0 minutes and "00:00", slot 20 gives 570 minutes and "09:30", and slot 48 gives
    // 1410 minutes and "23:30". Hours below 10 get a leading zero, and the minutes are only ever
    // 00 or 30.
    for (int slot = 1; slot <= kScheduleRows; ++slot) {
        const int minutes = (slot - 1) * 30;
        const std::string hh = std::to_string(minutes / 60);
        const std::string mm = minutes % 60 == 0 ? "00" : "30";
        list.AddListItem((hh.size() < 2 ? "0" + hh : hh) + ":" + mm);
    }
}

}  // namespace ui::main
