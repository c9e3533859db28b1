// The routines the time-of-day schedule starts, reached through the one instance of each class.
#pragma once

#include "automation/events/auto_dang_ky2.h"
#include "automation/quests/auto_gia_nhap.h"
#include "roster/schedule_routines.h"

namespace automation {

class ScheduleDispatch final : public roster::ScheduleRoutines {
  public:
    ScheduleDispatch(events::AutoDangKy2& dangKy2, quests::AutoGiaNhap& giaNhap)
        : m_dangKy2(dangKy2), m_giaNhap(giaNhap) {}

    void AutoTreoTMTNgoai(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::uint8_t variant) override {
        m_dangKy2.AutoTreoTMTNgoai(index, Hwnd, hpro, variant);
    }
    void AutoDangKyAnOan(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::uint8_t variant) override {
        m_dangKy2.AutoDangKyAnOan(index, Hwnd, hpro, variant);
    }
    void NhanThuongLSV(std::int16_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro,
                       std::uint8_t kieunhan) override {
        m_dangKy2.NhanThuongLSV(index, Hwnd, hpro, kieunhan);
    }
    void AutoLSVSuper(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::uint8_t KIEU) override {
        m_dangKy2.AutoLSVSuper(index, Hwnd, hpro, KIEU);
    }
    void AutoDangKyLSV3(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) override {
        m_dangKy2.AutoDangKyLSV3(index, Hwnd, hpro);
    }
    void AutoDangKyTYVo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) override {
        m_dangKy2.AutoDangKyTYVo(index, Hwnd, hpro);
    }

    void AutoDiChuyenZK(std::int32_t index,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::uint8_t kieutheosau) override {
        m_giaNhap.AutoDiChuyenZK(index, Hwnd, hpro, kieutheosau);
    }

  private:
    events::AutoDangKy2& m_dangKy2;
    quests::AutoGiaNhap& m_giaNhap;
};

}  // namespace automation
