// The routines the time-of-day schedule starts, reached through the one instance of each class.
// The event-registration routines it names are not built yet, so their codes do nothing.
#pragma once

#include "automation/quests/auto_gia_nhap.h"
#include "roster/schedule_routines.h"

namespace automation {

class ScheduleDispatch final : public roster::ScheduleRoutines {
  public:
    explicit ScheduleDispatch(quests::AutoGiaNhap& giaNhap) : m_giaNhap(giaNhap) {}

    void AutoTreoTMTNgoai(std::int32_t, platform::WindowId, platform::ProcessHandle, std::uint8_t) override {}
    void AutoDangKyAnOan(std::int32_t, platform::WindowId, platform::ProcessHandle, std::uint8_t) override {}
    void NhanThuongLSV(std::int16_t, platform::WindowId, platform::ProcessHandle, std::uint8_t) override {}
    void AutoLSVSuper(std::int32_t, platform::WindowId, platform::ProcessHandle, std::uint8_t) override {}
    void AutoDangKyLSV3(std::int32_t, platform::WindowId, platform::ProcessHandle) override {}
    void AutoDangKyTYVo(std::int32_t, platform::WindowId, platform::ProcessHandle) override {}

    void AutoDiChuyenZK(std::int32_t index,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::uint8_t kieutheosau) override {
        m_giaNhap.AutoDiChuyenZK(index, Hwnd, hpro, kieutheosau);
    }

  private:
    quests::AutoGiaNhap& m_giaNhap;
};

}  // namespace automation
