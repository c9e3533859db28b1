// Support of other characters of this program: the protection of one character by the CS, NMK
// and MGB schools, keeping with the key character, and the NMK buffing of the whole party. What a
// served character receives is asked for in its own settings and read in its own client.
#include <array>

#include "automation/support/auto_pk_new.h"
#include "core/game_text.h"
#include "core/pacing.h"
#include "core/percent.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/records.h"

namespace automation::support {

namespace {

// The casts of the protection routines: thamso 100 (not read), within 900.
constexpr std::uint8_t kThamSo = 100;
constexpr std::int32_t kCastRange = 900;
constexpr std::int16_t kAlive = 0;  // search mode of UseSKillZKPK: a living player of the name

constexpr std::int32_t kLoadedMaxHP = 2;   // below it the client shows no character
constexpr std::int32_t kKeyPeriod = 5000;  // the key-character routines travel on this period
constexpr std::int32_t kRoleSmod = 3;      // the role-holder table's row of the "Smod" holder
constexpr int kRoleColumn = 20;

// CS: the gu buff the served character chose, its flag and the skill at level 5, on 3000 ms,
// each cast after the key 5.
constexpr std::int32_t kGuLevel = 5;
constexpr std::int32_t kGuPeriod = 3000;
constexpr std::uint64_t kGuKey = 0x35;

// MGB, all at level 7 but the self-heal: the protection buff on 1000 ms, the mode-1 wishes on
// 3000 ms, the mode-2 and mode-3 skills on 2500 and 3000 ms, the self-heal below 31 % on 2000 ms.
constexpr std::int32_t kMgbLevel = 7;
constexpr std::int32_t kMgbGuard = 1095;
constexpr std::int32_t kMgbGuardPeriod = 1000;
constexpr std::int32_t kMgbWishPeriod = 3000;
constexpr std::int32_t kMgbFirst = 1087;
constexpr std::int32_t kMgbFirstPeriod = 2500;
constexpr std::int32_t kMgbSecond = 1089;
constexpr std::int32_t kMgbSecondPeriod = 3000;
constexpr std::int32_t kMgbHeal = 1090;
constexpr std::int32_t kMgbHealLevel = 8;
constexpr std::int32_t kMgbHealPeriod = 2000;
constexpr std::int32_t kMgbHealBelow = 31;

constexpr std::int32_t Word(std::int32_t skill, std::int32_t level) {
    return level * 65536 + skill;
}

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
// A client's own character point and state byte, read through its second block.
Point PointOf(const gameaccess::GameClient& c) {
    const auto block = gameaccess::DocBlockNVVabo(c);
    return {gameaccess::DocToaDoXDoiTuong(c, block), gameaccess::DocToaDoYDoiTuong(c, block)};
}
std::uint8_t StateOf(const gameaccess::GameClient& c) {
    return gameaccess::DocTrangThaiDoiTuong(c, gameaccess::DocBlockNVVabo(c));
}
bool IsDead(const gameaccess::GameClient& c) {
    return StateOf(c) == gameaccess::kTrangThaiChet;
}
using gameaccess::HasName;

// The support kinds of one protected character, in the order they are taken while it lives.
constexpr std::array kNmkAlive = {SupportKind::Heal,    SupportKind::BatDiet, SupportKind::LienHoa,
                                  SupportKind::LuuThuy, SupportKind::NoiCong, SupportKind::NgoaiCong,
                                  SupportKind::Mana};

}  // namespace

std::optional<AutoPkNew::Served> AutoPkNew::ServedOf(std::int32_t doituongid) {
    if (doituongid == 0) {
        return std::nullopt;
    }
    auto record = m_roster.Item(doituongid);
    if (!record) {
        return std::nullopt;
    }
    Served who{record, m_ctx.Client(record->hpro)};
    if (gameaccess::DocMaxHP(who.client) < kLoadedMaxHP || !HasName(record->NampPlr)) {
        return std::nullopt;
    }
    return who;
}

bool AutoPkNew::Needs(const Served& who, const SupportRow& row) const {
    const settings::Fun2ZK& wishes = who.record->Fun2ZK();
    if (wishes.*row.wish != 1) {
        return false;
    }
    const auto& c = who.client;
    switch (row.need) {
        case SupportNeed::HPBelow:
            return core::PercentBelow(gameaccess::DocHP(c), gameaccess::DocMaxHP(c), wishes.numhotro1);
        case SupportNeed::MPBelow:
            return core::PercentBelow(gameaccess::DocMP(c), gameaccess::DocMaxMP(c), wishes.numhotro2);
        case SupportNeed::Dead:
            return IsDead(c);
        case SupportNeed::BuffMissing:
            return gameaccess::CoDiaChi(c, m_ctx.table.*row.flag) == 0;
    }
    return false;
}

void AutoPkNew::Cast(Supporter& s,
                     std::string_view name,
                     std::int32_t word,
                     std::int32_t period,
                     std::int16_t mode) {
    if (core::TimeAutoDue(s.timeAuto, period)) {
        UseSKillZKPK(s.index, s.Hwnd, s.hpro, name, word, kThamSo, kCastRange, mode);
    }
}

void AutoPkNew::Serve(Supporter& s, const Served& who, SupportKind kind, bool wanted) {
    const SupportRow& row = SupportOf(kind);
    if (!wanted || !Needs(who, row)) {
        return;
    }
    s.due = true;
    Cast(s, who.record->NampPlr, row.Word(), row.period, row.searchMode);
}

void AutoPkNew::ServeNMK(Supporter& s, const Served& target, bool extraBuff) {
    if (IsDead(target.client)) {
        s.due = true;
        Serve(s, target, SupportKind::Revive);
        return;
    }
    for (const SupportKind kind : kNmkAlive) {
        Serve(s, target, kind);
    }
    if (extraBuff) {  // asked by the supporter, not by the target: it does not hold the walk back
        Cast(s, target.record->NampPlr, Word(kExtraBuffSkill, kExtraBuffLevel), kExtraBuffPeriod);
    }
}

void AutoPkNew::NMKbaovedoituong(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int32_t doituongid) {
    const auto target = ServedOf(doituongid);
    const auto own = m_roster.Item(index);
    if (!target || !own) {
        return;
    }
    Supporter s{index, Hwnd, hpro, own->FunctionCls().TimeAuto};
    ServeNMK(s, *target, own->PK2new().chkNMKa01 == 1);
    if (!s.due && StateOf(m_ctx.Client(hpro)) == 0) {
        const Point p = PointOf(target->client);
        gameaccess::HookDiChuyen(Game(), Hwnd, p.x, p.y, hpro);
    }
}

void AutoPkNew::CSbaovedoituong(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t doituongid) {
    const auto target = ServedOf(doituongid);
    const auto own = m_roster.Item(index);
    if (!target || !own) {
        return;
    }
    Supporter s{index, Hwnd, hpro, own->FunctionCls().TimeAuto};
    if (!IsDead(target->client)) {
        // Hương cổ and Huyễn cổ share one game address; "Không chọn" gets Hương cổ too.
        std::uint32_t builds::BangDiaChiGame::*flag = &builds::BangDiaChiGame::DiaChiCoBaoVe2;
        std::int32_t skill = 357;
        switch (target->record->Fun2ZK().cbnhanhotrozk) {
            case 2:
                flag = &builds::BangDiaChiGame::DiaChiCoBaoVe3;
                skill = 362;
                break;
            case 3:
                flag = &builds::BangDiaChiGame::DiaChiCoBaoVe1;
                skill = 359;
                break;
            default:
                break;
        }
        if (gameaccess::CoDiaChi(target->client, m_ctx.table.*flag) == 0) {
            s.due = true;
            if (core::TimeAutoDue(s.timeAuto, kGuPeriod)) {
                gameaccess::PostKey(Game(), Hwnd, kGuKey);
                Cast(s, target->record->NampPlr, Word(skill, kGuLevel), kGuPeriod);
            }
        }
    }
    if (!s.due && StateOf(m_ctx.Client(hpro)) == 0) {
        const Point p = PointOf(target->client);
        gameaccess::HookDiChuyen(Game(), Hwnd, p.x, p.y, hpro);
    }
}

void AutoPkNew::KeepNear(const Supporter& s, roster::So2game& own, std::int32_t x, std::int32_t y) {
    if (m_quests.Zelsosanhtoado(s.index, s.hpro, x, y, own.NhanVatMapHT, own.Fun2ZK().khoangcachchukey) ==
        1) {
        return;
    }
    gameaccess::HookDiChuyen(Game(), s.Hwnd, x, y, s.hpro);
}

void AutoPkNew::NMKbaovedoituongZK(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::int32_t doituongid,
                                   std::int32_t kieubaove) {
    const auto target = ServedOf(doituongid);
    const auto own = m_roster.Item(index);
    if (!target || !own || (kieubaove != 1 && kieubaove != 2)) {
        return;
    }
    Supporter s{index, Hwnd, hpro, own->FunctionCls().TimeAuto};
    // Mode 2 also serves the role-3 holder, by its own wishes, while it is in sight. No holder,
    // or a holder without a loaded character or a name, is never in sight.
    const std::optional<Served> holder =
        kieubaove == 2 ? ServedOf(m_ctx.globals.BangCauHinh.Get(kRoleColumn, kRoleSmod)) : std::nullopt;
    const bool holderInSight =
        holder && gameaccess::TimDoiTuong(Game(), Hwnd, hpro, holder->record->NampPlr, 0, 0);
    if (kieubaove == 1) {
        ServeNMK(s, *target, own->PK2new().chkNMKa01 == 1);
    } else if (IsDead(target->client)) {
        s.due = true;
        Serve(s, *target, SupportKind::Revive);
        // The holder's own state is not looked at: the revive finds a dead player of its name.
        if (holderInSight && holder->record->Fun2ZK().chknhanhotro11 == 1) {
            Cast(s, holder->record->NampPlr, SupportOf(SupportKind::Revive).Word(),
                 SupportOf(SupportKind::Revive).period, SupportOf(SupportKind::Revive).searchMode);
        }
    } else {
        Serve(s, *target, SupportKind::Heal);
        if (holderInSight) {
            Serve(s, *holder, SupportKind::Heal);
        }
        for (const SupportKind kind : {SupportKind::BatDiet, SupportKind::LienHoa, SupportKind::LuuThuy,
                                       SupportKind::NoiCong, SupportKind::NgoaiCong, SupportKind::Mana}) {
            Serve(s, *target, kind);
        }
        if (holderInSight) {
            Serve(s, *holder, SupportKind::LienHoa);
            Serve(s, *holder, SupportKind::LuuThuy);
        }
    }
    if (s.due || StateOf(m_ctx.Client(hpro)) != 0) {
        return;
    }
    if (holderInSight) {
        const Point p = PointOf(holder->client);
        gameaccess::HookDiChuyen(Game(), Hwnd, p.x, p.y, hpro);
        return;
    }
    const Point p = PointOf(target->client);
    KeepNear(s, *own, p.x, p.y);
}

void AutoPkNew::MGBbaovedoituongZK(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::int32_t doituongid,
                                   std::int32_t kieubaove) {
    const auto target = ServedOf(doituongid);
    const auto own = m_roster.Item(index);
    if (!target || !own) {
        return;
    }
    const auto game = Game();
    gameaccess::XuongNgua(game, Hwnd, hpro);
    if (kieubaove < 1 || kieubaove > 3) {
        return;
    }
    Supporter s{index, Hwnd, hpro, own->FunctionCls().TimeAuto};
    const auto c = m_ctx.Client(hpro);
    const std::string_view name = target->record->NampPlr;
    // The protection buff, the supporter's own first; a supporter whose record shows no name yet
    // would aim its own buff at the nearest of any name, so it waits for its name.
    const std::int32_t guard = Word(kMgbGuard, kMgbLevel);
    if (gameaccess::CoDiaChi(c, m_ctx.table.DiaChiBaoVeMGB) == 0 && HasName(own->NampPlr)) {
        Cast(s, own->NampPlr, guard, kMgbGuardPeriod);
    }
    if (gameaccess::CoDiaChi(target->client, m_ctx.table.DiaChiBaoVeMGB) == 0) {
        Cast(s, name, guard, kMgbGuardPeriod);
    }
    if (kieubaove == 1) {
        const settings::Fun2ZK& wishes = target->record->Fun2ZK();
        const std::array<std::pair<settings::Byte, std::int32_t>, 3> byWish = {
            {{wishes.chknhanhotro16, 1092}, {wishes.chknhanhotro15, 1093}, {wishes.chknhanhotro14, 1085}}};
        for (const auto& [wish, skill] : byWish) {
            if (wish == 1) {
                Cast(s, name, Word(skill, kMgbLevel), kMgbWishPeriod);
            }
        }
    } else {
        const auto cast = [&](std::int32_t skill, std::int32_t period) {
            if (kieubaove == 2) {
                Cast(s, name, Word(skill, kMgbLevel), period);
            } else if (core::TimeAutoDue(s.timeAuto, period)) {
                const Point p = PointOf(target->client);
                UseSKilltoado(index, Hwnd, hpro, p.x, p.y, Word(skill, kMgbLevel), kThamSo, kCastRange, 0);
            }
        };
        cast(kMgbFirst, kMgbFirstPeriod);
        cast(kMgbSecond, kMgbSecondPeriod);
        const bool alive = StateOf(c) != gameaccess::kTrangThaiChet;
        const std::int32_t hp = gameaccess::DocHP(c);
        const std::int32_t maxHp = gameaccess::DocMaxHP(c);
        if (!(alive && hp >= 1 && maxHp >= 1)) {
            return;
        }
        if (kieubaove == 2 && !(alive && gameaccess::DocMaxMP(c) >= 1 && gameaccess::DocMP(c) >= 1)) {
            return;
        }
        if (gameaccess::DocPK(c, gameaccess::DocBlockNVVabo(c)) != 0 &&
            core::PercentBelow(hp, maxHp, kMgbHealBelow) && HasName(own->NampPlr)) {
            Cast(s, own->NampPlr, Word(kMgbHeal, kMgbHealLevel), kMgbHealPeriod);
        }
    }
    // The casts do not hold the supporter back: it keeps near on every tick it stands idle.
    if (StateOf(c) != 0) {
        return;
    }
    const Point p = PointOf(target->client);
    KeepNear(s, *own, p.x, p.y);
}

void AutoPkNew::KeepWithKey(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::int32_t doituongid,
                            HandOver handOver,
                            std::int32_t kieubaove) {
    if (doituongid == 0) {
        return;
    }
    const auto key = m_roster.Item(doituongid);
    const auto own = m_roster.Item(index);
    if (!key || !own || !HasName(key->NampPlr)) {
        return;
    }
    const auto k = m_ctx.Client(key->hpro);
    const std::int32_t keyMap = gameaccess::DocMapHienTai(k);
    const std::int32_t timeAuto = own->FunctionCls().TimeAuto;
    const auto game = Game();
    if (gameaccess::DocMapHienTai(m_ctx.Client(own->hpro)) != keyMap) {
        if (own->FunctionCls().CheckDanhQuai1 != 0 || !core::TimeAutoDue(timeAuto, kKeyPeriod)) {
            return;
        }
        const Point p = PointOf(k);
        gameaccess::HookLongMove(game, Hwnd, p.x, p.y, keyMap);
        return;
    }
    m_pkFight.buffZK(index, Hwnd, hpro, 0);
    if (gameaccess::TimDoiTuong(game, Hwnd, hpro, key->NampPlr, 0, 0)) {
        (this->*handOver)(index, Hwnd, hpro, doituongid, kieubaove);
        return;
    }
    if (own->FunctionCls().CheckDanhQuai6 == 1) {
        const Point p = PointOf(k);
        gameaccess::HookDiChuyen(game, Hwnd, p.x, p.y, hpro);
    } else if (core::TimeAutoDue(timeAuto, kKeyPeriod)) {
        const Point p = PointOf(k);
        gameaccess::HookLongMove(game, Hwnd, p.x, p.y, keyMap);
    }
}

void AutoPkNew::NMKHandOver(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::int32_t doituongid,
                            std::int32_t /*kieubaove*/) {
    NMKbaovedoituong(index, Hwnd, hpro, doituongid);
}

void AutoPkNew::CSHandOver(std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::int32_t doituongid,
                           std::int32_t /*kieubaove*/) {
    CSbaovedoituong(index, Hwnd, hpro, doituongid);
}

void AutoPkNew::NMKbaovechukey(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t doituongid) {
    KeepWithKey(index, Hwnd, hpro, doituongid, &AutoPkNew::NMKHandOver, 0);
}

void AutoPkNew::NMKbaovechukeyZK(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int32_t doituongid,
                                 std::int32_t kieubaove) {
    KeepWithKey(index, Hwnd, hpro, doituongid, &AutoPkNew::NMKbaovedoituongZK, kieubaove);
}

void AutoPkNew::MGBbaovechukeyZK(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int32_t doituongid,
                                 std::int32_t kieubaove) {
    KeepWithKey(index, Hwnd, hpro, doituongid, &AutoPkNew::MGBbaovedoituongZK, kieubaove);
}

void AutoPkNew::CSbaovechukey(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::int32_t doituongid) {
    KeepWithKey(index, Hwnd, hpro, doituongid, &AutoPkNew::CSHandOver, 0);
}

void AutoPkNew::NMKHotrovuotaibuffttd(std::int32_t index,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro,
                                      std::uint8_t cachbuff) {
    if (cachbuff < 1 || cachbuff > 8) {
        return;
    }
    const auto own = m_roster.Item(index);
    if (!own || m_ctx.mainWindow == nullptr) {
        return;
    }
    const SupportRow& row = SupportOf(static_cast<SupportKind>(cachbuff));
    const auto game = Game();
    const int rows = m_ctx.mainWindow->ListView1RowCount();
    for (int i = 1; i <= rows; ++i) {
        // A row without a record is a character whose maximum HP reads 0: the pass ends there.
        const auto record = m_roster.Item(i);
        if (!record) {
            return;
        }
        const Served who{record, m_ctx.Client(record->hpro)};
        if (gameaccess::DocMaxHP(who.client) == 0) {
            return;
        }
        // A row that shows no name yet would match every object: it is passed over.
        if (!HasName(record->NampPlr) || !Needs(who, row)) {
            continue;
        }
        // Heal and buffs are for the living; mana has no death test; the revive's need is death.
        if (row.need != SupportNeed::MPBelow && row.need != SupportNeed::Dead && IsDead(who.client)) {
            continue;
        }
        if (!gameaccess::TimDoiTuong(game, Hwnd, hpro, record->NampPlr, 0, 0)) {
            continue;
        }
        Supporter s{index, Hwnd, hpro, own->FunctionCls().TimeAuto};
        Cast(s, record->NampPlr, row.Word(), row.period, row.searchMode);
        return;
    }
}

}  // namespace automation::support
