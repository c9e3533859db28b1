// The fillers of the option windows: the general and dungeon options of one character, the list
// boxes of the general window, the schedule list with its action names, and the global settings
// panel from column 10 of the configuration table. Each acts only while its window is shown, and
// none writes into a setting: handlers stay quiet while they fill.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "roster/roster_context.h"
#include "roster/so2game_list.h"
#include "ui/main/window_host.h"

namespace ui::main {

class OptionFillers {
  public:
    OptionFillers(WindowHost& windows, roster::So2gameList& roster, roster::RosterContext& context)
        : m_windows(windows), m_roster(roster), m_ctx(context) {}

    // The general window from the character at the 1-based roster position, then its shop list.
    void HienThiCaiDatFun2(std::int64_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The dungeon window from the character, then its caption " Rao Ban " and the name.
    void HienThiCaiDatVuotAi(std::int64_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Kind 0: ListItem from the shop list; kind 1: Listsditem from the item-use list; others nothing.
    void NapListBoxPhu(std::int64_t a, std::int64_t b, std::int64_t c, std::uint8_t kind);
    // The 48 codes of schedule group 1 with their names, and the caption naming the character at
    // the 1-based roster position.
    void NapHenGio(std::int64_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The name of the code in sub-item 2 of the row (1..48) into its sub-item 1.
    void NapTenHanhDongHenGio(std::int64_t row);
    // The global settings panel: its two lists rebuilt, then nineteen elements of column 10 and the
    // tournament stop switch.
    void LoadCaiDatLSV();

  private:
    forms::Form* Shown(std::string_view window) const;

    WindowHost& m_windows;
    roster::So2gameList& m_roster;
    roster::RosterContext& m_ctx;
};

}  // namespace ui::main
