// The casting primitives (skill use at a point or on the nearest match) and the PK heal and
// revive of the nearest player of the character's own side.
#include "automation/support/auto_pk_new.h"

#include <optional>

#include "core/checked.h"
#include "core/game_text.h"
#include "core/pacing.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/nearest.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/records.h"

namespace automation::support {

namespace {

constexpr std::int32_t kPointPush = 500;  // a point cast lands this much beyond the point

// The PK heal and revive: skill 76 level 6 and skill 88 level 7, within 500, every 500 ms; a
// routed move toward a far player every 2000 ms.
constexpr std::int32_t kHealWord = 6 * 65536 + 76;
constexpr std::int32_t kReviveWord = 7 * 65536 + 88;
static_assert(kHealWord == 393292 && kReviveWord == 458840);
constexpr std::int32_t kPkReach = 500;
constexpr std::int32_t kPkCastPeriod = 500;
constexpr std::int32_t kPkTravelPeriod = 2000;
// The heal waits for an HP below 80 read from the healer's own character: the object table holds
// no HP of the other players, so this is the only HP there is to test.
constexpr std::int32_t kHealBelowOwnHP = 80;

// The character's own point, read afresh from its object.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
Point OwnPoint(const gameaccess::GameClient& c, std::int32_t blockNV) {
    const gameaccess::MaybeAddress self = gameaccess::At(blockNV, 0);
    return {gameaccess::DocToaDoXDoiTuong(c, self), gameaccess::DocToaDoYDoiTuong(c, self)};
}

std::int32_t AsBlock(const gameaccess::MaybeAddress& address) {
    return static_cast<std::int32_t>(address.value_or(0));
}

}  // namespace

void AutoPkNew::UseSKilltoado(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::int32_t toadoX,
                              std::int32_t toadoy,
                              std::int32_t maskill,
                              std::uint8_t /*thamso*/,
                              std::int32_t khoangcach,
                              std::int16_t kieu) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    const std::int32_t B = AsBlock(gameaccess::DocBlockNVVabo(c));
    record->BlockNV = B;
    if (kieu == 0) {
        const Point own = OwnPoint(c, B);
        // Differences in 64 bits; each pushed coordinate as the game's Long, so a point at the
        // edge of the range sends nothing rather than a wrapped one.
        const bool pastX = toadoX >= own.x;
        const bool pastY = toadoy >= own.y;
        const std::int64_t dx = pastX ? std::int64_t{toadoX} - own.x : std::int64_t{own.x} - toadoX;
        const std::int64_t dy = pastY ? std::int64_t{toadoy} - own.y : std::int64_t{own.y} - toadoy;
        const auto px = core::Add32(toadoX, pastX ? kPointPush : -kPointPush);
        const auto py = core::Add32(toadoy, pastY ? kPointPush : -kPointPush);
        if (!px || !py) {
            return;
        }
        const Point cast = dx > dy ? Point{*px, toadoy} : Point{toadoX, *py};
        if (record->DieuKienThiTrien == 1) {
            gameaccess::HookSkillToaDo(Game(), Hwnd, cast.x, cast.y, maskill, B);
        }
        return;
    }
    if (const auto search = SearchOf(kieu, false)) {
        UseSkill(*record, Hwnd, hpro, *search, {}, maskill, khoangcach);
    }
}

void AutoPkNew::UseSKillZKPK(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::string_view tennhanvat,
                             std::int32_t maskill,
                             std::uint8_t /*thamso*/,
                             std::int32_t khoangcach,
                             std::int16_t kieu) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    record->BlockNV = AsBlock(gameaccess::DocBlockNVVabo(m_ctx.Client(hpro)));
    const auto search = SearchOf(kieu, true);
    if (!search) {
        return;
    }
    // Aimed at the caster's own name: the caster's own object, never a namesake nearby.
    if (gameaccess::HasName(tennhanvat) && tennhanvat == record->NampPlr) {
        UseSkillOnSelf(*record, Hwnd, hpro, *search, maskill);
        return;
    }
    UseSkill(*record, Hwnd, hpro, *search, tennhanvat, maskill, khoangcach);
}

void AutoPkNew::UseSkillOnSelf(roster::So2game& record,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               const SkillSearch& search,
                               std::int32_t maskill) {
    const auto c = m_ctx.Client(hpro);
    const std::int32_t B = record.BlockNV;
    const Point own = OwnPoint(c, B);
    // The character's own listing, in the mode's state; it is never out of reach.
    const gameaccess::OwnListing self =
        gameaccess::FindOwnObject(c, record.NampPlr, own.x, own.y, search.dead);
    if (self.object == 0 || record.DieuKienThiTrien != 1) {
        return;
    }
    const auto game = Game();
    if (search.atLast) {
        gameaccess::HookSkillToaDo(game, Hwnd, self.x, self.y, maskill, B);
        return;
    }
    gameaccess::HookSkillDoiTuong(game, Hwnd, gameaccess::DocMaHookDoiTuong(c, self.object), maskill, B);
}

std::optional<AutoPkNew::SkillSearch> AutoPkNew::SearchOf(std::int16_t kieu, bool byName) {
    switch (kieu) {
        case 0:  // by name only: mode 0 of the point cast has no search
            return byName ? std::optional<SkillSearch>(SkillSearch{.byName = true}) : std::nullopt;
        case 1:
            return SkillSearch{.dead = true, .byName = byName};
        case 3:
            return SkillSearch{.ownPk = true, .never = true, .walkPeriod = 2000};
        case 4:
            return SkillSearch{.dead = true, .ownPk = true, .player = true, .walkPeriod = 2000};
        case 6:
            return SkillSearch{.byName = byName, .atLast = true};
        case 7:
            return SkillSearch{.byName = byName};
        default:  // 2, 5 and anything outside 0 to 7 send nothing
            return std::nullopt;
    }
}

void AutoPkNew::UseSkill(roster::So2game& record,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         const SkillSearch& search,
                         std::string_view tennhanvat,
                         std::int32_t maskill,
                         std::int32_t khoangcach) {
    // A name test that every named object passes (an empty name, or a mode that only asks for a
    // name) must not take the caster itself, and cannot tell it apart while it has no name.
    const bool anyName = search.byName ? tennhanvat.empty() : !search.ownPk;
    if (anyName && !gameaccess::HasName(record.NampPlr)) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    const std::int32_t B = record.BlockNV;
    gameaccess::Nearest nearest;
    Point last;
    for (std::int32_t i = 1; i <= gameaccess::kScanStep4.count; ++i) {
        const gameaccess::GameAddress object =
            gameaccess::DocDiaChiDoiTuong(c, gameaccess::kScanStep4.Offset(i));
        if (object == 0) {
            continue;  // an empty entry has no name, so it fails every name test
        }
        if ((gameaccess::DocTrangThaiDoiTuong(c, object) == gameaccess::kTrangThaiChet) != search.dead) {
            continue;
        }
        const core::GameText n = gameaccess::DocTenDoiTuongTho(c, object);
        if (search.byName ? !core::ContainsText(n, tennhanvat) : n.empty()) {
            continue;
        }
        if (anyName && gameaccess::IsOwnName(n, record.NampPlr)) {
            continue;
        }
        if (search.ownPk &&
            gameaccess::DocDoiTuongO524(c, object) != gameaccess::DocPK(c, gameaccess::DocBlockNVVabo(c))) {
            continue;
        }
        if (search.player && gameaccess::DocKieuDoiTuong(c, object) != gameaccess::kKieuNguoiChoi) {
            continue;
        }
        if (search.never) {
            continue;
        }
        last = {gameaccess::DocToaDoXDoiTuong(c, object), gameaccess::DocToaDoYDoiTuong(c, object)};
        const Point own = OwnPoint(c, B);
        nearest.Offer(gameaccess::DistanceTo(last.x, last.y, own.x, own.y), object, last.x, last.y);
    }
    if (!nearest.any) {
        return;
    }
    const auto game = Game();
    if (search.atLast) {
        if (record.DieuKienThiTrien == 1) {
            gameaccess::HookSkillToaDo(game, Hwnd, last.x, last.y, maskill, B);
        }
        return;
    }
    if (nearest.best < khoangcach) {
        if (record.DieuKienThiTrien == 1) {
            gameaccess::HookSkillDoiTuong(game, Hwnd, gameaccess::DocMaHookDoiTuong(c, nearest.object),
                                          maskill, B);
        }
        return;
    }
    // Out of range: the walk goes to the last match in slot order, not necessarily the nearest.
    if (core::TimeAutoDue(record.FunctionCls().TimeAuto, search.walkPeriod)) {
        gameaccess::HookDiChuyen(game, Hwnd, last.x, last.y, hpro);
    }
}

void AutoPkNew::NMKBuffMauPK(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    HealPK(index, Hwnd, hpro, false);
}

void AutoPkNew::NMKHoiSinhPK(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    HealPK(index, Hwnd, hpro, true);
}

void AutoPkNew::HealPK(std::int32_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro,
                       bool revive) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    // The heal stores the second block as the character's object; the revive, called just before
    // it, uses whatever stands there.
    if (!revive) {
        record->BlockNV = AsBlock(gameaccess::DocBlockNVVabo(c));
    }
    gameaccess::Nearest nearest;
    for (std::int32_t i = 1; i <= gameaccess::kScanStep4.count; ++i) {
        const gameaccess::GameAddress object =
            gameaccess::DocDiaChiDoiTuong(c, gameaccess::kScanStep4.Offset(i));
        if (object == 0 || gameaccess::DocKieuDoiTuong(c, object) != gameaccess::kKieuNguoiChoi) {
            continue;
        }
        if (gameaccess::DocPK(c, object) != gameaccess::DocPK(c, gameaccess::DocBlockNVVabo(c))) {
            continue;
        }
        // A state that does not fit 16 bits counts as not dead.
        const auto state = gameaccess::DocTrangThaiDoiTuongSo(c, object);
        if ((state == std::optional<std::int16_t>(gameaccess::kTrangThaiChet)) != revive) {
            continue;
        }
        const core::GameText raw = gameaccess::DocTenDoiTuongTho(c, object);
        if (core::TrimBlanks(raw).empty() || gameaccess::IsOwnName(raw, record->NampPlr)) {
            continue;
        }
        if (!revive && gameaccess::DocHP(c) >= kHealBelowOwnHP) {
            continue;
        }
        const std::int32_t ox = gameaccess::DocToaDoXDoiTuong(c, object);
        const std::int32_t oy = gameaccess::DocToaDoYDoiTuong(c, object);
        const Point own = OwnPoint(c, record->BlockNV);
        nearest.Offer(gameaccess::DistanceTo(ox, oy, own.x, own.y), object, ox, oy);
    }
    if (!nearest.any) {
        return;
    }
    const std::int32_t timeAuto = record->FunctionCls().TimeAuto;
    const auto game = Game();
    if (nearest.best > 0 && nearest.best < kPkReach) {
        if (gameaccess::DocTrangThaiDoiTuong(c, gameaccess::DocBlockNVVabo(c)) == 0 &&
            core::TimeAutoDue(timeAuto, kPkCastPeriod)) {
            gameaccess::HookSkillDoiTuong(game, Hwnd, gameaccess::DocMaHookDoiTuong(c, nearest.object),
                                          revive ? kReviveWord : kHealWord, record->BlockNV);
        }
        return;
    }
    if (record->FunctionCls().CheckDanhQuai6 == 1) {
        gameaccess::HookDiChuyen(game, Hwnd, nearest.x, nearest.y, hpro);
    } else if (core::TimeAutoDue(timeAuto, kPkTravelPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, nearest.x, nearest.y, record->NhanVatMapHT);
    }
}

}  // namespace automation::support
