// Login-screen, window and small utilities over the platform services.
#include "gameaccess/login_utils.h"

#include <chrono>
#include <optional>

#include "gameaccess/object_readers.h"

namespace gameaccess {

namespace ll = login_layout;
namespace ol = object_layout;

// --- ModuleZKvabo ---

void SetTopMost(platform::WindowServices& windows, platform::WindowId hwnd, bool onTop) {
    windows.SetTopMost(hwnd, onTop);
}

MaybeAddress DocDiaChiChonServer(const GameClient& c) {
    // Three Hop steps chain, each starting from the address the previous one gave; the server
    // field is reached through kServerChain1, kServerChain2, then kServerField.
    const auto first = Hop(c, c.table.DiaChiGocChonServer, ll::kServerChain1);
    return Hop(c, Hop(c, first, ll::kServerChain2), ll::kServerField);
}

std::uint8_t DocTrangThaiDangNhap(const GameClient& c) {
    // The value is clamped, not wrapped: 300 reads as 255 and −1 as 0.
    return core::NarrowClamped<std::uint8_t>(L(c, c.table.DiaChiBuocDangNhap));
}

void DiChuyenHuong(platform::ValueWriter& writer,
                   const builds::BangDiaChiGame& table,
                   platform::WindowId hwnd,
                   std::int32_t x,
                   std::int32_t y,
                   std::int32_t tx,
                   std::int32_t ty,
                   std::int32_t direction) {
    if (direction == kHuongToiDiem) {
        // Within two units of tx the step goes along y; standing on the point still steps up.
        const std::int64_t dx = static_cast<std::int64_t>(x) - tx;
        // With x = 10 and tx = 20, dx is −10 and direction 0 is taken; with x = 21, dx is 1 and
        // the choice falls to y.
        if (dx <= -3) {
            direction = 0;
        } else if (dx >= 3) {
            direction = 1;
        } else {
            direction = y < ty ? 3 : 2;
        }
    }
    // A direction outside the table writes nothing, including the click flag.
    if (direction < 0 || direction >= static_cast<std::int32_t>(kHuongDiChuyen.size())) {
        return;
    }
    const auto& point = kHuongDiChuyen[static_cast<std::size_t>(direction)];
    // The click flag is set before the chosen table point's x and y are written.
    writer.WriteMem(hwnd, table.DiaChiCoClickDiChuyen, 1);
    writer.WriteMem(hwnd, table.DiaChiClickX, static_cast<std::uint32_t>(point.x));
    writer.WriteMem(hwnd, table.DiaChiClickY, static_cast<std::uint32_t>(point.y));
}

// --- HamApi ---

bool MoTrangWeb(platform::Shell& shell, std::string_view url, int showCmd) {
    // Anything IsWebAddress rejects is never passed to the shell.
    if (!platform::IsWebAddress(url)) {
        return false;
    }
    return shell.OpenWebPage(url, showCmd);
}

void ClickChuot(platform::WindowServices& windows,
                platform::DesktopInput& input,
                platform::WindowId hwnd,
                std::int16_t x,
                std::int16_t y,
                std::int32_t button) {
    // The cursor is saved and put back afterwards; if the client point can't be converted, the
    // cursor is left alone but the messages are still posted.
    const std::optional<platform::ScreenPoint> saved = input.CursorPosition();
    if (const auto screen = input.ClientToScreen(hwnd, {x, y})) {
        input.SetCursorPosition(*screen);
    }
    // y × 65536 + x of two 16-bit values always fits 32 bits.
    const std::int64_t lParam = static_cast<std::int64_t>(y) * 65536 + x;
    windows.PostMessage(hwnd, platform::msg::kMouseMove, 0, lParam);
    // Button 1 sends a left click, 2 a right click, and any other value only the move.
    if (button == 1) {
        windows.PostMessage(hwnd, platform::msg::kLButtonDown, 1, lParam);
        windows.PostMessage(hwnd, platform::msg::kLButtonUp, 0, lParam);
    } else if (button == 2) {
        windows.PostMessage(hwnd, platform::msg::kRButtonDown, 2, lParam);
        windows.PostMessage(hwnd, platform::msg::kRButtonUp, 0, lParam);
    }
    if (saved) {
        input.SetCursorPosition(*saved);
    }
}

bool TatGame(const ProcessEnder& services, platform::ProcessId& pid, platform::WindowId hwnd) {
    constexpr std::uint32_t kProcessTerminate = 0x0001;
    // A non-zero window replaces the caller's pid through the reference, so the caller sees the
    // pid that was ended.
    if (hwnd) {
        pid = services.windows.WindowProcessId(hwnd);
    }
    if (pid == 0) {
        return false;
    }
    // Without the privilege a user can still end the processes it started itself, so a refusal
    // here is not the end of it.
    services.privileges.EnableDebugPrivilege();
    // The process is opened with the terminate right only.
    const platform::ProcessHandle handle = services.memory.Open(pid, kProcessTerminate);
    if (!handle) {
        return false;
    }
    const bool ended = services.memory.Terminate(handle, 0);
    // The handle is closed whether or not the process ended.
    services.memory.Close(handle);
    return ended;
}

void Delay(platform::Timers& timers, std::int16_t seconds) {
    // Zero or negative seconds return at once without touching the timers.
    if (seconds <= 0) {
        return;
    }
    timers.Delay(std::chrono::seconds(seconds));
}

// --- ThanhHoaDan ---

std::int32_t DocConTroDoiThoai(const GameClient& c) {
    return L(c, c.table.DiaChiHoiThoai1);
}

core::GameText DocChuoiDoiThoai(const GameClient& c, std::size_t length, std::int32_t kind) {
    switch (kind) {
        case 1:
            return S(c, c.table.DiaChiHoiThoai1, length);
        case 2:
            return S(c, c.table.DiaChiHoiThoai2, length);
        default:
            return {};
    }
}

bool KiemTraChuoiDoiThoai(std::string_view text, const GameClient& c, std::int32_t kind) {
    // Kind 0 reads the second dialog address here, while DocChuoiDoiThoai uses kind 2 for it.
    switch (kind) {
        case 1:
            return core::ContainsText(S(c, c.table.DiaChiHoiThoai1, ll::kDialogTextLength), text);
        case 0:
            return core::ContainsText(S(c, c.table.DiaChiHoiThoai2, ll::kDialogTextLength), text);
        default:
            return false;
    }
}

// --- ModuleDeSau ---

std::int32_t DocCoDeSau(const GameClient& c) {
    // Any non-zero flag value reads as 1.
    return L(c, c.table.DiaChiCoDeSau) != 0 ? 1 : 0;
}

std::int16_t DocSoDeSau(const GameClient& c) {
    // The count is clamped to the 16-bit range rather than wrapped.
    return core::NarrowClamped<std::int16_t>(L(c, Hop(c, c.table.DiaChiSoDeSau, ll::kWormCount)));
}

namespace {

// The item of the first cell that the worm-raising feature looks for; nothing when none.
std::optional<GameAddress> WormItem(const GameClient& c) {
    // A handle of 0 finds nothing before any table is read.
    if (!c.hpro) {
        return std::nullopt;
    }
    const auto base = DocMangOItem(c);
    const auto table = DocBangItem(c);
    for (std::int32_t i = 0; i <= ol::kLastCell; ++i) {
        const auto cell = core::Mul32(ol::kCellSize, i);
        // An overflowing offset ends the whole search, not just that record.
        if (!cell) {
            return std::nullopt;
        }
        const auto record = At(base, *cell);
        if (L(c, At(record, ol::kCellPlace)) != 1) {
            continue;
        }
        const GameAddress item = DocMangGianTiep(c, table, base, i);
        const auto name = S(c, At(item, ll::kWormItemName), ll::kWormItemNameLength);
        // The item must have a non-blank name and sit in place 1 at first field 0 and second field
        // 12.
        if (!core::TrimBlanks(name).empty() && L(c, At(record, ol::kCellFirst)) == 0 &&
            L(c, At(record, ol::kCellSecond)) == 12) {
            return item;
        }
    }
    return std::nullopt;
}

}  // namespace

std::int32_t DocGiaTriItemDeSau(const GameClient& c) {
    const auto item = WormItem(c);
    // No item also reads as 0, so CoItemDeSau is what tells a missing item from a value of 0.
    return item ? L(c, At(*item, ll::kWormItemValue)) : 0;
}

bool CoItemDeSau(const GameClient& c) {
    return WormItem(c).has_value();
}

}  // namespace gameaccess
