// The routines the time-of-day schedule starts, reached through the one instance of each class.
#pragma once

#include "automation/events/auto_dang_ky2.h"
#include "automation/quests/auto_gia_nhap.h"
#include "automation/registration_forwards.h"
#include "roster/schedule_routines.h"

namespace automation {

// Completes roster::ScheduleRoutines for the time-of-day schedule. The base supplies the
// registration forwards, AutoDangKyLSV3 goes to the same AutoDangKy2 through the inherited
// m_dangKy2, and AutoDiChuyenZK goes to AutoGiaNhap.
class ScheduleDispatch final : public RegistrationForwards<roster::ScheduleRoutines> {
  public:
    ScheduleDispatch(events::AutoDangKy2& dangKy2, quests::AutoGiaNhap& giaNhap)
        : RegistrationForwards(dangKy2), m_giaNhap(giaNhap) {}

    void AutoDangKyLSV3(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) override {
        m_dangKy2.AutoDangKyLSV3(index, Hwnd, hpro);
    }
    void AutoDiChuyenZK(std::int32_t index,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::uint8_t kieutheosau) override {
        m_giaNhap.AutoDiChuyenZK(index, Hwnd, hpro, kieutheosau);
    }

  private:
    // Held by reference like the base's AutoDangKy2, so the AutoGiaNhap must outlive the
    // dispatcher.
    quests::AutoGiaNhap& m_giaNhap;
};

}  // namespace automation
