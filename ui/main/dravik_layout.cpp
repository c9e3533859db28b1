// The description table of the main window Dravik: every control of its shell, its main list and
// its four pages, in twips. Handlers attach by these names; nothing else adds controls.
#include "core/tcvn3.h"
#include "ui/main/dravik.h"

namespace ui::main {

using namespace core::literals;
using forms::ComboStyle;
using forms::ControlDesc;
using forms::Kind;
using forms::Rect;
using forms::Style;

namespace {

constexpr Style kList{.combo = ComboStyle::DropDownList};
constexpr Style kMulti{.multiSelect = true};
constexpr Style kMasked{.passwordChar = '*'};
constexpr Style kHidden{.visible = false};
constexpr Style Page(int tab) {
    return Style{.tab = tab};
}
constexpr Style Tip(std::string_view text) {
    return Style{.toolTip = text};
}

// Rows of the option panel inside Picture1 (twips from its top).
constexpr int kRow = 330;
constexpr int Row(int n) {
    return 120 + n * kRow;
}

const ControlDesc kControls[] = {
    // --- the shell: the skinned frame's title, the pull-down strip, the toolbar, the channel bar ---
    {"ctrl_SkinableForm", Kind::Label, "", "", Rect{120, 0, 11100, 330}, Style{.dragsForm = true}},
    {"ctrl_SkinableForm_Close", Kind::Button, "", "x", Rect{11250, 30, 300, 270}, Tip("Close")},
    {"ctrl_PullDownMenu", Kind::Picture, "", "", Rect{0, 330, 11600, 300}},
    {"ctrl_PullDownMenu1", Kind::Label, "ctrl_PullDownMenu", "", Rect{120, 30, 800, 225}},
    {"ctrl_PullDownMenu2", Kind::Label, "ctrl_PullDownMenu", "", Rect{1020, 30, 800, 225}},
    {"ctrl_PullDownMenu3", Kind::Label, "ctrl_PullDownMenu", "", Rect{1920, 30, 800, 225}},
    {"ctrl_PullDownMenu4", Kind::Label, "ctrl_PullDownMenu", "", Rect{2820, 30, 800, 225}},
    {"ctrl_Toolbar", Kind::Picture, "", "", Rect{0, 630, 11600, 480}},
    {"ctrl_Toolbar0", Kind::Image, "ctrl_Toolbar", "", Rect{60, 45, 360, 360}, kHidden},
    {"ctrl_Toolbar1", Kind::Image, "ctrl_Toolbar", "", Rect{480, 45, 360, 360}, kHidden},
    {"ctrl_Toolbar2", Kind::Image, "ctrl_Toolbar", "", Rect{900, 45, 360, 360}, kHidden},
    {"ctrl_Toolbar3", Kind::Image, "ctrl_Toolbar", "", Rect{1320, 45, 360, 360}, kHidden},
    {"ctrl_Toolbar4", Kind::Image, "ctrl_Toolbar", "", Rect{1740, 45, 360, 360}, kHidden},
    {"ctrl_Toolbar5", Kind::Image, "ctrl_Toolbar", "", Rect{2160, 45, 360, 360}, kHidden},
    {"ctrl_Toolbar6", Kind::Image, "ctrl_Toolbar", "", Rect{2580, 45, 360, 360}, kHidden},
    {"ctrl_Toolbar7", Kind::Image, "ctrl_Toolbar", "", Rect{3000, 45, 360, 360}, kHidden},
    {"ctrl_Toolbar8", Kind::Image, "ctrl_Toolbar", "", Rect{3420, 45, 360, 360}, kHidden},
    {"iml_Toolbar", Kind::ImageList, "", "", Rect{}},
    // Hidden in the design and never shown by the system.
    {"ctrl_ChannelBar", Kind::Frame, "", "", Rect{0, 1110, 1800, 3000}, kHidden},
    {"ctrl_ChannelBar_Items", Kind::ListBox, "ctrl_ChannelBar", "", Rect{60, 240, 1680, 1300}},
    {"ctrl_ChannelBar_SubItems", Kind::ListBox, "ctrl_ChannelBar", "", Rect{60, 1640, 1680, 1300}},

    // --- the main list ---
    {"ListView1", Kind::ListView, "", "", Rect{120, 1170, 11360, 2280}, Style{.checkBoxes = true}},

    // --- the four pages ---
    {"SSTab1", Kind::TabControl, "", "Tùy chọn|Tài khoản|Danh sách quái|Khác"_vn,
     Rect{120, 3510, 11360, 4440}},

    // Page 0: the option panel, a tall picture scrolled inside a frame.
    {"Frame1", Kind::Frame, "SSTab1", "", Rect{120, 420, 11120, 3900}, Page(0)},
    {"Picture1", Kind::Picture, "Frame1", "", Rect{60, 180, 10680, 5400}},
    {"VScroll1", Kind::VScrollBar, "Frame1", "", Rect{10800, 180, 255, 3660},
     Style{.min = 0, .max = 10, .smallChange = 1, .largeChange = 2}},
    {"CheckChucNangChinh", Kind::CheckBox, "Picture1", "SD", Rect{120, Row(0), 700, 255}},
    {"ComboChucNangChinh", Kind::ListView, "Picture1", "", Rect{120, Row(1), 5000, 2400}},
    {"CheckThayDo", Kind::CheckBox, "Picture1", "Thay đồ"_vn, Rect{120, Row(9), 1500, 255}},
    {"CheckSDitem", Kind::CheckBox, "Picture1", "SD item", Rect{1740, Row(9), 1500, 255}},
    {"CheckUseitem", Kind::CheckBox, "Picture1", "Use item", Rect{3360, Row(9), 1500, 255}},
    {"CheckSellItem", Kind::CheckBox, "Picture1", "Sell item", Rect{120, Row(10), 1500, 255}},
    {"CheckVutDo", Kind::CheckBox, "Picture1", "Vut Rac", Rect{1740, Row(10), 1500, 255}},
    {"Checkmsuper", Kind::CheckBox, "Picture1", "MSuper", Rect{3360, Row(10), 1500, 255}},
    {"CheckUseThuoc", Kind::CheckBox, "Picture1", "Dùng thuốc"_vn, Rect{120, Row(11), 1500, 255}},
    {"CheckDanhQuaiGan", Kind::CheckBox, "Picture1", "Đánh quái gần"_vn, Rect{5400, Row(0), 2400, 255}},
    {"CheckClickNPCgan", Kind::CheckBox, "Picture1", "ClickNPCgan", Rect{7900, Row(0), 2200, 255}},
    {"CheckDanhQuai", Kind::CheckBox, "Picture1", "Danh don quai", Rect{5400, Row(1), 2400, 255}},
    {"CheckClickNPC", Kind::CheckBox, "Picture1", "Click Npc ", Rect{7900, Row(1), 2200, 255}},
    {"CheckTheoSau", Kind::CheckBox, "Picture1", "Theo sau", Rect{5400, Row(2), 1300, 255},
     Tip("Chay theo sau nhan vat")},
    {"ComboTheoSau", Kind::ComboBox, "Picture1", "", Rect{6800, Row(2), 2600, 315}},
    {"Image5", Kind::Image, "Picture1", "", Rect{9500, Row(2), 315, 315},
     Tip("Nhan vao day de lay danh sach")},
    {"Checktheosauchu1", Kind::CheckBox, "Picture1", "Theo Sau chủ kêy"_vn, Rect{5400, Row(3), 2400, 255}},
    {"CheckCachdichuyen", Kind::CheckBox, "Picture1", "Move", Rect{5400, Row(4), 900, 255}},
    {"ComboCachdichuyen", Kind::ComboBox, "Picture1", "", Rect{6400, Row(4), 1800, 315}, kList},
    {"lblChucVu", Kind::Label, "Picture1", "Chức vụ:"_vn, Rect{5400, Row(5), 1100, 255}},
    {"LabelChucVu", Kind::Label, "Picture1", "Mem", Rect{6600, Row(5), 1500, 255}},
    {"Command1", Kind::Button, "Picture1", "Command1", Rect{120, Row(13), 1500, 330}},
    {"Command5", Kind::Button, "Picture1", "Auto Super", Rect{1740, Row(13), 1500, 330}},
    {"Command6", Kind::Button, "Picture1", "Click NPC", Rect{3360, Row(13), 1500, 330}},
    {"Command7", Kind::Button, "Picture1", "Command7", Rect{5400, Row(13), 1500, 330}},
    {"Command13", Kind::Button, "Picture1", "MSuper", Rect{7020, Row(13), 1500, 330}},

    // Page 1: the account of the selected character, and the login list.
    {"Frame5", Kind::Frame, "SSTab1", "Đăng nhập Riêng Tài khoản phục vịu cho reconect"_vn,
     Rect{120, 420, 5500, 3900}, Page(1)},
    {"Checkautologin", Kind::CheckBox, "Frame5", "Tự động kết nối"_vn, Rect{240, 360, 2400, 255}},
    {"lblTextID", Kind::Label, "Frame5", "ID Đăng nhập"_vn, Rect{240, 720, 1500, 255}},
    {"TextID", Kind::TextBox, "Frame5", "", Rect{1800, 690, 3400, 315}},
    {"lblTextPW", Kind::Label, "Frame5", "Mật khẩu"_vn, Rect{240, 1110, 1500, 255}},
    {"TextPW", Kind::TextBox, "Frame5", "", Rect{1800, 1080, 3400, 315}, kMasked},
    {"lblTextPWMa", Kind::Label, "Frame5", "Mã rương"_vn, Rect{240, 1500, 1500, 255}},
    {"TextPWMa", Kind::TextBox, "Frame5", "", Rect{1800, 1470, 3400, 315}, kMasked},
    {"lblComboNhanvatNum", Kind::Label, "Frame5", "Nhân vật số mấy"_vn, Rect{240, 1890, 1500, 255}},
    {"ComboNhanvatNum", Kind::ComboBox, "Frame5", "", Rect{1800, 1860, 1000, 315}, kList},
    {"lblComboServer", Kind::Label, "Frame5", "Sub Server", Rect{240, 2280, 1500, 255}},
    {"ComboServer", Kind::ComboBox, "Frame5", "", Rect{1800, 2250, 1000, 315}, kList},
    {"Command25", Kind::Button, "Frame5", "Lấy dữ liệu"_vn, Rect{240, 2760, 1600, 375}},
    {"Command26", Kind::Button, "Frame5", "Ghi nhớ"_vn, Rect{1960, 2760, 1600, 375}},
    {"Command27", Kind::Button, "Frame5", "Ghi nhớ"_vn, Rect{1960, 3240, 1600, 375}},
    {"Command28", Kind::Button, "Frame5", "Lấy dữ liệu"_vn, Rect{240, 3240, 1600, 375}},
    {"Frame8", Kind::Frame, "SSTab1", "Ho tro dang nhap", Rect{5760, 420, 5480, 3900}, Page(1)},
    {"ListDangNhap", Kind::ListBox, "Frame8", "", Rect{240, 360, 2600, 3300}, kMulti},
    {"TextTenNhanVat2", Kind::TextBox, "Frame8", "", Rect{3000, 360, 2300, 315}},
    {"Command37", Kind::Button, "Frame8", "Get", Rect{3000, 780, 1100, 375}},
    {"Command40", Kind::Button, "Frame8", "Add", Rect{4200, 780, 1100, 375}},
    {"Command42", Kind::Button, "Frame8", "+", Rect{3000, 1230, 700, 375}},
    {"Command43", Kind::Button, "Frame8", "-", Rect{3800, 1230, 700, 375}},
    {"Command44", Kind::Button, "Frame8", "-All", Rect{4600, 1230, 700, 375}},
    {"Command38", Kind::Button, "Frame8", "Load", Rect{3000, 1680, 1100, 375}},
    {"Command39", Kind::Button, "Frame8", "Save", Rect{4200, 1680, 1100, 375}},
    {"Command41", Kind::Button, "Frame8", "Make me", Rect{3000, 2130, 1100, 375}},
    {"Command2", Kind::Button, "Frame8", "Make me", Rect{4200, 2130, 1100, 375}},

    // Page 2: the objects around the character and the two monster lists.
    {"ListDanhsachquai1", Kind::ListBox, "SSTab1", "", Rect{120, 720, 3000, 2700}, Page(2)},
    {"Command22", Kind::Button, "SSTab1", "Show", Rect{120, 3480, 900, 375}, Page(2)},
    {"Command23", Kind::Button, "SSTab1", "Add", Rect{1080, 3480, 900, 375}, Page(2)},
    {"Command24", Kind::Button, "SSTab1", "+ TS", Rect{2040, 3480, 1000, 375}, Page(2)},
    {"lblDSchonloc1", Kind::Label, "SSTab1", "Danh sách quái để đánh"_vn, Rect{3300, 420, 3000, 255},
     Page(2)},
    {"ListDSchonloc1", Kind::ListBox, "SSTab1", "", Rect{3300, 720, 3000, 2700},
     Style{.multiSelect = true, .tab = 2}},
    {"Command32", Kind::Button, "SSTab1", "-", Rect{3300, 3480, 540, 375}, Page(2)},
    {"Command33", Kind::Button, "SSTab1", "<", Rect{3900, 3480, 540, 375}, Page(2)},
    {"Command34", Kind::Button, "SSTab1", ">", Rect{4500, 3480, 540, 375}, Page(2)},
    {"Command29", Kind::Button, "SSTab1", "Load", Rect{5100, 3480, 600, 375}, Page(2)},
    {"Command30", Kind::Button, "SSTab1", "Save", Rect{5760, 3480, 600, 375}, Page(2)},
    {"lblDSchonloc2", Kind::Label, "SSTab1", "Danh sách quái chung"_vn, Rect{6600, 420, 3000, 255}, Page(2)},
    {"ListDSchonloc2", Kind::ListBox, "SSTab1", "", Rect{6600, 720, 3000, 2700},
     Style{.multiSelect = true, .tab = 2}},
    {"Command47", Kind::Button, "SSTab1", "-", Rect{6600, 3480, 540, 375}, Page(2)},
    {"Command48", Kind::Button, "SSTab1", "<", Rect{7200, 3480, 540, 375}, Page(2)},
    {"Command49", Kind::Button, "SSTab1", ">", Rect{7800, 3480, 540, 375}, Page(2)},
    {"Command50", Kind::Button, "SSTab1", "Load", Rect{8400, 3480, 600, 375}, Page(2)},
    {"Command51", Kind::Button, "SSTab1", "Save", Rect{9060, 3480, 600, 375}, Page(2)},
    {"Command46", Kind::Button, "SSTab1", "+", Rect{9720, 3480, 540, 375}, Page(2)},
    {"TextDanhQuai", Kind::TextBox, "SSTab1", "", Rect{9800, 720, 1300, 315}, Page(2)},
    {"Command52", Kind::Button, "SSTab1", "+", Rect{9800, 1080, 540, 375}, Page(2)},
    {"CheckFightNPC", Kind::CheckBox, "SSTab1", "Fight chi thi", Rect{9800, 1560, 1400, 255}, Page(2)},
    {"ComboFIghtNPC", Kind::ComboBox, "SSTab1", "", Rect{9800, 1920, 1400, 315},
     Style{.combo = ComboStyle::DropDownList, .tab = 2}},
    {"Command31", Kind::Button, "SSTab1", "+", Rect{9800, 2400, 540, 375}, Page(2)},

    // Page 3: the role pictures, the group copy, the position picker and the read-outs.
    {"lblRoles", Kind::Label, "SSTab1", "Chức vụ"_vn, Rect{120, 480, 1500, 255}, Page(3)},
    {"Image9", Kind::Image, "SSTab1", "", Rect{120, 840, 360, 360}, Style{.tab = 3, .toolTip = "Admin"}},
    {"Image10", Kind::Image, "SSTab1", "", Rect{600, 840, 360, 360}, Style{.tab = 3, .toolTip = "Smod"}},
    {"Image11", Kind::Image, "SSTab1", "", Rect{1080, 840, 360, 360}, Style{.tab = 3, .toolTip = "Mod"}},
    {"Image12", Kind::Image, "SSTab1", "", Rect{1560, 840, 360, 360}, Style{.tab = 3, .toolTip = "MemArea"}},
    {"Image13", Kind::Image, "SSTab1", "", Rect{2040, 840, 360, 360}, Style{.tab = 3, .toolTip = "MemArea"}},
    {"Image14", Kind::Image, "SSTab1", "", Rect{2760, 840, 360, 360}, Page(3)},
    {"Image25", Kind::Image, "SSTab1", "", Rect{120, 1560, 360, 360}, Page(3)},
    {"Textxcur", Kind::TextBox, "SSTab1", "", Rect{600, 1580, 900, 315}, Page(3)},
    {"Textycur", Kind::TextBox, "SSTab1", "", Rect{1620, 1580, 900, 315}, Page(3)},
    {"Command35", Kind::Button, "SSTab1", "Command35", Rect{120, 2280, 1500, 375}, Page(3)},
    {"Command45", Kind::Button, "SSTab1", "Command45", Rect{1740, 2280, 1500, 375}, Page(3)},
    {"Command36", Kind::Button, "SSTab1", "Command36", Rect{3360, 2280, 1500, 375}, Page(3)},

    // --- the status line ---
    {"Line1", Kind::Line, "", "", Rect{120, 8010, 11360, 15}},
    {"lbl_Statusbar", Kind::Label, "", "", Rect{120, 8070, 11360, 255}},

    // --- timers, for the program's whole life ---
    {"Timer1", Kind::Timer, "", "", Rect{}, Style{.interval = 2000}},
    {"Timer2", Kind::Timer, "", "", Rect{}, Style{.interval = 3000}},
};

// Frameless: the title strip above stands for the skinned frame, and drags the window.
const forms::FormDesc kDravik{"Dravik", "Dravik", Rect{0, 0, 11600, 8400}, kControls, true};

}  // namespace

const forms::FormDesc& DravikDesc() {
    return kDravik;
}

}  // namespace ui::main
