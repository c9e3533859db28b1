// AutoDangKy2's helpers: RoiKhoiBanDo, SoSanhVitriMap, AutoMoveRandom and AutoMoveRandomAP.
#include "automation/events/auto_dang_ky2.h"

#include <array>
#include <string_view>

#include "automation/events/event_steps.h"
#include "automation/events/league_places.h"
#include "core/checked.h"
#include "core/tcvn3.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;

// Map with the coachman to Biện Kinh, handled in RoiKhoiBanDo.
constexpr std::int32_t kMapBienKinhCoach = 808;
// League hall map: the usher step, WalkOutOfLeagueHall and its SoSanhVitriMap checks all use it.
constexpr std::int32_t kMapLeagueHall = 8899;
constexpr std::int32_t kToTuyenChau = 2;  // AutoDangKy3Phe1's destination

// Map 808: the coachman to Biện Kinh, and the two walks that keep the character by him.
constexpr std::int32_t kCoachTalkPeriod = 4000;
constexpr std::int32_t kCoachClickPeriod = 100;
constexpr std::int32_t kCoachDistance = 1000;
// A live Y below kBelowY sends the walk to (kNorthX, kNorthY), and one above kAboveY the walk to
// (kSouthX, kSouthY); between the two no walk goes out.
constexpr std::int32_t kBelowY = 89000, kAboveY = 93000;
constexpr std::int32_t kNorthX = 56092, kNorthY = 87378;
constexpr std::int32_t kSouthX = 56161, kSouthY = 97329;

// The league hall's usher and the return-city choice BangCauHinh (10, 19).
constexpr std::string_view kUsher = "Lien Dau Tiep Dan Quan";
constexpr std::int32_t kUsherPeriod = 3000;
constexpr std::int32_t kUsherDistance = 3000;
// Cell (10, 19) of BangCauHinh: 1 sets cbnhanthuonganoan to 1, 2 sets it to 0, and any other value
// leaves it as it is.
constexpr int kReturnCityColumn = 10, kReturnCityRow = 19;

// Fields in order: lowest and highest column, lowest and highest row, then the point walked to.
// The four rectangles do not overlap, so at most one walk goes out per call.
constexpr std::array<places::CellRegion, 4> kLeagueHallRegions = {{
    {167, 173, 159, 163, 43107, 82986},
    {159, 166, 167, 171, 41339, 86249},
    {172, 178, 172, 177, 45750, 89977},
    {183, 190, 169, 172, 48374, 87191},
}};

}  // namespace

std::uint8_t AutoDangKy2::RoiKhoiBanDo(std::int32_t index,
                                       platform::WindowId Hwnd,
                                       platform::ProcessHandle hpro,
                                       std::int32_t Map1,
                                       std::int32_t Map2,
                                       std::int32_t Map3,
                                       std::int32_t MapChinh,
                                       std::int32_t /*kieu1*/) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr || character->NhanVatMapHT() == 0) {
        return 0;  // no record, or no map read yet
    }
    const std::int32_t returnCity = m_ctx.globals.BangCauHinh.Get(kReturnCityColumn, kReturnCityRow);
    auto& f = character->Function();
    if (returnCity == 1) {
        f.cbnhanthuonganoan = 1;
    } else if (returnCity == 2) {
        f.cbnhanthuonganoan = 0;
    }
    const std::int32_t map = character->NhanVatMapHT();
    // The maps to stay on are checked before the faction test, so a faction map passed as
    // Map1..MapChinh is not left.
    if (map == Map1 || map == Map2 || map == Map3 || map == MapChinh) {
        return 0;
    }
    if (places::IsFactionOrGateway(map)) {
        m_zk3phe.AutoDangKy3Phe1(index, Hwnd, hpro, kToTuyenChau);
        return 0;
    }
    if (map == kMapBienKinhCoach) {
        // Talk to the coachman on its period, but choose the Biện Kinh menu entry on every call;
        // the Y corrections follow in the same call.
        if (Due(game, index, kCoachTalkPeriod)) {
            TalkStep(game, index, Hwnd, hpro, "Xa phu", kCoachClickPeriod, kCoachDistance);
        }
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Biện Kinh"_vn, hpro);
        if (LiveY(game, hpro) < kBelowY) {
            gameaccess::HookDiChuyen(game, Hwnd, kNorthX, kNorthY, hpro);
        }
        if (LiveY(game, hpro) > kAboveY) {
            gameaccess::HookDiChuyen(game, Hwnd, kSouthX, kSouthY, hpro);
        }
        return 0;
    }
    if (map != kMapLeagueHall) {
        return 0;
    }
    // The usher sends the character back to a city; the first call after a stray value only
    // resets the switch.
    const auto usher = [&] {
        return TalkStep(game, index, Hwnd, hpro, kUsher, kUsherPeriod, kUsherDistance);
    };
    // Case 0 chooses the menu entry by the return city (1 Dương Châu, 2 Tương Dương, anything else
    // Thành Đô) and then talks; the walk out follows only when the talk returns false.
    switch (f.cbnhanthuonganoan) {
        case 0: {
            const std::string_view option = returnCity == 1   ? "Ta muốn quay vềDương Châu"_vn
                                            : returnCity == 2 ? "Ta muốn quay vềTương Dương"_vn
                                                              : "Ta muốn quay vềThành Đô"_vn;
            gameaccess::ChonMenuTheoChu(game, Hwnd, option, hpro);
            if (usher()) {
                return 0;
            }
            break;
        }
        case 1:
            // The usher is tried only when choosing the menu entry fails; either one succeeding
            // ends the step.
            if (gameaccess::ChonMenuTheoChu(game, Hwnd, "Ta muốn quay vềDươ"_vn, hpro) || usher()) {
                return 0;
            }
            break;
        default:
            f.cbnhanthuonganoan = 0;
            return 0;
    }
    // Reached only when neither the menu choice nor the usher ends the step.
    WalkOutOfLeagueHall(index, Hwnd, hpro);
    return 0;
}

void AutoDangKy2::WalkOutOfLeagueHall(std::int32_t index,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro) {
    // Each region is tested with a fresh live read of the character's cell.
    for (const auto& r : kLeagueHallRegions) {
        if (SoSanhVitriMap(index, Hwnd, hpro, r.lowColumn, r.highColumn, r.lowRow, r.highRow, kMapLeagueHall,
                           0) == 1) {
            gameaccess::HookDiChuyen(Game(), Hwnd, r.x, r.y, hpro);
        }
    }
}

std::uint8_t AutoDangKy2::SoSanhVitriMap(std::int32_t index,
                                         platform::WindowId /*Hwnd*/,
                                         platform::ProcessHandle hpro,
                                         std::int32_t lowColumn,
                                         std::int32_t highColumn,
                                         std::int32_t lowRow,
                                         std::int32_t highRow,
                                         std::int32_t map,
                                         std::int32_t /*unused*/) {
    const auto game = Game();
    auto* character = game.Character(index);
    // A missing record or any other map gives 0 before any position is read.
    if (character == nullptr || character->NhanVatMapHT() != map) {
        return 0;
    }
    // Uses the live position, not the record, converted to cells.
    const std::int32_t column = Cell(LiveX(game, hpro), kCellWidth);
    const std::int32_t row = Cell(LiveY(game, hpro), kCellHeight);
    return lowColumn <= column && column <= highColumn && lowRow <= row && row <= highRow ? 1 : 0;
}

std::optional<WorldPoint> AutoDangKy2::RandomPoint(std::int32_t X, std::int32_t Y, std::int32_t range) {
    // Each offset is the difference of two of the four draws: d[2] - d[0] in columns and d[3] -
    // d[1] in rows from (X, Y).
    const auto d = FourDraws(m_ctx.Random(), m_ctx.ClockSeed(), range);
    return CellsFrom(X, Y, d[2] - d[0], d[3] - d[1]);
}

void AutoDangKy2::AutoMoveRandom(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle /*hpro*/,
                                 std::int32_t X,
                                 std::int32_t Y,
                                 std::int32_t map,
                                 std::int32_t range,
                                 bool checkState) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // A zero X or Y is replaced by the record's position. The point is drawn before the state
    // check, so draws are used even when nothing is sent.
    const auto point =
        RandomPoint(X != 0 ? X : character->NhanVatToadoX(), Y != 0 ? Y : character->NhanVatToaDoY(), range);
    if (!point || (checkState && character->NhanVatTrangThai() != 0)) {
        return;
    }
    // A zero map means the record's current map.
    gameaccess::HookLongMove(game, Hwnd, point->x, point->y, map != 0 ? map : character->NhanVatMapHT());
}

void AutoDangKy2::AutoMoveRandomAP(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::int32_t X,
                                   std::int32_t Y,
                                   std::int32_t range,
                                   bool /*unused*/) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // Unlike AutoMoveRandom, this uses a walk on the current map and has no state check.
    const auto point =
        RandomPoint(X != 0 ? X : character->NhanVatToadoX(), Y != 0 ? Y : character->NhanVatToaDoY(), range);
    if (point) {
        gameaccess::HookDiChuyen(game, Hwnd, point->x, point->y, hpro);
    }
}

}  // namespace automation::events
