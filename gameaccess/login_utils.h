// Login-screen, window and small utilities: the re-login's screen readers and topmost switch,
// the eight-direction walk, web pages, posted mouse clicks, ending a game process, the
// event-pumping wait, the two game text buffers and the worm-raising readers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/game_text.h"
#include "gameaccess/game_client.h"
#include "platform/desktop_input.h"
#include "platform/privileges.h"
#include "platform/shell.h"
#include "platform/timers.h"
#include "platform/value_writer.h"
#include "platform/window_services.h"

namespace gameaccess {

namespace login_layout {
inline constexpr std::int64_t kServerChain1 = 20;  // L(L(L(root) + 20) + 264) + 204
inline constexpr std::int64_t kServerChain2 = 264;
inline constexpr std::int64_t kServerField = 204;
inline constexpr std::int64_t kWormCount = 0x55F84;  // 16-bit count at L(DiaChiSoDeSau) + 0x55F84
inline constexpr std::int64_t kWormItemName = 2420;
inline constexpr std::size_t kWormItemNameLength = 64;
inline constexpr std::int64_t kWormItemValue = 24;
inline constexpr std::size_t kDialogTextLength = 100;
}  // namespace login_layout

// --- ModuleZKvabo ---

// Makes the window topmost (onTop) or not topmost; the result of the system is not looked at.
void SetTopMost(platform::WindowServices& windows, platform::WindowId hwnd, bool onTop);

// The address of the server-choice field of the login screen (the last link is not read).
MaybeAddress DocDiaChiChonServer(const GameClient& c);

// The login-screen stage, clamped into a byte.
std::uint8_t DocTrangThaiDangNhap(const GameClient& c);

// HuongDiChuyen: the click point written for directions 0..7, round the view's centre (500, 400).
struct HuongDiChuyen {
    std::int32_t x;
    std::int32_t y;
};
inline constexpr std::array<HuongDiChuyen, 8> kHuongDiChuyen = {{
    {990, 400},  // 0 right
    {10, 400},   // 1 left
    {500, 10},   // 2 up
    {500, 800},  // 3 down
    {750, 200},  // 4 up and right
    {750, 600},  // 5 down and right
    {250, 200},  // 6 up and left
    {250, 600},  // 7 down and left
}};
inline constexpr std::int32_t kHuongToiDiem = 8;  // one step toward (tx, ty)

// Walks in `direction` by writing the move flag and the click point; direction 8 takes one step
// from the character's position (x, y), as its record holds it, toward (tx, ty). Other directions
// do nothing.
void DiChuyenHuong(platform::ValueWriter& writer,
                   const builds::BangDiaChiGame& table,
                   platform::WindowId hwnd,
                   std::int32_t x,
                   std::int32_t y,
                   std::int32_t tx,
                   std::int32_t ty,
                   std::int32_t direction);

// --- HamApi ---

// Opens a web page (http or https only); true when the system opened it.
bool MoTrangWeb(platform::Shell& shell, std::string_view url, int showCmd);

// Posts a mouse move and, for button 1 (left) or 2 (right), a press and release at the client
// point (x, y), with the cursor moved there meanwhile and put back afterwards.
void ClickChuot(platform::WindowServices& windows,
                platform::DesktopInput& input,
                platform::WindowId hwnd,
                std::int16_t x,
                std::int16_t y,
                std::int32_t button);

// The services that ending a game process needs.
struct ProcessEnder {
    platform::WindowServices& windows;
    platform::ProcessMemory& memory;
    platform::Privileges& privileges;
};

// Ends the process of `hwnd` (or, when hwnd is 0, the process `pid`); pid is set to the window's
// process. True when the process was ended.
bool TatGame(const ProcessEnder& services, platform::ProcessId& pid, platform::WindowId hwnd);

// Waits `seconds` while timers and window events keep running; 0 or less returns at once.
void Delay(platform::Timers& timers, std::int16_t seconds);

// --- ThanhHoaDan: the two game text buffers ---
std::int32_t DocConTroDoiThoai(const GameClient& c);
// Kind 1: buffer 1, kind 2: buffer 2, other kinds "".
core::GameText DocChuoiDoiThoai(const GameClient& c, std::size_t length, std::int32_t kind);
// Kind 1: the first 100 bytes of buffer 1 contain `text`; kind 0: the same for buffer 2; other
// kinds false.
bool KiemTraChuoiDoiThoai(std::string_view text, const GameClient& c, std::int32_t kind);

// --- ModuleDeSau: the worm-raising readers ---
std::int32_t DocCoDeSau(const GameClient& c);
std::int16_t DocSoDeSau(const GameClient& c);  // clamped into 16 bits
// The Long at +24 of the first bag item of place 1 at cell (0, 12) with a name; 0 when none.
std::int32_t DocGiaTriItemDeSau(const GameClient& c);
bool CoItemDeSau(const GameClient& c);

}  // namespace gameaccess
