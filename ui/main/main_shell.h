// The handlers of the main window's shell and the popup menus of frm_Menu: the strip's items drop
// the menus down under themselves, the toolbar's buttons and their status help, the hidden channel
// bar, the skin reset, and every menu item (save, hide and show game windows, the option windows,
// the dialogs, the status line, the help pages).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "roster/roster_context.h"
#include "roster/so2game_list.h"
#include "ui/forms/form.h"
#include "ui/main/dravik.h"
#include "ui/main/option_fillers.h"
#include "ui/main/window_host.h"

namespace ui::main {

// The form of the popup menus; it is never shown itself.
const forms::FormDesc& FrmMenuDesc();

inline constexpr int kHelpPages = 12;
// The help pages 1..12 by number: settings of this program, https addresses.
std::string_view HelpPage(int page);

// The channel bar's sub-items of item 1..5, in order; empty for other items.
std::span<const std::string_view> ChannelBarSubItems(int item);

class MainShell {
  public:
    // Attaches the shell's handlers to the main window; the menu form is made on first use.
    MainShell(Dravik& dravik, roster::So2gameList& roster, roster::RosterContext& context);
    MainShell(const MainShell&) = delete;
    MainShell& operator=(const MainShell&) = delete;

    WindowHost& Windows() { return m_windows; }
    OptionFillers& Fillers() { return m_fillers; }
    // frm_Menu, loaded now if it was not yet.
    forms::Form& Menu();
    // frm_Menu once loaded; null before.
    forms::Form* LoadedMenu() const { return m_menu; }

    // The strip's item 1..4 clicked: its menu drops down under it ("About" has none, nothing opens).
    void PullDownMenuClick(int item);
    // Toolbar button 0..8 clicked, or the mouse over it; other indexes do nothing.
    void ToolbarButtonClick(int index);
    void ToolbarMouseMove(int index);
    // The channel bar (hidden, so only code reaches it): item 1..5 lists its sub-items; a sub-item
    // acts by its pair.
    void ChannelBarItemClick(int item);
    void ChannelBarSubItemClick(int item, int subItem);
    // Resets the toolbar's pictures and tooltips and shows the strip's items in its default look;
    // no skin file is read.
    void LoadSkinDefault();

  private:
    void AttachShell();
    void AttachMenu(forms::Form& menu);
    std::shared_ptr<roster::So2game> Selected() const;
    int Rows() const { return m_dravik.ListView1RowCount(); }
    void ShowGameWindow(int row, bool show);
    void Save();
    void SwitchWithFiller(std::string_view window,
                          bool needsRow,
                          void (OptionFillers::*filler)(std::int64_t,
                                                        platform::WindowId,
                                                        platform::ProcessHandle));
    void ToggleToolbar();
    void ToggleStatus();
    void OpenPage(std::string_view url);
    void AboutBox();
    void ExitProgram();

    Dravik& m_dravik;
    forms::Form& m_form;
    roster::So2gameList& m_roster;
    roster::RosterContext& m_ctx;
    WindowHost m_windows;
    OptionFillers m_fillers;
    forms::Form* m_menu = nullptr;
    int m_channelItem = 0;  // the channel bar's item whose sub-items it lists
};

}  // namespace ui::main
