// Event, monster and corpse fighting: the nearest object of a mode approached and struck, and the
// HD route's corpse skill.
#include <array>

#include "automation/combat/auto_pk_fight.h"
#include "automation/combat/fight_routes.h"
#include "core/game_text.h"
#include "core/pacing.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/nearest.h"
#include "gameaccess/object_readers.h"
#include "settings/records.h"

using namespace core::literals;

namespace automation::combat {

namespace {

// Modes of FightNPCZK.
constexpr std::int16_t kByName = 0;
// Picks a target from the client's object list and attacks it. FightNPCZK scans the list once and
// keeps the nearest object that fits the requested mode. Then, by comparing that distance with the
// limit, it clicks toward the target, casts the given skill at it, or both, and reports through
// hit whether a strike counted. FightbuffdocthiHD runs the same kind of scan for corpses and, for
// route HD only, casts the fixed corpse skill when mana, distance and the cast condition allow.
// Both throttle their clicks and casts with core::TimeAutoDue against the record's TimeAuto.
constexpr std::int16_t kLiveOrdinary = 1;  // hooks with the second block
constexpr std::int16_t kAnyNamed = 2;
constexpr std::int16_t kNoScan = 3;
constexpr std::int16_t kDeadOrdinary = 4;
constexpr std::int16_t kOtherPK = 5;
constexpr std::int16_t kAroundOwnObject = 6;
constexpr std::int16_t kSnowAndTiger = 7;

constexpr std::int16_t kHit = -1;  // all bits set
// A limit at or above this strikes without looking at distance.
constexpr std::int16_t kStrikeAtOnce = 999;
// The near period is for the click before a strike within the limit. The far period is for the
// click when the target is beyond it.
constexpr std::int32_t kClickNear = 5000;
constexpr std::int32_t kClickFar = 3000;
// Mode 4 clicks a corpse in range on this period before casting at it.
constexpr std::int32_t kClickCorpse = 7000;
// Mode 6 uses this click period both in range and out of it.
constexpr std::int32_t kClickOwn = 500;

constexpr std::array<std::string_view, 3> kSnowAndTigerNames = {"Đại Tuyết Quái"_vn, "Tiểu Tuyết Quái"_vn,
                                                                "Hổ"_vn};

// Route HD's corpse skill.
constexpr std::int32_t kCorpseClass = 13;  // the whole Long of the class field, not its low byte
// The corpse skill needs NhanVatMP above 50 and the corpse nearer than 550.
constexpr std::int32_t kCorpseMana = 50;
constexpr std::int32_t kCorpseReach = 550;
// Skill 376 at level 1, which gives the word 376 + 65536 = 65912, cast on ticks due for period
// 1000.
constexpr routes::RouteCast kCorpseSkill{376, 1, 1000};

}  // namespace

// mode and hit are in-out parameters. mode is reset to 0 when it is 3 or outside 0..7, and hit
// ends as -1 after a strike or 0 otherwise. limit is the strike distance, and skill is the word
// passed to the cast hook.
void AutoPKFight::FightNPCZK(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::string_view text,
                             std::int32_t skill,
                             std::int32_t /*sixth*/,
                             std::int16_t limit,
                             std::int16_t& mode,
                             std::int16_t& hit) {
    // Cleared first, so every early return reports no strike.
    hit = 0;
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    if (mode == kNoScan || mode < kByName || mode > kSnowAndTiger) {
        mode = 0;
        return;
    }
    // Mode 0 with an empty text takes every named object, and mode 7's names may be the
    // character's own: neither ever takes the character's own object, and a character whose name
    // is not known yet cannot be told from the others, so it strikes nothing.
    const bool mayTakeSelf = (mode == kByName && text.empty()) || mode == kSnowAndTiger;
    if (mayTakeSelf && !gameaccess::HasName(record->NampPlr)) {
        return;
    }
    // Only the low byte of the state counts. A nonzero value suppresses the cast in strike, but
    // hit is still set.
    const auto st = static_cast<std::uint8_t>(record->NhanVatTrangThai);
    const auto c = m_ctx.Client(hpro);
    const auto vabo = gameaccess::DocBlockNVVabo(c);
    // This is the last argument of every hook call below. Mode 1 sends the freshly read base block
    // (0 when it cannot be read), and every other mode sends the record's BlockNV.
    const std::int32_t v =
        mode == kLiveOrdinary ? static_cast<std::int32_t>(vabo.value_or(0)) : record->BlockNV;
    // Read only in mode 5, which skips players whose PK value equals the character's own.
    const std::int32_t ownPK = mode == kOtherPK ? gameaccess::DocPK(c, vabo) : 0;
    const gameaccess::MaybeAddress self = gameaccess::At(record->BlockNV, 0);
    // Mode 6 measures distance from the character's own object rather than from the record's
    // stored position.
    const std::int32_t fromX =
        mode == kAroundOwnObject ? gameaccess::DocToaDoXDoiTuong(c, self) : record->NhanVatToadoX;
    const std::int32_t fromY =
        mode == kAroundOwnObject ? gameaccess::DocToaDoYDoiTuong(c, self) : record->NhanVatToaDoY;

    gameaccess::Nearest nearest;
    // Slots are numbered from 1, and empty slots, whose address is 0, are skipped.
    for (std::int32_t i = 1; i <= gameaccess::kScanStep4.count; ++i) {
        const gameaccess::GameAddress object =
            gameaccess::DocDiaChiDoiTuong(c, gameaccess::kScanStep4.Offset(i));
        if (object == 0) {
            continue;
        }
        if (mayTakeSelf && gameaccess::IsOwnName(gameaccess::DocTenDoiTuongTho(c, object), record->NampPlr)) {
            continue;
        }
        // Modes 0, 1, 2, 5 and 6 require a live object, and mode 4 a dead one.
        const bool alive = gameaccess::DocTrangThaiDoiTuong(c, object) != gameaccess::kTrangThaiChet;
        const core::GameText name = gameaccess::DocTenDoiTuong(c, object);
        const auto kieu = gameaccess::DocKieuDoiTuong(c, object);
        bool fits = false;
        switch (mode) {
            case kByName:
                fits = alive && core::ContainsText(name, text);
                break;
            case kLiveOrdinary:
            case kAroundOwnObject:
                fits = alive && !name.empty() && kieu == gameaccess::kKieuThuong;
                break;
            case kAnyNamed: {
                // The raw name carries the title prefix: the character is also itself by the name
                // after "*", or a titled character would strike itself.
                const core::GameText raw = gameaccess::DocTenDoiTuongTho(c, object);
                fits = alive && !raw.empty() && !gameaccess::IsOwnName(raw, record->NampPlr);
                break;
            }
            case kDeadOrdinary:
                fits = !alive && kieu == gameaccess::kKieuThuong && !name.empty();
                break;
            case kOtherPK:
                fits = alive && !name.empty() && kieu == gameaccess::kKieuNguoiChoi &&
                       gameaccess::DocPK(c, object) != ownPK;
                break;
            // Mode 7 matches by name alone, live or dead and of any kind, when any of the three
            // names appears.
            default:  // kSnowAndTiger
                for (const auto n : kSnowAndTigerNames) {
                    fits = fits || core::ContainsText(name, n);
                }
                break;
        }
        // Each fitting object is offered with its distance from (fromX, fromY).
        if (fits) {
            nearest.Offer(gameaccess::DistanceTo(fromX, fromY, gameaccess::DocToaDoXDoiTuong(c, object),
                                                 gameaccess::DocToaDoYDoiTuong(c, object)),
                          object);
        }
    }

    const auto game = Game();
    const std::int32_t m = nearest.best;
    const std::int32_t targetId = gameaccess::DocMaHookDoiTuong(c, nearest.object);
    const std::int32_t timeAuto = record->FunctionCls().TimeAuto;
    // click throttles the approach on TimeAuto. strike casts only while the state byte is 0, but
    // it always sets hit.
    const auto click = [&](std::int32_t period) {
        if (core::TimeAutoDue(timeAuto, period)) {
            gameaccess::HookClickDoiTuong(game, Hwnd, targetId, v);
        }
    };
    const auto strike = [&] {
        if (st == 0) {
            gameaccess::HookSkillDoiTuong(game, Hwnd, targetId, skill, v);
        }
        hit = kHit;
    };

    // Mode 4 casts at the corpse whatever the state byte is. For example, with limit 300, m = 250
    // clicks on ticks due for 7000 and then casts, while m = 400 only clicks on ticks due for
    // 3000.
    if (mode == kDeadOrdinary) {
        if (m <= limit) {
            click(kClickCorpse);
            gameaccess::HookSkillDoiTuong(game, Hwnd, targetId, skill, v);
            hit = kHit;
        } else {
            click(kClickFar);
        }
        return;
    }
    if (mode == kAroundOwnObject) {
        if (m == 0) {
            return;  // nothing found (or only on the character's own spot)
        }
        // In range but busy (st not 0), mode 6 reports a hit without clicking or casting. Out of
        // range, it clicks only while st is 0.
        if (limit >= kStrikeAtOnce) {
            strike();
        } else if (m <= limit) {
            if (st != 0) {
                hit = kHit;
                return;
            }
            click(kClickOwn);
            strike();
        } else if (st == 0) {
            click(kClickOwn);
        }
        return;
    }
    // For example, with limit 300, m = 250 clicks (period 5000) and then strikes, while m = 400
    // only clicks (period 3000) and hit stays 0.
    if (limit >= kStrikeAtOnce) {
        strike();
    } else if (m <= limit) {
        click(kClickNear);
        strike();
    } else {
        click(kClickFar);
    }
}

// Finds the nearest named corpse (class 13) measured from the record's position. For route HD, it
// then dismounts and casts the corpse skill on that corpse.
void AutoPKFight::FightbuffdocthiHD(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    const std::int32_t v = static_cast<std::int32_t>(gameaccess::DocBlockNVVabo(c).value_or(0));
    gameaccess::Nearest nearest;
    for (std::int32_t i = 1; i <= gameaccess::kScanStep4.count; ++i) {
        const gameaccess::GameAddress object =
            gameaccess::DocDiaChiDoiTuong(c, gameaccess::kScanStep4.Offset(i));
        // Skips unnamed objects and any whose class Long is not exactly 13.
        if (object == 0 || gameaccess::DocTenDoiTuongTho(c, object).empty() ||
            gameaccess::L(c, gameaccess::At(object, c.table.OffLoaiDoiTuong)) != kCorpseClass) {
            continue;
        }
        nearest.Offer(gameaccess::DistanceTo(record->NhanVatToadoX, record->NhanVatToaDoY,
                                             gameaccess::DocToaDoXDoiTuong(c, object),
                                             gameaccess::DocToaDoYDoiTuong(c, object)),
                      object);
    }
    // The scan runs for every route, but only HD goes past this point.
    if (record->NhanVatMonPhai != "HD") {
        return;
    }
    const auto game = Game();
    // HD dismounts on every call, whatever the mana and distance checks that follow decide.
    gameaccess::XuongNgua(game, Hwnd, hpro);
    if (record->NhanVatMP <= kCorpseMana || nearest.best >= kCorpseReach || record->DieuKienThiTrien != 1) {
        return;
    }
    if (core::TimeAutoDue(record->FunctionCls().TimeAuto, kCorpseSkill.period)) {
        gameaccess::HookSkillDoiTuong(game, Hwnd, gameaccess::DocMaHookDoiTuong(c, nearest.object),
                                      kCorpseSkill.Word(), v);
    }
}

}  // namespace automation::combat
