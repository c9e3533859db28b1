// What the main-function dispatcher calls: one routine of the events, the quests, the farming or
// the dungeon runs for each main function. The composite forwards each to the single instance of
// its class (the planting, hand-in, gathering and worm-breeding routines to the dispatcher's own
// class); a test may hand in a recorder.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "roster/registration_routines.h"

namespace automation::quests {

// The registrations the schedule starts too come from the shared part.
class MainFunctionRoutines : public roster::RegistrationRoutines {
  public:
    // AutoChucNangChinh
    virtual void AutoTaiNguyen(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;
    // The process handle comes second, as the routine takes it.
    virtual void AutoTrongCay(std::int32_t index, platform::ProcessHandle hpro, platform::WindowId Hwnd) = 0;
    // Pure virtual, like every member here, so any concrete set, the composite or a test recorder,
    // must supply each one; unlike AutoTrongCay it takes the window before the process handle.
    virtual void AutoTrongCayTuLinh(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro) = 0;
    // Same argument order as AutoTrongCayTuLinh: index, window, then process handle.
    virtual void AutoTrongBatNhaTo(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro) = 0;
    // AutoCheSau and AutoNopBNCT take only the three common arguments, in the window-first order.
    virtual void AutoCheSau(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;
    virtual void AutoNopBNCT(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;

    // AutoDangKyChientruong
    virtual void AutoDangKy(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;

    // AutoDangKy2, besides the shared registrations
    virtual void AutoDangKy3(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;
    virtual void AutoVuotAiTromNgoc(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro) = 0;
    virtual void AutoDangKyLSV1(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro) = 0;
    virtual void AutoThienMonTran(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro) = 0;
    // The one registration here with an extra argument, kieunhan; this interface sets no range on
    // it and leaves its use to the implementation.
    virtual void AutoNhanThuongTMT(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::uint8_t kieunhan) = 0;

    // AutoGiaNhap
    virtual void AutoTanThuThanhDo(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro) = 0;
    // These joins name the character index i; it is the same first argument the other routines
    // call index.
    virtual void AutoGiaNhap5doc(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;
    virtual void AutoGiaNhapVoDang(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;
    virtual void AutoGiaNhapThieuL(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;
    // AutoGiaNhap's version checks the body type first and, from type 3 up, only posts a status
    // line.
    virtual void AutoGiaNhapMonPhaiConLon(std::int32_t i,
                                          platform::WindowId Hwnd,
                                          platform::ProcessHandle hpro) = 0;
    // AutoGiaNhap's version answers its dialog and clicks the flag before it returns early for a
    // character already in a school.
    virtual void AutoGiaNhapMonPhaiMinhgiao(std::int32_t i,
                                            platform::WindowId Hwnd,
                                            platform::ProcessHandle hpro) = 0;
    // KIEU is a plain int; AutoGiaNhapMonPhai passes 0 for it.
    virtual void AutoGiaNhapMonPhaiThuyYen(std::int32_t index,
                                           platform::WindowId Hwnd,
                                           platform::ProcessHandle hpro,
                                           std::int32_t KIEU) = 0;

    // AutoZK3phe
    virtual void AutoHNCC3Phe(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;
    // cachbuff is one byte here, as in AutoFarmQuaiNgoaiThanh; Kieuden below is a full 32-bit
    // value with no range given here.
    virtual void AutoKinhThu3phe(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t cachbuff) = 0;
    virtual void AutoDangKy3Phe1(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int32_t Kieuden) = 0;

    // Auto2thitnuong
    virtual void AutoThitNuong(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) = 0;

    // AutoPkNew
    virtual void AutoFarmQuaiNgoaiThanh(std::int32_t index,
                                        platform::WindowId Hwnd,
                                        platform::ProcessHandle hpro,
                                        std::uint8_t cachbuff) = 0;

    // Funchotrovuotai
    virtual void HoTroVuotAiDHCBeta(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t kieuvuot,
                                    std::int32_t cachvvuot) = 0;
    // Unlike HoTroVuotAiDHCBeta, it takes no kieuvuot or cachvvuot, only the three common
    // arguments.
    virtual void HoTroVuotAiNhatDo(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro) = 0;
};

}  // namespace automation::quests
