/*
 * Holds one attached client's character record and drives it with two SELFTIMERs made on first
 * use. The state timer refreshes fields from game memory and presses Enter on a waiting message.
 * The automation timer runs the context's CharacterAutomations in a fixed order. SetEnableHook
 * starts or stops both timers, and LeaveRoster stops them for good and closes the process handle.
 * Schedule codes come from the context's BangHenGio and go to RunScheduleAction.
 */
#include "roster/so2game.h"

#include <limits>
#include <string>

#include "core/checked.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/login_utils.h"
#include "roster/schedule.h"
#include "roster/so2game_list.h"

namespace roster {

namespace {

// Bound for FunctionCls().TimeAuto, which grows by the automation timer's Interval on each
// refresh: at 1000 ms, 359500 becomes 360500, exceeds this bound and is reset to 0.
constexpr std::int32_t kTimeAutoWrap = 360000;
constexpr std::uint32_t kEnterKey = 13;
constexpr std::int64_t kEnterLParam = 0x1C0001;  // repeat count 1, scan code 0x1C

bool OnlyBlanks(std::string_view text) {
    return core::TrimBlanks(text).empty();
}

}  // namespace

So2game::So2game(RosterContext& context, So2gameList& owner)
    : m_ctx(context),
      m_owner(owner),
      m_functionCls(std::make_shared<settings::FunctionCls>()),
      m_fun2ZK(std::make_shared<settings::Fun2ZK>()),
      m_chatCLs(std::make_shared<settings::ChatCLs>()),
      m_superMenu(std::make_shared<settings::SuperMenu>()),
      m_pk2new(std::make_shared<settings::PK2new>()),
      m_thayDoCls(std::make_shared<settings::ThayDoCls>()),
      m_classVuotAi(std::make_shared<settings::ClassVuotAi>()),
      m_vabotaikhoan(std::make_shared<settings::Vabotaikhoan>()) {}

// The timers are destroyed before the handle is closed, and each timer's destructor stops its
// platform timer, so no tick reads through hpro after it closes.
So2game::~So2game() {
    m_vabotaikhoan.reset();
    m_classVuotAi.reset();
    m_thayDoCls.reset();
    m_pk2new.reset();
    m_superMenu.reset();
    m_chatCLs.reset();
    m_fun2ZK.reset();
    m_functionCls.reset();
    m_selfTimer.reset();
    m_thoiGianChay.reset();
    // The handle is ours alone: close it with the record instead of leaking one per client.
    CloseProcessHandle();
}

// Clearing hpro makes a second call do nothing, so LeaveRoster followed by the destructor closes
// the handle once. Without a memory service the handle is dropped unclosed.
void So2game::CloseProcessHandle() {
    if (hpro && m_ctx.platform.memory != nullptr) {
        m_ctx.platform.memory->Close(hpro);
    }
    hpro = {};
}

// m_left is set first: both tick handlers and SetEnableHook check it and return, so nothing
// restarts these timers afterwards.
void So2game::LeaveRoster() {
    m_left = true;
    m_enableHook = false;
    // Stopped, not destroyed: this may run inside one of these timers' own handlers.
    for (auto* timer : {m_selfTimer.get(), m_thoiGianChay.get()}) {
        if (timer != nullptr) {
            timer->SetEnabled(false);
            timer->SetInterval(0);
        }
    }
    CloseProcessHandle();
}

// Needs platform.timers to be set. A new SELFTIMER has interval 0 and runs no platform timer until
// it gets a positive interval; the setter binds its handler.
roster::SELFTIMER& So2game::ThoiGianChay() {
    if (!m_thoiGianChay) {
        SetThoiGianChay(std::make_unique<roster::SELFTIMER>(*m_ctx.platform.timers));
    }
    return *m_thoiGianChay;
}

roster::SELFTIMER& So2game::SELFTIMER() {
    if (!m_selfTimer) {
        SetSELFTIMER(std::make_unique<roster::SELFTIMER>(*m_ctx.platform.timers));
    }
    return *m_selfTimer;
}

// A replacement timer also ticks into this record. Passing null leaves the slot empty, and the
// next ThoiGianChay call makes a fresh timer.
void So2game::SetThoiGianChay(std::unique_ptr<roster::SELFTIMER> timer) {
    m_thoiGianChay = std::move(timer);
    if (m_thoiGianChay) {
        m_thoiGianChay->SetHandler([this](double s) { mvarThoiGianChay_Timer(s); });
    }
}

void So2game::SetSELFTIMER(std::unique_ptr<roster::SELFTIMER> timer) {
    m_selfTimer = std::move(timer);
    if (m_selfTimer) {
        m_selfTimer->SetHandler([this](double s) { mvarSELFTIMER_Timer(s); });
    }
}

// SetEnabled(true) sets Interval to 1 and fires one tick, so the check below always sees 1 < 2.
// SetInterval(1000) then fires a second tick and restarts the timer at 1000 ms. Turning the hook
// off also creates either timer if it is missing.
void So2game::SetEnableHook(bool value) {
    if (m_left) {
        return;
    }
    m_enableHook = value;
    if (!value) {
        SELFTIMER().SetEnabled(false);
        SELFTIMER().SetInterval(0);
        ThoiGianChay().SetEnabled(false);
        ThoiGianChay().SetInterval(0);
        return;
    }
    SELFTIMER().SetEnabled(true);
    if (SELFTIMER().Interval() < 2) {
        SELFTIMER().SetInterval(1000);
    }
    ThoiGianChay().SetEnabled(true);
    if (ThoiGianChay().Interval() < 2) {
        ThoiGianChay().SetInterval(1000);
    }
}

void So2game::UpdateNhanVat() {
    const auto c = m_ctx.Client(hpro);
    const auto& t = m_ctx.table;

    // A failed address read leaves the previous block value in place.
    if (const auto a = gameaccess::DocBlockNV(c)) {
        BlockNV = static_cast<std::int32_t>(*a);
    }
    if (const auto a = gameaccess::DocBlockNVVabo(c)) {
        BlockNVVabo = static_cast<std::int32_t>(*a);
    }
    NampPlr = gameaccess::DocTenNhanVat(c);

    // The clock: an overflowing sum leaves it as it was; past six minutes it starts again at 0.
    auto& timeAuto = FunctionCls().TimeAuto;
    // Add32 gives no value on overflow, which leaves TimeAuto as it was. The step is the
    // automation timer's Interval, even though the state tick is what calls this.
    if (const auto next = core::Add32(timeAuto, SELFTIMER().Interval())) {
        timeAuto = *next;
    }
    if (timeAuto > kTimeAutoWrap) {
        timeAuto = 0;
    }

    if (NampPlr.empty()) {
        return;  // the client shows no character: the rest keeps the last values read
    }
    if (const auto a = gameaccess::DocBlockNVVabo(c)) {
        BlockNVVabo = static_cast<std::int32_t>(*a);
    }
    const gameaccess::MaybeAddress vabo = gameaccess::At(BlockNVVabo, 0);
    const gameaccess::MaybeAddress nv = gameaccess::At(BlockNV, 0);
    TenHienThi = m_ctx.edition.displayNameIsCharacterName() ? gameaccess::DocTenNhanVat(c)
                                                            : gameaccess::DocTenHienThi(c, vabo);
    NhanVatToaDoX1 = gameaccess::DocToaDoX1(c, vabo);
    NhanVatToaDoY1 = gameaccess::DocToaDoY1(c, vabo);
    NhanVatHP = gameaccess::DocHP(c);
    NhanVatMaxHP = gameaccess::DocMaxHP(c);
    NhanVatMP = gameaccess::DocMP(c);
    NhanVatMaxMP = gameaccess::DocMaxMP(c);
    // Values that do not fit a 16-bit field leave it unchanged.
    if (const auto v = core::Narrow<std::int16_t>(gameaccess::L(c, gameaccess::At(nv, t.OffTheLuc)))) {
        NhanVatTheLuc = *v;
    }
    NhanVatMaxTheLuc = gameaccess::L(c, gameaccess::At(nv, t.OffMaxTheLuc));
    if (const auto v = core::Narrow<std::int16_t>(gameaccess::L(c, gameaccess::At(t.DiaChiMapHienTai, 0)))) {
        NhanVatMapHT = *v;
    }
    NhanVatMonPhai = gameaccess::DocMonPhai(c, nv);
    NhanVatToadoX = gameaccess::DocToaDoX(c);
    NhanVatToaDoY = gameaccess::DocToaDoY(c);
    NhanVatTrangThai = static_cast<std::int16_t>(gameaccess::B(c, gameaccess::At(nv, t.OffTrangThai)));
    NhanVatTrenNgua = static_cast<std::int16_t>(gameaccess::B(c, gameaccess::At(nv, t.OffTrenNgua)));
    NhanVatPK = static_cast<std::uint8_t>(gameaccess::DocPK(c, nv));
    server =
        std::to_string(gameaccess::L(c, gameaccess::At(t.DiaChiSoServer, 0))) + "-" +
        gameaccess::S(c, gameaccess::At(t.DiaChiTenServer, 0), gameaccess::character_layout::kNameLength);
    DieuKienThiTrien = (NhanVatTrangThai == 1 || NhanVatTrangThai == 7) ? 0 : 1;
}

void So2game::AnswerWaitingMessage() {
    const auto c = m_ctx.Client(hpro);
    if (gameaccess::DocCoHopThoai(c) > 0) {
        // A single key-down: the game closes its message on it.
        m_ctx.platform.windows->PostMessage(Hwnd, platform::msg::kKeyDown, kEnterKey, kEnterLParam);
    }
}

void So2game::mvarThoiGianChay_Timer(double /*Seconds*/) {
    // Skips a tick that arrives while the previous one is still running, or after LeaveRoster.
    if (m_inStateTick || m_left) {
        return;
    }
    m_inStateTick = true;
    const gameaccess::ReadCache::Scope reads(m_ctx.readCache);
    try {
        UpdateNhanVat();
        // Enter is posted only when a non-blank name is shown and MaxHP has been read as nonzero.
        if (!NampPlr.empty() && NhanVatMaxHP != 0 && !OnlyBlanks(NampPlr)) {
            AnswerWaitingMessage();
        }
    } catch (...) {
        // A failing refresh leaves the fields it did not reach as they were; the tick goes on.
    }
    // Reached even after an exception, because the catch swallows it; without this reset every
    // later tick would be skipped.
    m_inStateTick = false;
}

void So2game::AutoForAll() {
    // Returns unless the main list has a row, the roster holds a record, this record has a nonzero
    // ITEMID and the name is not blank.
    if (m_ctx.mainWindow == nullptr || m_ctx.mainWindow->ListView1RowCount() < 1 || m_owner.count() < 1 ||
        ITEMID == 0 || OnlyBlanks(NampPlr)) {
        return;
    }
    AnswerWaitingMessage();
}

void So2game::mvarSELFTIMER_Timer(double /*Seconds*/) {
    // Uses the same guards as the state tick but its own flag, so the two timers never block each
    // other.
    if (m_inAutomationTick || m_left) {
        return;
    }
    m_inAutomationTick = true;
    const gameaccess::ReadCache::Scope reads(m_ctx.readCache);
    // Each step on its own: a failing one is skipped and the next still runs.
    auto step = [](auto&& action) {
        try {
            action();
        } catch (...) {
        }
    };
    auto* routines = m_ctx.automations;
    auto* window = m_ctx.mainWindow;
    step([&] {
        if (DieuKienOut == 1 && m_ctx.platform.privileges != nullptr) {
            platform::ProcessId pid = 0;
            gameaccess::TatGame({*m_ctx.platform.windows, *m_ctx.platform.memory, *m_ctx.platform.privileges},
                                pid, Hwnd);
        }
    });
    if (routines != nullptr) {
        // Reconnect runs before the MaxHP check, so it still runs when no character state has been
        // read.
        step([&] { routines->AutoReconect(ITEMID, Hwnd, hpro, Vabotaikhoan().tkautologin); });
    }
    // The early exit clears the flag itself; otherwise the next automation tick would be skipped.
    if (NhanVatMaxHP == 0 || routines == nullptr) {
        m_inAutomationTick = false;
        return;
    }
    step([&] { routines->RunDotPhao(ITEMID, Hwnd, hpro, FunctionCls().chkDotPhao); });
    step([&] { routines->AutoFightMogNear(ITEMID, Hwnd, hpro, FunctionCls().chkdanhquaingoaithanh, 0); });
    step([&] { routines->RunTheoSau(ITEMID, Hwnd, hpro, FunctionCls().chktheosau); });
    step([&] {
        // Without a main window the movement value is 0; the window's value is narrowed to 8 bits.
        const int moving = window != nullptr ? window->CheckCachdichuyenValue() : 0;
        routines->RunDiChuyen(ITEMID, Hwnd, hpro, static_cast<std::uint8_t>(moving));
    });
    step([&] { routines->AutoClickNPCNear(ITEMID, Hwnd, hpro, SuperMenu().chkClickNPC2); });
    if (window != nullptr) {
        // The list, its selection and its count are read anew for each of the two calls.
        for (const std::uint8_t kieudanh : {std::uint8_t{1}, std::uint8_t{2}}) {
            step([&] {
                // Skipped when the monster list is empty. Otherwise the selected entry's name is
                // passed, first with kieudanh 1, then with kieudanh 2.
                if (window->ListDanhsachquai1ListCount() >= 1) {
                    const std::string name =
                        window->ListDanhsachquai1List(window->ListDanhsachquai1ListIndex());
                    routines->AutoFightNPC(ITEMID, Hwnd, hpro, name, kieudanh, FunctionCls().CheckDanhQuai1);
                }
            });
        }
    }
    step([&] {
        // cbFightNPC values 0, 1 and 2 become last arguments 1, 2 and 3; larger values skip the
        // call.
        if (cbFightNPC <= 2) {
            routines->AutoFightMogNear(ITEMID, Hwnd, hpro, chkFightNPC,
                                       static_cast<std::uint8_t>(cbFightNPC + 1));
        }
    });
    m_inAutomationTick = false;
}

void So2game::AutoDinhGioNhomNew(std::int32_t i,
                                 platform::ProcessHandle hproArg,
                                 platform::WindowId HwndArg,
                                 std::uint8_t NHOM) {
    // Needs platform.clock and reads it once per slot. For one fixed time exactly one slot holds:
    // 13:50 matches slot 29 (h = 14, odd, minute ≥ 45 of hour 13).
    for (std::int16_t slot = 1; slot <= kScheduleSlots; ++slot) {
        const auto now = m_ctx.platform.clock->Now();
        if (SlotHolds(slot, now.hour, now.minute)) {
            // The arguments i, hproArg and HwndArg are passed on, but AutoDinhGioGroup ignores
            // them and uses the record's own ITEMID, Hwnd and hpro.
            AutoDinhGioGroup(i, HwndArg, hproArg, NHOM, slot);
        }
    }
}

void So2game::AutoDinhGioGroup(std::int32_t /*i*/,
                               platform::WindowId /*HwndArg*/,
                               platform::ProcessHandle /*hproArg*/,
                               std::uint8_t NHOM,
                               std::int16_t giohanhdong) {
    // A group or slot outside the table reads 0, which RunScheduleAction ignores.
    const std::uint8_t code = m_ctx.BangHenGio.Get(NHOM, giohanhdong);
    // Code 17 only sets chkChucnangChinh to 1; no routine runs for it.
    if (code == kActionMainFunction) {
        FunctionCls().chkChucnangChinh = 1;
        return;
    }
    if (m_ctx.scheduleRoutines != nullptr) {
        RunScheduleAction(*m_ctx.scheduleRoutines, code, ITEMID, Hwnd, hpro);
    }
}

}  // namespace roster
