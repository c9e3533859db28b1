// Quick registration, which runs the routine the character's choice names, and the short
// registrations that only walk to one NPC and answer its dialog.
#include <string_view>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/event_steps.h"
#include "automation/events/league_places.h"
#include "core/tcvn3.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;

// Dispatches quick registration by the character's saved choice cbdangky2, one routine per choice,
// and holds the short registrations. Each of these is a single pass that either talks to one NPC
// or answers its open dialog. TalkFirstStep serves the Thiên Môn Trận and Tiểu nhị registrations
// from a TalkFirst row, and the league registrations share LeagueRegistration with different
// answer texts. Nothing is done when the character at the index is missing.
constexpr std::int16_t kFindMode = 0;
constexpr std::int32_t kFindDistance = 300;  // no effect in mode 0
constexpr std::int32_t kTravelPeriod = 5000;

// Choice 2's first leg, toward the Đại Lý general.
constexpr places::Place kLmtFirstLeg{400, 45999, 91609};

// One NPC reached by the talk-first step: the talk when no dialog is open, the first option when
// one is; then, with the NPC out of sight, the status line and the travel on their periods.
struct TalkFirst {
    std::string_view npc;
    std::int32_t clickPeriod;
    std::string_view status;
    std::int32_t statusPeriod;
    places::Place point;
};
// Status period 15000 and a travel point on the Tương Dương map; the Tiểu nhị row below uses
// period 3000 and map 507.
constexpr TalkFirst kThienMonTran{
    "Tư Mã Tấn Nguyên"_vn, 500, "  <bclr=Yellow> ZK  : <bclr=blue>   Đang Đến Tư Mã Tấn Nguyên để Đăng Ký"_vn,
    15000, places::Place{places::kTuongDuong, 46134, 89183}};
constexpr TalkFirst kLmt{"Tiểu nhị"_vn, 300,
                         "<bclr=yellow>ZK <bclr=blue>: Đang đến chỗ Tiểu nhị để đăng ký"_vn, 3000,
                         places::Place{507, 53095, 105414}};

void TalkFirstStep(const gameaccess::GameAccess& game,
                   std::int32_t index,
                   platform::WindowId Hwnd,
                   platform::ProcessHandle hpro,
                   const TalkFirst& t) {
    // The talk is tried even while the NPC is out of sight; the status line and travel below run
    // only while it is not found.
    if (!gameaccess::MenuDangMo(game, Hwnd, hpro)) {
        TalkStep(game, index, Hwnd, hpro, t.npc, t.clickPeriod, 0);
    } else {
        ChooseFirstOption(game, Hwnd, hpro);
    }
    // Once the NPC is found, this pass sends neither the status line nor the travel.
    if (gameaccess::TimDoiTuong(game, Hwnd, hpro, t.npc, kFindDistance, kFindMode)) {
        return;
    }
    if (Due(game, index, t.statusPeriod)) {
        Status(game, Hwnd, t.status);
    }
    if (Due(game, index, kTravelPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, t.point.x, t.point.y, t.point.map);
    }
}

// The league registration NPC BangTenNPC (7, 5).
constexpr int kLeagueColumn = 7, kLeagueRegistrationRow = 5;
constexpr std::int32_t kLeagueClickPeriod = 300;
constexpr std::int32_t kLeagueClickDistance = 400;

// Thần Du Chân Nhân in Tuyền Châu.
constexpr std::string_view kThanDu = "Thần Du Chân Nhân"_vn;
// The point walked to, but only from within Tuyền Châu itself.
constexpr places::Place kThanDuPoint{places::kTuyenChau, 44288, 91648};
constexpr std::int32_t kThanDuClickPeriod = 100;

}  // namespace

void AutoDangKy2::AutoDangKy3(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    const auto& f = character->Function();
    // Choice 16's reward kind: by the city switch while it names Tương Dương or Dương Châu.
    const std::uint8_t rewardKind = f.cbnhanthuonganoan <= 1 ? 1 : 0;
    const auto i16 = static_cast<std::int16_t>(index);
    // Grouped cases pass an offset. Choices 11 and 12 give city kinds 0 and 1, 13 and 14 give 0
    // and 1, 18 to 21 give 1 to 4, and 22 to 27 give 0 to 5. For choice 16, a switch of 0 or 1
    // gives reward kind 1; 2 and above give kind 0, the same as choice 15.
    switch (f.cbdangky2) {
        case 0:
            AutoThienMonTran(index, Hwnd, hpro);
            break;
        case 2:
            // Choice 2 sends its own first-leg move before AutoDangKyLMT's talk-first step, which
            // travels to the Tiểu nhị point on the same period value.
            if (Due(game, index, kTravelPeriod)) {
                gameaccess::HookLongMove(game, Hwnd, kLmtFirstLeg.x, kLmtFirstLeg.y, kLmtFirstLeg.map);
            }
            AutoDangKyLMT(index, Hwnd, hpro);
            break;
        case 3:
            AutoDangKyTH(index, Hwnd, hpro);
            break;
        case 4:
            AutoDangKyLSV1(index, Hwnd, hpro);
            break;
        case 5:
            AutoDangKyLSV2(index, Hwnd, hpro);
            break;
        case 6:
            AutoDangKyTYVo(index, Hwnd, hpro);
            break;
        case 7:
            AutoDangKyAnOan(index, Hwnd, hpro, 1);
            break;
        case 8:
            AutoDangKyLSV3(index, Hwnd, hpro);
            break;
        case 11:
        case 12:
            AutoTreoTMTNgoai(index, Hwnd, hpro, static_cast<std::uint8_t>(f.cbdangky2 - 11));
            break;
        case 13:
        case 14:
            AutoLSVSuper(index, Hwnd, hpro, static_cast<std::uint8_t>(f.cbdangky2 - 13));
            break;
        case 15:
            NhanThuongAnOan(i16, Hwnd, hpro, 0);
            break;
        case 16:
            NhanThuongAnOan(i16, Hwnd, hpro, rewardKind);
            break;
        case 17:
            AutoNhanThuongTYVo(index, Hwnd, hpro);
            break;
        case 18:
        case 19:
        case 20:
        case 21:
            AutoDanhQuaiTuyet(index, Hwnd, hpro, static_cast<std::uint8_t>(f.cbdangky2 - 17));
            break;
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
            // Choices 22 to 27 are skipped when no quest helper is set.
            if (m_quests != nullptr) {
                m_quests->AutoNhanThuongTet(index, Hwnd, hpro, f.cbdangky2 - 22);
            }
            break;
        default:
            break;  // 1, 9, 10 and any other value
    }
}

void AutoDangKy2::AutoThienMonTran(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro) {
    const auto game = Game();
    if (game.Character(index) != nullptr) {
        TalkFirstStep(game, index, Hwnd, hpro, kThienMonTran);
    }
}

void AutoDangKy2::AutoDangKyLMT(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = Game();
    if (game.Character(index) != nullptr) {
        TalkFirstStep(game, index, Hwnd, hpro, kLmt);
    }
}

void AutoDangKy2::AutoDangKyTH(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // Out of sight, the character moves toward Thần Du only when already in Tuyền Châu; from any
    // other map nothing is done.
    if (!gameaccess::TimDoiTuong(game, Hwnd, hpro, kThanDu, kFindDistance, kFindMode)) {
        if (character->NhanVatMapHT() == places::kTuyenChau && Due(game, index, kTravelPeriod)) {
            gameaccess::HookLongMove(game, Hwnd, kThanDuPoint.x, kThanDuPoint.y, kThanDuPoint.map);
        }
        return;
    }
    // In sight, it talks while no menu is open and otherwise answers the Thái Hư option.
    if (!gameaccess::MenuDangMo(game, Hwnd, hpro)) {
        TalkStep(game, index, Hwnd, hpro, kThanDu, kThanDuClickPeriod, 0);
    } else {
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Xin chân nhân đưa vào Thái Hư Huyễn Cảnh"_vn, hpro);
    }
}

void AutoDangKy2::LeagueRegistration(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::string_view answer) {
    const auto game = Game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // One step per pass: talk to BangTenNPC (7, 5) to open the dialog, and on a later pass answer
    // it with the given text.
    if (!gameaccess::MenuDangMo(game, Hwnd, hpro)) {
        TalkStep(game, index, Hwnd, hpro, NpcName(game, kLeagueColumn, kLeagueRegistrationRow),
                 kLeagueClickPeriod, kLeagueClickDistance);
    } else {
        gameaccess::ChonMenuTheoChu(game, Hwnd, answer, hpro);
    }
}

void AutoDangKy2::AutoDangKyLSV1(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    LeagueRegistration(index, Hwnd, hpro, "Tổ đội báo danh"_vn);
}

void AutoDangKy2::AutoDangKyLSV2(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    LeagueRegistration(index, Hwnd, hpro, "Báo danh cá nhân"_vn);
}

void AutoDangKy2::AutoDangKyLSV3(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // chkTuVeThanh is set on every pass before the dialog check, as AutoTreoTMT also does.
    character->Function().chkTuVeThanh = 1;
    if (FirstOptionShown(game, Hwnd, hpro)) {
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Báo danh cá nhân"_vn, hpro);
    }
}

void AutoDangKy2::AutoLSVSuper(std::int32_t /*index*/,
                               platform::WindowId /*Hwnd*/,
                               platform::ProcessHandle /*hpro*/,
                               std::uint8_t /*KIEU*/) {}

}  // namespace automation::events
