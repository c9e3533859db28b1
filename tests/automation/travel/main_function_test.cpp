// The main-function dispatcher: every code's routine with the character's triple and the fixed
// constants, recorded through a recorder of its routines; the school-join entry by cbgianhap; the
// switches; and the composite's wiring seen as the first command in the simulated client.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using core::literals::operator""_vn;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

// Each call as "Name index/window/process[ constant]"; entry 3's routine takes the handles the
// other way round and is recorded in the same order as the others.
class RecordingMainFunctions final : public automation::quests::MainFunctionRoutines {
  public:
    // Keeps a reference to the caller's log, so the log must outlive the recorder; the fixture
    // declares `log` before `recorder` for this reason.
    explicit RecordingMainFunctions(Lines& log) : m_log(log) {}

    using Window = platform::WindowId;
    using Process = platform::ProcessHandle;

    // Each override forwards its name and its three handles to Log, so a dispatched code shows up
    // as one line of the form "Name index/window/process" plus any constants.
    void AutoTaiNguyen(std::int32_t i, Window w, Process p) override { Log("AutoTaiNguyen", i, w, p); }
    // This routine receives the process before the window, but passes them to Log as window then
    // process. Its line therefore reads in the same order as every other line, and a dispatcher
    // that swapped the handles would show up as 4202/4101 instead of 4101/4202.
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
    // The uint8 constant is widened by Log before printing, so a kind of 0 appears as the digit
    // "0" in the line, as in the row for code 10.
    void AutoTreoTMTNgoai(std::int32_t i, Window w, Process p, std::uint8_t k) override {
        Log("AutoTreoTMTNgoai", i, w, p, k);
    }
    void AutoDangKyAnOan(std::int32_t i, Window w, Process p, std::uint8_t k) override {
        Log("AutoDangKyAnOan", i, w, p, k);
    }
    // Unlike the other routines, this one takes a 16-bit index; Log widens every index to int64,
    // so its line matches Call's format for the same index.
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
    // The constant here is 32-bit, and it prints the same way as the uint8 constants, as in code
    // 31's "0".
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
    // Two constants, appended in argument order; code 44 expects "0 0" from this routine, followed
    // by a second line from HoTroVuotAiNhatDo.
    void HoTroVuotAiDHCBeta(std::int32_t i, Window w, Process p, std::int32_t k, std::int32_t c) override {
        Log("HoTroVuotAiDHCBeta", i, w, p, k, c);
    }
    void HoTroVuotAiNhatDo(std::int32_t i, Window w, Process p) override {
        Log("HoTroVuotAiNhatDo", i, w, p);
    }

  private:
    // The fold expression appends " " plus each constant in argument order, each cast to int64 so
    // every constant type goes through one to_string overload; with no constants the line ends at
    // the process value. For example, ("AutoTreoTMTNgoai", index, {4101}, {4202}, 0) yields
    // "AutoTreoTMTNgoai <index>/4101/4202 0".
    template <class... Constants>
    void Log(const char* name, std::int64_t i, Window w, Process p, Constants... constants) {
        std::string line = std::string(name) + " " + std::to_string(i) + "/" + std::to_string(w.value) + "/" +
                           std::to_string(p.value);
        ((line += " " + std::to_string(static_cast<std::int64_t>(constants))), ...);
        // Appended to the log shared with the fixture, so Dispatch sees the call as soon as the
        // routine returns.
        m_log.push_back(std::move(line));
    }

    // Not owned; every routine call appends to the fixture's `log`.
    Lines& m_log;
};

// Handles the dispatcher passes on untouched: neither is the character's own, so a routine that
// received the record's handles instead would show.
constexpr platform::WindowId kWindow{4101};
// The second of the two distinct handles; together with kWindow it is what Call prints for every
// expected line.
constexpr platform::ProcessHandle kProcess{4202};

// Drives the dispatcher directly, with routines replaced by the recorder, to check which routine
// each code reaches and with which constants.
class MainFunctions : public TravelFixture {
  protected:
    // A world on map 100 gives the fixture a character and a record, which the dispatcher needs
    // before it calls anything.
    void SetUp() override {
        Start(World(100, 47000, 95000));
        // Wires the fixture's own dispatcher to the recorder, so the routine calls it makes land
        // in `log` instead of in the game.
        dispatcher.Wire(*list, recorder);
    }
    // The settings read by the dispatcher: cbchucnangchinh selects the code, and cbgianhap selects
    // the school for entry 12.
    settings::FunctionCls& F() { return record->FunctionCls(); }
    // One call with `code` chosen: what it called.
    Lines Dispatch(std::int32_t code, std::uint8_t enable = 1) {
        // Clearing the log first makes the result hold only this call's lines, even though the
        // same recorder serves every row.
        log.clear();
        // The code is narrowed to int16; the rows -32768 and 32767 are its extremes, so every row
        // value survives the cast unchanged.
        F().cbchucnangchinh = static_cast<std::int16_t>(code);
        // kWindow and kProcess are passed, not W() and P(), so the recorded triple proves the
        // handles were forwarded rather than looked up from the record.
        dispatcher.AutoChucNangChinhDispatch(index, kWindow, kProcess, enable);
        return log;
    }
    // The line of one call with the character's triple.
    std::string Call(const std::string& name, const std::string& constants = "") const {
        // Builds the expected line in Log's format. The constants come as one pre-joined string,
        // so "0 0" stands for two constants; an empty string adds no trailing space.
        return name + " " + std::to_string(index) + "/" + std::to_string(kWindow.value) + "/" +
               std::to_string(kProcess.value) + (constants.empty() ? "" : " " + constants);
    }

    // Declared before `recorder`, which binds a reference to it at construction.
    Lines log;
    RecordingMainFunctions recorder{log};
    // The dispatcher gets a callable rather than a value, so the combat actions' game is fetched
    // each time it is needed, after Start has built it.
    automation::quests::AutoChucNangChinh dispatcher{[this] { return combat->Actions().Game(); }};
};
// Runs every MainFunctions test once per edition.
QUORLIN_FOR_BOTH_EDITIONS(MainFunctions);

TEST_P(MainFunctions, EveryCodeReachesItsRoutineWithItsConstants) {
    struct Row {
        std::int32_t code;
        Lines calls;
    };
    // The rows cover the int16 extremes, negatives, 0 and 1, and the gaps 13, 14, 17, 18, 21, 38,
    // 39 and 45, none of which calls anything. Several codes share a routine: 6–8, 20 with 35, and
    // 24 with 27.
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
        // The same dispatcher serves every row in turn, so any state left behind by an earlier
        // code would show up as an extra or missing line here.
        EXPECT_EQ(Dispatch(r.code), r.calls);
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        // With the switch at 0, no code calls anything, including the codes that call a routine
        // when switched on.
        EXPECT_EQ(Dispatch(r.code, 0), Lines{});
    }
    // Any other value of the switch runs the entry.
    for (const std::uint8_t enable : {2, 255}) {
        SCOPED_TRACE(static_cast<int>(enable));
        // Code 19 is used as a sample; any nonzero switch behaves like 1.
        EXPECT_EQ(Dispatch(19, enable), Lines{Call("AutoNopBNCT")});
    }
}

// Entry 12 joins the school that cbgianhap selects; code 29 is the direct five-poison join, which
// ignores cbgianhap.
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
    // Values 0, 5 and 255 reach no routine; only 1 to 4 select a join.
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.cbgianhap));
        // cbgianhap is set before each pair of dispatches and is never reset, so this checks that
        // a stale value does not leak into code 29.
        F().cbgianhap = r.cbgianhap;
        EXPECT_EQ(Dispatch(12), r.calls);
        EXPECT_EQ(Dispatch(29), Lines{Call("AutoGiaNhap5doc")});  // the direct join ignores it
    }
}

TEST_P(MainFunctions, AnIndexWithoutARecordCallsNothing) {
    // Code 19 calls AutoNopBNCT for a valid index, so an empty log here can only come from the
    // index check.
    F().cbchucnangchinh = 19;
    log.clear();
    // The index one past the character's has no record; index 0 is checked too.
    dispatcher.AutoChucNangChinhDispatch(index + 1, kWindow, kProcess, 1);
    dispatcher.AutoChucNangChinhDispatch(0, kWindow, kProcess, 1);
    EXPECT_EQ(log, Lines{});
}

// The composite's dispatcher reaches the real routine of each class with its constants: what the
// client receives, a fresh character each row on the row's map, with the row's dialog, settings
// and bag; where a routine sends nothing that tells it apart, the setting it writes is checked.
TEST_P(MainFunctions, TheCompositesDispatcherReachesTheRealRoutines) {
    // Builds the chat command line the client logs for a routine's on-screen message.
    const auto say = [](const std::string& text) { return "say Chat(\"Gần\",\"" + text + "\")"; };
    using Setup = std::function<void()>;
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t map, x, y;
        std::int32_t timeAuto;
        Lines sent;
        // setup and check default to doing nothing, so rows that only compare the sent commands
        // can leave them out.
        Setup setup = [] {};
        Setup check = [] {};
    };
    // Returns a setup closure that copies the option texts, converts them from UTF-8 to game text
    // (empty where conversion fails), and shows them as the dialog's options.
    const auto show = [this](std::vector<const char*> options) {
        return [this, options] {
            std::vector<core::GameText> texts;
            for (const auto* o : options) {
                texts.push_back(core::tcvn3::FromUtf8(o).value_or(""));
            }
            Show({texts.begin(), texts.end()});
        };
    };
    // Expected lines shared by several rows; for example, codes 6, 7 and 8 all produce
    // `battlefield`, and 20 and 35 both produce `coachman`.
    const auto tmtEntry = say("  <bclr=Yellow> ZK  : <bclr=blue>   Đang Đến Tư Mã Tấn Nguyên để Đăng Ký");
    const auto fiveDoc = Lines{"move 51682,101878@407"};
    const auto minhGiao = Lines{"move 46507,96265@152"};
    const auto thuyYen =
        Lines{say("  <bclr=Yellow> ZK  : <bclr=blue> Phải thang Thái xong mới vào Thúy Yên Phái được ")};
    const auto conLon =
        Lines{say("  <bclr=Yellow> ZK  : <bclr=blue> VOZ chưa mở Song Tu Cho Volam2, Bạn đã vào Phái rồi"),
              "move 50496,102273@509"};
    const auto battlefield =
        Lines{"move 43103,91654@200", say("<bclr=yellow>ZK : <bclr=blue>Báo danh :Nhạn Môn Rực Lửa")};
    const auto coachman = Lines{"move 48134,92263@100", "talk 1001"};
    const std::vector<Row> rows = {
        {"2: the nearest resource",
         2,
         100,
         47000,
         95000,
         0,
         {"talk 4601"},
         [this] {
             // A resource 200 units east of the character, which sits at 47000,95000; hook 4601 is
             // what the expected "talk 4601" names.
             client->Client().AddObject(Thing(400, "Thuộc da tài nguyên"_vn, 4601, 47200, 95000));
             // The gathering gate rejects a character with 0 mana.
             client->Client().SetMP(100);  // no gathering without mana
             // The gate reads HP and mana from the record, so the record is refreshed after the
             // client's mana changes.
             record->UpdateNhanVat();
         }},
        // Only the seed-tree routine answers "Hãy nhổ cây đi"; the others would choose option 1.
        {"3: the tree dialog", 3, 100, 47000, 95000, 1000, {"choose 2"}, show({"Đóng", "Hãy nhổ cây đi"})},
        {"4", 4, 100, 47000, 95000, 0, {say("  <bclr=Yellow> ZK  : <bclr=blue>   Không có Cây Tứ Linh")}},
        {"5: the large Bát Nhã seed",
         5,
         100,
         47000,
         95000,
         3000,
         {"use Cây Bát Nhã"},
         [this] { client->Client().GiveItem("Cây Bát Nhã"_vn, 1); },
         [this] {
             // The large-seed routine shows nothing that tells it apart beyond its use command, so
             // the settings it writes are checked as well.
             EXPECT_EQ(F().chkTuiboss, 1);
             EXPECT_EQ(record->Fun2ZK().chknhatdo3, 1);
         }},
        {"6", 6, 100, 47000, 95000, 0, battlefield},
        {"7", 7, 100, 47000, 95000, 0, battlefield},
        {"8", 8, 100, 47000, 95000, 0, battlefield},
        {"9", 9, 100, 47000, 95000, 0, {tmtEntry, "move 46134,89183@350"}},
        // Kind 0: the general of map 400, not of map 300.
        {"10: to the general of map 400",
         10,
         100,
         47000,
         95000,
         4000,
         {"move 45999,91609@400"},
         [this] { client->Client().SetStat(table.OffTMTNgoai, 1, 1); }},
        {"11: the newbie tour's answer",
         11,
         100,
         47000,
         95000,
         1000,
         {"choose 2"},
         show({"Chọn", "Cửu đại môn phái"})},
        {"12 with cbgianhap 1", 12, 100, 47000, 95000, 0, fiveDoc, [this] { F().cbgianhap = 1; }},
        {"12 with cbgianhap 2", 12, 100, 47000, 95000, 0, conLon, [this] { F().cbgianhap = 2; }},
        {"12 with cbgianhap 3", 12, 100, 47000, 95000, 0, thuyYen, [this] { F().cbgianhap = 3; }},
        {"12 with cbgianhap 4", 12, 100, 47000, 95000, 0, minhGiao, [this] { F().cbgianhap = 4; }},
        {"15", 15, 100, 47000, 95000, 0, {"move 52898,101382@150"}},
        {"16: the key 8 while the counter is below 23",
         16,
         100,
         47000,
         95000,
         1000,
         {},
         [this] { desk.ClearPosted(); },
         [this] {
             // Counts the messages posted to the character's window for key 0x38; the desk was
             // cleared in setup, so only this call's messages are counted.
             const auto keys = std::count_if(desk.Posted().begin(), desk.Posted().end(), [&](const auto& m) {
                 return m.window == W() && m.wParam == 0x38;
             });
             // One key-down and one key-up make a single press; any other count means the key went
             // out more or less than once.
             EXPECT_EQ(keys, 2);  // down and up
         }},
        {"19: the envoy", 19, 100, 47000, 95000, 0, {"move 47104,95354@100"}},
        {"20", 20, 100, 47000, 95000, 0, coachman},
        {"22: to the league hall", 22, 100, 47000, 95000, 0, {"move 51603,94178@350"}},
        // Kind 0 travels to the return city only; kind 1 to Tương Dương first.
        {"23: the An Oan reward",
         23,
         150,
         56000,
         99000,
         5000,
         {"move 56876,99921@150"},
         [this] { context->globals.BangCauHinh.Set(10, 19, 1); }},
        {"24: the empty routine leaves a dialog alone",
         24,
         100,
         47000,
         95000,
         0,
         {},
         show({"Tổ đội báo danh"})},
        {"25: party registration",
         25,
         100,
         47000,
         95000,
         1000,
         {"choose 2"},
         show({"Báo danh cá nhân", "Tổ đội báo danh"})},
        {"26: the league reward",
         26,
         150,
         56000,
         99000,
         5000,
         {"move 51603,94178@350", "move 56876,99921@150"},
         [this] { context->globals.BangCauHinh.Set(10, 19, 1); }},
        {"27: the empty routine leaves a dialog alone",
         27,
         100,
         47000,
         95000,
         0,
         {},
         show({"Tổ đội báo danh"})},
        {"28", 28, 100, 47000, 95000, 0, {"move 44494,90221@200"}},
        {"29", 29, 100, 47000, 95000, 0, fiveDoc},
        {"30", 30, 100, 47000, 95000, 0, minhGiao},
        {"31", 31, 100, 47000, 95000, 0, thuyYen},
        // With the quick registration's choice 1 entry 9 runs nothing; 32 still travels.
        {"32: to Tư Mã Tấn Nguyên",
         32,
         100,
         47000,
         95000,
         5000,
         {"move 46134,89183@350"},
         [this] { F().cbdangky2 = 1; }},
        // Kind 0 answers the medal question: choice 0 takes the reward directly.
        {"33: the medal answer",
         33,
         100,
         47000,
         95000,
         1000,
         {"choose 2"},
         show({"Rời khỏi", "Nhận thưởng trực tiếp"})},
        {"34", 34, 100, 47000, 95000, 0, conLon},
        {"35", 35, 100, 47000, 95000, 0, coachman},
        {"35 leaves the hunter's step",
         35,
         6300,
         44000,
         104000,
         7000,
         {},
         [this] { F().BuocNV3phe1 = 1; },
         [this] { EXPECT_EQ(F().BuocNV3phe1, 1); }},
        // No task held: the task driver takes one and clears the found flag.
        {"36: the scripture task",
         36,
         100,
         47000,
         95000,
         1000,
         {},
         [this] { F().timthay3kimcang = 1; },
         [this] { EXPECT_EQ(F().timthay3kimcang, 0); }},
        {"37: the hunter's reward step",
         37,
         6300,
         44000,
         104000,
         7000,
         {"move 44427,104546@6300"},
         [this] { F().BuocNV3phe1 = 1; },
         [this] { EXPECT_EQ(F().BuocNV3phe1, 2); }},
        {"40", 40, 100, 47000, 95000, 0, {"command14 1", "move 51184,101800@204"}},
        {"41",
         41,
         100,
         47000,
         95000,
         0,
         {say("<bclr=yellow>ZK: <bclr=blue>Tỡm Bạch Tiên Sinh : Nhan nhiệm vụ nào")}},
        {"42: no farm spot of its own set", 42, 100, 47000, 95000, 0, {"move 0,0@0"}},
        {"43", 43, 100, 47000, 95000, 0, {"move 58604,106402@312"}},
        {"44: the dungeon's daily task, then its copper chest",
         44,
         100,
         47000,
         95000,
         15000,
         {"move 56907,99269@500", "talk 4701"},
         [this] {
             // Both dungeon switches are turned on, and the copper chest is placed 100 units east,
             // so one call both travels and talks to hook 4701.
             record->ClassVuotAi().chkDHC9 = 1;
             record->ClassVuotAi().chkvuotai1 = 1;
             client->Client().AddObject(Thing(400, "Rương Đồng"_vn, 4701, 47100, 95000));
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row starts from a fresh client and fresh hooks, so nothing from an earlier row,
        // such as objects or dialogs, carries over.
        clients.clear();
        hooks.clear();
        // The simulated clock moves forward by one second between rows.
        desk.AdvanceTime(std::chrono::milliseconds(1000));
        // Rows 23 and 26 set this entry to 1; resetting it before each Start keeps that value out
        // of the other rows.
        context->globals.BangCauHinh.Set(10, 19, 0);
        Start(World(r.map, r.x, r.y));
        // Switched on in every row, after Start builds the record and before the row's own setup,
        // so a setup can still override it.
        F().chkbaodanh1 = 1;  // the battlefield registration switched on
        r.setup();
        // The code is written into the record after setup, so a setup cannot change which code is
        // dispatched.
        F().cbchucnangchinh = static_cast<std::int16_t>(r.code);
        const auto sent = Once(r.timeAuto, [&] {
            // Unlike Dispatch, this goes through the composite's own dispatcher with the
            // character's real handles, so the real routines run.
            automations.ObjAutoChucNangChinh().AutoChucNangChinhDispatch(index, W(), P(), 1);
        });
        EXPECT_EQ(sent, r.sent);
        // The check runs after the call, so it sees the settings the routine wrote.
        r.check();
    }
    // Resets the entry once more after the last row, so the setting does not outlive this test.
    context->globals.BangCauHinh.Set(10, 19, 0);
}

}  // namespace
