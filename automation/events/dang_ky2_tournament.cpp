// The single-combat tournament: registration with the envoy in Biện Kinh, the single-combat area
// with its clock, and the weekly reward.
#include <string_view>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/event_steps.h"
#include "automation/events/league_places.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;

// Used only in LeaveForTuyenChau, and only when the character stands on a faction capital, Thất
// Lạc Nhai or Võ Lâm Minh.
constexpr std::int32_t kToTuyenChau = 2;  // AutoDangKy3Phe1's destination
// Both routines pass kFindMode and kFindDistance to TimDoiTuong when checking whether the envoy is
// already in sight before a long move.
constexpr std::int16_t kFindMode = 0;
constexpr std::int32_t kFindDistance = 300;  // no effect in mode 0

// Read through NpcName, so the envoy's name is empty when the global tables are missing.
constexpr int kEnvoyColumn = 4, kEnvoyRow = 1;
// Its name is handed to FightZK as the search text on every tick in the single-combat area.
constexpr int kOpponentColumn = 6, kOpponentRow = 0;  // empty: nothing fills it

// Each period is tested with Due, so a step runs only on ticks where TimeAuto is a multiple of it.
// Example: the registration answers fire at TimeAuto 600, 1200, 1800 and so on.
constexpr std::int32_t kRegisterAnswerPeriod = 600;
constexpr std::int32_t kRewardAnswerPeriod = 200;
constexpr std::int32_t kEnvoyTalkPeriod = 2200;
constexpr std::int32_t kEnvoyClickPeriod = 500;
constexpr std::int32_t kEnvoyClickDistance = 0;
constexpr std::int32_t kEnvoyTravelPeriod = 5000;
// Registration stops at this count when CheckTyvostop is 1, and reward collection begins only from
// this count.
constexpr std::int32_t kRoundsForReward = 10;

constexpr std::int32_t kWanderRange = 5;
constexpr std::int16_t kFightRoute = 0;
constexpr std::int16_t kFightMode = 5;

// The rounds the game counts at OffDemTYVo; 0 when unreadable.
std::int32_t RoundsCounted(const gameaccess::GameAccess& game, platform::ProcessHandle hpro) {
    // An unreadable count reads as 0, which is below kRoundsForReward. Registration therefore
    // never stops on it, and the reward routine returns early.
    return gameaccess::DocTheoKieu(game.Client(hpro), game.table.OffDemTYVo, 0);
}

}  // namespace

// RoiKhoiBanDo toward Tuyền Châu runs on every call. The result is true, meaning the caller must
// stop this tick, when the character is gone or is on a faction or gateway map. In the second case
// AutoDangKy3Phe1 takes the road first.
bool AutoDangKy2::LeaveForTuyenChau(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro) {
    RoiKhoiBanDo(index, Hwnd, hpro, 0, 0, 0, places::kTuyenChau, 1);
    // The character is read after RoiKhoiBanDo, so the map tested is the one after that step.
    auto* character = Game().Character(index);
    if (character == nullptr) {
        return true;
    }
    if (places::IsFactionOrGateway(character->NhanVatMapHT())) {
        m_zk3phe.AutoDangKy3Phe1(index, Hwnd, hpro, kToTuyenChau);
        return true;
    }
    return false;
}

void AutoDangKy2::AutoDangKyTYVo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = Game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // All three texts go to ChonMenuTheoChu in order on the same tick; the loop does not check
    // whether any of them was chosen.
    if (FirstOptionShown(game, Hwnd, hpro) && Due(game, index, kRegisterAnswerPeriod)) {
        for (const auto option :
             {"Đại Hội Tỷ Võ-Đơn đấu"_vn, "Ta muốn vào khu vực đơn đấu"_vn, "Ta đã chuẩn bị xong!"_vn}) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, option, hpro);
        }
    }
    if (LeaveForTuyenChau(index, Hwnd, hpro)) {
        return;
    }
    const std::int32_t map = game.Character(index)->NhanVatMapHT();
    // Example: with CheckTyvostop 1 and 10 rounds counted, the trips to the envoy stop. A
    // character already in the single-combat area still buffs and fights below.
    const bool stopped = m_ctx.globals.CheckTyvostop == 1 && RoundsCounted(game, hpro) >= kRoundsForReward;
    if (!stopped) {
        const core::GameText envoy = NpcName(game, kEnvoyColumn, kEnvoyRow);
        if (map == places::kBienKinh && Due(game, index, kEnvoyTalkPeriod)) {
            TalkStep(game, index, Hwnd, hpro, envoy, kEnvoyClickPeriod, kEnvoyClickDistance);
        }
        // The long move is skipped in the waiting map and in the area, and while the envoy is in
        // sight.
        if (map != places::kTournamentWaiting && map != places::kSingleCombatArea &&
            !gameaccess::TimDoiTuong(game, Hwnd, hpro, envoy, kFindDistance, kFindMode) &&
            Due(game, index, kEnvoyTravelPeriod)) {
            const auto& p = places::kTournamentEnvoy;
            gameaccess::HookLongMove(game, Hwnd, p.x, p.y, p.map);
        }
    }
    // The map was read before the talk and move steps, so this test sees the map at the start of
    // the tick.
    if (map != places::kSingleCombatArea) {
        return;
    }
    if (m_fight != nullptr) {
        m_fight->buffZK(index, Hwnd, hpro, 0);
    }
    // The character is read again after buffZK, since that call may leave none.
    auto* after = game.Character(index);
    if (after == nullptr) {
        return;
    }
    // The clock is kept in the character's tiemdichuyenht1 and grows by TimerInterval each tick.
    // Example: 15950 plus an interval of 100 gives 16050, which falls inside the first window, so
    // the character walks randomly within 5 of the centre.
    if (AdvanceCombatClock(after->Fun2().tiemdichuyenht1, after->TimerInterval())) {
        AutoMoveRandomAP(index, Hwnd, hpro, places::kCombatCentreX, places::kCombatCentreY, kWanderRange,
                         true);
    }
    // The flag is set to 1 on every tick in the area, before FightZK is asked to fight.
    after->Function().CheckDanhQuai6 = 1;
    if (m_fight != nullptr) {
        m_fight->FightZK(index, Hwnd, hpro, NpcName(game, kOpponentColumn, kOpponentRow), kFightRoute,
                         kFightMode);
    }
}

void AutoDangKy2::AutoNhanThuongTYVo(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro) {
    const auto game = Game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // Five texts are tried in order on the 200 ms period, with the same unchecked loop as in
    // registration.
    if (FirstOptionShown(game, Hwnd, hpro) && Due(game, index, kRewardAnswerPeriod)) {
        for (const auto option : {"Đại Hội Tỷ Võ-Đơn đấu"_vn, "Phần thưởng Đại Hội Tỷ Võ"_vn,
                                  "Nhận phần thưởng đại hội tỷ vỗ tuần trước"_vn,
                                  "Nhận thưởng tỷ võ tuần này"_vn, "Xác nhận nhận thưởng"_vn}) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, option, hpro);
        }
    }
    if (LeaveForTuyenChau(index, Hwnd, hpro)) {
        return;
    }
    const std::int32_t map = game.Character(index)->NhanVatMapHT();
    // Below the threshold the routine returns before any talk or travel, so a character short of
    // rounds never approaches the envoy.
    if (RoundsCounted(game, hpro) < kRoundsForReward) {
        return;  // nothing to collect
    }
    const core::GameText envoy = NpcName(game, kEnvoyColumn, kEnvoyRow);
    if (map == places::kBienKinh && Due(game, index, kEnvoyTalkPeriod)) {
        TalkStep(game, index, Hwnd, hpro, envoy, kEnvoyClickPeriod, kEnvoyClickDistance);
    }
    // Inside the area or the waiting map, the only thing done is the talk step above it.
    if (map == places::kSingleCombatArea || map == places::kTournamentWaiting) {
        return;
    }
    if (!gameaccess::TimDoiTuong(game, Hwnd, hpro, envoy, kFindDistance, kFindMode) &&
        Due(game, index, kEnvoyTravelPeriod)) {
        const auto& p = places::kTournamentEnvoy;
        gameaccess::HookLongMove(game, Hwnd, p.x, p.y, p.map);
    }
}

}  // namespace automation::events
