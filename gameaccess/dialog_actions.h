// NPC dialog actions: read the open dialog (options, body, the two game text buffers) and choose
// an option by number or by text through HookChonDongMenu. Texts are TCVN3 bytes compared exactly;
// a failed read gives 0 or "", so a closed dialog chooses nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/game_text.h"
#include "gameaccess/game_access.h"

namespace gameaccess {

namespace dialog_layout {
inline constexpr std::int64_t kOptionChain[] = {112, 108, 108, 108, 112, 200};  // then (i − 1) × 4, then +56
inline constexpr std::int64_t kOptionText = 56;
inline constexpr std::int64_t kBodyChain[] = {112, 108};  // then +392 (kind 0) or +384 (kind 1)
inline constexpr std::int64_t kBodyText0 = 392;
inline constexpr std::int64_t kBodyText1 = 384;
inline constexpr std::size_t kTextLength = 100;  // what every caller reads of an option or the body
}  // namespace dialog_layout

// True when a dialog is open (the dialog object at DiaChiMenuNPC is 1 or more).
bool MenuDangMo(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro);
// The option count of the open dialog.
std::int32_t SoDongMenu(const GameAccess& game, platform::ProcessHandle hpro);
// The text of option i (1-based), at most len bytes.
core::GameText DocDongMenu(const GameAccess& game,
                           platform::ProcessHandle hpro,
                           std::int16_t i,
                           std::int16_t len);
// The body text for kind 0 or 1; "" for any other kind, without reading.
core::GameText DocNoiDungMenu(const GameAccess& game,
                              platform::ProcessHandle hpro,
                              std::int16_t len,
                              std::int16_t kind);
// The 100-byte game text buffer of kind 0 or 1; "" for any other kind, without reading.
core::GameText DocThongBao(const GameAccess& game, platform::ProcessHandle hpro, std::uint8_t kind);
// True when the body text of kind 0 or 1 (100 bytes) contains text; False for any other kind.
bool MenuCoChu(const GameAccess& game,
               platform::WindowId hwnd,
               std::string_view text,
               platform::ProcessHandle hpro,
               std::int16_t kind);

// Chooses option i; False when the handle is 0 or no dialog is open, True once the command is
// posted. i is not compared with the option count.
bool ClickDongMenu(const GameAccess& game,
                   platform::WindowId hwnd,
                   std::int32_t i,
                   platform::ProcessHandle hpro);
// Chooses the first option that contains text; True when one was chosen.
bool ChonMenuTheoChu(const GameAccess& game,
                     platform::WindowId hwnd,
                     std::string_view text,
                     platform::ProcessHandle hpro);
// Chooses option n when its text contains text (n is not compared with the count).
bool ChonMenuDongSo(const GameAccess& game,
                    platform::WindowId hwnd,
                    std::string_view text,
                    platform::ProcessHandle hpro,
                    std::int16_t n,
                    std::int32_t unused = 0);
// When the body contains textA, chooses the first option that contains textB.
bool ChonMenuNeuCo(const GameAccess& game,
                   platform::WindowId hwnd,
                   std::string_view textA,
                   std::string_view textB,
                   platform::ProcessHandle hpro);
// When the body contains text and the dialog has at least n options, chooses option n.
bool ChonMenuSoNeuCo(const GameAccess& game,
                     platform::WindowId hwnd,
                     std::string_view text,
                     std::uint8_t n,
                     platform::ProcessHandle hpro);

}  // namespace gameaccess
