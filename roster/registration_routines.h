// The event registrations that both the time-of-day schedule and the main-function dispatcher
// start, by their own names and arguments.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace roster {

class RegistrationRoutines {
  public:
    virtual ~RegistrationRoutines() = default;

    // AutoDangKy2
    virtual void AutoTreoTMTNgoai(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t cityKind) = 0;
    virtual void AutoDangKyAnOan(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t kind) = 0;
    // Its index is 16-bit.
    virtual void NhanThuongLSV(std::int16_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::uint8_t kieunhan) = 0;
    virtual void AutoLSVSuper(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::uint8_t KIEU) = 0;
    virtual void AutoDangKyTYVo(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro) = 0;
};

}  // namespace roster
