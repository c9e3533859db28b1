// The event and travel routines the time-of-day schedule starts, by their own names and arguments.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "roster/registration_routines.h"

namespace roster {

class ScheduleRoutines : public RegistrationRoutines {
  public:
    // AutoDangKy2
    virtual void AutoDangKyLSV3(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro) = 0;
    // AutoGiaNhap
    virtual void AutoDiChuyenZK(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::uint8_t kieutheosau) = 0;
};

}  // namespace roster
