// What the main-function dispatcher calls: one routine of the events, the quests, the farming or
// the dungeon runs for each main function. The composite forwards each to the single instance of
// its class; a test may hand in a recorder.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace automation::quests {

class MainFunctionRoutines {
  public:
    virtual ~MainFunctionRoutines() = default;

    // AutoZK3phe
    virtual void AutoHNCC3Phe(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;
    virtual void AutoKinhThu3phe(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t cachbuff) = 0;
    virtual void AutoDangKy3Phe1(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int32_t Kieuden) = 0;
    // Funchotrovuotai
    virtual void HoTroVuotAiDHCBeta(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t kieuvuot,
                                    std::int32_t cachvvuot) = 0;
    virtual void HoTroVuotAiNhatDo(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro) = 0;
};

}  // namespace automation::quests
