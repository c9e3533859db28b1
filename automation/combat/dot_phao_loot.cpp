// DotPhaoClss: the card flip, boss bags and ground pick-up.
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <variant>

#include "automation/combat/dot_phao_clss.h"
#include "core/pacing.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/login_utils.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"

namespace automation::combat {

namespace {

using core::literals::operator""_vn;

// Automates the loot side of DotPhaoClss: flipping reward cards, opening boss bags and chests, and
// clicking objects on the ground or nearby by name. AutoLatBai and AutoTuiBoss return at once when
// no record is available for the index. Otherwise they read their switches from the record's
// settings and throttle most actions through core::TimeAutoDue against the record's TimeAuto,
// using the periods defined here. AutoTuiBoss ends by handing the bag scan to ClickSpeed, which
// walks the client's object slots directly.
constexpr std::int32_t kFreeCardPeriod = 100;
constexpr std::int32_t kPremiumCardPeriod = 20;
constexpr std::int32_t kLastFreeCard = 7;
constexpr std::int32_t kFirstPremiumCard = 8;
constexpr std::int32_t kLastPremiumCard = 15;

// The free card to flip: a setting never given a value counts as 0, a number counts as itself
// (a text only when it reads as one whole number); nothing for any value but 0 to 7.
std::optional<std::int32_t> FreeCard(const settings::Variant& value) {
    // Matches by value against each whole card number, so 3.0 yields 3, while 3.5 or 8 yields
    // nothing. Integer and Long settings are widened to double before the test.
    const auto card = [](double v) -> std::optional<std::int32_t> {
        for (std::int32_t n = 0; n <= kLastFreeCard; ++n) {
            if (v == n) {
                return n;
            }
        }
        return std::nullopt;
    };
    if (std::holds_alternative<std::monostate>(value)) {
        return 0;
    }
    if (const auto* i = std::get_if<settings::Integer>(&value)) {
        return card(*i);
    }
    if (const auto* l = std::get_if<settings::Long>(&value)) {
        return card(*l);
    }
    // Blanks around the text are trimmed first, so " 5 " reads as card 5.
    const std::string_view text = core::TrimBlanks(std::get<settings::String>(value));
    double v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars must consume the whole trimmed text. "5x" stops after the 5 and is rejected, and
    // so is an empty text.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;  // not a number: nothing to compare, nothing flipped
    }
    return card(v);
}

constexpr std::uint8_t kGroundList = 2;   // NhatDoMatDat: list the items lying on the ground
constexpr std::int16_t kStartsWith = 0;   // TimDoiTuong: a name that starts with the text
constexpr std::int16_t kNearestItem = 0;  // ClickDoiTuongGanNhat: the nearest class-6 object
// Passed as the limit of every ClickDoiTuongGanNhat call made from AutoTuiBoss.
constexpr std::int32_t kUnusedLimit = 200;
constexpr std::int16_t kOptionLength = 20;
constexpr std::int32_t kChestPeriod = 600;
constexpr std::int16_t kBagWindowX = 679;
constexpr std::int16_t kBagWindowY = 499;
// The ClickSpeed name class that takes interactive objects whose names contain any of its five
// container words.
constexpr std::uint8_t kBagsAndChests = 2;
constexpr std::int32_t kLastClickSpeedSlot = 256;  // slots 0..256, byte offsets 4 × i

}  // namespace

// Kind 1 flips the configured free card, but only while enabled and while the game's card flag
// reads 1. Kind 2 flips all premium cards, 8 through 15, in one call, while enabled and while the
// premium box is ticked. Kind 3 flips the free card. Any other kind does nothing.
void DotPhaoClss::AutoLatBai(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::uint8_t kind,
                             std::uint8_t enabled) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto& f = record->FunctionCls();
    // Needs the free-card box ticked, a usable card from FreeCard and a due tick of period 100. A
    // setting of "9" or "abc" skips the flip.
    const auto flipFree = [&] {
        if (f.chklatthefree != 1) {
            return;
        }
        const auto card = FreeCard(f.cblatthefree);
        if (card && core::TimeAutoDue(f.TimeAuto, kFreeCardPeriod)) {
            gameaccess::HookLatBai(Game(), Hwnd, *card);
        }
    };
    switch (kind) {
        case 1:
            if (enabled != 0 && gameaccess::CoDiaChi(m_ctx.Client(hpro), m_ctx.table.DiaChiLatBai) == 1) {
                flipFree();
            }
            return;
        case 2:
            // On a due tick of period 20, eight hook calls go out back to back, one for each card
            // from 8 to 15.
            if (enabled != 0 && f.chklatthepre == 1 && core::TimeAutoDue(f.TimeAuto, kPremiumCardPeriod)) {
                const auto game = Game();
                for (std::int32_t card = kFirstPremiumCard; card <= kLastPremiumCard; ++card) {
                    gameaccess::HookLatBai(game, Hwnd, card);
                }
            }
            return;
        case 3:
            flipFree();  // neither the switch nor the game flag is looked at
            return;
        default:
            return;
    }
}

// Runs up to three pick-up blocks in order, each gated by its own Fun2ZK box, so a record with
// several boxes ticked does all of them in one call.
void DotPhaoClss::AutoTuiBoss(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::uint8_t enable) {
    const auto record = RecordIfOn(index, enable);
    if (!record) {
        return;
    }
    const auto& z = record->Fun2ZK();
    const std::int32_t timeAuto = record->FunctionCls().TimeAuto;
    // The 500 check reads TimeAuto. On the 1000 ms clock TimeAuto is always a multiple of 1000,
    // so the steps that want a remainder of 0 always pass and the dialog steps, which want one
    // that is not 0, never choose the option.
    const bool at500 = core::TimeAutoDue(timeAuto, 500);
    const auto found = [&](std::string_view name) {
        return gameaccess::TimDoiTuong(Game(), Hwnd, hpro, name, 0, kStartsWith);
    };
    // Every click here goes to the nearest match, using the given period and the fixed unused
    // limit.
    const auto nearest = [&](std::string_view name, std::int32_t period) {
        gameaccess::ClickDoiTuongGanNhat(Game(), index, Hwnd, hpro, name, period, kUnusedLimit, kNearestItem);
    };
    // Clicks row 1 only when a menu is open and that row has text.
    const auto chooseFirstOption = [&] {
        const auto game = Game();
        if (gameaccess::MenuDangMo(game, Hwnd, hpro) &&
            !gameaccess::DocDongMenu(game, hpro, 1, kOptionLength).empty() && !at500) {
            gameaccess::ClickDongMenu(game, Hwnd, 1, hpro);
        }
    };

    // Lists the ground items and runs the client-side PickNearest script before the clicks by
    // name.
    if (z.chknhatdo4 == 1) {
        gameaccess::NhatDoMatDat(Game(), index, Hwnd, hpro, kGroundList, nullptr);
        gameaccess::HookChayScript(Game(), Hwnd, "PickNearest()");
        for (const std::string_view name : {"Tuyệt Tình Thạch"_vn, "Bắc Lục Lâm"_vn, "Trục ảnh"_vn}) {
            if (found(name)) {
                nearest(name, 100);
            }
        }
        // These names come from the NPC name table at (5, 5) and (5, 6). Unlike the three fixed
        // names above, they also need at500.
        for (const int row : {5, 6}) {
            const auto name = m_ctx.globals.BangTenNPC.Get(5, row);
            if (found(name) && at500) {
                nearest(name, 100);
            }
        }
        chooseFirstOption();
    }
    // The window click needs the boss-bag flag at 1, a due 500 tick and an input device. A null
    // input only skips this click.
    if (z.chknhatdo1 == 1) {
        if (gameaccess::CoDiaChi(m_ctx.Client(hpro), m_ctx.table.DiaChiTuiBoss) == 1 && at500 &&
            m_ctx.platform.input != nullptr) {
            gameaccess::ClickChuot(*m_ctx.platform.windows, *m_ctx.platform.input, Hwnd, kBagWindowX,
                                   kBagWindowY, 1);
        }
        if (core::TimeAutoDue(timeAuto, kChestPeriod)) {
            nearest("Rương"_vn, 1000);
        }
        if (core::TimeAutoDue(timeAuto, kChestPeriod)) {
            nearest("Thánh Đàn"_vn, 1000);
        }
        // This chest is tried on every call, with no presence check and no TimeAutoDue check in
        // front of it.
        nearest("Thiên Âm Mật Rương"_vn, 1000);
        if (found("Thiên Âm Tinh Lực Rương"_vn)) {
            nearest("Thiên Âm Tinh Lực Rương"_vn, 10000);
        }
        chooseFirstOption();
    }
    // Either box triggers the same pair of steps. Class 2 in ClickSpeed does not read the "Túi"
    // text.
    if (z.chknhatdo3 == 1 || z.chknhatdo10 == 1) {
        nearest("Võ Lâm Minh Thánh Vật"_vn, 100);
        ClickSpeed(index, Hwnd, hpro, "Túi"_vn, kBagsAndChests);
    }
}

// Scans object slots 0 to 256 and clicks every object whose name passes the chosen class, so one
// call can click many objects. The index argument is not read.
void DotPhaoClss::ClickSpeed(std::int32_t /*index*/,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hProcess,
                             std::string_view S,
                             std::uint8_t cachnhat) {
    const auto containsAny = [](std::string_view name, std::initializer_list<std::string_view> parts) {
        for (const auto part : parts) {
            if (core::ContainsText(name, part)) {
                return true;
            }
        }
        return false;
    };
    const auto passes = [&](std::string_view name, std::int16_t kieu) {
        const bool interactive = kieu == gameaccess::kKieuTuongTac.value;
        switch (cachnhat) {
            case 0:
                return core::ContainsText(name, S) && interactive;
            case 2:
                return interactive &&
                       containsAny(name, {"Bảo Rương"_vn, "Túi"_vn, "Rương"_vn, "Kho"_vn, "Quà"_vn});
            case 3:
                return core::ContainsText(name, "Thiên Tầm Bảo Rương"_vn);
            // Reached only for class 4, because the guard below returns on every other class
            // before any slot is read.
            default:  // 4
                return containsAny(name, {"Công kích"_vn, "Sinh lực"_vn, "Kinh nghiệm"_vn});
        }
    };
    if (cachnhat != 0 && cachnhat != 2 && cachnhat != 3 && cachnhat != 4) {
        return;  // no such name class: nothing is scanned
    }
    const auto c = m_ctx.Client(hProcess);
    const auto game = Game();
    for (std::int32_t i = 0; i <= kLastClickSpeedSlot; ++i) {
        // The base block is read again for each slot. When it cannot be read, 0 is sent as the
        // click argument.
        const auto vabo = gameaccess::DocBlockNVVabo(c);
        // Slot i sits at byte offset 4 × i, so the last slot, 256, is at offset 1024.
        const gameaccess::GameAddress object = gameaccess::DocDiaChiDoiTuong(c, 4 * i);
        if (!passes(gameaccess::DocTenDoiTuongTho(c, object), gameaccess::DocKieuDoiTuong(c, object).value)) {
            continue;
        }
        gameaccess::HookClickDoiTuong(game, Hwnd, gameaccess::DocMaHookDoiTuong(c, object),
                                      static_cast<std::int32_t>(vabo.value_or(0)));
    }
}

}  // namespace automation::combat
