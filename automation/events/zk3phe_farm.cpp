// Farming on the faction maps: walk to a fixed spot, fighting on the way inside a window of the
// walking clock, then buff and fight at the spot; the Đại Lý routes; the Thái Hư fruit trees.
#include <cstdlib>
#include <string_view>

#include "automation/events/auto_zk3phe.h"
#include "automation/events/event_steps.h"
#include "automation/events/three_faction_places.h"
#include "core/checked.h"
#include "core/tcvn3.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;
using places::Place;

// Written into khoangcach3phe when it is zero or negative, so the spot box becomes 1500 on each
// axis.
constexpr std::int32_t kSpotDefault = 1500;  // khoangcach3phe below 1
// Route and mode of the fight at the spot; the mode comes from FarmKind, or kDaiLyMode for the Đại
// Lý routes.
constexpr std::int16_t kSpotRoute = 2;       // the spot fight's fifth argument
constexpr std::int16_t kWayRoute = 0;        // the fight on the way: mode 1, no name
constexpr std::int16_t kWayMode = 1;
constexpr std::int16_t kBuffFourth = 0;
// Kieuden values for AutoDangKy3Phe1 when the character is off the farm map.
constexpr std::int32_t kToOwnCapital = 3;  // AutoDangKy3Phe1 Kieuden
constexpr std::int32_t kToThatLacNhai = 5;

// Farm3pheDaiLy's three-point routes and fixed timing.
struct Route {
    // A is the far approach, B the walk-in point and C the spot where the buff and fight happen.
    Place A, B, C;
};
// cachbuff 1 picks the first route and 2 the second.
constexpr Route kDaiLyRoutes[] = {
    {{places::kDaiLy, 49145, 94913}, {places::kDaiLy, 49435, 95843}, {places::kDaiLy, 51253, 95736}},
    {{places::kDaiLy, 44821, 93809}, {places::kDaiLy, 44202, 94799}, {places::kDaiLy, 43001, 96046}},
};
// Taken for any other cachbuff; all three points lie at the map's origin.
constexpr Route kNoRoute{{places::kDaiLy, 0, 0}, {places::kDaiLy, 0, 0}, {places::kDaiLy, 0, 0}};
// The fight on the way runs only while the walking clock is strictly between these two values.
constexpr std::int32_t kDaiLyWindowLow = 20000;
constexpr std::int32_t kDaiLyWindowHigh = 28000;
// Past this value the walking clock goes back to 0, which reopens the window from below.
constexpr std::int32_t kDaiLyLimit = 60000;
constexpr std::int32_t kDaiLyPeriod = 5000;
constexpr std::int32_t kDaiLyNear = 1500;  // within this of C: walk by B
// Within this distance of C the character counts as at the spot.
constexpr std::int32_t kDaiLyAtEnd = 1100;
constexpr std::int16_t kDaiLyMode = 9;

// DenCayThaiHu.
constexpr std::int32_t kTreePeriod = 2500;
constexpr std::int32_t kTreeTalkPeriod = 300;
constexpr std::int32_t kTreeTalkDistance = 400;
constexpr std::int32_t kTreeTravelPeriod = 5000;
// The object clicked by DenCayThaiHu; kTreeReward is the dialog option tried before clicking.
constexpr std::string_view kTree = "-Thái Hư Cổ"_vn;
constexpr std::string_view kTreeReward = "Nhận phần thưởng"_vn;

constexpr std::uint8_t kVitriCachbuff = 9;  // what Farm3phevitri passes on

// The clock adds the timer's interval; a sum that would overflow leaves it as it was.
void AddInterval(std::int32_t& clock, std::int32_t interval) {
    // For example, a clock at 2147483000 plus an interval of 1000 would overflow, so the clock
    // keeps 2147483000.
    clock = core::Add32(clock, interval).value_or(clock);
}

}  // namespace

// One of the one-spot farm routines. Timing of 0 takes the farm timing globals.
struct AutoZK3phe::FarmKind {
    std::int32_t kieuden;  // off the spot's map: the journey there
    bool spotByTable;      // the spot fight by PK2new.chksa, else FightZK
    // Mode of the fight at the spot.
    std::int16_t spotMode;
    bool wayByTable;  // the fight on the way likewise
    // True makes the four fields below unused and takes ThoiGianBatDauDanh, ThoiGianKetThucDanh,
    // ThoiGianRoiBaiFarm and ThoiGianDiLai from the globals.
    bool globalTiming;
    // Window of the fight on the way, the reset limit of the walking clock and the period of the
    // long move, read only when globalTiming is false.
    std::int32_t windowLow = 0, windowHigh = 0, limit = 0, period = 0;
};

namespace {
// Spot fight modes of Farm3phe, Farm3pheTLN and Farm3pheTLNTedan.
constexpr std::int16_t kFarmMode = 9;
constexpr std::int16_t kTLNMode = 10;
constexpr std::int16_t kTedanMode = 0;
}  // namespace

// Without m_fight nothing happens. FightZKNew runs only when chooseByTable is set, the roster has
// a record for index and its PK2new().chksa is 1; in any other case, a missing record included,
// FightZK runs with the same arguments.
void AutoZK3phe::Fight(std::int32_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro,
                       bool chooseByTable,
                       std::string_view name,
                       std::int16_t route,
                       std::int16_t mode) {
    if (m_fight == nullptr) {
        return;
    }
    const auto record = m_roster.Item(index);
    if (chooseByTable && record && record->PK2new().chksa == 1) {
        m_fight->FightZKNew(index, Hwnd, hpro, name, route, mode);
    } else {
        m_fight->FightZK(index, Hwnd, hpro, name, route, mode);
    }
}

// Shared body of the one-spot farms. Off MapID the character travels by kind.kieuden. Within the
// box around the spot it buffs and fights. Otherwise the walking clock is advanced, a fight runs
// inside its window, the clock is reset past the limit, and the long move to the spot is resent on
// its period.
void AutoZK3phe::FarmAtSpot(const FarmKind& kind,
                            std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::int32_t MapID,
                            std::int32_t toadoX,
                            std::int32_t toadoy,
                            std::string_view name) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    auto& f = character->Function();
    if (f.khoangcach3phe < 1) {
        f.khoangcach3phe = kSpotDefault;
    }
    const std::int32_t liveX = LiveX(game, hpro);
    if (liveX == 0) {
        return;  // not in the game world
    }
    // The map check comes after the live position check, so no journey starts while LiveX reads 0.
    if (character->NhanVatMapHT() != MapID) {
        AutoDangKy3Phe1(index, Hwnd, hpro, kind.kieuden);
        return;
    }
    // In 64 bits: an offset beyond the 16-bit range is simply far away.
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(liveX) - toadoX);
    const std::int64_t dy = std::llabs(static_cast<std::int64_t>(LiveY(game, hpro)) - toadoy);
    // A square box, not a circle: with khoangcach3phe 1500, dx 1200 and dy 1600 is outside and the
    // character keeps walking.
    if (dx <= f.khoangcach3phe && dy <= f.khoangcach3phe) {
        if (m_fight != nullptr) {
            m_fight->buffZK(index, Hwnd, hpro, kBuffFourth);
        }
        Fight(index, Hwnd, hpro, kind.spotByTable, name, kSpotRoute, kind.spotMode);
        return;
    }
    const auto& g = m_ctx.globals;
    const std::int32_t low = kind.globalTiming ? g.ThoiGianBatDauDanh : kind.windowLow;
    const std::int32_t high = kind.globalTiming ? g.ThoiGianKetThucDanh : kind.windowHigh;
    const std::int32_t limit = kind.globalTiming ? g.ThoiGianRoiBaiFarm : kind.limit;
    const std::int32_t period = kind.globalTiming ? g.ThoiGianDiLai : kind.period;
    // The walking clock moves only on calls made away from the spot; at the spot it keeps its
    // value.
    AddInterval(f.timedichuyenht1, character->TimerInterval());
    // Both bounds are strict: with the Tedan timing a clock of exactly 20000 or 38000 does not
    // fight, and 20001 does.
    if (f.timedichuyenht1 > low && f.timedichuyenht1 < high) {
        Fight(index, Hwnd, hpro, kind.wayByTable, "", kWayRoute, kWayMode);
    }
    // Looked up again after Fight and checked for null before the reset.
    if (auto* after = game.Character(index); after != nullptr && after->Function().timedichuyenht1 > limit) {
        after->Function().timedichuyenht1 = 0;
    }
    // The long move is resent on its period whether or not a fight ran on this call.
    if (Due(game, index, period)) {
        gameaccess::HookLongMove(game, Hwnd, toadoX, toadoy, MapID);
    }
}

// Travel to the own capital; the spot fight follows the table, the fight on the way always uses
// FightZK, timing comes from the globals, and cachbuff is unused.
void AutoZK3phe::Farm3phe(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t MapID,
                          std::int32_t toadoX,
                          std::int32_t toadoy,
                          std::uint8_t /*cachbuff*/) {
    static constexpr FarmKind kFarm{kToOwnCapital, true, kFarmMode, false, true};
    FarmAtSpot(kFarm, index, Hwnd, hpro, MapID, toadoX, toadoy, "");
}

// Travel toward Thất Lạc Nhai; both fights follow the table, with spot mode 10 and global timing.
void AutoZK3phe::Farm3pheTLN(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::int32_t MapID,
                             std::int32_t toadoX,
                             std::int32_t toadoy,
                             std::uint8_t /*cachbuff*/) {
    static constexpr FarmKind kTLN{kToThatLacNhai, true, kTLNMode, true, true};
    FarmAtSpot(kTLN, index, Hwnd, hpro, MapID, toadoX, toadoy, "");
}

// Both fights use FightZK, with spot mode 0 and its own timing: window 20000 to 38000, reset after
// 60000, long move every 5000. tenquai names the spot fight's target only.
void AutoZK3phe::Farm3pheTLNTedan(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int32_t MapID,
                                  std::int32_t toadoX,
                                  std::int32_t toadoy,
                                  std::string_view tenquai) {
    static constexpr FarmKind kTedan{kToThatLacNhai, false, kTedanMode, false, false,
                                     20000,          38000, 60000,      5000};
    FarmAtSpot(kTedan, index, Hwnd, hpro, MapID, toadoX, toadoy, tenquai);
}

// Đại Lý route farm; the coordinates are unused and cachbuff picks the route. Off MapID the
// character travels to the own capital. On the map the walking clock advances and the window fight
// runs on every call. After that the distance to C decides: beyond 1500 a long move to A on its
// period; from 1100 to 1500 a short move to B on every call; within 1100 a short move to C on its
// period, the clock reset past 60000, then the buff and the spot fight.
void AutoZK3phe::Farm3pheDaiLy(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t MapID,
                               std::int32_t /*toadoX*/,
                               std::int32_t /*toadoy*/,
                               std::uint8_t cachbuff) {
    const Route& r = cachbuff == 1 ? kDaiLyRoutes[0] : cachbuff == 2 ? kDaiLyRoutes[1] : kNoRoute;
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    if (character->NhanVatMapHT() != MapID) {
        AutoDangKy3Phe1(index, Hwnd, hpro, kToOwnCapital);
        return;
    }
    auto& clock = character->Function().timedichuyenht1;
    AddInterval(clock, character->TimerInterval());
    if (clock > kDaiLyWindowLow && clock < kDaiLyWindowHigh) {
        Fight(index, Hwnd, hpro, true, "", kWayRoute, kWayMode);
    }
    // A result other than 1 means the character is not within kDaiLyNear of C.
    if (m_quests.Zelsosanhtoado(index, hpro, r.C.x, r.C.y, places::kDaiLy, kDaiLyNear) != 1) {
        if (Due(game, index, kDaiLyPeriod)) {
            gameaccess::HookLongMove(game, Hwnd, r.A.x, r.A.y, MapID);
        }
        return;
    }
    // Within kDaiLyNear but not within kDaiLyAtEnd: the short move to B goes out on every call,
    // with no period.
    if (m_quests.Zelsosanhtoado(index, hpro, r.C.x, r.C.y, places::kDaiLy, kDaiLyAtEnd) != 1) {
        gameaccess::HookDiChuyen(game, Hwnd, r.B.x, r.B.y, hpro);
        return;
    }
    if (Due(game, index, kDaiLyPeriod)) {
        gameaccess::HookDiChuyen(game, Hwnd, r.C.x, r.C.y, hpro);
    }
    // Reached only within kDaiLyAtEnd of C, so the limit reset happens only there.
    if (auto* after = game.Character(index);
        after != nullptr && after->Function().timedichuyenht1 > kDaiLyLimit) {
        after->Function().timedichuyenht1 = 0;
    }
    if (m_fight != nullptr) {
        m_fight->buffZK(index, Hwnd, hpro, kBuffFourth);
    }
    Fight(index, Hwnd, hpro, true, "", kSpotRoute, kDaiLyMode);
}

// Thất Lạc Nhai goes to Farm3pheTLN with that map id, every other map to Farm3phe; neither of them
// reads the cachbuff passed.
void AutoZK3phe::Farm3phevitri(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t MapID,
                               std::int32_t toadoX,
                               std::int32_t toadoy,
                               std::uint8_t /*cachbuff*/) {
    if (MapID == places::kThatLacNhai) {
        Farm3pheTLN(index, Hwnd, hpro, places::kThatLacNhai, toadoX, toadoy, kVitriCachbuff);
    } else {
        Farm3phe(index, Hwnd, hpro, MapID, toadoX, toadoy, kVitriCachbuff);
    }
}

// Thái Hư tree visit, wholly gated by kTreePeriod. Each step that acts ends the call: first the
// reward option, then the click on the tree; only when neither acts does the character travel to
// the own capital if off MapID, or resend the long move to the tree's point on its own period.
void AutoZK3phe::DenCayThaiHu(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::int32_t MapID,
                              std::int32_t toadoX,
                              std::int32_t toadoy,
                              std::uint8_t /*cachbuff*/) {
    const auto game = Game();
    if (!Due(game, index, kTreePeriod)) {
        return;
    }
    // A true result from ChonMenuTheoChu means the reward option was chosen, so nothing else runs
    // this call.
    if (gameaccess::ChonMenuTheoChu(game, Hwnd, kTreeReward, hpro)) {
        return;
    }
    if (TalkStep(game, index, Hwnd, hpro, kTree, kTreeTalkPeriod, kTreeTalkDistance)) {
        return;
    }
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    if (character->NhanVatMapHT() != MapID) {
        AutoDangKy3Phe1(index, Hwnd, hpro, kToOwnCapital);
    } else if (Due(game, index, kTreeTravelPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, toadoX, toadoy, MapID);
    }
}

}  // namespace automation::events
