// Thiên Môn Trận: the coachman and the choice between the event and the military rank, the
// registration with the general and the stay in the battle, the reward with its medal answer;
// and the military rank registration with the camp's official in Biện Kinh.
#include <array>
#include <string_view>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/event_steps.h"
#include "automation/events/league_places.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;

// Runs Thiên Môn Trận and the military rank, one pass per call. AutoTreoTMTNgoai talks to the
// coachman and then checks a byte read from the client. A zero sends it to the rank registration
// in BaoDanhQuanHam, and nothing more runs that pass. Otherwise it may close the client once the
// event is over with no reward, and it goes on to AutoTreoTMT. That routine leaves the current
// map, travels to the city of the city kind, and either registers with the general or, when a
// reward waits, calls AutoNhanThuongTMT, which picks the medal answer from BangCauHinh (4, 4) and
// the bag.
constexpr std::string_view kGeneral = "Phiêu kỵ tướng quân Quách Quân"_vn;
// On this map only the battle status line is shown and no travel is sent.
constexpr std::int32_t kBattleMap = 6006;
// The DocTrangThaiTMT value taken to mean the event is over.
constexpr std::int16_t kEventOver = 4;

// The coachman AutoTreoTMTNgoai calls, and the close-client switch BangCauHinh (4, 1).
constexpr std::int32_t kCoachTalkPeriod = 16000;
constexpr std::int32_t kCoachClickPeriod = 100;
constexpr std::int32_t kCoachClickDistance = 1000;
constexpr std::int32_t kClosePeriod = 5000;
constexpr int kTmtColumn = 4;
// Rows of BangCauHinh column 4: row 1 must be 1 for the client to be closed, and row 4 holds the
// medal choice from 0 to 8.
constexpr int kCloseClientRow = 1, kMedalChoiceRow = 4;

// The registration and the battle.
constexpr std::int32_t kTravelPeriod = 4000;
constexpr std::int32_t kAfterEventPeriod = 5000;
constexpr std::int32_t kRoadStatusPeriod = 40000;
constexpr std::int32_t kBattleStatusPeriod = 36000;
constexpr std::int32_t kGeneralTalkPeriod = 4000;
constexpr std::int32_t kGeneralClickPeriod = 1000;
constexpr std::int32_t kGeneralClickDistance = 300;
// Registration kinds for AutoTreoTMT; the party kind also makes a party, and any other value
// leaves the answer empty.
constexpr std::uint8_t kSingle = 1, kParty = 2;

// The city map, the general's point for registration, and the point to wait at once the event is
// over with no reward.
struct EventCity {
    std::int32_t map;
    std::int32_t generalX, generalY;        // registration
    std::int32_t afterEventX, afterEventY;  // event over, no reward waiting
};
constexpr EventCity kThanhDoEvent{places::kThanhDo, 59418, 117456, 61416, 115747};
constexpr EventCity kDaiLyEvent{400, 45999, 91609, 45138, 93452};
// City kind 1 is Thành Đô, and every other value takes the second row, so choice 11 (kind 0) goes
// there.
const EventCity& CityOfKind(std::uint8_t cityKind) {
    return cityKind == 1 ? kThanhDoEvent : kDaiLyEvent;
}

// The reward.
constexpr std::int32_t kRewardAnswerPeriod = 100;
constexpr std::int32_t kRewardTalkPeriod = 3000;
constexpr std::string_view kDirect = "Nhận thưởng trực tiếp"_vn;
// Medal choices 1 to 4 (only when won) and 5 to 8 (always): the answer when the medal in
// BangQuanCong (1, row) is in the bag.
constexpr int kMedalColumn = 1;
struct MedalAnswer {
    int medalRow;
    std::string_view answer;
};
// Indexed by (choice - 1) % 4, so choices 1 and 5 take the first row and choices 4 and 8 the last.
constexpr std::array<MedalAnswer, 4> kMedalAnswers{{
    {4, "Dùng quân công chương vinh dự"_vn},
    {3, "Dùng Quân Công Huy"_vn},
    {2, "Dùng Quân Công Đại"_vn},
    {1, "Dùng Quân Công Chương"_vn},
}};

// The military rank.
constexpr std::int16_t kRankFirstOptionLength = 20;
constexpr std::int32_t kRankTravelPeriod = 5000;
constexpr std::int32_t kRankTalkPeriod = 6000;
constexpr std::int32_t kRankClickPeriod = 100;
constexpr std::int32_t kRankClickDistance = 1000;
struct RankOfficial {
    std::string_view name;
    std::int32_t x, y;
    std::int32_t boxLowX, boxHighX, boxLowY, boxHighY;  // bounds excluded
};
// Row 0 serves camp 0 and row 1 serves camp 1; each box surrounds its official's point.
constexpr std::array<RankOfficial, 2> kRankOfficials{{
    {"Tiểu Phương"_vn, 43103, 91654, 43003, 43303, 91554, 91754},
    {"Tiểu Ngọc"_vn, 44025, 92660, 43925, 44125, 92560, 92760},
}};

}  // namespace

void AutoDangKy2::AutoTreoTMTNgoai(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::uint8_t cityKind) {
    const auto game = Game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // The coachman is talked to on its period on every pass, before the client byte decides the
    // route.
    if (Due(game, index, kCoachTalkPeriod)) {
        TalkStep(game, index, Hwnd, hpro, "Xa phu", kCoachClickPeriod, kCoachClickDistance);
    }
    const auto client = game.Client(hpro);
    // A zero here diverts the whole pass to the rank registration.
    if (gameaccess::DocByte204D6C(client) == 0) {
        BaoDanhQuanHam(static_cast<std::int16_t>(index), Hwnd, hpro);
        return;
    }
    // Closing needs the switch at 1, the period due, the event over and no reward waiting. Even
    // then the pass goes on to AutoTreoTMT after the close message is posted.
    if (m_ctx.globals.BangCauHinh.Get(kTmtColumn, kCloseClientRow) == 1 && Due(game, index, kClosePeriod) &&
        gameaccess::DocTrangThaiTMT(client) == kEventOver && !gameaccess::CoThuongTMT(client)) {
        game.windows.PostMessage(Hwnd, platform::msg::kDestroy, 0, 0);
    }
    AutoTreoTMT(index, Hwnd, hpro, kSingle, cityKind);
}

void AutoDangKy2::AutoTreoTMT(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::uint8_t registration,
                              std::uint8_t cityKind) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // chkTuVeThanh is set on every pass, before the map is left.
    character->Function().chkTuVeThanh = 1;
    const EventCity& city = CityOfKind(cityKind);
    RoiKhoiBanDo(index, Hwnd, hpro, 0, 0, 0, places::kTuyenChau, 1);
    // The character is read again after leaving the map, and a missing one ends the pass.
    character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    const std::int32_t map = character->NhanVatMapHT();
    const auto client = game.Client(hpro);
    if (map != kBattleMap) {
        // With the event over and nothing to collect, the character waits at the after-event
        // point, and the pass ends before any dialog.
        if (gameaccess::DocTrangThaiTMT(client) == kEventOver && !gameaccess::CoThuongTMT(client)) {
            if (Due(game, index, kAfterEventPeriod)) {
                gameaccess::HookLongMove(game, Hwnd, city.afterEventX, city.afterEventY, city.map);
            }
            return;
        }
        if (Due(game, index, kTravelPeriod)) {
            gameaccess::HookLongMove(game, Hwnd, city.generalX, city.generalY, city.map);
        }
        if (Due(game, index, kRoadStatusPeriod)) {
            Status(game, Hwnd,
                   core::GameText("<bclr=yellow>ZK : <bclr=blue> Đang đến :"_vn)
                       .append(kGeneral)
                       .append(" Để báo danh "_vn));
        }
    } else if (Due(game, index, kBattleStatusPeriod)) {
        Status(game, Hwnd,
               "<bclr=yellow>ZK : <bclr=blue> Sếp đang treo thôi, Giết dc sếp chẳng chứng tỏ gì "_vn);
    }
    // Registration and reward happen only on the event city's own map; the battle map and the road
    // stop here.
    if (map != city.map) {
        return;
    }
    // A waiting reward takes the place of registration for this pass.
    if (gameaccess::CoThuongTMT(client)) {
        AutoNhanThuongTMT(index, Hwnd, hpro, 0);
        return;
    }
    std::string_view answer;  // an empty answer matches any option
    if (registration == kSingle) {
        answer = "Đăng ký tham gia Thiên Môn Trận cá nhân"_vn;
    } else if (registration == kParty) {
        answer = "Đăng ký tham gia Thiên Môn Trận tổ đội"_vn;
        // Party registration first makes a party when the client reads 0.
        if (gameaccess::DocCoNhanVat(client) == 0) {
            gameaccess::HookTaoDoi(game, Hwnd, hpro);
        }
    }
    // The general is talked to only when the answer was not chosen, and only on its own period.
    if (!gameaccess::ChonMenuTheoChu(game, Hwnd, answer, hpro) && Due(game, index, kGeneralTalkPeriod)) {
        TalkStep(game, index, Hwnd, hpro, kGeneral, kGeneralClickPeriod, kGeneralClickDistance);
    }
}

void AutoDangKy2::AutoNhanThuongTMT(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::uint8_t kieunhan) {
    const auto game = Game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // The medal answer: empty (matching any option) unless the table gives one.
    std::string_view medal;
    const std::int32_t choice = m_ctx.globals.BangCauHinh.Get(kTmtColumn, kMedalChoiceRow);
    // Choice 0 answers directly. Example: choice 6 is not won-only and takes the medal in
    // BangQuanCong row 3; holding it gives the Quân Công Huy answer, and lacking it gives the
    // direct answer. Choice 2 without a win leaves the answer empty. Any kieunhan but 0, or any
    // choice past 8, also leaves it empty.
    if (kieunhan == 0 && choice == 0) {
        medal = kDirect;
    } else if (kieunhan == 0 && choice >= 1 && choice <= 8) {
        const bool wonOnly = choice <= 4;
        const auto& row = kMedalAnswers[static_cast<std::size_t>((choice - 1) % 4)];
        if (!wonOnly || gameaccess::ThangTMT(game.Client(hpro))) {
            const core::GameText item = m_ctx.globals.BangQuanCong.Get(kMedalColumn, row.medalRow);
            medal = gameaccess::CoItem(game, index, Hwnd, hpro, item) ? row.answer : kDirect;
        }
    }
    if (Due(game, index, kRewardAnswerPeriod)) {
        // All three options are tried in order on the same pass, and none of them stops the
        // others.
        for (const auto option :
             {"Nhận phần thưởng Thiên Môn Trận"_vn, medal, "Đúng, ta muốn nhận thưởng"_vn}) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, option, hpro);
        }
    }
    // The talk is on its own period, separate from the answers above.
    if (Due(game, index, kRewardTalkPeriod)) {
        TalkStep(game, index, Hwnd, hpro, kGeneral, kGeneralClickPeriod, kGeneralClickDistance);
    }
}

void AutoDangKy2::BaoDanhQuanHam(std::int16_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = Game();
    if (game.Character(index) == nullptr) {
        return;
    }
    {
        // The routine runs only when the rank value is present, MP is at least 1 and the client
        // byte reads 0.
        const auto client = game.Client(hpro);
        if (!gameaccess::CoGiaTriCong(client, game.table.OffQuanHam) || gameaccess::DocMP(client) < 1 ||
            gameaccess::DocByte204D6C(client) != 0) {
            return;
        }
    }
    RoiKhoiBanDo(index, Hwnd, hpro, 0, 0, places::kBienKinh, places::kBienKinh, 1);
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    auto& camp = character->Function().phechientruong;
    if (camp != 0 && camp != 1) {
        camp = 1;  // the saved setting itself is set back
    }
    if (Due(game, index, kRankTravelPeriod)) {
        // After the clamp the camp is 0 or 1 and picks the official: 0 Tiểu Phương, 1 Tiểu Ngọc.
        const auto& official = kRankOfficials[camp == 1 ? 1 : 0];
        gameaccess::HookLongMove(game, Hwnd, official.x, official.y, places::kBienKinh);
    }
    // With the dialog up, the join-review option is asked for unless either prompt text is already
    // shown; then both receive options are tried.
    if (FirstOptionShown(game, Hwnd, hpro, kRankFirstOptionLength)) {
        if (!gameaccess::MenuCoChu(game, Hwnd, "Nếu tuần này chưa tham gia"_vn, hpro, 0) &&
            !gameaccess::MenuCoChu(game, Hwnd, "Ngươi muốn tham gia tro quân hàm"_vn, hpro, 0)) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, "Tham gia đánh giá quân hàm"_vn, hpro);
        }
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Ta muốn nhận quân hàm"_vn, hpro);
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Tham gia nhận quân hàm"_vn, hpro);
    }
    if (character->NhanVatMapHT() == places::kBienKinh && camp <= 1) {
        const auto& official = kRankOfficials[camp];
        const std::int32_t x = LiveX(game, hpro);
        const std::int32_t y = LiveY(game, hpro);
        // The talk happens only once the live position is strictly inside the official's box in
        // Biện Kinh and the period is due.
        if (x > official.boxLowX && x < official.boxHighX && y > official.boxLowY && y < official.boxHighY &&
            Due(game, index, kRankTalkPeriod)) {
            TalkStep(game, index, Hwnd, hpro, official.name, kRankClickPeriod, kRankClickDistance);
        }
    }
    // Runs at the end of every pass that got past the guard and found the character.
    RoiKhoiBanDo(index, Hwnd, hpro, 0, 0, places::kLeagueWaiting, places::kTuyenChau, 1);
}

}  // namespace automation::events
