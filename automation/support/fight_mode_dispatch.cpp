// The fight-mode dispatcher: the own buffs, then what the character's fight mode asks for. The
// plain modes 0 to 4 pick the skill and hand the fight to the combat routines, with the return to
// a fixed spot, the random move and the fight of nearby monsters; the others call one routine.
#include <optional>

#include "automation/support/auto_pk_new.h"
#include "automation/support/funchotrovuotai.h"
#include "core/checked.h"
#include "core/pacing.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::support {

namespace {

constexpr std::uint8_t kRoleBaoVe = 1;
constexpr std::uint8_t kRoleSmod = 3;
constexpr std::uint8_t kRoleAdmin = 4;

constexpr std::int32_t kReturnPeriod = 10000;
constexpr std::int32_t kRandomMovePeriod = 6000;
constexpr std::int32_t kRandomMoveRange = 10;
constexpr std::int32_t kSkillDelayUnit = 100;  // SkillDelay counts in 100 ms

// FightNPCZK's search modes: by name, nearby monsters, the second search.
constexpr std::int16_t kSearchNamed = 0;
constexpr std::int16_t kSearchNearby = 1;
constexpr std::int16_t kSearchSecond = 2;
// Modes 0 and 1 strike once a call within 100.
constexpr std::int32_t kSlotPeriod = 1;
constexpr std::int16_t kSlotLimit = 100;

}  // namespace

void AutoPkNew::AutoHotroPK(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::uint8_t enable) {
    if (enable == 0 || m_fightModes == nullptr || m_dungeon == nullptr) {
        return;
    }
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    auto& f = record->FunctionCls();
    if (f.chkAutoFight == 0) {
        return;
    }
    if (f.chkAutoFight == 1) {
        auto& delay = record->Fun2ZK().SkillDelay;
        if (delay == 0) {
            delay = 1;
        }
        m_fightModes->buffZK(index, Hwnd, hpro, 0);
    }
    const auto holder = [&](std::uint8_t role) { return settings::ChiSoChucVu(m_ctx.globals, role); };
    // The dungeon modes keep the fight routines from walking toward a far target afterwards.
    const auto pvp = [&] { f.CheckDanhQuai6 = 1; };
    Funchotrovuotai& dungeon = *m_dungeon;
    const std::uint8_t mode = f.comboAutoPK;
    switch (mode) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            FightBody(*record, index, Hwnd, hpro, mode);
            return;
        case 5:  // the own buffs again, then Yêu cổ for the own side
            m_fightModes->buffZK(index, Hwnd, hpro, 0);
            CSyeucopk(index, Hwnd, hpro);
            return;
        case 6:
            NMKbaovechukey(index, Hwnd, hpro, holder(kRoleAdmin));
            return;
        case 7:
        case 8:
            dungeon.HoTroVuotAiDHC(index, Hwnd, hpro, mode - 7, 0);
            pvp();
            return;
        case 9:
        case 10:
            dungeon.HoTroVuotAiLSB(index, Hwnd, hpro, mode - 9);
            pvp();
            return;
        case 11:
        case 12:
            dungeon.HoTroVuotAiVKT(index, Hwnd, hpro, mode - 11);
            pvp();
            return;
        case 13:  // the "Smod" holder (role 3), not the "Mod" (role 2)
            NMKbaovechukey(index, Hwnd, hpro, holder(kRoleSmod));
            return;
        case 14:
            dungeon.NMKHotroVuotAi(index, Hwnd, hpro, 1);
            return;
        case 15:
            TYVTquayquanhdoituong(index, Hwnd, hpro, holder(kRoleAdmin), 0);
            return;
        case 16:
            TYVTquayquanhdoituong(index, Hwnd, hpro, holder(kRoleBaoVe), 0);
            return;
        case 17:
        case 18:
            dungeon.HoTroVuotAiTTT(index, Hwnd, hpro, mode - 17);
            pvp();
            return;
        case 19:
            NMKbuffhaudoanh(index, Hwnd, hpro, 1);
            pvp();
            return;
        case 20:
            NMKHotrovuotaiNew(index, Hwnd, hpro, 1);
            return;
        case 21:
        case 22:  // walk after the key character, or fight near it
            Followdoituong(index, Hwnd, hpro, holder(kRoleAdmin), static_cast<std::uint8_t>(mode - 20));
            return;
        case 23:
        case 24:  // the same after the Smod
            Followdoituong(index, Hwnd, hpro, holder(kRoleSmod), static_cast<std::uint8_t>(mode - 22));
            return;
        case 29:
            CSbaovechukey(index, Hwnd, hpro, holder(kRoleAdmin));
            return;
        case 30:
            AutoBotNgoaithanh(index, Hwnd, hpro, 0);
            return;
        case 33:
            AutoFarmQuaiNgoaiThanh(index, Hwnd, hpro, 1);
            return;
        case 34:
            CSHotrovuotaiNew(index, Hwnd, hpro, 1);
            return;
        case 35:
            NMKbaovechukeyZK(index, Hwnd, hpro, holder(kRoleAdmin), 1);
            return;
        case 36:
            MGBbaovechukeyZK(index, Hwnd, hpro, holder(kRoleAdmin), 1);
            return;
        case 37:
            NMKbaovechukeyZK(index, Hwnd, hpro, holder(kRoleAdmin), 2);
            return;
        case 38:
            MGBbaovechukeyZK(index, Hwnd, hpro, holder(kRoleAdmin), 2);
            return;
        case 39:
            MGBbaovechukeyZK(index, Hwnd, hpro, holder(kRoleAdmin), 3);
            return;
        case 40:
            TYVTquayquanhdoituong(index, Hwnd, hpro, holder(kRoleBaoVe), 1);
            return;
        case 41:
            AutoFarmQuaiDongHai(index, Hwnd, hpro, 1);
            return;
        default:  // 25 to 28, 31, 32 and every value above 41: nothing
            return;
    }
}

void AutoPkNew::FightBody(roster::So2game& record,
                          std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::uint8_t mode) {
    FightModeRoutines& fight = *m_fightModes;
    auto& f = record.FunctionCls();
    auto& z = record.Fun2ZK();
    const auto c = m_ctx.Client(hpro);
    // The skill word of the slot or the user's skill; a level of 32768 or more forms none, and
    // then the calls that strike with it are left out.
    std::optional<std::int32_t> word;
    switch (mode) {
        case 0:
            word = core::Pack16(gameaccess::DocKyNang1Cao(index, c), gameaccess::DocKyNang1Thap(index, c));
            break;
        case 1:
            word = core::Pack16(gameaccess::DocKyNang2Cao(index, c), gameaccess::DocKyNang2Thap(index, c));
            break;
        case 4:
            word = core::Pack16(z.txtdanhquaiA2, z.txtdanhquaiA1);
            break;
        default:
            break;
    }
    // Mode 4's period (a SkillDelay of 0 counts as 1) and distance.
    const auto period = core::Mul32(z.SkillDelay == 0 ? 1 : z.SkillDelay, kSkillDelayUnit);
    const auto distance = core::Narrow<std::int16_t>(z.SkillKhoangCach);
    const bool canCast = record.DieuKienThiTrien == 1;

    // One fight of the mode with the search given; `named` marks the named target and the second
    // search, which differ from the nearby monsters in mode 2 (no own skill table) and mode 4 (the
    // period as the strike's sixth argument).
    const auto strike = [&](std::string_view name, std::int16_t search, bool named) {
        std::int16_t searchMode = search;
        std::int16_t hit = 0;
        switch (mode) {
            case 0:
            case 1:
                if (canCast && word) {
                    fight.FightNPCZK(index, Hwnd, hpro, name, *word, kSlotPeriod, kSlotLimit, searchMode,
                                     hit);
                }
                return;
            case 2:
                if (!named && record.PK2new().chksa == 1) {
                    fight.FightZKNew(index, Hwnd, hpro, name, 0, search);
                } else {
                    fight.FightZK(index, Hwnd, hpro, name, 0, search);
                }
                return;
            case 3:
                fight.FightZK(index, Hwnd, hpro, name, 1, search);
                return;
            case 4:
                if (word && period && distance && core::TimeAutoDue(f.TimeAuto, *period)) {
                    fight.FightNPCZK(index, Hwnd, hpro, name, *word, named ? *period : kSlotPeriod, *distance,
                                     searchMode, hit);
                }
                return;
            default:
                return;
        }
    };

    if (z.chkpknew2 == 1) {
        strike(z.cbpkthu, kSearchNamed, true);
    }
    if (z.chkpknew4 == 1) {
        strike({}, kSearchSecond, true);
    }
    if (f.CheckDanhQuai2 == 1 && z.txtmap != 0 && z.txttoadoX != 0 && z.txttoadoy != 0 &&
        core::TimeAutoDue(f.TimeAuto, kReturnPeriod)) {
        gameaccess::HookLongMove(Game(), Hwnd, z.txttoadoX, z.txttoadoy, z.txtmap);
    }
    if (f.CheckDanhQuai3 == 1 && m_dangKy2 != nullptr && core::TimeAutoDue(f.TimeAuto, kRandomMovePeriod)) {
        m_dangKy2->AutoMoveRandom(index, Hwnd, hpro, record.NhanVatToadoX, record.NhanVatToaDoY,
                                  record.NhanVatMapHT, kRandomMoveRange, true);
    }
    if (f.CheckDanhQuai5 == 1) {
        strike({}, kSearchNearby, false);
    }
}

}  // namespace automation::support
