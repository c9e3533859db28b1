// The routines the main-function dispatcher calls, reached through the one instance of each class.
#pragma once

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/auto_dang_ky_chientruong.h"
#include "automation/events/auto_zk3phe.h"
#include "automation/quests/auto_2thitnuong.h"
#include "automation/quests/auto_chuc_nang_chinh.h"
#include "automation/quests/auto_gia_nhap.h"
#include "automation/quests/main_function_routines.h"
#include "automation/registration_forwards.h"
#include "automation/support/auto_pk_new.h"
#include "automation/support/funchotrovuotai.h"

namespace automation {

// The classes whose single instances the main functions reach.
struct MainFunctionClasses {
    // The struct holds only references, so each instance it names must outlive the struct and
    // every MainFunctionDispatch built from it; copying the struct copies the references, not the
    // instances.
    quests::AutoChucNangChinh& chucNangChinh;
    events::AutoDangKyChientruong& dangKyChientruong;
    events::AutoDangKy2& dangKy2;
    quests::AutoGiaNhap& giaNhap;
    events::AutoZK3phe& zk3phe;
    quests::Auto2thitnuong& thitNuong;
    support::AutoPkNew& pkNew;
    support::Funchotrovuotai& hoTroVuotAi;
};

// Each override forwards its call, with the same arguments in the same order, to the one class
// instance that owns that routine, so the dispatcher can reach every routine through
// MainFunctionRoutines alone.
class MainFunctionDispatch final : public RegistrationForwards<quests::MainFunctionRoutines> {
  public:
    // The base is built from the argument's dangKy2 reference rather than from m, because a base
    // class is initialized before the members, so m is not yet set when the base constructor runs.
    explicit MainFunctionDispatch(MainFunctionClasses classes)
        : RegistrationForwards(classes.dangKy2), m(classes) {}

    using Window = platform::WindowId;
    using Process = platform::ProcessHandle;

    // The tree, resource, worm and certificate routines all live on chucNangChinh; the dispatcher
    // reaches them through codes 2, 3, 4, 5, 16 and 19.
    void AutoTaiNguyen(std::int32_t index, Window w, Process p) override {
        m.chucNangChinh.AutoTaiNguyen(index, w, p);
    }
    // The only routine here that takes the process handle before the window, so a caller must pass
    // (index, p, w); the dispatcher's code 3 keeps that order.
    void AutoTrongCay(std::int32_t index, Process p, Window w) override {
        m.chucNangChinh.AutoTrongCay(index, p, w);
    }
    void AutoTrongCayTuLinh(std::int32_t index, Window w, Process p) override {
        m.chucNangChinh.AutoTrongCayTuLinh(index, w, p);
    }
    void AutoTrongBatNhaTo(std::int32_t index, Window w, Process p) override {
        m.chucNangChinh.AutoTrongBatNhaTo(index, w, p);
    }
    void AutoCheSau(std::int32_t index, Window w, Process p) override {
        m.chucNangChinh.AutoCheSau(index, w, p);
    }
    void AutoNopBNCT(std::int32_t index, Window w, Process p) override {
        m.chucNangChinh.AutoNopBNCT(index, w, p);
    }

    // One routine serves all three battlefield codes 6, 7 and 8, and it reads the main function
    // itself to tell them apart.
    void AutoDangKy(std::int32_t index, Window w, Process p) override {
        m.dangKyChientruong.AutoDangKy(index, w, p);
    }

    void AutoVuotAiTromNgoc(std::int32_t index, Window w, Process p) override {
        m.dangKy2.AutoVuotAiTromNgoc(index, w, p);
    }
    // The dispatcher reaches the dangKy2 routines by codes 9 (AutoDangKy3), 15
    // (AutoVuotAiTromNgoc), 25 (AutoDangKyLSV1), 32 (AutoThienMonTran) and 33 (AutoNhanThuongTMT).
    void AutoDangKy3(std::int32_t index, Window w, Process p) override { m.dangKy2.AutoDangKy3(index, w, p); }
    void AutoDangKyLSV1(std::int32_t index, Window w, Process p) override {
        m.dangKy2.AutoDangKyLSV1(index, w, p);
    }
    void AutoThienMonTran(std::int32_t index, Window w, Process p) override {
        m.dangKy2.AutoThienMonTran(index, w, p);
    }
    // kieunhan is passed on unchanged; the dispatcher's code 33 passes 0.
    void AutoNhanThuongTMT(std::int32_t index, Window w, Process p, std::uint8_t kieunhan) override {
        m.dangKy2.AutoNhanThuongTMT(index, w, p, kieunhan);
    }

    void AutoTanThuThanhDo(std::int32_t index, Window w, Process p) override {
        m.giaNhap.AutoTanThuThanhDo(index, w, p);
    }
    // Here the index is named i, but it is the same roster position as index in the other
    // routines.
    void AutoGiaNhap5doc(std::int32_t i, Window w, Process p) override { m.giaNhap.AutoGiaNhap5doc(i, w, p); }
    void AutoGiaNhapVoDang(std::int32_t i, Window w, Process p) override {
        m.giaNhap.AutoGiaNhapVoDang(i, w, p);
    }
    void AutoGiaNhapThieuL(std::int32_t i, Window w, Process p) override {
        m.giaNhap.AutoGiaNhapThieuL(i, w, p);
    }
    void AutoGiaNhapMonPhaiConLon(std::int32_t i, Window w, Process p) override {
        m.giaNhap.AutoGiaNhapMonPhaiConLon(i, w, p);
    }
    void AutoGiaNhapMonPhaiMinhgiao(std::int32_t i, Window w, Process p) override {
        m.giaNhap.AutoGiaNhapMonPhaiMinhgiao(i, w, p);
    }
    // The dispatcher passes a KIEU of 0, both for code 31 and for code 12 when cbgianhap is 3.
    void AutoGiaNhapMonPhaiThuyYen(std::int32_t index, Window w, Process p, std::int32_t KIEU) override {
        m.giaNhap.AutoGiaNhapMonPhaiThuyYen(index, w, p, KIEU);
    }

    void AutoHNCC3Phe(std::int32_t index, Window w, Process p) override {
        m.zk3phe.AutoHNCC3Phe(index, w, p);
    }
    // The dispatcher's code 36 passes a cachbuff of 0.
    void AutoKinhThu3phe(std::int32_t index, Window w, Process p, std::uint8_t cachbuff) override {
        m.zk3phe.AutoKinhThu3phe(index, w, p, cachbuff);
    }
    // The dispatcher's code 37 passes a Kieuden of 9.
    void AutoDangKy3Phe1(std::int32_t index, Window w, Process p, std::int32_t Kieuden) override {
        m.zk3phe.AutoDangKy3Phe1(index, w, p, Kieuden);
    }

    void AutoThitNuong(std::int32_t index, Window w, Process p) override {
        m.thitNuong.AutoThitNuong(index, w, p);
    }

    // The dispatcher's code 42 passes a cachbuff of 1.
    void AutoFarmQuaiNgoaiThanh(std::int32_t index, Window w, Process p, std::uint8_t cachbuff) override {
        m.pkNew.AutoFarmQuaiNgoaiThanh(index, w, p, cachbuff);
    }

    // Code 44 calls this with kieuvuot and cachvvuot both 0, then calls HoTroVuotAiNhatDo on the
    // same tick.
    void HoTroVuotAiDHCBeta(std::int32_t index,
                            Window w,
                            Process p,
                            std::int32_t kieuvuot,
                            std::int32_t cachvvuot) override {
        m.hoTroVuotAi.HoTroVuotAiDHCBeta(index, w, p, kieuvuot, cachvvuot);
    }
    void HoTroVuotAiNhatDo(std::int32_t index, Window w, Process p) override {
        m.hoTroVuotAi.HoTroVuotAiNhatDo(index, w, p);
    }

  private:
    // m is a copy of the constructor's struct, but it shares the referenced instances with every
    // other holder of those references.
    MainFunctionClasses m;
};

}  // namespace automation
