// Auto2thitnuong: the grilled-meat quest: take it from Bạch Tiên Sinh, collect the meat at the
// weekday's spot, hand it in. One tick a call; the quest's state lives in the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "automation/events/event_steps.h"
#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/roster_context.h"

namespace automation::quests {

class Auto2thitnuong {
  public:
    Auto2thitnuong(roster::RosterContext& context, roster::GameActionAccess& actions)
        : m_ctx(context), m_actions(actions) {}

    // One step by the quest step: take the quest, collect the meat or hand the quest in; a dead
    // character is sent to town first.
    void AutoThitNuong(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Every 4000 ms, while the character's state is 0: the long move to Bạch Tiên Sinh of the
    // current map's city.
    void MoveToBachTienSinh(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Every 4000 ms, while the character's state is 0: a random walk about the weekday's spot.
    void MoveToThitNuong(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // A long move to a random point within phamvi cells of (x, y) (0: the character's position)
    // on map (0: the current map), the generator reseeded from the clock first; nothing when
    // kiemtra is set and the character's state is not 0, or when the point does not fit a Long.
    void AutoMoveRandom(std::int32_t index,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::int32_t x,
                        std::int32_t y,
                        std::int32_t map,
                        std::int32_t phamvi,
                        bool kiemtra);
    // The same point as a walk on the current map, without the state check. The last argument
    // has no effect.
    void AutoMoveRandomAP(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t x,
                          std::int32_t y,
                          std::int32_t phamvi,
                          std::int32_t unused);

  private:
    void TalkToBachTienSinh(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::string_view status,
                            std::string_view firstOption);
    // The walks' point about (x, y), 0 standing for the character's own coordinate.
    std::optional<events::WorldPoint> RandomPoint(const gameaccess::RosterCharacter& character,
                                                  std::int32_t x,
                                                  std::int32_t y,
                                                  std::int32_t phamvi);

    roster::RosterContext& m_ctx;
    roster::GameActionAccess& m_actions;
};

}  // namespace automation::quests
