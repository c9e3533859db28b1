// The DHC dungeon run in five routines: the entry decides between inside (map 427) and outside;
// outside the party is formed and the task taken; inside the key character answers the dungeon
// and watches for the patrol, every member works through the stages and fights by its school.
#include "automation/support/dungeon_places.h"
#include "automation/support/funchotrovuotai.h"
#include "core/checked.h"
#include "core/pacing.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::support {

namespace {

using core::literals::operator""_vn;

using namespace dungeon;

constexpr std::int32_t kEntryMap = 500;  // the city the dungeon is entered from

// The daily task kinds: 11 the dungeon task, 1 the one taken away from the entry map.
constexpr std::int32_t kDungeonTask = 11;
constexpr std::int32_t kOtherTask = 1;
constexpr std::int32_t kFullRank = 3;  // DocMucDo3068 of a character ready for the task

// The patrol: +100 a sighting; no talk while the counter stands at a multiple of 22000; the
// farewell answer on 1200 ms.
constexpr std::int32_t kPatrolStep = 100;
constexpr std::int32_t kPatrolPause = 22000;
constexpr std::int32_t kFarewellPeriod = 1200;

// Stage 4: every 6000 ms to the jailer's hall; stages 5 and 6 by school.
constexpr std::int32_t kStage4Period = 6000;
constexpr std::int32_t kStage4X = 53939, kStage4Y = 102918;
constexpr std::int32_t kHealerX = 55071, kHealerY = 101965;  // CS and NMK
constexpr std::int32_t kFighterX = 55082, kFighterY = 101564;

// cbDHC10: what an NMK character does.
constexpr std::uint8_t kNmkDungeonSupport = 3;
constexpr std::uint8_t kNmkProtectAdmin = 4;
constexpr std::uint8_t kNmkProtectSmod = 5;

}  // namespace

void Funchotrovuotai::HoTroVuotAiDHCBeta(std::int32_t index,
                                         platform::WindowId Hwnd,
                                         platform::ProcessHandle hpro,
                                         std::int32_t /*kieuvuot*/,
                                         std::int32_t /*cachvvuot*/) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    if (gameaccess::DocMapHienTai(m_ctx.Client(hpro)) == kDungeonMap) {
        if (record->FunctionCls().chucvunhanvat == kKeyRole) {
            DHCVuotAiDT(index, Hwnd, hpro, 0, 0);
        }
        DHCVuotAiXuLy(index, Hwnd, hpro, 0, 0);
        DHCVuotAi(index, Hwnd, hpro, 0, 0);
        return;
    }
    DHCNgoaiAi(index, Hwnd, hpro, 0, 0);
    record->Fun2ZK().tiendovuotai = 0;
    record->ClassVuotAi().timechodoivuotai = 0;
}

void Funchotrovuotai::NmkDungeonSupport(roster::So2game& record,
                                        std::int32_t index,
                                        platform::WindowId Hwnd,
                                        platform::ProcessHandle hpro) {
    switch (record.ClassVuotAi().cbDHC10) {
        case kNmkDungeonSupport:
            NMKHotroVuotAi(index, Hwnd, hpro, 1);
            return;
        case kNmkProtectAdmin:
            m_pkNew.NMKbaovechukey(index, Hwnd, hpro, settings::ChiSoChucVu(m_ctx.globals, kKeyRole));
            return;
        case kNmkProtectSmod:
            m_pkNew.NMKbaovechukey(index, Hwnd, hpro, settings::ChiSoChucVu(m_ctx.globals, kSmodRole));
            return;
        default:
            m_pkNew.NMKHotrovuotaiNew(index, Hwnd, hpro, 0);
            return;
    }
}

void Funchotrovuotai::DHCNgoaiAi(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int32_t /*kieuvuot*/,
                                 std::int32_t /*cachvvuot*/) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    const auto& v = record->ClassVuotAi();
    if (v.chkDHC1 == 1) {
        if (record->FunctionCls().chucvunhanvat == kKeyRole && gameaccess::DocCoNhanVat(c) == 0) {
            gameaccess::HookTaoDoi(Game(), Hwnd, hpro);
        }
        if (gameaccess::DocMucDo3068(c, gameaccess::DocBlockNVVabo(c)) == kFullRank &&
            gameaccess::DocCoNhanVat(c) >= v.txtDHC1) {
            m_giaNhap.AutoNhanNVHangNgay(index, Hwnd, hpro, kDungeonTask);
        }
    }
    if (v.chkDHC9 != 1) {
        return;
    }
    const core::GameText school = SchoolOf(c);
    const bool onEntryMap = gameaccess::DocMapHienTai(c) == kEntryMap;
    if (school == "CS" && onEntryMap) {
        m_pkNew.CSHotrovuotaiNew(index, Hwnd, hpro, 0);
    } else if (school == "NMK" && onEntryMap) {
        NmkDungeonSupport(*record, index, Hwnd, hpro);
    } else {
        m_giaNhap.AutoNhanNVHangNgay(index, Hwnd, hpro, kOtherTask);
    }
}

void Funchotrovuotai::DHCVuotAiDT(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int32_t /*kieuvuot*/,
                                  std::int32_t /*cachvvuot*/) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    Answer(Hwnd, hpro, false);
    if (record->ClassVuotAi().chkDHC2 != 1) {
        return;
    }
    auto& counter = record->ClassVuotAi().timechodoivuotai;
    const core::GameText patrol = DhcName(kRowPatrol);
    if (NpcInSight(Hwnd, hpro, kRowPatrol)) {
        // The counter keeps its value rather than wrap.
        counter = core::Add32(counter, kPatrolStep).value_or(counter);
    }
    const auto game = Game();
    // This answer does not ask whether a dialog is open, only for its first option.
    if (!gameaccess::DocDongMenu(game, hpro, 1, 50).empty() &&
        core::TimeAutoDue(record->FunctionCls().TimeAuto, kFarewellPeriod)) {
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Hôm nay đến đây, hôm sau phương trưởng"_vn, hpro);
    }
    if (counter % kPatrolPause > 0) {
        Talk(index, Hwnd, hpro, patrol);
    }
}

void Funchotrovuotai::DHCVuotAiXuLy(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t /*kieuvuot*/,
                                    std::int32_t /*cachvvuot*/) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    auto& stage = record->Fun2ZK().tiendovuotai;
    if (stage == 0) {
        stage = 1;
    }
    DetectStage(Hwnd, hpro, stage);
    const auto c = m_ctx.Client(hpro);
    const auto schoolPoint = [&]() -> std::pair<std::int32_t, std::int32_t> {
        const core::GameText school = SchoolOf(c);
        return school == "CS" || school == "NMK" ? std::pair{kHealerX, kHealerY}
                                                 : std::pair{kFighterX, kFighterY};
    };
    switch (stage) {
        case 1:
        case 2:
        case 3:
            EarlyStages(*record, index, Hwnd, hpro);
            break;
        case 4:
            if (core::TimeAutoDue(record->FunctionCls().TimeAuto, kStage4Period)) {
                Walk(Hwnd, hpro, kStage4X, kStage4Y);
            }
            break;
        case 5: {
            const auto [x, y] = schoolPoint();
            Walk(Hwnd, hpro, x, y);
            break;
        }
        case 6: {
            const auto [x, y] = schoolPoint();
            Walk(Hwnd, hpro, x, y);
            if (core::TimeAutoDue(record->FunctionCls().TimeAuto, kStageTalkPeriod)) {
                Talk(index, Hwnd, hpro, DhcName(kRowPalaceLord));
            }
            break;
        }
        default:  // 7, 8 and any other: nothing
            break;
    }
}

void Funchotrovuotai::DHCVuotAi(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t /*kieuvuot*/,
                                std::int32_t /*cachvvuot*/) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    const core::GameText school = SchoolOf(c);
    if (school == "CS") {
        m_pkNew.CSHotrovuotaiNew(index, Hwnd, hpro, 0);
        return;
    }
    if (school == "NMK") {
        NmkDungeonSupport(*record, index, Hwnd, hpro);
        return;
    }
    // The preset skill variant 3 for CLK, VDK and MGB, 2 for every other school.
    const std::int16_t preset = school == "CLK" || school == "VDK" || school == "MGB" ? 3 : 2;
    FightFirstBoss(index, Hwnd, hpro, preset, {kDhcColumn, 1, kDhcBosses});
}

}  // namespace automation::support
