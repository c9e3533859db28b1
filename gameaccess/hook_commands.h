// Hook commands: numbered WM_NULL messages posted to a game window, which a component inside the
// client turns into calls of game routines; and the chat-line typer GoChat (keyboard messages).
// Senders never wait and get nothing back; a post to a closed window is silently lost.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/game_text.h"
#include "gameaccess/game_access.h"
#include "gameaccess/read_process.h"
#include "platform/types.h"

namespace gameaccess {

// The message number of every hook post. The client's component tells hook posts from other
// WM_NULL traffic by their codes and call addresses.
inline constexpr std::uint32_t HookMessage = platform::msg::kNull;

// The codes (wParam) of hook posts. Argument codes fill a slot for the next call; a call code's
// lParam is the address of the game routine that carries the command out.
enum class MaHook : std::uint32_t {
    Arg2 = 2,  // first argument
    Arg3 = 3,  // second argument
    CallLongMove = 4,
    CallDiChuyen = 5,
    ClickDoiTuong = 6,  // direct: interact with the object in Arg2, lParam is the caller's value
    CallSkillDoiTuong = 7,
    SkillArg = 8,  // skill code of a cast at a point
    CallSkillToaDo = 9,
    CallChonDongMenu = 10,
    CallSuDungVatPham = 11,
    CallVeThanh = 12,
    CallHoiSinh = 13,
    CallLenh14 = 14,
    CallNgua = 16,
    TextChar = 17,   // index × 65536 + character code
    TextStart = 18,  // lParam 0
    CallChayScript = 19,
    TaoDoi = 20,  // direct: create a party, lParam is the character object
    CallLenh28 = 28,
    Arg29 = 29,
    Arg30 = 30,
    Arg31 = 31,
    Arg32 = 32,
    Arg33 = 33,
    Arg34 = 34,
    CallChuyenVatPham = 36,
    CallLenh37 = 37,
    CallLatBai = 39,
    CallLenh40 = 40,
};

enum class HookKind { Argument, Call, Direct, Text };

// The kind of a code; nothing for a number that is no MaHook code.
std::optional<HookKind> KindOfHook(std::uint32_t code);

// For a call code: the table entry its lParam must hold, by name and value. Nothing for other codes.
struct HookRoutine {
    std::string_view name;
    std::uint32_t address = 0;
};
std::optional<HookRoutine> RoutineOfHook(MaHook code, const builds::BangDiaChiGame& table);

// Longest texts the packing allows: HookChayScript packs the index into the high 16 bits of a
// signed 32-bit value, GoChat counts characters in 16 bits. Longer texts post nothing at all, so
// the client is never left with half a command (an open chat box, a text without its run).
inline constexpr std::size_t kMaxScriptLength = 32768;
inline constexpr std::size_t kMaxChatLength = 32767;

// Key messages of GoChat: down then up, always with repeat count 1 and scan code 0x1C.
inline constexpr std::int64_t kKeyLParam = 0x1C0001;

// A key-down alone (no key-up), with the same lParam: what the dialogs answer to for Enter and Esc.
void PostKeyDown(const GameAccess& game, platform::WindowId hwnd, std::uint64_t key);
// A key pressed in the game window: key-down, then key-up, of the virtual-key code.
void PostKey(const GameAccess& game, platform::WindowId hwnd, std::uint64_t key);

// --- senders; the posts of each are listed in order ---

// 2 = x; 3 = y; 29 = mapId; 30 = DoiTuongLongMove; call 4. Travels there, across maps if needed.
void HookLongMove(const GameAccess& game,
                  platform::WindowId hwnd,
                  std::int32_t x,
                  std::int32_t y,
                  std::int32_t mapId);
// 2 = x; 3 = y; 29 = the character object (read now); call 5. Walks there on the current map.
void HookDiChuyen(const GameAccess& game,
                  platform::WindowId hwnd,
                  std::int32_t x,
                  std::int32_t y,
                  platform::ProcessHandle hpro);
// 2 = objectId; then code 6 with lParam v. Goes to the object and talks to it or picks it up.
void HookClickDoiTuong(const GameAccess& game,
                       platform::WindowId hwnd,
                       std::int32_t objectId,
                       std::int32_t v);
// 2 = targetId; 3 = skill; 29 = v; call 7.
void HookSkillDoiTuong(const GameAccess& game,
                       platform::WindowId hwnd,
                       std::int32_t targetId,
                       std::int32_t skill,
                       std::int32_t v);
// 2 = x; 3 = y; 8 = skill; 29 = v; call 9.
void HookSkillToaDo(const GameAccess& game,
                    platform::WindowId hwnd,
                    std::int32_t x,
                    std::int32_t y,
                    std::int32_t skill,
                    std::int32_t v);
// 2 = the open dialog (read now); 29 = i − 1; call 10. i is the 1-based option number.
void HookChonDongMenu(const GameAccess& game,
                      platform::WindowId hwnd,
                      std::int32_t i,
                      platform::ProcessHandle hpro);
// 2 = a; 29 = b; 30 = DoiTuongGiaoDien; call 11. Uses the bag item in that cell.
void HookSuDungVatPham(const GameAccess& game, platform::WindowId hwnd, std::int32_t a, std::int32_t b);
// 2 = a; 29 = b; 30 = DoiTuongGiaoDien; call 28.
void HookLenh28(const GameAccess& game, platform::WindowId hwnd, std::int32_t a, std::int32_t b);
// 29 = the return object (read now); call 12 (return to town) / call 13 (revive).
void HookVeThanh(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro);
void HookHoiSinh(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro);
// 2 = 4; 29 = n; 30 = DoiTuongGiaoDien; call 14.
void HookLenh14(const GameAccess& game, platform::WindowId hwnd, std::int16_t n);
// 2 = action (5 mount, 6 dismount); 29 = the character object (read now); call 16.
void HookNgua(const GameAccess& game,
              platform::WindowId hwnd,
              std::int32_t action,
              platform::ProcessHandle hpro);
// Code 20 with the character object (read now): creates a party.
void HookTaoDoi(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro);
// 34 = DoiTuongGiaoDien; call 37. The value is not used.
void HookLenh37(const GameAccess& game, platform::WindowId hwnd, std::int32_t unused);
// 2 = card × 65536 + 11; 29 = DoiTuongGiaoDien; call 39. Cards above 32767 overflow: nothing is posted.
void HookLatBai(const GameAccess& game, platform::WindowId hwnd, std::int32_t card);
// 2 = itemId; 3 = DoiTuongGiaoDien; call 40. The process handle is not used.
void HookLenh40(const GameAccess& game,
                platform::WindowId hwnd,
                std::int32_t itemId,
                platform::ProcessHandle unused);
// 29 = a; 30 = c; 31 = b; 32 = d; 33 = f; 34 = e; 2 = g; call 36. Moves the item at place a,
// cell (c = +8, b = +12) to place d, cell (f = +8, e = +12); g is the item block.
void HookChuyenVatPham(const GameAccess& game,
                       platform::WindowId hwnd,
                       std::int16_t a,
                       std::int16_t b,
                       std::int16_t c,
                       std::int16_t d,
                       std::int16_t e,
                       std::int16_t f,
                       GameAddress g);
// 18 = 0; 17 = index × 65536 + byte for each character; call 19: the client runs the line.
void HookChayScript(const GameAccess& game, platform::WindowId hwnd, std::string_view text);
// HookNgua(5) when the character is on foot, HookNgua(6) when mounted; nothing otherwise.
void LenNgua(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro);
void XuongNgua(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro);
// Types a chat line: Enter, Down, WM_CHAR per byte, Enter.
void GoChat(const GameAccess& game, platform::WindowId hwnd, std::string_view text);

// --- script lines ---

// A text made safe to splice into a quoted script argument: a double quote becomes a single
// quote, a backslash is doubled (the script's escape for a backslash of text) and control bytes
// are dropped, so the text cannot end the argument or break the line.
core::GameText ScriptArgument(std::string_view text);

// The script line Chat("channel","message") with both texts made safe.
core::GameText ChatScriptLine(std::string_view channel, std::string_view message);

// Sends a status line to the nearby chat: HookChayScript of Chat("Gần","message").
void ChatGan(const GameAccess& game, platform::WindowId hwnd, std::string_view message);

}  // namespace gameaccess
