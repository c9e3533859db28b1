// The event registrations the schedule and the main functions share, forwarded to the one
// AutoDangKy2.
#pragma once

#include "automation/events/auto_dang_ky2.h"

namespace automation {

// Implements five overrides of Routines by passing each call, with its arguments unchanged, to the
// one AutoDangKy2 held by reference. A derived class reaches the same object through the protected
// m_dangKy2 to add further forwards. Only the reference is stored, so the AutoDangKy2 must outlive
// this object.
template <class Routines>
class RegistrationForwards : public Routines {
  public:
    explicit RegistrationForwards(events::AutoDangKy2& dangKy2) : m_dangKy2(dangKy2) {}

    void AutoTreoTMTNgoai(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::uint8_t cityKind) override {
        m_dangKy2.AutoTreoTMTNgoai(index, Hwnd, hpro, cityKind);
    }
    void AutoDangKyAnOan(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::uint8_t kind) override {
        m_dangKy2.AutoDangKyAnOan(index, Hwnd, hpro, kind);
    }
    // index comes in as 16 bits here, unlike the 32-bit index of the other forwards, and is passed
    // on at that width.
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
    void AutoDangKyTYVo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) override {
        m_dangKy2.AutoDangKyTYVo(index, Hwnd, hpro);
    }

  protected:
    // Being a reference, it cannot be reseated and leaves the class without a default constructor.
    events::AutoDangKy2& m_dangKy2;
};

}  // namespace automation
