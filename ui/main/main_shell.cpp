/*
 * Builds the main window's shell: a hidden menu form whose items open the option windows, the
 * pull-down strip, the toolbar, the channel bar, and the actions behind them. The constructor
 * registers each option window with its loader and placement, then wires the strip, toolbar and
 * channel-bar events. Menu() creates the menu form on first use and attaches its item handlers
 * then. Most actions work on the row selected in Dravik, and return early when the roster list has
 * no rows.
 */
#include "ui/main/main_shell.h"

#include <algorithm>
#include <string>
#include <utility>

#include "gameaccess/login_utils.h"
#include "ui/main/links.h"
#include "ui/main/luu_cau_hinh.h"
#include "ui/main/mdul_main.h"
#include "ui/main/option_windows.h"

namespace ui::main {

namespace {

using forms::Kind;
using forms::Rect;

// kChecked makes an item start ticked. kTop is given to each top-level menu and makes it not
// visible, so its items appear only through PopupMenuOn.
constexpr forms::Style kChecked{.checked = true};
constexpr forms::Style kTop{.visible = false};

// Each row gives name, kind, parent, caption, rect and style, and an empty parent makes a
// top-level menu. AttachMenu, the toggles and kStripMenus look items up by these names, so a
// renamed item must be renamed there too.
const forms::ControlDesc kMenuControls[] = {
    {"ppm_Start", Kind::Menu, "", "&Menu", Rect{}, kTop},
    {"mna01", Kind::Menu, "ppm_Start", "&Xem thong Tin", Rect{}},
    {"mna02", Kind::Menu, "ppm_Start", "&Luu Cau Hinh", Rect{}},
    {"mna03", Kind::Menu, "ppm_Start", "-An Nhan Vat", Rect{}},
    {"mna04", Kind::Menu, "ppm_Start", "-Hien Nhan Vat", Rect{}},
    {"mna05", Kind::Menu, "ppm_Start", "&An All", Rect{}},
    {"mna06", Kind::Menu, "ppm_Start", "&Hide All", Rect{}},
    {"mna07", Kind::Menu, "ppm_Start", "&Show danh sach", Rect{}},
    {"mna08", Kind::Menu, "ppm_Start", "E&xit", Rect{}},
    {"ppm_View", Kind::Menu, "", "&Option", Rect{}, kTop},
    {"a01", Kind::Menu, "ppm_View", "Cau hinh Auto ZK", Rect{}},
    {"ppi_ShowPulldownMenu", Kind::Menu, "ppm_View", "Cau Hinh Chung", Rect{}, kChecked},
    {"ppi_ShowChannelBar", Kind::Menu, "ppm_View", "Cau Hinh Hien Thi", Rect{}},
    {"a04", Kind::Menu, "ppm_View", "Cau Hinh Chi Tiet", Rect{}},
    {"fcauhinhvuotai", Kind::Menu, "ppm_View", "Cau Hinh Vuot Ai", Rect{}},
    {"a05", Kind::Menu, "ppm_View", "Cau Hinh Dung Thuoc", Rect{}},
    {"a06", Kind::Menu, "ppm_View", "Tuy Chon Thay Do", Rect{}},
    {"a07", Kind::Menu, "ppm_View", "Tuy Chon Fight", Rect{}},
    {"a08", Kind::Menu, "ppm_View", "Tuy Chon Auto Rao", Rect{}},
    {"a09", Kind::Menu, "ppm_View", "Tuy Chon Dinh Gio", Rect{}},
    {"ppi_ShowToolbar", Kind::Menu, "ppm_View", "Tuy Chon Click Menu", Rect{}, kChecked},
    {"ppi_ShowStatus", Kind::Menu, "ppm_View", "Show Status", Rect{}, kChecked},
    {"ppm_Tutorials", Kind::Menu, "", "ABout", Rect{}, kTop},
    {"ppm_Help", Kind::Menu, "", "&Help", Rect{}, kTop},
    {"ppi_Introduction", Kind::Menu, "ppm_Help", "Su dung co ban", Rect{}},
    {"help1", Kind::Menu, "ppi_Introduction", "Huong dan thiet lap HP ", Rect{}},
    {"help2", Kind::Menu, "ppi_Introduction", "Chuc nang an oan dai - Tra NV", Rect{}},
    {"help3", Kind::Menu, "ppi_Introduction", "Chuc nang AutoLogin Full", Rect{}},
    {"help5", Kind::Menu, "ppi_Introduction", "Chuc nang NMK bao ve chu key", Rect{}},
    {"help4", Kind::Menu, "ppi_Introduction", "Chuc nang danh quai ngoai thanh", Rect{}},
    {"help6", Kind::Menu, "ppi_Introduction", "Chuc nang nhat vat pham duoi dat", Rect{}},
    {"help7", Kind::Menu, "ppi_Introduction", "Chuc nang Che do", Rect{}},
    {"help8", Kind::Menu, "ppi_Introduction", "Chuc nang vut do", Rect{}},
    {"help9", Kind::Menu, "ppi_Introduction", "Chuc nang NV Tan Thu", Rect{}},
    {"help11", Kind::Menu, "ppi_Introduction", "Chuc Nang PT Nhanh Va di chuyen", Rect{}},
    {"ppi_ComingSoon", Kind::Menu, "ppm_Help", "Chuc Nang 3 phe", Rect{}},
    {"help10", Kind::Menu, "ppi_ComingSoon", "Chuc Nang  Farm HNCC", Rect{}},
    {"help12", Kind::Menu, "ppi_ComingSoon", "Chuc nang Bao danh va Nhan Tho San", Rect{}},
    {"ppi_About", Kind::Menu, "ppm_Help", "About...", Rect{}},
};

// This is the descriptor Menu() uses to create the form the first time it is asked for.
const forms::FormDesc kFrmMenu{"frm_Menu", "frm_Menu", Rect{0, 0, 1500, 1000}, kMenuControls, true};

// The strip's items and the menus they drop down, in strip order.
constexpr std::string_view kStripMenus[kStripItems] = {"ppm_Start", "ppm_View", "ppm_Tutorials", "ppm_Help"};

// These are the captions the channel bar lists for items 1 to 5, chosen by ChannelBarSubItems.
// ChannelBarSubItemClick acts by 1-based position in these lists; for example, item 1 with
// sub-item 2 is the "Exit" entry.
constexpr std::string_view kSubItems1[] = {"Wecome", "Exit"};
constexpr std::string_view kSubItems2[] = {"Pulldown Menu", "ChannelBar", "Toolbox", "Status"};
constexpr std::string_view kSubItems3[] = {"Titanium", "Default"};
constexpr std::string_view kSubItems4[] = {"Form",       "Button",  "Menu", "ChannelBar",
                                           "ListObject", "Toolbar", "Panel"};
constexpr std::string_view kSubItems5[] = {"Introduction", "Coming Soon", "About"};

// Window show commands handed to the platform. ShowGameWindow sends sequences of them, OpenPage
// passes kSwNormal, and the taskkill start passes kSwMinimizedFocus.
constexpr int kSwHide = 0;
constexpr int kSwShow = 5;
constexpr int kSwMinimize = 6;
constexpr int kSwRestore = 9;
constexpr int kSwNormal = 1;
constexpr int kSwMinimizedFocus = 2;
// Toolbar buttons 0 and 1 in Quorlin2023: the window's narrow and wide widths (twips).
constexpr int kNarrowWidth = 3900;
// Used only when the edition has collapse buttons. The width changes while position and height
// stay the same.
constexpr int kWideWidth = 11600;
// The potion window's tab put in front when it shows; the advert window's likewise.
constexpr int kPotionTab = 2;

// Help page n (1..12) is kHelpAddresses[n - 1], and HelpPage keeps n inside that range.
constexpr std::string_view kHelpAddresses[kHelpPages] = {
    "https://quorlin.example.org/help/1",  "https://quorlin.example.org/help/2",
    "https://quorlin.example.org/help/3",  "https://quorlin.example.org/help/4",
    "https://quorlin.example.org/help/5",  "https://quorlin.example.org/help/6",
    "https://quorlin.example.org/help/7",  "https://quorlin.example.org/help/8",
    "https://quorlin.example.org/help/9",  "https://quorlin.example.org/help/10",
    "https://quorlin.example.org/help/11", "https://quorlin.example.org/help/12",
};

}  // namespace

const forms::FormDesc& FrmMenuDesc() {
    return kFrmMenu;
}

std::string_view HelpPage(int page) {
    // An out-of-range page, such as 0 or 13, gives an empty view instead of an index outside the
    // table.
    return page >= 1 && page <= kHelpPages ? kHelpAddresses[page - 1] : std::string_view{};
}

// Item numbers are 1-based, as ChannelBarItemClick passes ListIndex() + 1. Any other number gives
// an empty span, which callers take to mean there is nothing to show.
std::span<const std::string_view> ChannelBarSubItems(int item) {
    switch (item) {
        case 1:
            return kSubItems1;
        case 2:
            return kSubItems2;
        case 3:
            return kSubItems3;
        case 4:
            return kSubItems4;
        case 5:
            return kSubItems5;
        default:
            return {};
    }
}

// m_fillers is built from m_windows, so m_windows has to be initialised first. C++ initialises
// members in their declaration order, so that order must stay.
MainShell::MainShell(Dravik& dravik, roster::So2gameList& roster, roster::RosterContext& context)
    : m_dravik(dravik),
      m_form(dravik.Form()),
      m_roster(roster),
      m_ctx(context),
      m_windows(dravik.Form().Host()),
      m_fillers(m_windows, roster, context) {
    // Each window opens at the top of the screen, directly left of the main window.
    const auto beside = [this](void (*load)(forms::Form&)) {
        // The handler runs the loader, if there is one, and only then places the window. The left
        // edge is the main window's left minus the window's width, clamped at 0. For example, a
        // main left of 2000 with a width of 3000 puts the window at 0.
        return [this, load](forms::Form& window) {
            if (load != nullptr) {
                load(window);
            }
            window.Move({std::max(0, m_form.Left() - window.Width()), 0, window.Width(), window.Height()});
        };
    };
    // These five windows have no loader of their own but still get the placement.
    const std::pair<std::string_view, const forms::FormDesc& (*)()> kPlain[] = {
        {kPotionWindow, PotionWindowDesc},
        {kSwapWindow, SwapWindowDesc},
        {kClickMenuWindow, ClickMenuWindowDesc},
        {kFightWindow, FightWindowDesc},
        {kAutoRao, AutoRaoDesc},
    };
    for (const auto& [name, desc] : kPlain) {
        m_windows.RegisterForm(name, desc(), beside(nullptr));
    }
    // The tournament stop switch is the one control of the global panel that sets what it shows.
    m_windows.RegisterForm(
        kGlobalPanel, GlobalPanelDesc(), [this, place = beside(nullptr)](forms::Form& window) {
            // Each click copies the box's value into the shared globals, narrowed to one byte.
            window.On("CheckTyvostop", forms::Event::Click, [this, &window](const forms::EventArgs&) {
                m_ctx.globals.CheckTyvostop =
                    static_cast<std::uint8_t>(window.Get<forms::CheckBox>("CheckTyvostop").Value());
            });
            place(window);
        });
    m_windows.RegisterForm(kGeneralWindow, GeneralWindowDesc(), beside(LoadGeneralWindow));
    m_windows.RegisterForm(kDungeonWindow, DungeonWindowDesc(), beside(LoadDungeonWindow));
    m_windows.RegisterForm(kScheduleWindow, ScheduleWindowDesc(), beside(LoadScheduleWindow));
    // Dravik is given the same registry, so the windows it switches are the ones registered here.
    m_dravik.SetWindows(&m_windows);
    AttachShell();
}

// This branch runs once, so the form is hidden at once and its item handlers are attached only one
// time. Later calls return the stored form.
forms::Form& MainShell::Menu() {
    if (m_menu == nullptr) {
        m_menu = &m_form.Host().CreateForm(kFrmMenu);
        m_menu->Hide();
        AttachMenu(*m_menu);
    }
    return *m_menu;
}

// Null when the list is empty, when no row is selected (a row below 1), or when the roster gives
// no item for that row.
std::shared_ptr<roster::So2game> MainShell::Selected() const {
    if (Rows() < 1) {
        return nullptr;
    }
    const int row = m_dravik.ListView1SelectedRow();
    return row >= 1 ? m_roster.Item(row) : nullptr;
}

void MainShell::AttachShell() {
    // The strip item number is captured as 1-based; PullDownMenuClick checks it and maps it
    // through kStripMenus.
    for (int item = 1; item <= kStripItems; ++item) {
        m_form.On(StripItemName(item), forms::Event::Click,
                  [this, item](const forms::EventArgs&) { PullDownMenuClick(item); });
    }
    for (int i = 0; i < kToolbarButtons; ++i) {
        m_form.On(ToolbarButtonName(i), forms::Event::Click,
                  [this, i](const forms::EventArgs&) { ToolbarButtonClick(i); });
        m_form.On(ToolbarButtonName(i), forms::Event::MouseMove,
                  [this, i](const forms::EventArgs&) { ToolbarMouseMove(i); });
    }
    m_form.On("ctrl_ChannelBar_Items", forms::Event::Click, [this](const forms::EventArgs&) {
        // Adding 1 to the 0-based ListIndex gives 1-based item numbers. No selection gives 0,
        // which ChannelBarSubItems rejects.
        ChannelBarItemClick(m_form.Get<forms::ListBox>("ctrl_ChannelBar_Items").ListIndex() + 1);
    });
    m_form.On("ctrl_ChannelBar_SubItems", forms::Event::Click, [this](const forms::EventArgs&) {
        // The sub-item is read against m_channelItem, the last item whose list was shown.
        ChannelBarSubItemClick(m_channelItem,
                               m_form.Get<forms::ListBox>("ctrl_ChannelBar_SubItems").ListIndex() + 1);
    });
}

void MainShell::PullDownMenuClick(int item) {
    if (item < 1 || item > kStripItems) {
        return;
    }
    auto& menu = Menu();
    const auto name = kStripMenus[item - 1];
    if (menu.Children(name).empty()) {
        return;  // "About" holds no entries: nothing drops down
    }
    const auto& strip = m_form.Get<forms::Control>("ctrl_PullDownMenu");
    const auto& label = m_form.Get<forms::Control>(StripItemName(item));
    // The pop-up opens just under the strip, lined up with the clicked label: strip left plus
    // label left across, strip top plus strip height down.
    menu.PopupMenuOn(name, m_form, {strip.Left() + label.Left(), strip.Top() + strip.Height()});
}

void MainShell::ToolbarButtonClick(int index) {
    auto& p = m_ctx.platform;
    // index is the 0-based toolbar button, and any button not listed below does nothing.
    switch (index) {
        case 0:
        case 1:
            if (m_ctx.edition.hasCollapseButtons()) {
                m_form.Move(
                    {m_form.Left(), m_form.Top(), index == 0 ? kNarrowWidth : kWideWidth, m_form.Height()});
            }
            break;
        case 2:
            // The welcome file is opened and closed unread; a missing one does nothing.
            if (p.files != nullptr) {
                static_cast<void>(p.files->ReadFile("Welcome.txt"));
            }
            break;
        case 3:
            OpenPage(links::kHomePage);
            break;
        case 4:
            if (p.shell != nullptr) {
                // Force-ends dumpreport.exe and its child processes (/f /t) through the shell.
                p.shell->StartUtility("taskkill.exe", "/f /t /im dumpreport.exe", kSwMinimizedFocus);
            }
            break;
        case 5:
            ToggleToolbar();
            break;
        case 6:
            ToggleStatus();
            break;
        case 7:
            OpenPage(links::kNewsPage);
            break;
        case 8:
            // The page is started before ExitProgram, which has to be the last step.
            OpenPage(links::kHomePage);
            ExitProgram();
            break;
        default:
            break;
    }
}

void MainShell::ToolbarMouseMove(int index) {
    if (index < 0 || index >= kToolbarButtons) {
        return;
    }
    // index runs in ToolbarButtons()'s order, so the status label shows the help text of the
    // button under the pointer.
    m_form.Get<forms::Control>("lbl_Statusbar")
        .SetCaption(ToolbarButtons()[static_cast<std::size_t>(index)].statusHelp);
}

void MainShell::ToggleToolbar() {
    auto& mark = Menu().Get<forms::MenuItem>("ppi_ShowToolbar");
    // The menu item's tick holds the state: it is flipped first, then the toolbar's visibility is
    // set from it.
    mark.SetChecked(!mark.Checked());
    m_form.Get<forms::Control>("ctrl_Toolbar").SetVisible(mark.Checked());
}

void MainShell::ToggleStatus() {
    auto& mark = Menu().Get<forms::MenuItem>("ppi_ShowStatus");
    mark.SetChecked(!mark.Checked());
    // Line1 and the status label are both set from the same tick, so they show and hide together.
    m_form.Get<forms::Control>("Line1").SetVisible(mark.Checked());
    m_form.Get<forms::Control>("lbl_Statusbar").SetVisible(mark.Checked());
}

void MainShell::OpenPage(std::string_view url) {
    if (m_ctx.platform.shell != nullptr) {
        gameaccess::MoTrangWeb(*m_ctx.platform.shell, url, kSwNormal);
    }
}

void MainShell::AboutBox() {
    if (m_ctx.platform.dialogs != nullptr) {
        m_ctx.platform.dialogs->ShowMessage(kFrameTitle, kProgramTitle);
    }
}

void MainShell::ExitProgram() {
    // Through the tray window, which takes its icon away first; nothing runs after the exit.
    if (frmSysTray* tray = m_dravik.SysTrayWindow()) {
        tray->Unload();
    } else if (m_ctx.platform.exit != nullptr) {
        m_ctx.platform.exit->EndProgram();
    }
}

void MainShell::ChannelBarItemClick(int item) {
    const auto subItems = ChannelBarSubItems(item);
    // An unknown item leaves m_channelItem and the shown sub-list unchanged.
    if (subItems.empty()) {
        return;
    }
    m_channelItem = item;
    auto& box = m_form.Get<forms::ListBox>("ctrl_ChannelBar_SubItems");
    // The list is cleared first so it holds only the new item's sub-items.
    box.Clear();
    for (const auto text : subItems) {
        box.AddItem(text);
    }
}

void MainShell::ChannelBarSubItemClick(int item, int subItem) {
    // Item 1, sub-item 2: hide the main form, the menu form if it was created, and the advert
    // window if it is registered, then exit.
    if (item == 1 && subItem == 2) {
        OpenPage(links::kHomePage);
        m_form.Hide();
        if (m_menu != nullptr) {
            m_menu->Hide();
        }
        if (forms::Form* rao = m_windows.Find(kAutoRao)) {
            rao->Hide();
        }
        ExitProgram();
    } else if (item == 2 && subItem >= 1 && subItem <= 3) {
        Menu().Get<forms::MenuItem>("ppi_ShowChannelBar").SetChecked(false);
        m_form.Get<forms::Control>("ctrl_PullDownMenu").SetVisible(true);
        m_form.Get<forms::Control>("ctrl_Toolbar").SetVisible(true);
        m_form.Get<forms::Control>("ctrl_ChannelBar").SetVisible(false);
    } else if (item == 2 && subItem == 4) {
        auto& status = m_form.Get<forms::Control>("lbl_Statusbar");
        // This flips the label's own visibility, without the menu tick that ToggleStatus uses.
        status.SetVisible(!status.Visible());
    } else if (item == 3 && subItem == 2) {
        LoadSkinDefault();
    } else if (item == 5 && subItem == 1) {
        AboutBox();
    }
}

void MainShell::LoadSkinDefault() {
    // The image list is refilled before the buttons are rebuilt. ToolbarAddButton takes a 1-based
    // number, while ToolbarAddTooltipText takes the 0-based index.
    auto& pictures = m_form.Get<forms::ImageList>("iml_Toolbar");
    pictures.Clear();
    for (int i = 0; i < kToolbarButtons; ++i) {
        pictures.Add(ToolbarPicture(i));
    }
    ShellKit kit(m_form);
    kit.ToolbarUnloadButtons();
    for (int i = 0; i < kToolbarButtons; ++i) {
        kit.ToolbarAddButton(i + 1);
        kit.ToolbarAddTooltipText(i, ToolbarButtons()[static_cast<std::size_t>(i)].tooltip);
    }
    kit.LoadSkin(kFrameTitle);
}

void MainShell::ShowGameWindow(int row, bool show) {
    auto* windows = m_ctx.platform.windows;
    if (windows == nullptr) {
        return;
    }
    // Hiding minimizes, then hides. Showing hides, then restores, then shows, so a minimized or
    // hidden window ends up restored and visible.
    const std::initializer_list<int> hide = {kSwMinimize, kSwHide};
    const std::initializer_list<int> restore = {kSwHide, kSwRestore, kSwShow};
    for (const int command : show ? restore : hide) {
        if (auto c = m_roster.Item(row)) {  // the handle afresh for each call
            windows->ShowWindow(c->Hwnd, command);
        }
    }
}

void MainShell::Save() {
    if (Rows() < 1) {
        return;
    }
    // The save works on the selected row, and nothing happens when that row has no item.
    const int i = m_dravik.ListView1SelectedRow();
    auto c = m_roster.Item(i);
    if (!c) {
        return;
    }
    // A client at its login screens has no name: its key would be another nameless client's file,
    // so nothing is written, and the user is told so.
    const bool saved = !c->NampPlr.empty() && LuuCauHinh(m_ctx.platform.files, *c);
    // The row is read again after the save, and no balloon is shown if the row no longer holds an
    // item.
    c = m_roster.Item(i);
    if (c) {
        m_dravik.ThongBao(LuuCauHinhMessage(c->NampPlr, saved), LuuCauHinhIcon(saved));
    }
}

void MainShell::SwitchWithFiller(std::string_view window,
                                 bool needsRow,
                                 void (OptionFillers::*filler)(std::int64_t,
                                                               platform::WindowId,
                                                               platform::ProcessHandle)) {
    // needsRow requires a non-empty list. The general window passes false, so it opens even when
    // the list is empty.
    if (needsRow && Rows() < 1) {
        return;
    }
    m_windows.Switch(window);
    // The filler follows the switch both ways; it fills only a shown window.
    if (auto c = Selected()) {
        (m_fillers.*filler)(m_dravik.ListView1SelectedRow(), c->Hwnd, c->hpro);
    }
}

void MainShell::AttachMenu(forms::Form& menu) {
    // Wraps an action with no arguments as the click handler of a menu item.
    const auto on = [&menu](std::string_view item, std::function<void()> action) {
        menu.On(item, forms::Event::Click,
                [action = std::move(action)](const forms::EventArgs&) { action(); });
    };
    on("mna02", [this] { Save(); });
    on("mna03", [this] {
        if (Rows() >= 1) {
            ShowGameWindow(m_dravik.ListView1SelectedRow(), false);
        }
    });
    on("mna04", [this] {
        if (Rows() >= 1) {
            ShowGameWindow(m_dravik.ListView1SelectedRow(), true);
        }
    });
    // "&An All" hides every row's window and "&Hide All" shows them all again, in row order.
    for (const auto& [item, show] : {std::pair{"mna05", false}, std::pair{"mna06", true}}) {
        on(item, [this, show] {
            const int n = Rows();
            for (int r = 1; r <= n; ++r) {
                ShowGameWindow(r, show);
            }
        });
    }
    on("a01", [this] {
        // The LSV settings are loaded only when Switch returns true.
        if (m_windows.Switch(kGlobalPanel)) {
            m_fillers.LoadCaiDatLSV();
        }
    });
    on("ppi_ShowPulldownMenu",
       [this] { SwitchWithFiller(kGeneralWindow, false, &OptionFillers::HienThiCaiDatFun2); });
    // ppi_ShowChannelBar and a04 both switch the same window.
    on("ppi_ShowChannelBar", [this] { m_windows.Switch(kCauHinhAuto); });
    on("a04", [this] { m_windows.Switch(kCauHinhAuto); });
    on("fcauhinhvuotai",
       [this] { SwitchWithFiller(kDungeonWindow, true, &OptionFillers::HienThiCaiDatVuotAi); });
    on("a05", [this] {
        if (Rows() >= 1 && m_windows.Switch(kPotionWindow)) {
            // The tab in front: the third of the window's pages.
            m_windows.Find(kPotionWindow)->Get<forms::TabControl>("SSTab1").SetTab(kPotionTab);
        }
    });
    on("a06", [this] {
        if (Rows() >= 1) {
            m_windows.Switch(kSwapWindow);
        }
    });
    on("a07", [this] {
        if (Rows() < 1) {
            return;
        }
        // Quorlin2020's fight dialog switches and fills itself; Quorlin2023 has a plain window.
        m_windows.Switch(m_ctx.edition.hasFightDialog() ? kPKNEW : kFightWindow);
    });
    on("a08", [this] { m_dravik.AnHienAutoRao(); });
    on("a09", [this] {
        if (Rows() < 1) {
            return;
        }
        // The schedule is loaded before the switch as well as after it.
        m_fillers.NapHenGio(1, {}, {});
        // Filled again once shown, so the user sees the current rows.
        if (m_windows.Switch(kScheduleWindow)) {
            m_fillers.NapHenGio(1, {}, {});
        }
    });
    on("ppi_ShowToolbar", [this] {
        if (Rows() >= 1) {
            m_windows.Switch(kClickMenuWindow);
        }
    });
    on("ppi_ShowStatus", [this] { ToggleStatus(); });
    // Help item n opens page n whatever its place in the menu; for example, help5 comes before
    // help4 in kMenuControls.
    static constexpr std::pair<std::string_view, int> kHelpItems[] = {
        {"help1", 1}, {"help2", 2}, {"help3", 3}, {"help4", 4},   {"help5", 5},   {"help6", 6},
        {"help7", 7}, {"help8", 8}, {"help9", 9}, {"help10", 10}, {"help11", 11}, {"help12", 12},
    };
    for (const auto& [item, page] : kHelpItems) {
        // Each handler captures its own page number by value.
        on(item, [this, page] { OpenPage(HelpPage(page)); });
    }
    on("ppi_About", [this] { AboutBox(); });
}

}  // namespace ui::main
