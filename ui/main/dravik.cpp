#include "ui/main/dravik.h"

#include "core/checked.h"
#include "core/name_list.h"
#include "core/tcvn3.h"
#include "settings/list_files.h"
#include "settings/save_paths.h"
#include "ui/main/load_auto_form.h"
#include "ui/main/mdul_main.h"
#include "ui/main/module_thay_do.h"
#include "ui/main/option_windows.h"
#include "ui/main/reg_font.h"
#include "ui/main/window_host.h"

namespace ui::main {

using namespace core::literals;

namespace {

// The column captions and design widths (twips) of ListView1.
struct Column {
    std::string_view caption;
    int width;
};
const Column kColumns[kListView1Columns] = {
    {"", 440},
    {"Nhân vật"_vn, 1440},
    {"Toa Do", 440},
    {"Sinh lực"_vn, 840},
    {"Mana", 840},
    {"Thể lực"_vn, 840},
    {"Sever", 2001},
    {"MapID", 850},
    {"Doi", 300},
    {"Thành quả"_vn, 0},
    {"So Luong", 0},
    {"3Phe", 1440},
    {"TongLieu", 1440},
    {"HoatDong", 1440},
    {"Gold", 340},
    {"So O Trong", 340},
    {"Phong Hieu Bang Hoi", 340},
};
// Wide enough for each header in the interface font; together inside the list's 5000 twips.
const Column kFunctionColumns[] = {{"Ten Hoat Dong", 3000}, {"Nhân vật"_vn, 900}, {"Sinh lực"_vn, 810}};

constexpr int kAutoRaoTab = 2;

}  // namespace

Dravik::Dravik(forms::FormHost& host, roster::RosterContext& context)
    : m_form(host.CreateForm(DravikDesc())), m_ctx(context) {
    auto& list = ListView1();
    for (const auto& c : kColumns) {
        list.AddColumn(c.caption, c.width);
    }
    auto& functions = m_form.Get<forms::ListView>("ComboChucNangChinh");
    for (const auto& c : kFunctionColumns) {
        functions.AddColumn(c.caption, c.width);
    }
    auto& pictures = m_form.Get<forms::ImageList>("iml_Toolbar");
    for (int i = 0; i < kToolbarButtons; ++i) {
        pictures.Add(ToolbarPicture(i));
    }
    auto& tabs = m_form.Get<forms::TabControl>("SSTab1");
    for (int t = 0; t < kSSTab1Pages; ++t) {
        tabs.SetTabPicture(t, TabPicture(t));
    }
    // The pictures of the role icons, the scan, the group copy and the picker.
    const std::pair<std::string_view, int> kIcons[] = {{"Image9", 7},  {"Image10", 6}, {"Image11", 5},
                                                       {"Image12", 4}, {"Image13", 4}, {"Image14", 1},
                                                       {"Image25", 3}, {"Image5", 2}};
    for (const auto& [name, picture] : kIcons) {
        m_form.Get<forms::Picture>(name).SetPicture(ToolbarPicture(picture));
    }
    Attach();
}

Dravik::~Dravik() = default;

std::shared_ptr<roster::So2game> Dravik::Selected() {
    if (m_roster == nullptr || ListView1RowCount() < 1) {
        return nullptr;
    }
    const int row = ListView1SelectedRow();
    return row >= 1 ? m_roster->Item(row) : nullptr;
}

void Dravik::Attach() {
    AttachPanel();
    AttachMainList();
    AttachTools();
    AttachAccounts();
    AttachMonsterLists();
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
    m_form.On("VScroll1", forms::Event::Change, [this](const forms::EventArgs&) { VScroll1_Change(); });
    // The skinned frame's close button: the window hides, the program goes on in the tray.
    m_form.On("ctrl_SkinableForm_Close", forms::Event::Click,
              [this](const forms::EventArgs&) { m_form.UserClose(); });
}

void Dravik::FillListBox(std::string_view box, std::string_view list) {
    auto& listBox = m_form.Get<forms::ListBox>(box);
    for (const auto& entry : core::SplitNameList(list)) {
        listBox.AddItem(entry);
    }
}

void Dravik::Form_Load() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    const auto& p = m_ctx.platform;
    // 1. The address table is filled before this window exists (the program does it first).
    // 2. The skinned shell.
    KhoiTaoGiaoDien(m_form);
    // 3, 4. The top right corner of the screen, shown at once.
    const auto& screen = m_form.Host().Screen();
    m_form.Move({screen.widthTwips - m_form.Width(), 0, m_form.Width(), m_form.Height()});
    m_form.Show();
    // 5. Shift+F4 and Shift+F5; a combination another program holds just stays without effect.
    if (p.hotkeys != nullptr) {
        DangKyHotKey(*p.hotkeys, kHotkeyShow, "Shift", kKeyF4);
        DangKyHotKey(*p.hotkeys, kHotkeyHide, "Shift", kKeyF5);
    }
    // 6. The components.
    if (p.files != nullptr && p.shell != nullptr) {
        DangKyOCX(*p.files, *p.shell);
    }
    // 7. The hotkeys reach the window procedure.
    if (p.hotkeys != nullptr) {
        p.hotkeys->SetHandler([this](int id) { WindowProc(id); });
    }
    // 8. The interface font; without it nothing changes.
    if (p.files != nullptr && p.fonts != nullptr) {
        CaiFont(*p.files, *p.fonts, kInterfaceFontFile);
    }
    // 9. The tray window, whose load adds the icon.
    m_sysTray = std::make_unique<frmSysTray>(m_form.Host(), m_form, p);
    // 10, 11. The start lists, then the global defaults.
    NapDanhSachChucNang(m_form);
    settings::LoadCauHinhMacDinh(m_ctx.globals);
    // 12. The Save folders, under the program's folder (where every save file is addressed).
    if (p.files != nullptr) {
        settings::CreateSaveFolders(*p.files);
    }
    // 13. The tabs show their pictures only.
    auto& tabs = m_form.Get<forms::TabControl>("SSTab1");
    for (int t = 0; t < kSSTab1Pages; ++t) {
        tabs.SetTabCaption(t, "");
    }
    // 14. The saved login list, then the common monster list.
    if (p.files != nullptr) {
        const auto logins = settings::LoadDanhSachItem(*p.files, m_ctx.globals, 1);
        if (logins) {
            m_form.Get<forms::ListBox>("ListDangNhap").Clear();
            FillListBox("ListDangNhap", m_ctx.globals.DanhSachDangNhap);
        }
        core::GameText unused;
        m_form.Get<forms::ListBox>("ListDSchonloc2").Clear();
        const auto common = settings::LoadDanhSachQuai(*p.files, m_ctx.globals, unused, "", 1);
        FillListBox("ListDSchonloc2", m_ctx.globals.DanhSachQuaiChung);
        // A list longer than the load reads says how much of it was kept, both lists in one notice.
        TellUnread({{"Dang Nhap", logins}, {"quai chung", common}});
    }
    // 15. The caption the system shows.
    m_form.SetCaption(kWindowCaption);
    // 16. The scroll geometry: a range of 0 gives no scrolling rather than a division by zero.
    const auto& picture = m_form.Get<forms::Picture>("Picture1");
    const auto& frame = m_form.Get<forms::Control>("Frame1");
    const auto& scroll = m_form.Get<forms::RangeControl>("VScroll1");
    m_dinhPicture1 = picture.Top();
    m_buocCuon = scroll.Max() > 0 ? core::RoundTo<std::int32_t>(
                                        static_cast<double>(picture.Height() - frame.Height()) / scroll.Max())
                                        .value_or(0)
                                  : 0;
    // 17. The roster starts its tick.
    if (m_roster != nullptr) {
        m_roster->Setenable(true);
    }
}

void Dravik::VScroll1_Change() {
    auto& picture = m_form.Get<forms::Picture>("Picture1");
    const auto moved = core::Mul32(m_buocCuon, m_form.Get<forms::RangeControl>("VScroll1").Value());
    const auto top = moved ? core::Add32(m_dinhPicture1, -static_cast<std::int64_t>(*moved)) : std::nullopt;
    if (top) {
        picture.SetTop(*top);
    }
}

std::int32_t Dravik::WindowProc(int hotkeyId) {
    if (hotkeyId == kHotkeyShow) {
        m_form.Show();
    } else if (hotkeyId == kHotkeyHide) {
        m_form.Hide();
    } else if (hotkeyId >= kHotkeyFirstSwap && hotkeyId <= kHotkeyLastSwap) {
        ThayDoNhanh(hotkeyId - kHotkeyFirstSwap);
    }
    return 0;
}

void Dravik::ThongBao(std::string_view message, std::uint32_t icon) {
    if (m_sysTray != nullptr && m_sysTray->SysTray() != nullptr) {
        m_sysTray->SysTray()->ShowBalloonTip(message, icon, kThongBaoTitle, kBalloonMs);
    }
}

void Dravik::AnHienAutoRao() {
    if (ListView1RowCount() < 1 || m_windows == nullptr) {
        return;
    }
    forms::Form* rao = m_windows->Ensure(kAutoRao);
    if (rao == nullptr) {
        return;
    }
    if (!rao->Visible()) {
        rao->Show();
        // The setting 2 of its tab control: the third tab in front.
        rao->Get<forms::TabControl>("SSTab1").SetTab(kAutoRaoTab);
    } else {
        rao->Hide();
    }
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
