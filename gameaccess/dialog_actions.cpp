/*
 * Reads the NPC dialog of one client and chooses among its options. The readers start from the
 * dialog object stored at DiaChiMenuNPC and follow the dialog_layout offsets as pointer hops to
 * reach the option texts and the body text. The choosers read the option count and option texts
 * and test them for the wanted text, then go through ClickDongMenu, which posts HookChonDongMenu.
 * Options are numbered from 1 everywhere, and a read that fails gives 0 or an empty text rather
 * than an error.
 */
#include "gameaccess/dialog_actions.h"

#include "core/checked.h"
#include "gameaccess/hook_commands.h"

namespace gameaccess {

namespace dl = dialog_layout;

namespace {

// L(DiaChiMenuNPC), then one hop per offset: each step reads the Long at the address so far.
template <std::size_t N>
MaybeAddress DialogChain(const GameClient& c, const std::int64_t (&offsets)[N]) {
    // The first offset is added to the dialog object's value without reading memory; each later
    // offset first reads the Long at the address so far. For kBodyChain {112, 108} with dialog
    // object D, the result is Long(D+112)+108.
    MaybeAddress p = At(L(c, c.table.DiaChiMenuNPC), offsets[0]);
    for (std::size_t k = 1; k < N; ++k) {
        p = Hop(c, p, offsets[k]);
    }
    return p;
}

core::GameText BodyText(const GameAccess& game, platform::ProcessHandle hpro) {
    // The body text of kind 0, read at the full 100 bytes used by every body test here.
    return DocNoiDungMenu(game, hpro, static_cast<std::int16_t>(dl::kTextLength), 0);
}

}  // namespace

bool MenuDangMo(const GameAccess& game, platform::WindowId /*hwnd*/, platform::ProcessHandle hpro) {
    // The window handle is not consulted, and a zero or negative dialog object counts as closed.
    return ReadLong(game.memory, hpro, game.table.DiaChiMenuNPC) >= 1;
}

std::int32_t SoDongMenu(const GameAccess& game, platform::ProcessHandle hpro) {
    return ReadLong(game.memory, hpro, game.table.DiaChiSoDongMenu);
}

core::GameText DocDongMenu(const GameAccess& game,
                           platform::ProcessHandle hpro,
                           std::int16_t i,
                           std::int16_t len) {
    // (i − 1) × 4 is 16-bit arithmetic in the game's numbering; an option beyond it reads nothing.
    const auto step = core::Add16(i, -1);
    // For i = 3, step is 2 and offset is 8. An i whose step times 4 leaves the 16-bit range gives
    // no offset and an empty text: for example 8194, since 8193 × 4 = 32772.
    const auto offset = step ? core::Mul16(*step, 4) : std::nullopt;
    if (!offset || len <= 0) {
        return {};
    }
    const auto c = game.Client(hpro);
    // The chain ends at a Long that holds the option table. The hop reads that Long and adds (i −
    // 1) × 4 to reach the slot. The next hop reads the option object from the slot and adds 56 to
    // reach its text.
    const auto entry = Hop(c, DialogChain(c, dl::kOptionChain), *offset);
    return S(c, Hop(c, entry, dl::kOptionText), static_cast<std::size_t>(len));
}

core::GameText DocNoiDungMenu(const GameAccess& game,
                              platform::ProcessHandle hpro,
                              std::int16_t len,
                              std::int16_t kind) {
    // The kind and length are checked before any memory is read.
    if ((kind != 0 && kind != 1) || len <= 0) {
        return {};
    }
    const auto c = game.Client(hpro);
    const auto q = Hop(c, DialogChain(c, dl::kBodyChain), 0);
    // The last hop reads the body object at the end of the chain. Kind 0 then takes its text at
    // +392 and kind 1 at +384.
    return S(c, At(q, kind == 0 ? dl::kBodyText0 : dl::kBodyText1), static_cast<std::size_t>(len));
}

core::GameText DocThongBao(const GameAccess& game, platform::ProcessHandle hpro, std::uint8_t kind) {
    if (kind == 0) {
        // Both buffers are read straight at their table addresses, without the dialog chain.
        return ReadString(game.memory, hpro, game.table.DiaChiThongBao1, dl::kTextLength);
    }
    if (kind == 1) {
        return ReadString(game.memory, hpro, game.table.DiaChiThongBao2, dl::kTextLength);
    }
    return {};
}

bool MenuCoChu(const GameAccess& game,
               platform::WindowId /*hwnd*/,
               std::string_view text,
               platform::ProcessHandle hpro,
               std::int16_t kind) {
    if (kind != 0 && kind != 1) {
        return false;
    }
    // Always reads the full 100 bytes, whatever length a caller might want.
    return core::ContainsText(DocNoiDungMenu(game, hpro, static_cast<std::int16_t>(dl::kTextLength), kind),
                              text);
}

bool ClickDongMenu(const GameAccess& game,
                   platform::WindowId hwnd,
                   std::int32_t i,
                   platform::ProcessHandle hpro) {
    if (!hpro) {
        return false;
    }
    // Only a dialog object of exactly 0 stops the choice here.
    if (ReadLong(game.memory, hpro, game.table.DiaChiMenuNPC) == 0) {
        return false;
    }
    // True means the posts were sent; nothing confirms that the client made the choice.
    HookChonDongMenu(game, hwnd, i, hpro);
    return true;
}

bool ChonMenuTheoChu(const GameAccess& game,
                     platform::WindowId hwnd,
                     std::string_view text,
                     platform::ProcessHandle hpro) {
    // The count is taken as a 16-bit value; a count that does not fit chooses nothing.
    const auto count = core::Narrow<std::int16_t>(SoDongMenu(game, hpro));
    if (!count || *count < 1) {
        return false;
    }
    // Since i never exceeds a count that fits in 16 bits, the cast to int16 keeps its value. The
    // first matching option wins, and the result of ClickDongMenu is not consulted.
    for (std::int32_t i = 1; i <= *count; ++i) {
        const auto option = static_cast<std::int16_t>(i);
        if (core::ContainsText(DocDongMenu(game, hpro, option, static_cast<std::int16_t>(dl::kTextLength)),
                               text)) {
            ClickDongMenu(game, hwnd, i, hpro);
            return true;
        }
    }
    return false;
}

bool ChonMenuDongSo(const GameAccess& game,
                    platform::WindowId hwnd,
                    std::string_view text,
                    platform::ProcessHandle hpro,
                    std::int16_t n,
                    std::int32_t /*unused*/) {
    // Only checks that some option exists; n itself is not checked against the count.
    if (SoDongMenu(game, hpro) < 1) {
        return false;
    }
    if (!core::ContainsText(DocDongMenu(game, hpro, n, static_cast<std::int16_t>(dl::kTextLength)), text)) {
        return false;
    }
    ClickDongMenu(game, hwnd, n, hpro);
    return true;
}

bool ChonMenuNeuCo(const GameAccess& game,
                   platform::WindowId hwnd,
                   std::string_view textA,
                   std::string_view textB,
                   platform::ProcessHandle hpro) {
    if (!core::ContainsText(BodyText(game, hpro), textA)) {
        return false;
    }
    return ChonMenuTheoChu(game, hwnd, textB, hpro);
}

bool ChonMenuSoNeuCo(const GameAccess& game,
                     platform::WindowId hwnd,
                     std::string_view text,
                     std::uint8_t n,
                     platform::ProcessHandle hpro) {
    // n is compared with the int32 count after promotion. For example, n = 3 with a count of 2
    // gives false before anything is posted.
    if (!core::ContainsText(BodyText(game, hpro), text) || SoDongMenu(game, hpro) < n) {
        return false;
    }
    ClickDongMenu(game, hwnd, n, hpro);
    return true;
}

}  // namespace gameaccess
