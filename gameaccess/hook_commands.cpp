/*
 * Sends commands to a game window as posted messages and never waits for a reply. Most senders
 * first post argument codes that fill slots, then a call code whose lParam is the address of a
 * game routine taken from the address table. The call must come after its arguments, and PostAll
 * keeps list order. Some senders read client memory at send time, such as the character, dialog or
 * return object. KindOfHook and RoutineOfHook classify codes and map call codes to table entries.
 * Script lines go one byte per post, chat is typed as keyboard messages, and ScriptArgument quotes
 * texts for Chat lines.
 */
#include "gameaccess/hook_commands.h"

#include <initializer_list>
#include <utility>

#include "core/checked.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"

namespace gameaccess {

void PostKeyDown(const GameAccess& game, platform::WindowId hwnd, std::uint64_t key) {
    game.windows.PostMessage(hwnd, platform::msg::kKeyDown, key, kKeyLParam);
}

namespace {

using core::literals::operator""_vn;

struct Post {
    MaHook code;
    std::int32_t value;
};

// The lParam of a game address: the client is 32-bit, so the address travels as its Long.
std::int32_t AsLong(std::uint32_t address) {
    // The bits are kept as they are: an address of 0x80000000 or above travels as a negative Long.
    return static_cast<std::int32_t>(address);
}

void PostHook(const GameAccess& game, platform::WindowId hwnd, MaHook code, std::int32_t value) {
    game.windows.PostMessage(hwnd, HookMessage, static_cast<std::uint32_t>(code), value);
}

// Posts the messages in order, back to back; the client's queue keeps that order.
void PostAll(const GameAccess& game, platform::WindowId hwnd, std::initializer_list<Post> posts) {
    // The posts go out in the order of the braced list, so the call entry placed last arrives
    // after its arguments.
    for (const auto& p : posts) {
        PostHook(game, hwnd, p.code, p.value);
    }
}

std::int32_t CharacterObject(const GameAccess& game, platform::ProcessHandle hpro) {
    // A chain that leaves the Long range names no object: 0.
    return AsLong(DocBlockNV(game.Client(hpro)).value_or(0));
}

// Windows virtual-key codes: 13 is Enter and 40 is the Down arrow.
constexpr std::uint64_t kEnter = 13;
constexpr std::uint64_t kDown = 40;

}  // namespace

std::optional<HookKind> KindOfHook(std::uint32_t code) {
    // Any 32-bit number is cast to the enum. Numbers that match no enumerator, such as 1, 15, 21
    // to 27, 35, 38 or anything above 40, skip every case and give nothing.
    switch (static_cast<MaHook>(code)) {
        case MaHook::Arg2:
        case MaHook::Arg3:
        case MaHook::SkillArg:
        case MaHook::Arg29:
        case MaHook::Arg30:
        case MaHook::Arg31:
        case MaHook::Arg32:
        case MaHook::Arg33:
        case MaHook::Arg34:
            return HookKind::Argument;
        case MaHook::ClickDoiTuong:
        case MaHook::TaoDoi:
            return HookKind::Direct;
        case MaHook::TextChar:
        case MaHook::TextStart:
            return HookKind::Text;
        case MaHook::CallLongMove:
        case MaHook::CallDiChuyen:
        case MaHook::CallSkillDoiTuong:
        case MaHook::CallSkillToaDo:
        case MaHook::CallChonDongMenu:
        case MaHook::CallSuDungVatPham:
        case MaHook::CallVeThanh:
        case MaHook::CallHoiSinh:
        case MaHook::CallLenh14:
        case MaHook::CallNgua:
        case MaHook::CallChayScript:
        case MaHook::CallLenh28:
        case MaHook::CallChuyenVatPham:
        case MaHook::CallLenh37:
        case MaHook::CallLatBai:
        case MaHook::CallLenh40:
            return HookKind::Call;
    }
    return std::nullopt;
}

// Each of the 16 call codes that KindOfHook lists has an entry here. Three call codes share
// HamHanhDongNhanVat, and VeThanh and HoiSinh share HamVeThanhHoiSinh.
std::optional<HookRoutine> RoutineOfHook(MaHook code, const builds::BangDiaChiGame& t) {
    switch (code) {
        case MaHook::CallLongMove:
            return HookRoutine{"HamLongMove", t.HamLongMove};
        case MaHook::CallDiChuyen:
        case MaHook::CallSkillDoiTuong:
        case MaHook::CallSkillToaDo:
            return HookRoutine{"HamHanhDongNhanVat", t.HamHanhDongNhanVat};
        case MaHook::CallChonDongMenu:
            return HookRoutine{"HamChonDongMenu", t.HamChonDongMenu};
        case MaHook::CallSuDungVatPham:
            return HookRoutine{"HamSuDungVatPham", t.HamSuDungVatPham};
        case MaHook::CallVeThanh:
        case MaHook::CallHoiSinh:
            return HookRoutine{"HamVeThanhHoiSinh", t.HamVeThanhHoiSinh};
        case MaHook::CallLenh14:
            return HookRoutine{"HamLenh14", t.HamLenh14};
        case MaHook::CallNgua:
            return HookRoutine{"HamNgua", t.HamNgua};
        case MaHook::CallChayScript:
            return HookRoutine{"HamChayScript", t.HamChayScript};
        case MaHook::CallLenh28:
            return HookRoutine{"HamLenh28", t.HamLenh28};
        case MaHook::CallChuyenVatPham:
            return HookRoutine{"HamChuyenVatPham", t.HamChuyenVatPham};
        case MaHook::CallLenh37:
            return HookRoutine{"HamLenh37", t.HamLenh37};
        case MaHook::CallLatBai:
            return HookRoutine{"HamLatBai", t.HamLatBai};
        case MaHook::CallLenh40:
            return HookRoutine{"HamLenh40", t.HamLenh40};
        default:
            return std::nullopt;
    }
}

void HookLongMove(const GameAccess& game,
                  platform::WindowId hwnd,
                  std::int32_t x,
                  std::int32_t y,
                  std::int32_t mapId) {
    const auto& t = game.table;
    // The call's lParam is the same table value that RoutineOfHook reports for CallLongMove.
    PostAll(game, hwnd,
            {{MaHook::Arg2, x},
             {MaHook::Arg3, y},
             {MaHook::Arg29, mapId},
             {MaHook::Arg30, AsLong(t.DoiTuongLongMove)},
             {MaHook::CallLongMove, AsLong(t.HamLongMove)}});
}

void HookDiChuyen(const GameAccess& game,
                  platform::WindowId hwnd,
                  std::int32_t x,
                  std::int32_t y,
                  platform::ProcessHandle hpro) {
    // Posted one at a time because the character object is read after x and y are posted. A chain
    // that fails posts 0.
    PostHook(game, hwnd, MaHook::Arg2, x);
    PostHook(game, hwnd, MaHook::Arg3, y);
    PostHook(game, hwnd, MaHook::Arg29, CharacterObject(game, hpro));
    PostHook(game, hwnd, MaHook::CallDiChuyen, AsLong(game.table.HamHanhDongNhanVat));
}

void HookClickDoiTuong(const GameAccess& game,
                       platform::WindowId hwnd,
                       std::int32_t objectId,
                       std::int32_t v) {
    // A direct code carries no routine address; its lParam is the caller's v.
    PostAll(game, hwnd, {{MaHook::Arg2, objectId}, {MaHook::ClickDoiTuong, v}});
}

void HookSkillDoiTuong(const GameAccess& game,
                       platform::WindowId hwnd,
                       std::int32_t targetId,
                       std::int32_t skill,
                       std::int32_t v) {
    PostAll(game, hwnd,
            {{MaHook::Arg2, targetId},
             {MaHook::Arg3, skill},
             {MaHook::Arg29, v},
             {MaHook::CallSkillDoiTuong, AsLong(game.table.HamHanhDongNhanVat)}});
}

void HookSkillToaDo(const GameAccess& game,
                    platform::WindowId hwnd,
                    std::int32_t x,
                    std::int32_t y,
                    std::int32_t skill,
                    std::int32_t v) {
    PostAll(game, hwnd,
            {{MaHook::Arg2, x},
             {MaHook::Arg3, y},
             {MaHook::SkillArg, skill},
             {MaHook::Arg29, v},
             {MaHook::CallSkillToaDo, AsLong(game.table.HamHanhDongNhanVat)}});
}

void HookChonDongMenu(const GameAccess& game,
                      platform::WindowId hwnd,
                      std::int32_t i,
                      platform::ProcessHandle hpro) {
    // For i = 1 the slot gets 0. An i of INT32_MIN underflows, and nothing at all is posted.
    const auto index = core::Add32(i, -1);
    if (!index) {
        return;
    }
    // The dialog object is read at send time, so the posted value is the dialog open at that
    // moment.
    PostHook(game, hwnd, MaHook::Arg2, ReadLong(game.memory, hpro, game.table.DiaChiMenuNPC));
    PostAll(game, hwnd,
            {{MaHook::Arg29, *index}, {MaHook::CallChonDongMenu, AsLong(game.table.HamChonDongMenu)}});
}

void HookSuDungVatPham(const GameAccess& game, platform::WindowId hwnd, std::int32_t a, std::int32_t b) {
    PostAll(game, hwnd,
            {{MaHook::Arg2, a},
             {MaHook::Arg29, b},
             {MaHook::Arg30, AsLong(game.table.DoiTuongGiaoDien)},
             {MaHook::CallSuDungVatPham, AsLong(game.table.HamSuDungVatPham)}});
}

void HookLenh28(const GameAccess& game, platform::WindowId hwnd, std::int32_t a, std::int32_t b) {
    PostAll(game, hwnd,
            {{MaHook::Arg2, a},
             {MaHook::Arg29, b},
             {MaHook::Arg30, AsLong(game.table.DoiTuongGiaoDien)},
             {MaHook::CallLenh28, AsLong(game.table.HamLenh28)}});
}

void HookVeThanh(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro) {
    // This differs from HookHoiSinh only in the call code; both read the same return object.
    PostHook(game, hwnd, MaHook::Arg29, ReadLong(game.memory, hpro, game.table.DiaChiDoiTuongVeThanh));
    PostHook(game, hwnd, MaHook::CallVeThanh, AsLong(game.table.HamVeThanhHoiSinh));
}

void HookHoiSinh(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro) {
    PostHook(game, hwnd, MaHook::Arg29, ReadLong(game.memory, hpro, game.table.DiaChiDoiTuongVeThanh));
    PostHook(game, hwnd, MaHook::CallHoiSinh, AsLong(game.table.HamVeThanhHoiSinh));
}

void HookLenh14(const GameAccess& game, platform::WindowId hwnd, std::int16_t n) {
    // The first argument is always the constant 4.
    PostAll(game, hwnd,
            {{MaHook::Arg2, 4},
             {MaHook::Arg29, n},
             {MaHook::Arg30, AsLong(game.table.DoiTuongGiaoDien)},
             {MaHook::CallLenh14, AsLong(game.table.HamLenh14)}});
}

void HookNgua(const GameAccess& game,
              platform::WindowId hwnd,
              std::int32_t action,
              platform::ProcessHandle hpro) {
    PostHook(game, hwnd, MaHook::Arg2, action);
    PostHook(game, hwnd, MaHook::Arg29, CharacterObject(game, hpro));
    PostHook(game, hwnd, MaHook::CallNgua, AsLong(game.table.HamNgua));
}

void HookTaoDoi(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro) {
    PostHook(game, hwnd, MaHook::TaoDoi, CharacterObject(game, hpro));
}

void HookLenh37(const GameAccess& game, platform::WindowId hwnd, std::int32_t /*unused*/) {
    // Only slot 34 and the call are posted, and the caller's value is ignored.
    PostAll(game, hwnd,
            {{MaHook::Arg34, AsLong(game.table.DoiTuongGiaoDien)},
             {MaHook::CallLenh37, AsLong(game.table.HamLenh37)}});
}

void HookLatBai(const GameAccess& game, platform::WindowId hwnd, std::int32_t card) {
    // card × 65536 + 11: card 3 gives 196619. A card that leaves the 16-bit range fails to pack,
    // and nothing is posted.
    const auto packed = core::Pack16(card, 11);
    if (!packed) {
        return;
    }
    PostAll(game, hwnd,
            {{MaHook::Arg2, *packed},
             {MaHook::Arg29, AsLong(game.table.DoiTuongGiaoDien)},
             {MaHook::CallLatBai, AsLong(game.table.HamLatBai)}});
}

void HookLenh40(const GameAccess& game,
                platform::WindowId hwnd,
                std::int32_t itemId,
                platform::ProcessHandle /*unused*/) {
    PostAll(game, hwnd,
            {{MaHook::Arg2, itemId},
             {MaHook::Arg3, AsLong(game.table.DoiTuongGiaoDien)},
             {MaHook::CallLenh40, AsLong(game.table.HamLenh40)}});
}

void HookChuyenVatPham(const GameAccess& game,
                       platform::WindowId hwnd,
                       std::int16_t a,
                       std::int16_t b,
                       std::int16_t c,
                       std::int16_t d,
                       std::int16_t e,
                       std::int16_t f,
                       GameAddress g) {
    // Slot order differs from parameter order: c goes to 30 and b to 31, f to 33 and e to 34, and
    // the item block g goes to slot 2 after them.
    PostAll(game, hwnd,
            {{MaHook::Arg29, a},
             {MaHook::Arg30, c},
             {MaHook::Arg31, b},
             {MaHook::Arg32, d},
             {MaHook::Arg33, f},
             {MaHook::Arg34, e},
             {MaHook::Arg2, AsLong(g)},
             {MaHook::CallChuyenVatPham, AsLong(game.table.HamChuyenVatPham)}});
}

void HookChayScript(const GameAccess& game, platform::WindowId hwnd, std::string_view text) {
    // The highest index, 32767, packs to 32767 × 65536 + 255, which still fits in a signed Long.
    if (text.size() > kMaxScriptLength) {
        return;
    }
    // TextStart comes first so the text-start code precedes every character of the line.
    PostHook(game, hwnd, MaHook::TextStart, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        // value() cannot fail because the length check bounds the index. For index 2 and byte 65
        // the post carries 131137.
        PostHook(game, hwnd, MaHook::TextChar, core::Pack16(static_cast<std::int64_t>(i), code).value());
    }
    PostHook(game, hwnd, MaHook::CallChayScript, AsLong(game.table.HamChayScript));
}

void LenNgua(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro) {
    const auto c = game.Client(hpro);
    // Only a reading of 0 mounts; any other value posts nothing.
    if (DocTrenNgua(c, DocBlockNV(c)) == 0) {
        HookNgua(game, hwnd, 5, hpro);
    }
}

void XuongNgua(const GameAccess& game, platform::WindowId hwnd, platform::ProcessHandle hpro) {
    const auto c = game.Client(hpro);
    if (DocTrenNgua(c, DocBlockNV(c)) == 1) {
        HookNgua(game, hwnd, 6, hpro);
    }
}

void GoChat(const GameAccess& game, platform::WindowId hwnd, std::string_view text) {
    if (text.size() > kMaxChatLength) {
        return;
    }
    // The chat line is typed as Enter, then Down, then the characters, and the final Enter closes
    // it; each key is a down/up pair.
    PostKey(game, hwnd, kEnter);
    PostKey(game, hwnd, kDown);
    for (const char c : text) {
        // Each byte is sent as one WM_CHAR with lParam 0. The cast to unsigned char keeps bytes
        // above 127 from going negative.
        game.windows.PostMessage(hwnd, platform::msg::kChar, static_cast<unsigned char>(c), 0);
    }
    PostKey(game, hwnd, kEnter);
}

core::GameText ScriptArgument(std::string_view text) {
    core::GameText out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes 0x00 to 0x1F and DEL are dropped, so the text cannot break the line.
        if (byte < 0x20 || byte == 0x7F) {
            continue;
        }
        // The script reads a backslash as an escape of the next byte: a lone one before the
        // closing quote would carry the argument on into the rest of the line. Doubled, it stays
        // one backslash of text.
        if (c == '\\') {
            out.push_back('\\');
        }
        out.push_back(c == '"' ? '\'' : c);
    }
    return out;
}

core::GameText ChatScriptLine(std::string_view channel, std::string_view message) {
    // For channel x and message he"y the line is Chat("x","he'y").
    return "Chat(\"" + ScriptArgument(channel) + "\",\"" + ScriptArgument(message) + "\")";
}

void ChatGan(const GameAccess& game, platform::WindowId hwnd, std::string_view message) {
    // The channel name is written as a TCVN3 literal through the _vn suffix.
    HookChayScript(game, hwnd, ChatScriptLine("Gần"_vn, message));
}

void PostKey(const GameAccess& game, platform::WindowId hwnd, std::uint64_t key) {
    PostKeyDown(game, hwnd, key);
    // The key-up carries the same lParam as the key-down.
    game.windows.PostMessage(hwnd, platform::msg::kKeyUp, key, kKeyLParam);
}

}  // namespace gameaccess
