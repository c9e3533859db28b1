// The places of the tournament, the league hall and the league cities that AutoDangKy2's and
// AutoZK3phe's registrations share, and the maps whose coachmen lead back to Tuyền Châu.
#pragma once

#include <array>
#include <cstdint>

#include "automation/events/three_faction_places.h"

namespace automation::events::places {

inline constexpr std::int32_t kTuyenChau = 100;
inline constexpr std::int32_t kDuongChau = 150;
inline constexpr std::int32_t kBienKinh = 200;
inline constexpr std::int32_t kThanhDo = 300;
inline constexpr std::int32_t kTuongDuong = 350;
inline constexpr std::int32_t kVoLamMinh = 425;
inline constexpr std::int32_t kLeagueWaiting = 6067;
inline constexpr std::int32_t kAnOanArena = 6076;
inline constexpr std::int32_t kSingleCombatArea = 971;
inline constexpr std::int32_t kTournamentWaiting = 7100;
inline constexpr std::int32_t kLeagueHall = 8899;

// The faction maps and Võ Lâm Minh, left by AutoDangKy3Phe1's road to Tuyền Châu.
constexpr bool IsFactionOrGateway(std::int32_t map) {
    return IsCapitalMap(map) || map == kThatLacNhai || map == kVoLamMinh;
}

// The tournament envoy in Biện Kinh, and the centre of the single-combat area's random walk.
inline constexpr Place kTournamentEnvoy{kBienKinh, 44494, 90221};
inline constexpr std::int32_t kCombatCentreX = 51129, kCombatCentreY = 103529;

// A rectangle of map cells (bounds included) and the point a walk out of it goes to.
struct CellRegion {
    std::int32_t lowColumn, highColumn, lowRow, highRow;
    std::int32_t x, y;
};
// The league hall's four regions, each with its walk toward the An Oan registrar.
inline constexpr std::array<CellRegion, 4> kTowardAnOanRegistrar{{
    {167, 173, 159, 163, 43575, 83761},
    {159, 166, 167, 171, 42469, 86216},
    {172, 178, 172, 177, 44462, 89636},
    {183, 190, 169, 172, 47594, 88109},
}};

// The receptionist of the league hall and the reward official stand at the same point of each
// league city, listed by the city switch FunctionCls.cbnhanthuonganoan (0, 1, 2).
inline constexpr Place kLeagueTuongDuong{kTuongDuong, 51603, 94178};
inline constexpr Place kLeagueDuongChau{kDuongChau, 56876, 99921};
inline constexpr Place kLeagueThanhDo{kThanhDo, 59166, 113818};
inline constexpr std::array<Place, 3> kLeagueCityBySwitch{
    {kLeagueTuongDuong, kLeagueDuongChau, kLeagueThanhDo}};

}  // namespace automation::events::places
