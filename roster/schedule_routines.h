// The event and travel routines the time-of-day schedule starts, by their own names and arguments.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace roster {

class ScheduleRoutines {
  public:
    virtual ~ScheduleRoutines() = default;

    // AutoDangKy2
    virtual void AutoTreoTMTNgoai(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t variant) = 0;
    virtual void AutoDangKyAnOan(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t variant) = 0;
    virtual void NhanThuongLSV(std::int16_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::uint8_t kieunhan) = 0;
    virtual void AutoLSVSuper(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::uint8_t KIEU) = 0;
    virtual void AutoDangKyLSV3(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro) = 0;
    virtual void AutoDangKyTYVo(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro) = 0;
    // AutoGiaNhap
    virtual void AutoDiChuyenZK(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::uint8_t kieutheosau) = 0;
};

}  // namespace roster
