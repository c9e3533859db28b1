// A supporter's own care and the small party buffs built on it: the NMK self-care, the CS Yêu cổ
// and the NMK Liên Hoa for nearby players of the own side, the dungeon support entries of both
// schools, the NMK rear-camp cycle and the TYV point skill cast around a character.
#include <cstdint>
#include <string_view>

#include "automation/support/auto_pk_new.h"
#include "core/checked.h"
#include "core/game_text.h"
#include "core/pacing.h"
#include "core/percent.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_readers.h"
#include "settings/records.h"

namespace automation::support {

namespace {

constexpr std::int32_t Word(std::int32_t skill, std::int32_t level) {
    return level * 65536 + skill;
}

// Casts through UseSKillZKPK: thamso 100 (not read), within 900, a living player of the name.
constexpr std::uint8_t kThamSo = 100;
constexpr std::int32_t kCastRange = 900;
constexpr std::int16_t kAlive = 0;

// The NMK self-care: heal (76, 6) and mana (79, 6) on 500 ms.
constexpr std::int32_t kSelfHeal = Word(76, 6);
constexpr std::int32_t kSelfMana = Word(79, 6);
constexpr std::int32_t kSelfCarePeriod = 500;
constexpr std::int32_t kLoadedMaxHP = 2;  // below it the client shows no character

// CS Yêu cổ (359, 5) within 500 on 1500 ms after the key 5; a routed move on 2000 ms.
constexpr std::int32_t kYeuCo = Word(359, 5);
constexpr std::int32_t kYeuCoReach = 500;
constexpr std::int32_t kYeuCoPeriod = 1500;
constexpr std::int32_t kYeuCoTravelPeriod = 2000;
constexpr std::uint64_t kGuKey = 0x35;

// A player's state value that rules it out: dead, or 13.
constexpr std::int16_t kStateDead = gameaccess::kTrangThaiChet;
constexpr std::int16_t kStateThirteen = 13;

constexpr std::int32_t kLienHoa = Word(81, 4);

// The rear camp: phase A Lưu thủy and Bất diệt, phase B Nội công and Ngoại công, both on 500 ms;
// phase C (84, 6) on 3000 ms. Lengths of 0 take these defaults; the served list is emptied in
// the last 5000 ms of the cycle.
constexpr std::int32_t kCycleDefault = 50000;
constexpr std::int32_t kPhaseADefault = 12000;
constexpr std::int32_t kPhaseBDefault = 10000;
constexpr std::int64_t kListEmptiedBefore = 5000;
constexpr std::int32_t kPhaseCastPeriod = 500;
constexpr std::int32_t kClosingPeriod = 3000;
constexpr std::int32_t kLuuThuy = Word(83, 9);
constexpr std::int32_t kBatDiet = Word(85, 5);
constexpr std::int32_t kNoiCong = Word(87, 6);
constexpr std::int32_t kNgoaiCong = Word(86, 6);
constexpr std::int32_t kClosing = Word(84, 6);

// TYV: (1167, 7) on 500 ms.
constexpr std::int32_t kCircleSkill = Word(1167, 7);
constexpr std::int32_t kCirclePeriod = 500;

constexpr int kRoleColumn = 20;  // the role-holder table's column, row 4 the key character
constexpr int kRoleAdmin = 4;

using gameaccess::HasName;

std::int32_t AsBlock(const gameaccess::MaybeAddress& address) {
    return static_cast<std::int32_t>(address.value_or(0));
}

}  // namespace

void AutoPkNew::OwnBuffs(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    if (m_fightModes != nullptr) {
        m_fightModes->buffZK(index, Hwnd, hpro, 0);
    } else {
        m_pkFight.buffZK(index, Hwnd, hpro, 0);
    }
}

void AutoPkNew::NMKbuffmine(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    const std::int32_t hp = gameaccess::DocHP(c);
    const std::int32_t maxHp = gameaccess::DocMaxHP(c);
    if (hp < 1 || maxHp < kLoadedMaxHP ||
        gameaccess::DocTrangThaiDoiTuong(c, gameaccess::DocBlockNVVabo(c)) == gameaccess::kTrangThaiChet) {
        return;
    }
    OwnBuffs(index, Hwnd, hpro);
    // A record that shows no name yet would aim the self casts at whatever is nearest.
    if (!HasName(own->NampPlr)) {
        return;
    }
    const settings::Fun2ZK& wishes = own->Fun2ZK();
    const bool due = core::TimeAutoDue(own->FunctionCls().TimeAuto, kSelfCarePeriod);
    if (wishes.chknhanhotro9 == 1 && core::PercentBelow(hp, maxHp, wishes.numhotro1) && due) {
        UseSKillZKPK(index, Hwnd, hpro, own->NampPlr, kSelfHeal, kThamSo, kCastRange, kAlive);
    }
    if (wishes.chknhanhotro10 == 1 &&
        core::PercentBelow(gameaccess::DocMP(c), gameaccess::DocMaxMP(c), wishes.numhotro2) && due) {
        UseSKillZKPK(index, Hwnd, hpro, own->NampPlr, kSelfMana, kThamSo, kCastRange, kAlive);
    }
}

void AutoPkNew::NMKbuffDonThe(std::int32_t, platform::WindowId, platform::ProcessHandle) {}
void AutoPkNew::NMKbuffNhom(std::int32_t, platform::WindowId, platform::ProcessHandle) {}
void AutoPkNew::CSbuffmine(std::int32_t, platform::WindowId, platform::ProcessHandle) {}
void AutoPkNew::NMKbuffNgoai(std::int32_t, platform::WindowId, platform::ProcessHandle) {}

AutoPkNew::NearestPlayer AutoPkNew::NearestOwnSide(const roster::So2game& own,
                                                   const gameaccess::GameClient& c,
                                                   const std::function<bool(std::string_view)>& served) {
    // The character's own object is the one BlockNV holds now: its side and its point.
    const gameaccess::MaybeAddress self = gameaccess::At(own.BlockNV, 0);
    const std::int32_t ownPk = gameaccess::DocPK(c, self);
    const std::int32_t ownX = gameaccess::DocToaDoXDoiTuong(c, self);
    const std::int32_t ownY = gameaccess::DocToaDoYDoiTuong(c, self);
    NearestPlayer found;
    for (std::int32_t i = 1; i <= gameaccess::kScanStep4.count; ++i) {
        const gameaccess::GameAddress object =
            gameaccess::DocDiaChiDoiTuong(c, gameaccess::kScanStep4.Offset(i));
        if (object == 0 || gameaccess::DocKieuDoiTuong(c, object) != gameaccess::kKieuNguoiChoi) {
            continue;
        }
        // A state value that does not fit 16 bits is neither 5 nor 13.
        const auto state = gameaccess::DocTrangThaiDoiTuongSo(c, object);
        if (state && (*state == kStateDead || *state == kStateThirteen)) {
            continue;
        }
        if (gameaccess::DocPK(c, object) != ownPk) {
            continue;
        }
        const core::GameText name = gameaccess::DocTenDoiTuongTho(c, object);
        if (name.empty() || gameaccess::IsOwnName(name, own.NampPlr) || served(name)) {
            continue;
        }
        found.lastX = gameaccess::DocToaDoXDoiTuong(c, object);
        found.lastY = gameaccess::DocToaDoYDoiTuong(c, object);
        if (found.nearest.Offer(gameaccess::DistanceTo(found.lastX, found.lastY, ownX, ownY), object,
                                found.lastX, found.lastY)) {
            found.name = name;
        }
    }
    return found;
}

void AutoPkNew::CSyeucopk(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    // Somebody the game already marks under that name (the first object of it has a non-zero
    // third value) is passed over.
    const NearestPlayer found = NearestOwnSide(
        *own, c, [&](std::string_view name) { return gameaccess::TimDoiTuongTheoTen(c, name) != 0; });
    if (!found.nearest.any) {
        return;
    }
    const std::int32_t timeAuto = own->FunctionCls().TimeAuto;
    const auto game = Game();
    if (found.nearest.best > 0 && found.nearest.best < kYeuCoReach) {
        if (own->DieuKienThiTrien == 1 && core::TimeAutoDue(timeAuto, kYeuCoPeriod)) {
            gameaccess::PostKey(game, Hwnd, kGuKey);
            gameaccess::HookSkillDoiTuong(game, Hwnd, gameaccess::DocMaHookDoiTuong(c, found.nearest.object),
                                          kYeuCo, own->BlockNV);
        }
        return;
    }
    // Too far, or only at the own point: toward the last of them in table order.
    if (own->FunctionCls().CheckDanhQuai6 == 1) {
        gameaccess::HookDiChuyen(game, Hwnd, found.lastX, found.lastY, hpro);
    } else if (core::TimeAutoDue(timeAuto, kYeuCoTravelPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, found.lastX, found.lastY, own->NhanVatMapHT);
    }
}

void AutoPkNew::NMKTTDall(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    own->BlockNV = AsBlock(gameaccess::DocBlockNVVabo(c));
    settings::Fun2ZK& f = own->Fun2ZK();
    // The list holds " name" for each player served; a name inside it counts as served.
    const NearestPlayer found = NearestOwnSide(
        *own, c, [&](std::string_view name) { return core::ContainsText(f.danhsachbuffttd, name); });
    if (!found.nearest.any || own->DieuKienThiTrien != 1) {
        return;
    }
    gameaccess::HookSkillDoiTuong(Game(), Hwnd, gameaccess::DocMaHookDoiTuong(c, found.nearest.object),
                                  kLienHoa, own->BlockNV);
    f.danhsachbuffttd += " " + found.name;
}

void AutoPkNew::CSHotrovuotaiNew(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t cachbuff) {
    OwnBuffs(index, Hwnd, hpro);
    NMKbuffmine(index, Hwnd, hpro);
    const int rows = m_ctx.mainWindow != nullptr ? m_ctx.mainWindow->ListView1RowCount() : 0;
    for (int i = 1; i <= rows; ++i) {
        // A row without a record is a client that shows no character: the pass ends there.
        const auto record = m_roster.Item(i);
        if (!record || gameaccess::DocMaxHP(m_ctx.Client(record->hpro)) == 0) {
            return;
        }
        if (cachbuff == 1) {
            CSbaovedoituong(index, Hwnd, hpro, i);
        }
    }
}

void AutoPkNew::NMKHotrovuotaiNew(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t /*cachbuff*/) {
    OwnBuffs(index, Hwnd, hpro);
    NMKbuffmine(index, Hwnd, hpro);
    for (std::uint8_t kind = 1; kind <= 8; ++kind) {
        NMKHotrovuotaibuffttd(index, Hwnd, hpro, kind);
    }
    const auto own = m_roster.Item(index);
    if (!own || own->PK2new().chkNMKa01 != 1) {
        return;
    }
    const int rows = m_ctx.mainWindow != nullptr ? m_ctx.mainWindow->ListView1RowCount() : 0;
    const std::int32_t K = m_ctx.globals.BangCauHinh.Get(kRoleColumn, kRoleAdmin);
    if (K == 0 || K > rows || !core::TimeAutoDue(own->FunctionCls().TimeAuto, kExtraBuffPeriod)) {
        return;
    }
    const auto key = m_roster.Item(K);
    if (!key || !HasName(key->NampPlr)) {
        return;  // no key character, or one whose name would match everybody
    }
    UseSKillZKPK(index, Hwnd, hpro, key->NampPlr, Word(kExtraBuffSkill, kExtraBuffLevel), kThamSo, kCastRange,
                 kAlive);
}

void AutoPkNew::CastAtOwnPoint(roster::So2game& own, platform::WindowId Hwnd, std::int32_t word) {
    const auto c = m_ctx.Client(own.hpro);
    const gameaccess::MaybeAddress self = gameaccess::At(own.BlockNV, 0);
    gameaccess::HookSkillToaDo(Game(), Hwnd, gameaccess::DocToaDoXDoiTuong(c, self),
                               gameaccess::DocToaDoYDoiTuong(c, self), word, own.BlockNV);
}

void AutoPkNew::NMKbuffhaudoanh(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::uint8_t cachbuff) {
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    settings::Fun2ZK& f = own->Fun2ZK();
    // The defaults stand in the record itself, and are saved with it.
    if (f.nmktxthaudoanh1 == 0) {
        f.nmktxthaudoanh1 = kCycleDefault;
    }
    if (f.nmktxthaudoanh2 == 0) {
        f.nmktxthaudoanh2 = kPhaseADefault;
    }
    if (f.nmktxthaudoanh3 == 0) {
        f.nmktxthaudoanh3 = kPhaseBDefault;
    }
    const auto clock = core::Add32(f.timebuffhaudoanh, own->SELFTIMER().Interval());
    if (!clock) {
        return;  // the clock stays where it is rather than wrap
    }
    f.timebuffhaudoanh = *clock;
    if (cachbuff != 1) {
        return;
    }
    const auto game = Game();
    gameaccess::XuongNgua(game, Hwnd, hpro);
    OwnBuffs(index, Hwnd, hpro);
    // Lengths from the settings file may be any Long: the sums are taken in 64 bits.
    const auto t = [&] { return std::int64_t{f.timebuffhaudoanh}; };
    const auto d1 = [&] { return std::int64_t{f.nmktxthaudoanh1}; };
    const auto d2 = [&] { return std::int64_t{f.nmktxthaudoanh2}; };
    const auto d3 = [&] { return std::int64_t{f.nmktxthaudoanh3}; };
    const auto idle = [&] {
        const auto c = m_ctx.Client(hpro);
        return gameaccess::DocTrangThaiDoiTuong(c, gameaccess::DocBlockNVVabo(c)) == 0;
    };
    const std::int32_t timeAuto = own->FunctionCls().TimeAuto;
    const bool castDue = core::TimeAutoDue(timeAuto, kPhaseCastPeriod);
    const auto phase = [&](std::int32_t first, std::int32_t second) {
        if (castDue) {
            CastAtOwnPoint(*own, Hwnd, first);
            CastAtOwnPoint(*own, Hwnd, second);
        }
        NMKTTDall(index, Hwnd, hpro);
    };
    if (t() < d2() && idle()) {
        phase(kLuuThuy, kBatDiet);
    }
    if (d2() < t() && t() < d2() + d3() && idle()) {
        phase(kNoiCong, kNgoaiCong);
    }
    if (t() > d2() + d3()) {
        NMKTTDall(index, Hwnd, hpro);
        if (core::TimeAutoDue(timeAuto, kClosingPeriod)) {
            CastAtOwnPoint(*own, Hwnd, kClosing);
        }
    }
    if (t() > d1() - kListEmptiedBefore) {
        f.danhsachbuffttd.clear();
    }
    if (t() > d1()) {
        f.timebuffhaudoanh = 0;
    }
}

void AutoPkNew::TYVTquayquanhdoituong(std::int32_t index,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro,
                                      std::int32_t doituongid,
                                      std::int32_t kieuquay) {
    const auto own = m_roster.Item(index);
    if (!own || (kieuquay != 0 && kieuquay != 1)) {
        return;
    }
    const auto c = m_ctx.Client(own->hpro);
    const auto cast = [&](const gameaccess::GameClient& at) {
        const auto block = gameaccess::DocBlockNVVabo(at);
        gameaccess::HookSkillToaDo(Game(), Hwnd, gameaccess::DocToaDoXDoiTuong(at, block),
                                   gameaccess::DocToaDoYDoiTuong(at, block), kCircleSkill,
                                   AsBlock(gameaccess::DocBlockNVVabo(c)));
    };
    if (kieuquay == 1) {
        OwnBuffs(index, Hwnd, hpro);
        if (core::TimeAutoDue(own->FunctionCls().TimeAuto, kCirclePeriod)) {
            cast(c);
        }
        return;
    }
    if (doituongid == 0) {
        return;
    }
    const auto target = m_roster.Item(doituongid);
    if (!target || !HasName(target->NampPlr)) {
        return;
    }
    const auto t = m_ctx.Client(target->hpro);
    if (gameaccess::DocMapHienTai(c) != gameaccess::DocMapHienTai(t)) {
        return;  // it does not travel after the target
    }
    OwnBuffs(index, Hwnd, hpro);
    if (core::TimeAutoDue(own->FunctionCls().TimeAuto, kCirclePeriod)) {
        cast(t);
    }
}

}  // namespace automation::support
