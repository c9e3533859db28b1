// The main-function dispatcher: every code's routine with the character's triple and the fixed
// constants, recorded through a recorder of its routines; the school-join entry by cbgianhap; the
// switches; and the composite's wiring seen as the first command in the simulated client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/automation/travel/travel_fixture.h"

namespace {

using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

// Each call as "Name index/window/process[ constant]"; entry 3's routine takes the handles the
// other way round and is recorded in the same order as the others.
class RecordingMainFunctions final : public automation::quests::MainFunctionRoutines {
  public:
    explicit RecordingMainFunctions(Lines& log) : m_log(log) {}

    using Window = platform::WindowId;
    using Process = platform::ProcessHandle;

    void AutoTaiNguyen(std::int32_t i, Window w, Process p) override { Log("AutoTaiNguyen", i, w, p); }
    void AutoTrongCay(std::int32_t i, Process p, Window w) override { Log("AutoTrongCay", i, w, p); }
    void AutoTrongCayTuLinh(std::int32_t i, Window w, Process p) override {
        Log("AutoTrongCayTuLinh", i, w, p);
    }
    void AutoTrongBatNhaTo(std::int32_t i, Window w, Process p) override {
        Log("AutoTrongBatNhaTo", i, w, p);
    }
    void AutoCheSau(std::int32_t i, Window w, Process p) override { Log("AutoCheSau", i, w, p); }
    void AutoNopBNCT(std::int32_t i, Window w, Process p) override { Log("AutoNopBNCT", i, w, p); }
    void AutoDangKy(std::int32_t i, Window w, Process p) override { Log("AutoDangKy", i, w, p); }
    void AutoVuotAiTromNgoc(std::int32_t i, Window w, Process p) override {
        Log("AutoVuotAiTromNgoc", i, w, p);
    }
    void AutoDangKy3(std::int32_t i, Window w, Process p) override { Log("AutoDangKy3", i, w, p); }
    void AutoTreoTMTNgoai(std::int32_t i, Window w, Process p, std::uint8_t k) override {
        Log("AutoTreoTMTNgoai", i, w, p, k);
    }
    void AutoDangKyAnOan(std::int32_t i, Window w, Process p, std::uint8_t k) override {
        Log("AutoDangKyAnOan", i, w, p, k);
    }
    void NhanThuongLSV(std::int16_t i, Window w, Process p, std::uint8_t k) override {
        Log("NhanThuongLSV", i, w, p, k);
    }
    void AutoLSVSuper(std::int32_t i, Window w, Process p, std::uint8_t k) override {
        Log("AutoLSVSuper", i, w, p, k);
    }
    void AutoDangKyLSV1(std::int32_t i, Window w, Process p) override { Log("AutoDangKyLSV1", i, w, p); }
    void AutoDangKyTYVo(std::int32_t i, Window w, Process p) override { Log("AutoDangKyTYVo", i, w, p); }
    void AutoThienMonTran(std::int32_t i, Window w, Process p) override { Log("AutoThienMonTran", i, w, p); }
    void AutoNhanThuongTMT(std::int32_t i, Window w, Process p, std::uint8_t k) override {
        Log("AutoNhanThuongTMT", i, w, p, k);
    }
    void AutoTanThuThanhDo(std::int32_t i, Window w, Process p) override {
        Log("AutoTanThuThanhDo", i, w, p);
    }
    void AutoGiaNhap5doc(std::int32_t i, Window w, Process p) override { Log("AutoGiaNhap5doc", i, w, p); }
    void AutoGiaNhapVoDang(std::int32_t i, Window w, Process p) override {
        Log("AutoGiaNhapVoDang", i, w, p);
    }
    void AutoGiaNhapThieuL(std::int32_t i, Window w, Process p) override {
        Log("AutoGiaNhapThieuL", i, w, p);
    }
    void AutoGiaNhapMonPhaiConLon(std::int32_t i, Window w, Process p) override {
        Log("AutoGiaNhapMonPhaiConLon", i, w, p);
    }
    void AutoGiaNhapMonPhaiMinhgiao(std::int32_t i, Window w, Process p) override {
        Log("AutoGiaNhapMonPhaiMinhgiao", i, w, p);
    }
    void AutoGiaNhapMonPhaiThuyYen(std::int32_t i, Window w, Process p, std::int32_t k) override {
        Log("AutoGiaNhapMonPhaiThuyYen", i, w, p, k);
    }
    void AutoHNCC3Phe(std::int32_t i, Window w, Process p) override { Log("AutoHNCC3Phe", i, w, p); }
    void AutoKinhThu3phe(std::int32_t i, Window w, Process p, std::uint8_t k) override {
        Log("AutoKinhThu3phe", i, w, p, k);
    }
    void AutoDangKy3Phe1(std::int32_t i, Window w, Process p, std::int32_t k) override {
        Log("AutoDangKy3Phe1", i, w, p, k);
    }
    void AutoThitNuong(std::int32_t i, Window w, Process p) override { Log("AutoThitNuong", i, w, p); }
    void AutoFarmQuaiNgoaiThanh(std::int32_t i, Window w, Process p, std::uint8_t k) override {
        Log("AutoFarmQuaiNgoaiThanh", i, w, p, k);
    }
    void HoTroVuotAiDHCBeta(std::int32_t i, Window w, Process p, std::int32_t k, std::int32_t c) override {
        Log("HoTroVuotAiDHCBeta", i, w, p, k, c);
    }
    void HoTroVuotAiNhatDo(std::int32_t i, Window w, Process p) override {
        Log("HoTroVuotAiNhatDo", i, w, p);
    }

  private:
    template <class... Constants>
    void Log(const char* name, std::int64_t i, Window w, Process p, Constants... constants) {
        std::string line = std::string(name) + " " + std::to_string(i) + "/" + std::to_string(w.value) + "/" +
                           std::to_string(p.value);
        ((line += " " + std::to_string(static_cast<std::int64_t>(constants))), ...);
        m_log.push_back(std::move(line));
    }

    Lines& m_log;
};

// Handles the dispatcher passes on untouched: neither is the character's own, so a routine that
// received the record's handles instead would show.
constexpr platform::WindowId kWindow{4101};
constexpr platform::ProcessHandle kProcess{4202};

class MainFunctions : public TravelFixture {
  protected:
    void SetUp() override {
        Start(World(100, 47000, 95000));
        dispatcher.Wire(*list, recorder);
    }
    settings::FunctionCls& F() { return record->FunctionCls(); }
    // One call with `code` chosen: what it called.
    Lines Dispatch(std::int32_t code, std::uint8_t enable = 1) {
        log.clear();
        F().cbchucnangchinh = static_cast<std::int16_t>(code);
        dispatcher.AutoChucNangChinhDispatch(index, kWindow, kProcess, enable);
        return log;
    }
    // The line of one call with the character's triple.
    std::string Call(const std::string& name, const std::string& constants = "") const {
        return name + " " + std::to_string(index) + "/" + std::to_string(kWindow.value) + "/" +
               std::to_string(kProcess.value) + (constants.empty() ? "" : " " + constants);
    }

    Lines log;
    RecordingMainFunctions recorder{log};
    automation::quests::AutoChucNangChinh dispatcher{[this] { return combat->Actions().Game(); }};
};
QUORLIN_FOR_BOTH_EDITIONS(MainFunctions);

TEST_P(MainFunctions, EveryCodeReachesItsRoutineWithItsConstants) {
    struct Row {
        std::int32_t code;
        Lines calls;
    };
    const std::vector<Row> rows = {
        {-32768, {}},
        {-1, {}},
        {0, {}},
        {1, {}},
        {2, {Call("AutoTaiNguyen")}},
        {3, {Call("AutoTrongCay")}},
        {4, {Call("AutoTrongCayTuLinh")}},
        {5, {Call("AutoTrongBatNhaTo")}},
        {6, {Call("AutoDangKy")}},
        {7, {Call("AutoDangKy")}},
        {8, {Call("AutoDangKy")}},
        {9, {Call("AutoDangKy3")}},
        {10, {Call("AutoTreoTMTNgoai", "0")}},
        {11, {Call("AutoTanThuThanhDo")}},
        {12, {}},  // cbgianhap at its starting 0
        {13, {}},
        {14, {}},
        {15, {Call("AutoVuotAiTromNgoc")}},
        {16, {Call("AutoCheSau")}},
        {17, {}},
        {18, {}},
        {19, {Call("AutoNopBNCT")}},
        {20, {Call("AutoHNCC3Phe")}},
        {21, {}},
        {22, {Call("AutoDangKyAnOan", "0")}},
        {23, {Call("NhanThuongLSV", "0")}},
        {24, {Call("AutoLSVSuper", "0")}},
        {25, {Call("AutoDangKyLSV1")}},
        {26, {Call("NhanThuongLSV", "1")}},
        {27, {Call("AutoLSVSuper", "0")}},
        {28, {Call("AutoDangKyTYVo")}},
        {29, {Call("AutoGiaNhap5doc")}},
        {30, {Call("AutoGiaNhapMonPhaiMinhgiao")}},
        {31, {Call("AutoGiaNhapMonPhaiThuyYen", "0")}},
        {32, {Call("AutoThienMonTran")}},
        {33, {Call("AutoNhanThuongTMT", "0")}},
        {34, {Call("AutoGiaNhapMonPhaiConLon")}},
        {35, {Call("AutoHNCC3Phe")}},
        {36, {Call("AutoKinhThu3phe", "0")}},
        {37, {Call("AutoDangKy3Phe1", "9")}},
        {38, {}},
        {39, {}},
        {40, {Call("AutoGiaNhapThieuL")}},
        {41, {Call("AutoThitNuong")}},
        {42, {Call("AutoFarmQuaiNgoaiThanh", "1")}},
        {43, {Call("AutoGiaNhapVoDang")}},
        {44, {Call("HoTroVuotAiDHCBeta", "0 0"), Call("HoTroVuotAiNhatDo")}},  // the run first
        {45, {}},
        {32767, {}},
    };
    // One dispatcher, the codes switched between calls: nothing carries over.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(Dispatch(r.code), r.calls);
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(Dispatch(r.code, 0), Lines{});
    }
}

TEST_P(MainFunctions, TheSchoolJoinEntryRunsTheJoinCbgianhapNames) {
    struct Row {
        std::uint8_t cbgianhap;
        Lines calls;
    };
    const std::vector<Row> rows = {
        {0, {}},  // not the chooser's Ngũ Độc: the entry itself runs nothing for 0
        {1, {Call("AutoGiaNhap5doc")}},
        {2, {Call("AutoGiaNhapMonPhaiConLon")}},
        {3, {Call("AutoGiaNhapMonPhaiThuyYen", "0")}},
        {4, {Call("AutoGiaNhapMonPhaiMinhgiao")}},
        {5, {}},
        {255, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.cbgianhap));
        F().cbgianhap = r.cbgianhap;
        EXPECT_EQ(Dispatch(12), r.calls);
        EXPECT_EQ(Dispatch(29), Lines{Call("AutoGiaNhap5doc")});  // the direct join ignores it
    }
}

TEST_P(MainFunctions, AnIndexWithoutARecordCallsNothing) {
    F().cbchucnangchinh = 19;
    log.clear();
    dispatcher.AutoChucNangChinhDispatch(index + 1, kWindow, kProcess, 1);
    dispatcher.AutoChucNangChinhDispatch(0, kWindow, kProcess, 1);
    EXPECT_EQ(log, Lines{});
}

// The composite's dispatcher reaches the real routine of each class: what the client receives
// at TimeAuto 0, the character put back on map 100 each time.
TEST_P(MainFunctions, TheCompositesDispatcherReachesTheRealRoutines) {
    const auto say = [](const std::string& text) { return "say Chat(\"Gần\",\"" + text + "\")"; };
    struct Row {
        std::int32_t code;
        Lines sent;
    };
    const std::vector<Row> rows = {
        {4, {say("  <bclr=Yellow> ZK  : <bclr=blue>   Không có Cây Tứ Linh")}},
        {19, {"move 47104,95354@100"}},  // the envoy
        {8, {"move 43103,91654@200", say("<bclr=yellow>ZK : <bclr=blue>Báo danh :Nhạn Môn Rực Lửa")}},
        {15, {"move 52898,101382@150"}},
        {9,
         {say("  <bclr=Yellow> ZK  : <bclr=blue>   Đang Đến Tư Mã Tấn Nguyên để Đăng Ký"),
          "move 46134,89183@350"}},
        {22, {"move 51603,94178@350"}},  // to the league hall
        {28, {"move 44494,90221@200"}},
        {29, {"move 51682,101878@407"}},
        {30, {"move 46507,96265@152"}},
        {31, {say("  <bclr=Yellow> ZK  : <bclr=blue> Phải thang Thái xong mới vào Thúy Yên Phái được ")}},
        {34,
         {say("  <bclr=Yellow> ZK  : <bclr=blue> VOZ chưa mở Song Tu Cho Volam2, Bạn đã vào Phái rồi"),
          "move 50496,102273@509"}},
        {40, {"command14 1", "move 51184,101800@204"}},
        {43, {"move 58604,106402@312"}},
        {20, {"move 48134,92263@100", "talk 1001"}},
        {41, {say("<bclr=yellow>ZK: <bclr=blue>Tỡm Bạch Tiên Sinh : Nhan nhiệm vụ nào")}},
        {42, {"move 0,0@0"}},  // no farm spot of its own set
    };
    F().chkbaodanh1 = 1;  // the battlefield registration switched on
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        MoveTo(100, 47000, 95000);
        CloseDialog();
        F().cbchucnangchinh = static_cast<std::int16_t>(r.code);
        const auto sent = Once(
            0, [&] { automations.ObjAutoChucNangChinh().AutoChucNangChinhDispatch(index, W(), P(), 1); });
        EXPECT_EQ(sent, r.sent);
    }
}

}  // namespace
