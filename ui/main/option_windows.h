// The option windows that the main window's "&Option" menu switches: general options, dungeon
// options, potions, equipment swap, click menu, the global settings panel, the schedule window,
// the fight options of Quorlin2023 and the chat-advert window. They only show values: nothing reads
// their controls back into the settings, except the global panel's tournament stop switch.
#pragma once

#include <string_view>

#include "ui/forms/form.h"

namespace ui::main {

// Window names, as the host knows them.
inline constexpr std::string_view kGeneralWindow = "frmCauHinhChung";
inline constexpr std::string_view kDungeonWindow = "frmCauHinhVuotAi";
inline constexpr std::string_view kPotionWindow = "frmDungThuoc";
inline constexpr std::string_view kSwapWindow = "frmThayDo";
inline constexpr std::string_view kClickMenuWindow = "frmClickMenu";
inline constexpr std::string_view kGlobalPanel = "frmCauHinhAutoZK";
inline constexpr std::string_view kScheduleWindow = "frmHenGio";
inline constexpr std::string_view kFightWindow = "frmTuyChonFight";
inline constexpr std::string_view kAutoRao = "AutoRao";
// The two configuration dialogs, registered by the program.
inline constexpr std::string_view kCauHinhAuto = "CauHinhAuto";
inline constexpr std::string_view kPKNEW = "PKNEW";

// The schedule window's rows: one per half hour of the day.
inline constexpr int kScheduleRows = 48;

const forms::FormDesc& GeneralWindowDesc();
const forms::FormDesc& DungeonWindowDesc();
const forms::FormDesc& PotionWindowDesc();
const forms::FormDesc& SwapWindowDesc();
const forms::FormDesc& ClickMenuWindowDesc();
const forms::FormDesc& GlobalPanelDesc();
const forms::FormDesc& ScheduleWindowDesc();
const forms::FormDesc& FightWindowDesc();
const forms::FormDesc& AutoRaoDesc();

// The loads of the general and dungeon windows: the entries of their choice lists, by position
// (the faction camp, the three factions, the reward city, the counts).
void LoadGeneralWindow(forms::Form& form);
void LoadDungeonWindow(forms::Form& form);

// The schedule window's load: three columns (time of the slot, action, code) and 48 ready rows,
// row i naming the half hour that slot i stands for.
void LoadScheduleWindow(forms::Form& form);

}  // namespace ui::main
