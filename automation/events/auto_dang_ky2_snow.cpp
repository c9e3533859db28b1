// AutoDangKy2's snow fight: AutoDanhQuaiTuyet, AutoThuocQuaiTuyet and AutoVeQuaiTuyet.
#include <array>
#include <string_view>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/event_steps.h"
#include "core/checked.h"
#include "core/percent.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;

// The snow-fight maps. Off these maps a call goes no further than the coach option or talk.
constexpr std::array<std::int32_t, 4> kSnowMaps = {960, 961, 962, 963};

// Coach talk period and click distance, used only while the entry option is not shown.
constexpr std::int32_t kCoachPeriod = 3000;
constexpr std::int32_t kCoachDistance = 100;

// FightNPCZK's arguments for the snow monsters.
constexpr std::int32_t kSnowSkill = 65537;
constexpr std::int32_t kSnowSixth = 1;
constexpr std::int16_t kSnowLimit = 100;
constexpr std::int16_t kSnowFightMode = 6;
// Radius given, with an empty name and kSnowMonsterMode, to the monster search that decides
// whether cachthuc 2 to 4 fight.
constexpr std::int32_t kMonsterDistance = 10000;
constexpr std::int16_t kSnowMonsterMode = 21;

// The role holders followed: the Smod (3) and the Admin (4).
constexpr std::uint8_t kRoleSmod = 3, kRoleAdmin = 4;

// The patrol: a point lasts until the clock reaches 12000 in steps of 100.
constexpr std::int32_t kPatrolStep = 100;
// With kPatrolStep 100, a point is held for 12000 / 100 = 120 patrol calls.
constexpr std::int32_t kPatrolLength = 12000;
constexpr std::array<WorldPoint, 4> kPatrolPoints = {
    {{58368, 104960}, {53760, 107008}, {54528, 113664}, {56832, 114688}}};

// The return point for AutoVeQuaiTuyet; the walk ends within kGatheringReach of it.
constexpr WorldPoint kGathering = {53248, 102912};
constexpr std::int32_t kGatheringReach = 100;

constexpr std::int32_t kPowderPeriod = 500;
// Percent-of-max-HP thresholds. Below 35 both powders are tested in one call, each behind its own
// Due check.
constexpr std::int32_t kFirstPowderBelow = 65, kSecondPowderBelow = 35;
constexpr std::int16_t kByName = 0;

}  // namespace

// Sets chkTuVeThanh to 1 and runs the powder step unless Dkdungthuocquaituyet is set. While
// DkveQuaiTuyet is 1 it only walks back. Otherwise it enters through the coach and, on a snow map,
// fights by cachthuc: 1 always fights, 2 and 3 follow the Admin or Smod holder, 4 patrols, and
// other values do nothing.
void AutoDangKy2::AutoDanhQuaiTuyet(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::uint8_t cachthuc) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    auto& f = character->Function();
    // Forced to 1 on every call, whatever the record held before.
    f.chkTuVeThanh = 1;
    if (f.Dkdungthuocquaituyet == 0) {
        AutoThuocQuaiTuyet(index, Hwnd, hpro, cachthuc);
    }
    if (f.DkveQuaiTuyet == 1) {
        AutoVeQuaiTuyet(index, Hwnd, hpro, cachthuc);
        return;
    }
    // The coach is talked to only when the entry option is not on screen and the period is due.
    if (!gameaccess::ChonMenuTheoChu(game, Hwnd, "Vào Khu ném tuyết"_vn, hpro) &&
        Due(game, index, kCoachPeriod)) {
        TalkStep(game, index, Hwnd, hpro, "Xa phu đấu trường tuyết"_vn, 1, kCoachDistance);
    }
    const std::int32_t map = character->NhanVatMapHT();
    if (!IsOneOf(map, kSnowMaps)) {
        return;
    }
    // Dismounts on each call on a snow map, before any fight or move.
    gameaccess::XuongNgua(game, Hwnd, hpro);
    // The fight gets copies: its by-reference results must not land in the record's map id.
    const auto fight = [&] {
        std::int16_t mode = kSnowFightMode;
        auto mapCopy = static_cast<std::int16_t>(map);  // 960 to 963
        if (m_fight != nullptr) {
            m_fight->FightNPCZK(index, Hwnd, hpro, "", kSnowSkill, kSnowSixth, kSnowLimit, mode, mapCopy);
        }
    };
    // Mode 1 fights without the monster search; modes 2 to 4 fight only when the search finds
    // something.
    if (cachthuc == 1) {
        fight();
        return;
    }
    if (cachthuc < 2 || cachthuc > 4) {
        return;
    }
    if (gameaccess::TimDoiTuong(game, Hwnd, hpro, "", kMonsterDistance, kSnowMonsterMode)) {
        fight();
        return;
    }
    // cachthuc 2 follows the Admin holder and 3 the Smod holder. A holder index of 0 counts as
    // none, and the follower moves only when the holder is on the same map.
    if (cachthuc == 2 || cachthuc == 3) {
        const std::int32_t holder =
            settings::ChiSoChucVu(m_ctx.globals, cachthuc == 2 ? kRoleAdmin : kRoleSmod);
        auto* key = holder != 0 ? game.Character(holder) : nullptr;
        if (key != nullptr && key->NhanVatMapHT() == map) {
            gameaccess::HookDiChuyen(game, Hwnd, key->NhanVatToadoX(), key->NhanVatToaDoY(), hpro);
        }
        return;
    }
    // A clock at the top of the Long range keeps its value; it is past the length, so the point
    // still moves on.
    f.BuocThuThapKinhThu2 = core::Add32(f.BuocThuThapKinhThu2, kPatrolStep).value_or(f.BuocThuThapKinhThu2);
    // Example: after 120 calls the clock hits 12000, the point advances (capped at 255) and the
    // clock restarts at 0.
    if (f.BuocThuThapKinhThu2 >= kPatrolLength) {
        if (f.BuocThuThapKinhThu1 < 255) {
            ++f.BuocThuThapKinhThu1;
        }
        f.BuocThuThapKinhThu2 = 0;
    }
    // The point is 1-based. From 4 it becomes 5, falls out of range and is reset to 1, and that
    // call sends no move; 0 is reset the same way.
    const std::uint8_t point = f.BuocThuThapKinhThu1;
    if (point < 1 || point > kPatrolPoints.size()) {
        f.BuocThuThapKinhThu1 = 1;
        return;
    }
    const auto& p = kPatrolPoints[point - 1];
    gameaccess::HookDiChuyen(game, Hwnd, p.x, p.y, hpro);
}

// Uses HP powders only when HP, max HP, MP and max MP are all at least 1, the character is not
// dead and the PK value is not 0. The alive check is repeated after each pair of reads.
void AutoDangKy2::AutoThuocQuaiTuyet(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::uint8_t /*cachthuc*/) {
    const auto game = Game();
    if (game.Character(index) == nullptr) {
        return;
    }
    const auto client = game.Client(hpro);
    const auto alive = [&] {
        return gameaccess::DocTrangThaiDoiTuong(client, gameaccess::DocBlockNVVabo(client)) !=
               gameaccess::kTrangThaiChet;
    };
    if (gameaccess::DocHP(client) < 1 || gameaccess::DocMaxHP(client) < 1 || !alive()) {
        return;
    }
    if (gameaccess::DocMaxMP(client) < 1 || gameaccess::DocMP(client) < 1 || !alive()) {
        return;
    }
    // A PK value of 0 ends the step with no powder used.
    if (gameaccess::DocPK(client, gameaccess::DocBlockNVVabo(client)) == 0) {
        return;
    }
    // Read afresh for each test; a maximum that fell below 1 meanwhile gives no percentage.
    const auto below = [&](std::int32_t threshold) {
        const std::int32_t maxHp = gameaccess::DocMaxHP(client);
        return maxHp >= 1 && core::PercentBelow(gameaccess::DocHP(client), maxHp, threshold);
    };
    if (below(kFirstPowderBelow) && Due(game, index, kPowderPeriod)) {
        gameaccess::SuDungItemTheoTen(game, index, Hwnd, "Ngọc Linh tán"_vn, hpro, kByName);
    }
    if (below(kSecondPowderBelow) && Due(game, index, kPowderPeriod)) {
        gameaccess::SuDungItemTheoTen(game, index, Hwnd, "Bạch Vân tán"_vn, hpro, kByName);
    }
}

// Walks mounted to the gathering point until Zelsosanhtoado returns non-zero there. It then clears
// DkveQuaiTuyet, so the next AutoDanhQuaiTuyet call goes back to the coach and the fight.
void AutoDangKy2::AutoVeQuaiTuyet(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t /*cachthuc*/) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr || m_quests == nullptr) {
        return;
    }
    if (m_quests->Zelsosanhtoado(index, hpro, kGathering.x, kGathering.y, character->NhanVatMapHT(),
                                 kGatheringReach) != 0) {
        character->Function().DkveQuaiTuyet = 0;
        return;
    }
    // Mounts and re-sends the move on every call until arrival.
    gameaccess::LenNgua(game, Hwnd, hpro);
    gameaccess::HookDiChuyen(game, Hwnd, kGathering.x, kGathering.y, hpro);
}

}  // namespace automation::events
