// AutoDangKyChientruong in Biện Kinh: AutoDangKy, AutoNhanThuongChienTruong, AutoDangKyChientruong_
// and AutoDKTongLieu.
#include "automation/events/auto_dang_ky_chientruong.h"

#include <array>
#include <string>

#include "automation/events/event_steps.h"
#include "core/checked.h"
#include "core/game_text.h"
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

// The registration side codes.
constexpr std::uint8_t kLieu = 0, kTong = 1;

// A side's recruiters and the point in the city where they stand.
struct Side {
    std::array<std::string_view, 2> recruiters;  // in search order
    std::int32_t x, y;                           // their meeting point on map 200
};
// Indexed by side code: kLieu 0, then kTong 1.
const std::array<Side, 2> kSides = {{
    {{"Tiểu Ngọc"_vn, "Mộ Binh Quan phe Liêu"_vn}, 44025, 92660},
    {{"Tiểu Phương"_vn, "Mộ Binh Quan phe Tống"_vn}, 43103, 91654},
}};
constexpr std::int32_t kCityMap = 200;

// By r of main function 6 and by the pairs of cbbaodanh.
const std::array<std::string_view, 4> kBattlefields = {"Nhạn Môn Rực Lửa"_vn, "Giải Cứu Nông Trang"_vn,
                                                       "Thu Thập Lương Thảo"_vn, "Bảo Vệ Thành Trì"_vn};
// cbbaodanh runs 0 to 7; each pair shares one battlefield by cbbaodanh / 2, so 5 gives index 2,
// and 5 is odd, so Liêu.
constexpr std::uint8_t kLastCbbaodanh = 7;

// The battlefield maps. 884 is also the gate map, so callers test it before the whole list.
constexpr std::array<std::int32_t, 4> kBattlefieldMaps = {881, 882, 883, 884};
constexpr std::int32_t kGateMap = 884;

// BangCauHinh column 10: the walk toward the recruiters (row 21) and the reward talk (row 22).
constexpr int kPeriodColumn = 10, kWalkRow = 21, kTalkRow = 22;
// Period of the status lines and of the pending-reward notice.
constexpr std::int32_t kStatusPeriod = 10000;
constexpr std::int32_t kRecruiterClickPeriod = 300, kRecruiterDistance = 2000;

// The medal options by cbnhanthuongct 1..4, then none.
const std::array<std::string_view, 5> kMedalOptions = {"Không dùng"_vn, "Dùng quân công chương"_vn,
                                                       "Dùng đại quân công chương"_vn,
                                                       "Dùng huy hoàng chương"_vn, "Ta muốn dùng Vinh Dự"_vn};
// Length of menu body text read when looking for the reward follow-up questions.
constexpr std::int16_t kBodyLength = 100;

// cbchucnangchinh values: 6 random battlefield, 7 battlefield from cbbaodanh with the side from
// phechientruong, 18 random battlefield always Liêu.
constexpr int kMainRandom = 6, kMainBySide = 7, kMainTimed = 18;

// cbbaodanh 1, 3, 5 and 7 are Liêu; every other value is Tống.
bool LieuByCbbaodanh(std::uint8_t cbbaodanh) {
    // Examples: 4 is even, so Tống; 9 is past 7, so Tống.
    return cbbaodanh <= kLastCbbaodanh && cbbaodanh % 2 == 1;
}

// The last of the side's recruiters near, "" when none is.
std::string_view FindRecruiter(const gameaccess::GameAccess& game,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               const Side& side) {
    // Every name is searched; a later hit overwrites an earlier one, so with both near the second
    // name is returned.
    std::string_view found;
    for (const auto name : side.recruiters) {
        if (gameaccess::TimDoiTuong(game, Hwnd, hpro, name, 0, 0)) {
            found = name;
        }
    }
    return found;
}

// The talk to a recruiter; nothing to talk to when none is near.
void TalkToRecruiter(const gameaccess::GameAccess& game,
                     std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::string_view recruiter) {
    // The empty view from FindRecruiter means no recruiter is near, so no talk is sent.
    if (!recruiter.empty()) {
        TalkStep(game, index, Hwnd, hpro, recruiter, kRecruiterClickPeriod, kRecruiterDistance);
    }
}

}  // namespace

// The reward runs while one is pending and chkbaodanh2 is 1; otherwise registration runs. Each
// call then also runs the provisions battle when chkbaodanh4 is set and the battlefield-map
// routine when chkbaodanh5 is set.
void AutoDangKyChientruong::AutoDangKy(std::int32_t index,
                                       platform::WindowId Hwnd,
                                       platform::ProcessHandle hpro) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    auto& f = character->Function();
    // Without chkbaodanh2, a pending reward still falls through to registration, which itself does
    // nothing unless chkbaodanh1 is 1.
    if (gameaccess::CoThuongChienTruong(game.Client(hpro)) != 0 && f.chkbaodanh2 == 1) {
        if (Due(game, index, kStatusPeriod)) {
            Status(game, Hwnd, "<bclr=blue>Bạn chưa nhận thưởng chiến trường lần trước "_vn);
        }
        AutoNhanThuongChienTruong(index, Hwnd, hpro);
    } else {
        AutoDangKyChientruong_(index, Hwnd, hpro);
    }
    if (f.chkbaodanh4 == 1) {
        // Camp 1 for Liêu by cbbaodanh, else 2. AutoThaoCocChien does nothing off map 882.
        AutoThaoCocChien(index, Hwnd, hpro, LieuByCbbaodanh(f.cbbaodanh) ? 1 : 2);
    }
    if (f.chkbaodanh5 == 1) {
        const std::int32_t map = character->NhanVatMapHT();
        // 884 is tested first because it is also in kBattlefieldMaps: type 1 there, type 2 on 881
        // to 883.
        if (map == kGateMap) {
            AutoBotTongLieu(index, Hwnd, hpro, 1);
        } else if (IsOneOf(map, kBattlefieldMaps)) {
            AutoBotTongLieu(index, Hwnd, hpro, 2);
        }
    }
}

void AutoDangKyChientruong::AutoNhanThuongChienTruong(std::int32_t index,
                                                      platform::WindowId Hwnd,
                                                      platform::ProcessHandle hpro) {
    const auto game = Game();
    auto* character = game.Character(index);
    // With no pending reward there is nothing to collect.
    if (character == nullptr || gameaccess::CoThuongChienTruong(game.Client(hpro)) == 0) {
        return;
    }
    const auto& f = character->Function();
    // Main function 7 takes the side from phechientruong (0 Tống), the others from cbbaodanh.
    const bool lieu = f.cbchucnangchinh == kMainBySide ? f.phechientruong != 0 : LieuByCbbaodanh(f.cbbaodanh);
    // On the battlefield maps the reward is not pursued.
    if (IsOneOf(character->NhanVatMapHT(), kBattlefieldMaps)) {
        return;
    }
    const Side& side = kSides[lieu ? kLieu : kTong];
    const std::string_view recruiter = FindRecruiter(game, Hwnd, hpro, side);
    const auto& cauHinh = m_ctx.globals.BangCauHinh;
    // The walk period comes from the config table, and the walk is sent even when a recruiter is
    // already near.
    if (Due(game, index, cauHinh.Get(kPeriodColumn, kWalkRow))) {
        gameaccess::HookLongMove(game, Hwnd, side.x, side.y, kCityMap);
    }
    // Index into kMedalOptions. It stays 0 ("Không dùng") unless cbnhanthuongct is 1 to 4 and the
    // bag holds the BangQuanCong item of that number, e.g. 2 with that medal in the bag picks
    // option 2.
    std::size_t medal = 0;
    if (f.cbnhanthuongct >= 1 && f.cbnhanthuongct <= 4 &&
        gameaccess::CoItem(game, index, Hwnd, hpro, m_ctx.globals.BangQuanCong.Get(1, f.cbnhanthuongct))) {
        medal = f.cbnhanthuongct;
    }
    // "Đồng ý" is tried on every call, before the reward option.
    gameaccess::ChonMenuTheoChu(game, Hwnd, "Đồng ý"_vn, hpro);
    // The follow-up questions are checked only when the reward option itself is not shown.
    if (!gameaccess::ChonMenuTheoChu(game, Hwnd, "Ta muốn nhận phần thưởng chiến trường"_vn, hpro)) {
        // Each test reads the body afresh: a dialog can ask more than one of these at once.
        const auto bodyHas = [&](std::string_view text) {
            return core::ContainsText(gameaccess::DocNoiDungMenu(game, hpro, kBodyLength, 0), text);
        };
        if (bodyHas("Phần thưởng kinh nghiệm lần trước"_vn)) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, kMedalOptions[medal], hpro);
        }
        if (bodyHas("Ngươi không dùng quân công chương"_vn)) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, "Không muốn dùng quân công nào hết"_vn, hpro);
        }
        if (bodyHas("Ngươi muốn sử dụng"_vn)) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, "Đúng"_vn, hpro);
        }
    }
    // The talk that opens the reward dialog, on its own configured period.
    if (Due(game, index, cauHinh.Get(kPeriodColumn, kTalkRow))) {
        TalkToRecruiter(game, index, Hwnd, hpro, recruiter);
    }
}

void AutoDangKyChientruong::AutoDangKyChientruong_(std::int32_t index,
                                                   platform::WindowId Hwnd,
                                                   platform::ProcessHandle hpro) {
    // Reseeded from the clock on every call before the single draw.
    auto& random = m_ctx.Random();
    random.Randomize(m_ctx.ClockSeed());
    // 0..3, halves to even: 0 and 3 come half as often as 1 and 2.
    const auto r = static_cast<std::size_t>(core::RoundTo<std::int32_t>(random.Rnd() * 3).value_or(0));
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    const auto& f = character->Function();
    // Registration runs only when chkbaodanh1 is 1; the draw above still happens either way.
    if (f.chkbaodanh1 != 1) {
        return;
    }
    // phechientruong 0 is Tống: the reverse of the side code.
    const std::uint8_t bySetting = f.phechientruong == 0 ? kTong : kLieu;
    std::string_view battlefield;
    std::uint8_t side = kTong;
    switch (f.cbchucnangchinh) {
        case kMainRandom:
            battlefield = kBattlefields[r];
            side = bySetting;
            break;
        case kMainTimed:  // as 6, but always Liêu
            battlefield = kBattlefields[r];
            side = kLieu;
            break;
        case kMainBySide:
            // A cbbaodanh past 7 would index past the four battlefields (8 / 2 = 4), so the call
            // stops.
            if (f.cbbaodanh > kLastCbbaodanh) {
                return;
            }
            // Example: cbbaodanh 3 picks index 1, "Giải Cứu Nông Trang", with the side from the
            // setting.
            battlefield = kBattlefields[f.cbbaodanh / 2];
            side = bySetting;
            break;
        default:
            if (f.cbbaodanh > kLastCbbaodanh) {
                return;
            }
            battlefield = kBattlefields[f.cbbaodanh / 2];
            // Main functions other than 6, 7 and 18 take both the battlefield and the side from
            // cbbaodanh.
            side = LieuByCbbaodanh(f.cbbaodanh) ? kLieu : kTong;
            break;
    }
    AutoDKTongLieu(index, Hwnd, hpro, battlefield, side);
}

// Runs one registration step: a walk to the recruiters when none is near, one dialog choice or a
// talk, and a periodic status line naming battlefield m.
void AutoDangKyChientruong::AutoDKTongLieu(std::int32_t i,
                                           platform::WindowId Hwnd,
                                           platform::ProcessHandle hpro,
                                           std::string_view m,
                                           std::uint8_t phechientruong) {
    const auto game = Game();
    if (game.Character(i) == nullptr) {
        return;
    }
    // Only kLieu selects the Liêu recruiters; every other code selects the Tống ones.
    const Side& side = kSides[phechientruong == kLieu ? kLieu : kTong];
    const std::string_view recruiter = FindRecruiter(game, Hwnd, hpro, side);
    // The walk goes out only when no recruiter of the side is found, on the configured period.
    if (recruiter.empty() && Due(game, i, m_ctx.globals.BangCauHinh.Get(kPeriodColumn, kWalkRow))) {
        gameaccess::HookLongMove(game, Hwnd, side.x, side.y, kCityMap);
    }
    // The first option shown is chosen, in this order: battlefield m, then "Đồng ý", then "Ta
    // muốn". If none is shown, the recruiter is talked to.
    if (!gameaccess::ChonMenuTheoChu(game, Hwnd, m, hpro) &&
        !gameaccess::ChonMenuTheoChu(game, Hwnd, "Đồng ý"_vn, hpro) &&
        !gameaccess::ChonMenuTheoChu(game, Hwnd, "Ta muốn"_vn, hpro)) {
        TalkToRecruiter(game, i, Hwnd, hpro, recruiter);
    }
    if (Due(game, i, kStatusPeriod)) {
        // The status line is the fixed prefix followed by the battlefield name.
        std::string line(std::string_view("<bclr=yellow>ZK : <bclr=blue>Báo danh :"_vn));
        line += m;
        Status(game, Hwnd, line);
    }
}

}  // namespace automation::events
