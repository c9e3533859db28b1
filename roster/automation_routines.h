// The automation routines the per-character tick runs, by their own names and arguments. The
// combat automations implement them; the tick does not look at their results.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"

namespace roster {

class CharacterAutomations {
  public:
    virtual ~CharacterAutomations() = default;

    // DotPhaoClss
    virtual void AutoReconect(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::uint8_t tkautologin) = 0;
    virtual void RunDotPhao(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::uint8_t enable) = 0;
    virtual void RunTheoSau(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::uint8_t enable) = 0;
    virtual void RunDiChuyen(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::uint8_t enable) = 0;
    virtual void AutoClickNPCNear(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t enable) = 0;
    virtual void AutoFightNPC(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::string_view name,
                              std::uint8_t kieudanh,
                              std::uint8_t enable) = 0;
    // AutoPKFight
    virtual void AutoFightMogNear(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int32_t enable,
                                  std::uint8_t mode) = 0;
};

}  // namespace roster
