// The routines the main-function dispatcher calls, reached through the one instance of each class.
#pragma once

#include "automation/events/auto_zk3phe.h"
#include "automation/quests/main_function_routines.h"
#include "automation/support/funchotrovuotai.h"

namespace automation {

class MainFunctionDispatch final : public quests::MainFunctionRoutines {
  public:
    MainFunctionDispatch(events::AutoZK3phe& zk3phe, support::Funchotrovuotai& hoTroVuotAi)
        : m_zk3phe(zk3phe), m_hoTroVuotAi(hoTroVuotAi) {}

    void AutoHNCC3Phe(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) override {
        m_zk3phe.AutoHNCC3Phe(index, Hwnd, hpro);
    }
    void AutoKinhThu3phe(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::uint8_t cachbuff) override {
        m_zk3phe.AutoKinhThu3phe(index, Hwnd, hpro, cachbuff);
    }
    void AutoDangKy3Phe1(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::int32_t Kieuden) override {
        m_zk3phe.AutoDangKy3Phe1(index, Hwnd, hpro, Kieuden);
    }
    void HoTroVuotAiDHCBeta(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::int32_t kieuvuot,
                            std::int32_t cachvvuot) override {
        m_hoTroVuotAi.HoTroVuotAiDHCBeta(index, Hwnd, hpro, kieuvuot, cachvvuot);
    }
    void HoTroVuotAiNhatDo(std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro) override {
        m_hoTroVuotAi.HoTroVuotAiNhatDo(index, Hwnd, hpro);
    }

  private:
    events::AutoZK3phe& m_zk3phe;
    support::Funchotrovuotai& m_hoTroVuotAi;
};

}  // namespace automation
