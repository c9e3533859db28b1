/*
 * Carries out the DotPhaoClss routines that need only the login stage, the object table and the
 * main window: re-login, NPC and named-object targeting, following and walking. AutoClickNPCNear
 * and AutoFightNPC differ only in the name test and kind they hand to TargetFirst, which writes
 * the first fitting id to the target address. RunTheoSau hands the name to follow, the one set in
 * cbtheosau or the key character's, to AutoPKFight::AutoTheoSau and, when that finds nothing,
 * walks toward a leader on the same map. AutoReconect acts on the single stage read in that call
 * and returns, so going from server choice into the game spans several calls.
 */
#include "automation/combat/dot_phao_clss.h"

#include "gameaccess/login_utils.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/read_process.h"

namespace automation::combat {

namespace {

// 13 is the Enter key code, sent as wParam.
constexpr std::uint64_t kEnter = 13;
constexpr std::int64_t kEnterLParam = 1835009;  // repeat count 1, scan code 0x1C
constexpr std::uint32_t kCharacterSelectX = 500;
constexpr std::uint32_t kCharacterSelectY = 420;
// The values DocTrangThaiDangNhap returns for each screen of the client.
constexpr std::uint8_t kStageCharacterSelect = 0;
constexpr std::uint8_t kStageInGame = 1;
constexpr std::uint8_t kStageLoginForm = 2;
constexpr std::uint8_t kStageServerSelect = 3;
constexpr std::int32_t kKeyRoleColumn = 20;  // BangCauHinh (20, 4): the row of the key character
constexpr std::int32_t kKeyRoleRow = 4;
constexpr std::size_t kNpcNameMinimum = 5;  // NPC names of 4 characters or fewer are passed over

}  // namespace

// Posts to the window's queue, so the game gets Enter without being focused.
void DotPhaoClss::PostEnter(platform::WindowId Hwnd, std::uint32_t message) {
    m_ctx.platform.windows->PostMessage(Hwnd, message, kEnter, kEnterLParam);
}

// False when there is no input service or the cursor position cannot be read.
bool DotPhaoClss::CursorOverGame(platform::WindowId Hwnd) {
    auto* input = m_ctx.platform.input;
    if (input == nullptr) {
        return false;
    }
    const auto cursor = input->CursorPosition();
    return cursor && input->TopLevelWindowAt(*cursor) == Hwnd;
}

void DotPhaoClss::AutoReconect(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::uint8_t enable) {
    // Nothing runs until KhoiDongXong is set, not even the record lookup.
    if (enable == 0 || m_ctx.KhoiDongXong == 0) {
        return;
    }
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    const auto& t = m_ctx.table;
    auto& writer = platform::ValueWriterOf(m_ctx.platform);
    const auto& account = record->Vabotaikhoan();
    // The stage is read once; exactly one branch acts per call.
    const std::uint8_t stage = gameaccess::DocTrangThaiDangNhap(c);
    if (stage == kStageInGame) {
        return;
    }
    // Account and password are written straight into the client's fields, then one Enter submits
    // them.
    if (stage == kStageLoginForm) {
        gameaccess::WriteString(*m_ctx.platform.memory, hpro, t.DiaChiTaiKhoan, account.tkiddangnhap);
        gameaccess::WriteString(*m_ctx.platform.memory, hpro, t.DiaChiMatKhau, account.tkmatkhau);
        PostEnter(Hwnd, platform::msg::kKeyDown);
        return;
    }
    // When the server field's address cannot be read the call ends without Enter, and the next
    // call tries again.
    if (stage == kStageServerSelect) {
        const auto field = gameaccess::DocDiaChiChonServer(c);
        if (!field) {
            return;
        }
        writer.WriteMem(Hwnd, *field, account.tkserver);
        PostEnter(Hwnd, platform::msg::kKeyDown);
        return;
    }
    // The window is kept topmost from the first write to the last step so the system click lands
    // on it; it is cleared at the end whether or not the click was sent.
    if (stage == kStageCharacterSelect) {
        gameaccess::SetTopMost(*m_ctx.platform.windows, Hwnd, true);
        writer.WriteMem(Hwnd, t.DiaChiClickX, kCharacterSelectX);
        writer.WriteMem(Hwnd, t.DiaChiClickY, kCharacterSelectY);
        PostEnter(Hwnd, platform::msg::kKeyDown);
        // The click goes to whatever window is under the cursor: only while that is this game's
        // window; otherwise a later tick clicks, the other steps repeat meanwhile.
        if (CursorOverGame(Hwnd)) {
            m_ctx.platform.input->SystemLeftClick();
        }
        // The character number is written after the click and confirmed with a full Enter press,
        // down then up.
        writer.WriteMem(Hwnd, t.DiaChiNhanVatSo, account.tknhanvatso);
        PostEnter(Hwnd, platform::msg::kKeyDown);
        PostEnter(Hwnd, platform::msg::kKeyUp);
        gameaccess::SetTopMost(*m_ctx.platform.windows, Hwnd, false);
    }
}

std::uint8_t DotPhaoClss::TargetFirst(platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro,
                                      const std::function<bool(std::string_view)>& nameFits,
                                      std::int32_t kind) {
    const auto c = m_ctx.Client(hpro);
    const auto scan = gameaccess::kScanWide;
    // Slots 1 to count inclusive are read; slot 0 is never looked at.
    for (std::int32_t i = 1; i <= scan.count; ++i) {
        const gameaccess::MaybeAddress object = gameaccess::DocDiaChiDoiTuong(c, scan.Offset(i));
        if (!nameFits(gameaccess::DocTenDoiTuong(c, object))) {
            continue;
        }
        const auto id = gameaccess::DocIdDoiTuongSo(c, object);
        const auto found = gameaccess::DocLoaiDoiTuong(c, object).AsByte();
        if (!found) {
            return 0;  // a kind that does not fit a byte ends the scan
        }
        // A fitting kind with an id of 0 or below is passed over and the scan goes on to later
        // slots.
        if (*found == kind && id > 0) {
            platform::ValueWriterOf(m_ctx.platform)
                .WriteMem(Hwnd, m_ctx.table.DiaChiMucTieu, static_cast<std::uint32_t>(id));
            return 1;
        }
    }
    return 0;
}

std::uint8_t DotPhaoClss::AutoClickNPCNear(std::int32_t /*index*/,
                                           platform::WindowId Hwnd,
                                           platform::ProcessHandle hpro,
                                           std::int32_t enable) {
    if (enable == 0) {
        return 0;
    }
    // The size is counted in bytes: a name of exactly 5 bytes is taken, 4 is not.
    return TargetFirst(
        Hwnd, hpro, [](std::string_view name) { return name.size() >= kNpcNameMinimum; },
        gameaccess::kLoaiNPC.value);
}

std::uint8_t DotPhaoClss::AutoFightNPC(std::int32_t /*index*/,
                                       platform::WindowId Hwnd,
                                       platform::ProcessHandle hpro,
                                       std::string_view S,
                                       std::uint8_t kieudanh,
                                       std::int32_t enable) {
    // Any kieudanh other than 1 or 2 returns 0 without scanning.
    if (enable == 0 || (kieudanh != 1 && kieudanh != 2)) {
        return 0;
    }
    const std::int32_t kind = kieudanh == 1 ? gameaccess::kLoaiQuai.value : gameaccess::kLoaiNPC.value;
    return TargetFirst(
        Hwnd, hpro, [S](std::string_view name) { return core::ContainsText(name, S); }, kind);
}

void DotPhaoClss::RunTheoSau(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::uint8_t enable) {
    if (enable == 0 || m_ctx.mainWindow == nullptr) {
        return;
    }
    const auto self = m_roster.Item(index);
    if (!self) {
        return;
    }
    // With the main-window switch off, the follow name comes from the character's own cbtheosau.
    if (m_ctx.mainWindow->Checktheosauchu1Value() == 0) {
        m_pkFight.AutoTheoSau(index, Hwnd, hpro, self->FunctionCls().cbtheosau);
        return;
    }
    // The key character's index comes from the configuration table; 0, or the character itself,
    // means there is no one to follow.
    const std::int32_t key = m_ctx.globals.BangCauHinh.Get(kKeyRoleColumn, kKeyRoleRow);
    if (key == 0 || index == key) {
        return;
    }
    const auto leader = m_roster.Item(key);
    if (!leader || leader->NampPlr.empty()) {
        return;
    }
    // A 1 means the leader is in sight and was written as the follow target, so the pending
    // click-move target is zeroed to stop it pulling the character elsewhere.
    if (m_pkFight.AutoTheoSau(index, Hwnd, hpro, leader->NampPlr) == 1) {
        // In sight and followed: cancel any walk toward a point.
        auto& writer = platform::ValueWriterOf(m_ctx.platform);
        writer.WriteMem(Hwnd, m_ctx.table.DiaChiCoClickDiChuyen, 0);
        writer.WriteMem(Hwnd, m_ctx.table.DiaChiClickX, 0);
        writer.WriteMem(Hwnd, m_ctx.table.DiaChiClickY, 0);
        return;
    }
    // Out of sight on the same map, the character walks toward the leader's last position; on
    // another map nothing is done.
    if (self->NhanVatMapHT == leader->NhanVatMapHT) {
        gameaccess::DiChuyenHuong(platform::ValueWriterOf(m_ctx.platform), m_ctx.table, Hwnd,
                                  self->NhanVatToadoX, self->NhanVatToaDoY, leader->NhanVatToadoX,
                                  leader->NhanVatToaDoY, gameaccess::kHuongToiDiem);
    }
}

void DotPhaoClss::RunDiChuyen(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle /*hpro*/,
                              std::uint8_t enable) {
    if (enable == 0 || m_ctx.mainWindow == nullptr) {
        return;
    }
    const auto self = m_roster.Item(index);
    const std::int32_t direction = m_ctx.mainWindow->ComboCachdichuyenListIndex();
    // A missing record passes position 0, 0; the target point is always 0, 0 and the main window's
    // direction list index picks how to move.
    gameaccess::DiChuyenHuong(platform::ValueWriterOf(m_ctx.platform), m_ctx.table, Hwnd,
                              self ? self->NhanVatToadoX : 0, self ? self->NhanVatToaDoY : 0, 0, 0,
                              direction);
}

void DotPhaoClss::RunDotPhao(std::int32_t, platform::WindowId, platform::ProcessHandle, std::uint8_t) {}

}  // namespace automation::combat
