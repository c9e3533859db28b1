// AutoDangKy2: the event registrations. For now the helpers the other routines call: leaving a
// special map for the starting city, the cell-rectangle test and the two random steps.
#pragma once

#include <cstdint>
#include <optional>

#include "automation/events/auto_zk3phe.h"
#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/roster_context.h"

namespace automation::events {

class AutoDangKy2 {
  public:
    AutoDangKy2(roster::RosterContext& context, roster::GameActionAccess& actions, AutoZK3phe& zk3phe)
        : m_ctx(context), m_actions(actions), m_zk3phe(zk3phe) {}

    // One step of leaving the current map unless it is one of Map1, Map2, Map3 or MapChinh: the
    // faction maps by the coachmen, map 808 by its coachman, the league hall by its usher. kieu1
    // has no effect. Always 0.
    std::uint8_t RoiKhoiBanDo(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::int32_t Map1,
                              std::int32_t Map2,
                              std::int32_t Map3,
                              std::int32_t MapChinh,
                              std::int32_t kieu1);

    // 1 when the character is on `map` and its live cell lies inside the columns and rows given,
    // bounds included; else 0. The last argument has no effect.
    std::uint8_t SoSanhVitriMap(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t lowColumn,
                                std::int32_t highColumn,
                                std::int32_t lowRow,
                                std::int32_t highRow,
                                std::int32_t map,
                                std::int32_t unused);

    // A long move to a random point within `range` cells of (X, Y) (0: the character's position)
    // on `map` (0: the current map); nothing when checkState is set and the character's state is
    // not 0.
    void AutoMoveRandom(std::int32_t index,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::int32_t X,
                        std::int32_t Y,
                        std::int32_t map,
                        std::int32_t range,
                        bool checkState);
    // A walk to a random point within `range` cells of (X, Y) on the current map. The last
    // argument has no effect.
    void AutoMoveRandomAP(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t X,
                          std::int32_t Y,
                          std::int32_t range,
                          bool unused);

  private:
    struct Point {
        std::int32_t x, y;
    };
    // The random point around (X, Y); the generator is reseeded from the clock first. Nothing
    // when the point does not fit a Long (then nothing is sent).
    std::optional<Point> RandomPoint(std::int32_t X, std::int32_t Y, std::int32_t range);
    void WalkOutOfLeagueHall(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::GameActionAccess& m_actions;
    AutoZK3phe& m_zk3phe;
};

}  // namespace automation::events
