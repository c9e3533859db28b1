// AutoDangKyChientruong on the battlefield maps: AutoBotTongLieu, AutoBotChientruongDC and
// AutoThaoCocChien.
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "automation/events/auto_dang_ky_chientruong.h"
#include "automation/events/event_steps.h"
#include "core/checked.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;

// Map 884: the gate and its trigger cells, and the camp instructors.
constexpr std::int32_t kGateMap = 884;
// On map 884 the gate point is both the walk target and the target of the gate skill.
constexpr WorldPoint kGate = {49920, 119296};
constexpr std::int32_t kGateSkill = 65556;  // skill 20 at level 1
// A map cell, from Cell() of the character's coordinates.
struct CellPos {
    std::int32_t column, row;
};
// Standing in either cell on map 884 triggers the gate step, which ends the call.
constexpr std::array<CellPos, 2> kGateCells = {{{194, 235}, {193, 234}}};
constexpr WorldPoint kTongInstructor = {59639, 103031};
constexpr WorldPoint kLieuInstructor = {52939, 102643};
// Reach passed to Zelsosanhtoado; the camp steps run only within it of either instructor.
constexpr std::int32_t kInstructorReach = 1800;

constexpr std::int32_t kSoldierClickPeriod = 1000, kSoldierDistance = 300;
constexpr std::int32_t kGatheringPeriod = 4000;
constexpr std::int32_t kInstructorWalkPeriod = 2200, kInstructorTalkPeriod = 1200;
// Instructor walk and talk periods and click settings for the camp talk when chkbaodanh5 is set.
constexpr std::int32_t kInstructorClickPeriod = 10, kInstructorDistance = 300;
constexpr std::int32_t kHerbClickPeriod = 500, kHerbDistance = 300;

// The camps by PK class.
constexpr std::uint8_t kTongClass = 2, kLieuClass = 3;

// Compared with the quest item name; a match makes the character gather that herb instead of
// fighting.
const std::array<std::string_view, 3> kHerbs = {"Long Linh Thảo"_vn, "Thất tinh hoa"_vn, "Bạch Đà Sâm"_vn};

// The patrol: a point for each 4000 ms of the clock, the fourth held until the camp's reset.
struct Patrol {
    std::array<WorldPoint, 4> points;
    std::int32_t lastOfFourth;  // the clock beyond which no point is picked (Liêu: none)
    std::int32_t reset;         // the clock beyond which it starts again
};
// Liêu has no cutoff, so past 16000 the fourth point is held until the clock passes 32000. Tống's
// cutoff equals its reset, so past 16000 no point is picked and the clock restarts.
constexpr Patrol kLieuPatrol = {{{{53612, 102351}, {52677, 102059}, {52314, 103219}, {53448, 103357}}},
                                std::numeric_limits<std::int32_t>::max(),
                                32000};
constexpr Patrol kTongPatrol = {{{{60143, 102052}, {58745, 102278}, {59268, 103519}, {60113, 103221}}},
                                16000,
                                16000};
constexpr std::int32_t kPatrolSlice = 4000;
constexpr std::int32_t kPatrolWalkPeriod = 2200;

// Returns the point for a clock value: (clock - 1) / 4000, clamped to the fourth point. Clock 4000
// gives the first, 4001 the second, and 30000 (slice 7) the fourth; 0 or less gives none.
std::optional<WorldPoint> PatrolPoint(const Patrol& patrol, std::int32_t clock) {
    if (clock <= 0 || clock > patrol.lastOfFourth) {
        return std::nullopt;
    }
    const auto slice = static_cast<std::size_t>((clock - 1) / kPatrolSlice);
    return patrol.points[slice < patrol.points.size() ? slice : patrol.points.size() - 1];
}

// The provisions battle on map 882.
constexpr std::int32_t kProvisionsMap = 882;
// The state value that sends the character back to town in the provisions battle; the rest of the
// step still runs after that.
constexpr std::uint8_t kDead = 5;
constexpr std::int32_t kEntrySoldierPeriod = 5000;
constexpr std::int32_t kProvisionsClickPeriod = 1000, kProvisionsDistance = 200;
// Range passed to AutoMoveRandom for the wander while looking for provisions.
constexpr std::int32_t kRandomStepPeriod = 2500, kRandomStepRange = 10;
constexpr std::int32_t kHoePeriod = 3000;
constexpr std::int32_t kOfficerClickPeriod = 2000, kOfficerDistance = 0;
const std::array<std::string_view, 3> kGuards = {"Thổ dân hộ rừng"_vn, "Thổ dân giận dữ"_vn, "Sơn tặc"_vn};
const std::array<std::string_view, 3> kProvisions = {"Lương thảo-trung cấp"_vn, "Lương thảo-sơ cấp"_vn,
                                                     "Lương thảo-cao cấp"_vn};
// row picks the officer's name from BangTenNPC column 7; point is where to walk when the officer
// is not near.
struct Officer {
    int row;  // BangTenNPC (7, row)
    WorldPoint point;
};
constexpr Officer kLieuOfficer = {1, {54784, 103936}};
constexpr Officer kTongOfficer = {2, {51456, 111616}};

// Name search passed 0 and mode 0, as the other nearby checks here use.
bool Near(const gameaccess::GameAccess& game,
          platform::WindowId Hwnd,
          platform::ProcessHandle hpro,
          std::string_view name) {
    return gameaccess::TimDoiTuong(game, Hwnd, hpro, name, 0, 0);
}

}  // namespace

// Talks to a near soldier, heads for the gate when the commander is near and no soldier is, and
// answers the entry menu. On map 884 it uses the gate cells. It then walks to the configured
// gathering point, and on 884 near an instructor runs the camp patrol, then the instructor talk or
// the herbs and the fight.
void AutoDangKyChientruong::AutoBotTongLieu(std::int32_t index,
                                            platform::WindowId Hwnd,
                                            platform::ProcessHandle hpro,
                                            std::uint8_t loaichientruong) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    const auto soldier = "Binh sĩ"_vn;
    // Searched once; the result drives both the talk and the check on the gate walk below.
    const bool soldierNear = Near(game, Hwnd, hpro, soldier);
    if (soldierNear) {
        TalkStep(game, index, Hwnd, hpro, soldier, kSoldierClickPeriod, kSoldierDistance);
    }
    if (Near(game, Hwnd, hpro, "TốngChủ soái"_vn) && !soldierNear) {
        gameaccess::HookDiChuyen(game, Hwnd, kGate.x, kGate.y, hpro);
    }
    auto& f = character->Function();
    // When the first option is shown, the option whose text is cbbaodanhbotga in decimal is
    // chosen; if that text is not offered, the menu is closed.
    if (FirstOptionShown(game, Hwnd, hpro) &&
        !gameaccess::ChonMenuTheoChu(game, Hwnd, std::to_string(f.cbbaodanhbotga), hpro)) {
        gameaccess::ClickDongMenu(game, Hwnd, 1, hpro);
    }
    const CellPos cell = {Cell(character->NhanVatToadoX(), kCellWidth),
                          Cell(character->NhanVatToaDoY(), kCellHeight)};
    const auto client = game.Client(hpro);
    // Mounted, the character walks to the gate; on foot it casts the gate skill at it with its own
    // block, or 0 when the block cannot be read.
    if (loaichientruong == 1) {
        for (const auto& gateCell : kGateCells) {
            if (cell.column != gateCell.column || cell.row != gateCell.row) {
                continue;
            }
            const auto self = gameaccess::DocBlockNVVabo(client);
            if (gameaccess::DocTrenNgua(client, self) == 1) {
                gameaccess::HookDiChuyen(game, Hwnd, kGate.x, kGate.y, hpro);
            } else {
                gameaccess::HookSkillToaDo(game, Hwnd, kGate.x, kGate.y, kGateSkill,
                                           static_cast<std::int32_t>(self.value_or(0)));
            }
            return;
        }
    }
    // The long move to the gathering point is sent only while the state reads 0, on its own
    // period.
    if (character->NhanVatTrangThai() == 0 && Due(game, index, kGatheringPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, f.toadoXga, f.toadoYga, f.mapga);
    }
    // Type 2 (maps 881 to 883) ends after the gathering walk.
    if (loaichientruong != 1) {
        return;
    }
    // A zero result from both instructor checks means neither instructor is within reach, so
    // nothing more is done.
    if (m_quests.Zelsosanhtoado(index, hpro, kTongInstructor.x, kTongInstructor.y, kGateMap,
                                kInstructorReach) == 0 &&
        m_quests.Zelsosanhtoado(index, hpro, kLieuInstructor.x, kLieuInstructor.y, kGateMap,
                                kInstructorReach) == 0) {
        return;
    }
    const std::int32_t pkClass = gameaccess::DocPK(client, gameaccess::DocBlockNVVabo(client));
    // The patrol runs before the instructor or fight step and ignores PK classes other than 2 and
    // 3.
    AutoBotChientruongDC(index, Hwnd, hpro, static_cast<std::uint8_t>(pkClass));
    if (f.chkbaodanh5 == 1) {
        // With chkbaodanh5 set, only camps 2 and 3 have an instructor to walk to and talk to.
        if (pkClass != kTongClass && pkClass != kLieuClass) {
            return;
        }
        const bool tong = pkClass == kTongClass;
        const WorldPoint& at = tong ? kTongInstructor : kLieuInstructor;
        if (Due(game, index, kInstructorWalkPeriod)) {
            gameaccess::HookDiChuyen(game, Hwnd, at.x, at.y, hpro);
        }
        if (Due(game, index, kInstructorTalkPeriod)) {
            TalkStep(game, index, Hwnd, hpro, tong ? "Tống Quân Giáo Quan"_vn : "Liêu Quân Giáo Quan"_vn,
                     kInstructorClickPeriod, kInstructorDistance);
        }
        return;
    }
    // Without chkbaodanh5, a quest item naming one of the herbs sends the character to gather that
    // herb; any other item leads to buffing and fighting.
    const core::GameText item = gameaccess::DocTenItemNhiemVu(client);
    for (const auto herb : kHerbs) {
        if (item == herb) {
            TalkStep(game, index, Hwnd, hpro, herb, kHerbClickPeriod, kHerbDistance);
            return;
        }
    }
    m_fight.buffZK(index, Hwnd, hpro, 0);
    m_fight.FightZK(index, Hwnd, hpro, "", 0, 1);
}

// Adds the character's timer interval to its clock, walks to the camp point for that clock on the
// walk period, and restarts the clock once it passes the camp's reset. Classes other than 2 and 3
// leave the clock untouched.
void AutoDangKyChientruong::AutoBotChientruongDC(std::int32_t i,
                                                 platform::WindowId Hwnd,
                                                 platform::ProcessHandle hpro,
                                                 std::uint8_t phechientruong) {
    const auto game = Game();
    auto* character = game.Character(i);
    if (character == nullptr || (phechientruong != kLieuClass && phechientruong != kTongClass)) {
        return;
    }
    const Patrol& patrol = phechientruong == kLieuClass ? kLieuPatrol : kTongPatrol;
    auto& clock = character->Function().timedichuyenht1;
    // At the top of the Long range the clock keeps its value; it is past the reset, so it starts
    // again below.
    clock = core::Add32(clock, character->TimerInterval()).value_or(clock);
    // The point is picked before the reset test. Example for Tống: a clock of 16000 still walks to
    // the fourth point, while 16000 plus one interval picks none and restarts at 0.
    if (const auto point = PatrolPoint(patrol, clock); point && Due(game, i, kPatrolWalkPeriod)) {
        gameaccess::HookDiChuyen(game, Hwnd, point->x, point->y, hpro);
    }
    if (clock > patrol.reset) {
        clock = 0;
    }
}

// On map 882 only: it buffs, returns to town when dead and enters through the soldier. With the
// hoe it fights guards, picks up provisions or wanders and digs. Without it, it walks to the camp
// officer to receive a hoe, or to hand in provisions when the bag holds any.
void AutoDangKyChientruong::AutoThaoCocChien(std::int32_t index,
                                             platform::WindowId Hwnd,
                                             platform::ProcessHandle hpro,
                                             std::int16_t phe) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr || character->NhanVatMapHT() != kProvisionsMap) {
        return;
    }
    m_fight.buffZK(index, Hwnd, hpro, 0);
    if (character->NhanVatTrangThai() == kDead) {
        gameaccess::HookVeThanh(game, Hwnd, hpro);
    }
    const auto soldier = "Binh sĩ"_vn;
    if (Near(game, Hwnd, hpro, soldier)) {
        if (Due(game, index, kEntrySoldierPeriod)) {
            // The entry talk is sent on its period, and the entry option is tried on every call
            // while a soldier is near.
            TalkStep(game, index, Hwnd, hpro, soldier, 1, 0);
        }
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Vào chiến trường"_vn, hpro);
    }
    const auto hoe = "Cuốc lương thảo"_vn;
    if (gameaccess::CoItem(game, index, Hwnd, hpro, hoe)) {
        bool guard = false;
        for (const auto name : kGuards) {
            guard = Near(game, Hwnd, hpro, name) || guard;  // every guard is looked for
        }
        // Guards take precedence over provisions on the ground; with neither near, the character
        // wanders and uses the hoe on separate periods.
        if (guard) {
            m_fight.FightZK(index, Hwnd, hpro, "", 0, 1);
        } else if (Near(game, Hwnd, hpro, "Lương thảo"_vn)) {
            TalkStep(game, index, Hwnd, hpro, "Lương thảo"_vn, kProvisionsClickPeriod, kProvisionsDistance);
        } else {
            if (Due(game, index, kRandomStepPeriod)) {
                m_dangKy2.AutoMoveRandom(index, Hwnd, hpro, LiveX(game, hpro), LiveY(game, hpro),
                                         character->NhanVatMapHT(), kRandomStepRange, true);
            }
            if (Due(game, index, kHoePeriod)) {
                gameaccess::SuDungItemTheoTen(game, index, Hwnd, hoe, hpro, 0);
            }
        }
        return;
    }
    // Only camps 1 (Liêu) and 2 (Tống) have an officer; other values stop here.
    if (phe != 1 && phe != 2) {
        return;
    }
    const Officer& officer = phe == 1 ? kLieuOfficer : kTongOfficer;
    const core::GameText name = m_ctx.globals.BangTenNPC.Get(7, officer.row);
    if (!Near(game, Hwnd, hpro, name)) {
        // The officer is not near, so the character long-moves to the officer's point on its
        // current map and ends the call.
        gameaccess::HookLongMove(game, Hwnd, officer.point.x, officer.point.y, character->NhanVatMapHT());
        return;
    }
    bool holdsProvisions = false;
    for (const auto item : kProvisions) {
        // The || stops the bag checks after the first provisions item found.
        holdsProvisions = holdsProvisions || gameaccess::CoItem(game, index, Hwnd, hpro, item);
    }
    const auto option = holdsProvisions ? "Nộp toàn bộ lương thảo"_vn : "Nhận cuốc"_vn;
    // The talk to the officer is sent only when the chosen option is not on screen.
    if (!gameaccess::ChonMenuTheoChu(game, Hwnd, option, hpro)) {
        TalkStep(game, index, Hwnd, hpro, name, kOfficerClickPeriod, kOfficerDistance);
    }
}

}  // namespace automation::events
