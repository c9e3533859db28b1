// The quick equipment swap: seven sets (a..g) of a character's swap settings, each on its own
// hotkey; a swap puts the set's items on, waits two seconds and casts the set's buff.
#include <string>

#include "core/checked.h"
#include "core/game_text.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/login_utils.h"
#include "roster/game_action_access.h"
#include "ui/main/dravik.h"
#include "ui/main/module_thay_do.h"

namespace ui::main {

namespace {

constexpr int kSets = 7;
constexpr int kEntries = 13;
constexpr int kMovedEntry = 5;  // moved to its cell instead of used
constexpr std::int16_t kUseByKey = 2;
constexpr std::int16_t kPlaceBag = 2;
constexpr std::int16_t kPlaceWorn = 1;
constexpr std::int16_t kMovedCell12 = 5;
constexpr std::int16_t kMovedCell8 = 0;
constexpr std::int16_t kWaitSeconds = 2;

char Letter(int set) {
    return static_cast<char>('a' + set);
}

// A member of the swap record by name; names are built from the set's letter or number.
template <typename T>
const T* Member(const settings::ThayDoCls& r, const std::string& name) {
    const auto* field = settings::FindField<settings::ThayDoCls>(name);
    const auto* member = field != nullptr ? std::get_if<T settings::ThayDoCls::*>(&field->member) : nullptr;
    return member != nullptr ? &(r.**member) : nullptr;
}

bool On(const settings::ThayDoCls& r, const std::string& name) {
    const auto* v = Member<settings::Byte>(r, name);
    return v != nullptr && *v == 1;
}

core::GameText Text(const settings::ThayDoCls& r, const std::string& name) {
    const auto* v = Member<settings::String>(r, name);
    return v != nullptr ? *v : core::GameText{};
}

std::int64_t Number(const settings::ThayDoCls& r, const std::string& name) {
    const auto* v = Member<settings::Long>(r, name);
    return v != nullptr ? *v : 0;
}

bool Blank(std::string_view text) {
    return core::TrimBlanks(text).empty();
}

bool BareLetterOrDigit(std::string_view key) {
    return key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || (key[0] >= 'A' && key[0] <= 'Z'));
}

}  // namespace

void Dravik::LoadThayDoNhanh() {
    auto c = Selected();
    auto* hotkeys = m_ctx.platform.hotkeys;
    if (!c || c->NampPlr.empty() || hotkeys == nullptr) {
        return;
    }
    for (int id = kHotkeyFirstSwap; id <= kHotkeyLastSwap; ++id) {
        hotkeys->Unregister(id);
    }
    if (c->FunctionCls().chkThayDo != 1) {
        return;
    }
    const auto& r = c->ThayDoCls();
    for (int set = 0; set < kSets; ++set) {
        const int id = kHotkeyFirstSwap + set;
        const auto key = Text(r, "cbhotkey" + std::to_string(set + 1));
        const auto modifier = Text(r, "cbmod" + std::to_string(set + 1));
        const bool wanted = On(r, std::string("chk") + Letter(set) + "1") && !key.empty();
        // Without a modifier a letter or digit would be taken from every other program.
        if (wanted && !(HotkeyModifier(modifier) == 0 && BareLetterOrDigit(key))) {
            DangKyHotKey(*hotkeys, id, modifier, MaPhim(key));
        } else {
            hotkeys->Unregister(id);
        }
    }
}

void Dravik::ThayDoNhanh(int set) {
    auto c = Selected();
    auto& p = m_ctx.platform;
    if (!c || set < 0 || set >= kSets || p.windows == nullptr || p.memory == nullptr || p.timers == nullptr) {
        return;
    }
    const int index = ListView1SelectedRow();
    const auto Hwnd = c->Hwnd;
    const auto hpro = c->hpro;
    const char letter = Letter(set);
    if (!On(c->ThayDoCls(), std::string("chk") + letter + "1")) {
        return;
    }
    roster::GameActionAccess access(m_ctx, *m_roster);
    for (int n = 1; n <= kEntries; ++n) {
        const auto key = Text(c->ThayDoCls(), std::string("trangbi") + letter + std::to_string(n));
        // Set a alone has a switch per entry: an entry takes part while its switch is 0.
        const auto* perEntry =
            set == 0 ? Member<settings::Byte>(c->ThayDoCls(), "cb" + std::to_string(n)) : nullptr;
        const bool skipped = perEntry != nullptr && *perEntry != 0;
        if (n == kMovedEntry || Blank(key) || skipped) {
            continue;
        }
        gameaccess::SuDungItemTheoTen(access.Game(), index, Hwnd, key, hpro, kUseByKey);
    }
    const auto moved = Text(c->ThayDoCls(), std::string("trangbi") + letter + std::to_string(kMovedEntry));
    if (!Blank(moved)) {
        gameaccess::DatDoVaoViTri(access.Game(), index, Hwnd, hpro, moved, kPlaceBag, kPlaceWorn,
                                  kMovedCell12, kMovedCell8);
    }
    gameaccess::Delay(*p.timers, kWaitSeconds);

    // The roster may have changed during the wait: cast only for the same record, still listed.
    bool listed = false;
    for (int k = 1; m_roster != nullptr && k <= m_roster->count() && !listed; ++k) {
        listed = m_roster->Item(k) == c;
    }
    const std::string skill = std::string("txtbuffskill") + letter;
    if (!listed || c->LeftRoster() || !On(c->ThayDoCls(), "chkbuffskill" + std::string(1, letter))) {
        return;
    }
    const auto level = core::Narrow<std::int16_t>(Number(c->ThayDoCls(), skill + "2"));
    const auto id = core::Narrow<std::int32_t>(Number(c->ThayDoCls(), skill + "1"));
    const auto word = level && id ? gameaccess::GhepLParam(*id, *level) : std::nullopt;
    if (!word) {
        return;  // a skill word that does not fit sends no cast
    }
    gameaccess::HookSkillToaDo(access.Game(), Hwnd, c->NhanVatToadoX, c->NhanVatToaDoY, *word, c->BlockNV);
}

}  // namespace ui::main
