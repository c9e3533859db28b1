// What the event routines call of the quest and travel routines. The quest routines build on the
// event routines as well, so the two meet here instead of linking each other both ways.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace automation::events {

class QuestRoutines {
  public:
    virtual ~QuestRoutines() = default;

    // AutoGiaNhap: 1 when the character is on MapID and its live position lies within
    // khoangcach of (toadoX, toadoy) on both axes, bounds included; else 0.
    virtual std::uint8_t Zelsosanhtoado(std::int32_t index,
                                        platform::ProcessHandle hpro,
                                        std::int32_t toadoX,
                                        std::int32_t toadoy,
                                        std::int32_t MapID,
                                        std::int32_t khoangcach) = 0;
    // AutoGiaNhap: one step of travelling to (toadoX, toadoy) on MapID.
    virtual void ShowLongMove(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::int32_t toadoX,
                              std::int32_t toadoy,
                              std::int32_t MapID) = 0;
    // AutoGiaNhap: one step of claiming the festival reward from the reward NPC of the city
    // kieugia names (0: of the current city).
    virtual void AutoNhanThuongTet(std::int32_t i,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::int32_t kieugia) = 0;
};

}  // namespace automation::events
