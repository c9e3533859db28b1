/*
 * Holds the NPC visit, the position test and the long move, followed by the number-guessing game.
 * Each routine builds a fresh game access from m_game, looks the character up by index and returns
 * when there is none. The guessing game keeps all its state in the character's Fun2 fields: the
 * bounds NumThanhHoaMin and NumThanhHoaMax, the last guess NumThanhHoaChoice and the stop flag
 * NumThanhHoaDK. DoanSoThanhHoa drives each tick. ChapNhanDoanSo resets the range and asks for a
 * game or for the reward, and Doansobuoc1 narrows the range through AutoCheckSo before it types
 * the next guess.
 */
#include "automation/quests/auto_gia_nhap.h"

#include "automation/events/event_steps.h"
#include "core/checked.h"
#include "core/pacing.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/login_utils.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::quests {

namespace {

// The talk distance of the NPC visit: the NPC must stand nearer than this.
constexpr std::int32_t kKhoangCachNoiChuyen = 200;
constexpr std::int32_t kSightUnused = 3000;  // TimDoiTuong's distance, unused in mode 0

// ShowLongMove: the maps whose coachmen and envoys lead back to Tuyền Châu, and its own period.
constexpr std::int32_t kFactionMaps[] = {425, 6000, 6100, 6200, 6300};
// The heading code handed to AutoDangKy3Phe1 when the character stands on one of kFactionMaps.
constexpr std::int32_t kToTuyenChau = 2;
constexpr std::int32_t kLongMovePeriod = 5000;
// Serves as the target map of RoiKhoiBanDo in ShowLongMove and as the map of the event NPC's point
// in DoanSoThanhHoa.
constexpr std::int32_t kStartingCity = 100;

}  // namespace

void AutoGiaNhap::DoiThoaiNPC(std::int32_t index,
                              platform::WindowId hwnd,
                              platform::ProcessHandle hpro,
                              std::string_view S,
                              std::int32_t x,
                              std::int32_t y,
                              std::int32_t map,
                              std::int32_t& /*counter*/) {
    const auto game = m_game();
    auto* character = game.Character(index);
    if (character == nullptr || character->NhanVatTrangThai() != 0) {
        return;
    }
    const std::int32_t timeAuto = character->Function().TimeAuto;
    // Reads entry (10, row) of BangCauHinh, or 0 when the global tables are absent.
    const auto period = [&](int row) {
        return game.globals != nullptr ? game.globals->BangCauHinh.Get(10, row) : 0;
    };
    // The sighting test comes first, as the game is searched before the map is compared.
    const bool inSight = gameaccess::TimDoiTuong(game, hwnd, hpro, S, kSightUnused, 0);
    // An NPC of that name seen while on another map still leads to travel. The return after the
    // talk keeps both periods from acting in the same call.
    if (inSight && character->NhanVatMapHT() == map) {
        if (core::TimeAutoDue(timeAuto, period(23))) {
            gameaccess::ClickDoiTuongGanNhat(game, index, hwnd, hpro, S, 1, kKhoangCachNoiChuyen, 0);
        }
        return;
    }
    if (core::TimeAutoDue(timeAuto, period(22))) {
        gameaccess::HookLongMove(game, hwnd, x, y, map);
    }
}

std::uint8_t AutoGiaNhap::Zelsosanhtoado(std::int32_t index,
                                         platform::ProcessHandle hpro,
                                         std::int32_t toadoX,
                                         std::int32_t toadoy,
                                         std::int32_t MapID,
                                         std::int32_t khoangcach) {
    const auto game = m_game();
    auto* character = game.Character(index);
    // Off MapID the answer is 0 before any position is read.
    if (character == nullptr || character->NhanVatMapHT() != MapID) {
        return 0;
    }
    // Each comparison reads the block and its coordinate afresh, as the game moves on.
    const std::int64_t d = khoangcach;
    const std::int64_t x1 = events::LiveX(game, hpro);
    const std::int64_t x2 = events::LiveX(game, hpro);
    const std::int64_t y1 = events::LiveY(game, hpro);
    const std::int64_t y2 = events::LiveY(game, hpro);
    // Example: toadoX 1000 and khoangcach 50 accept x from 950 to 1050, both ends included.
    // Widening to 64 bits keeps toadoX + d from overflowing near the int32 limit.
    const bool inside = x1 >= toadoX - d && x2 <= toadoX + d && y1 <= toadoy + d && y2 >= toadoy - d;
    return inside ? 1 : 0;
}

void AutoGiaNhap::ShowLongMove(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t toadoX,
                               std::int32_t toadoy,
                               std::int32_t MapID) {
    // Leaving a special map is tried on every call and before the map is read, so the map check
    // below sees where that step left the character.
    if (m_dangKy2 != nullptr) {
        m_dangKy2->RoiKhoiBanDo(index, Hwnd, hpro, 0, 0, 0, kStartingCity, 1);
    }
    const auto game = m_game();
    // The map comes from the client's memory through DocMapHienTai, not from the character's
    // NhanVatMapHT.
    const std::int32_t map = gameaccess::DocMapHienTai(game.Client(hpro));
    // On a faction map the road to Tuyền Châu replaces the long move for this tick, and the loop
    // returns at once.
    for (const auto m : kFactionMaps) {
        if (m == map) {
            if (m_zk3phe != nullptr) {
                m_zk3phe->AutoDangKy3Phe1(index, Hwnd, hpro, kToTuyenChau);
            }
            return;
        }
    }
    // The long move only goes out when events::Due reports the 5000 ms period has passed for this
    // character.
    if (events::Due(game, index, kLongMovePeriod)) {
        gameaccess::HookLongMove(game, Hwnd, toadoX, toadoy, MapID);
    }
}

}  // namespace automation::quests

// --- the number-guessing game ---

namespace automation::quests {

namespace {

using core::literals::operator""_vn;

constexpr std::int16_t kRangeLow = 1;
constexpr std::int16_t kRangeHigh = 100;
constexpr std::uint64_t kEsc = 27;
constexpr std::uint64_t kEnter = 13;
constexpr std::int64_t kKeyLParam = 0x1C0001;
// Buffer 1 opening with 'uá n' or 'quá ' is an answer to a guess: no new game is asked for then.
constexpr std::int32_t kAnswerStart1 = 1847638133;
constexpr std::int32_t kAnswerStart2 = 548959601;
// kEscPeriod and kAskPeriod are tested as TimeAuto % period == 0, so they fire only when TimeAuto
// is an exact multiple of them.
constexpr std::int32_t kEscPeriod = 170000;
constexpr std::int32_t kAskPeriod = 120000;
constexpr std::int32_t kWalkPeriod = 5000;
// The point on map kStartingCity that the character walks to while the event NPC is out of sight.
constexpr std::int32_t kNpcX = 45583;
constexpr std::int32_t kNpcY = 94625;
constexpr std::int32_t kClickPeriod = 500;
constexpr std::int32_t kClickDistance = 300;

// The original paces these steps on a counter nothing ever advances, so every test of it passes;
// it stays so, and both steps act on every call.
constexpr bool kPacingPasses = true;

// The event NPC's name, taken from entry (8, 6) of BangTenNPC; empty text when the global tables
// are absent.
core::GameText EventNpc(const gameaccess::GameAccess& game) {
    return game.globals != nullptr ? game.globals->BangTenNPC.Get(8, 6) : core::GameText{};
}

}  // namespace

void AutoGiaNhap::DoanSoThanhHoa(std::int32_t i,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t /*kieuphi*/,
                                 std::uint8_t enable) {
    const auto game = m_game();
    auto* character = game.Character(i);
    if (character == nullptr) {
        return;
    }
    auto& f = character->Fun2();
    // Once NumThanhHoaDK is 1 every later tick stops here. Nothing in these routines sets it back.
    if (enable == 0 || f.NumThanhHoaDK == 1) {
        return;
    }
    const auto client = game.Client(hpro);
    // The order matters. The "too many guesses" text resets both bounds, and only after that is a
    // zero maximum defaulted to 100.
    if (f.NumThanhHoaMin == 0) {
        f.NumThanhHoaMin = kRangeLow;
    }
    if (f.NumThanhHoaChoice == 0) {
        f.NumThanhHoaChoice = kRangeLow;
    }
    if (gameaccess::KiemTraChuoiDoiThoai("Số lần đoán quá"_vn, client, 0)) {
        f.NumThanhHoaMin = kRangeLow;
        f.NumThanhHoaMax = kRangeHigh;
    }
    if (f.NumThanhHoaMax == 0) {
        f.NumThanhHoaMax = kRangeHigh;
    }
    // The dialog start is read before the reward-limit test, but the two are independent.
    const std::int32_t start = gameaccess::DocConTroDoiThoai(client);
    const bool mayAsk = start != kAnswerStart1 && start != kAnswerStart2;
    if (gameaccess::KiemTraChuoiDoiThoai("Số lần nhận phần thưởng đã quá 3"_vn, client, 0)) {
        f.NumThanhHoaDK = 1;
    }
    const std::int32_t timeAuto = character->Function().TimeAuto;
    // While the guessing window's address is set, the tick guesses. Otherwise it collects a won
    // reward or asks for a new game.
    if (gameaccess::CoDiaChi(client, game.table.DiaChiThanhHoa) != 0) {
        if (timeAuto % kEscPeriod == 0) {
            game.windows.PostMessage(Hwnd, platform::msg::kKeyDown, kEsc, kKeyLParam);
        }
        Doansobuoc1(i, Hwnd, hpro);
    } else if (gameaccess::KiemTraChuoiDoiThoai("Chúc mừng các hạ đã đoán trúng"_vn, client, 0)) {
        ChapNhanDoanSo(i, Hwnd, hpro, 0);
    } else if (timeAuto % kAskPeriod == 0 || mayAsk) {
        ChapNhanDoanSo(i, Hwnd, hpro, 1);
    }
    // The walk is decided apart from the branches above, so it can follow a guess or a request in
    // the same tick.
    if (!gameaccess::TimDoiTuong(game, Hwnd, hpro, EventNpc(game), kSightUnused, 0) &&
        core::TimeAutoDue(timeAuto, kWalkPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, kNpcX, kNpcY, kStartingCity);
    }
}

void AutoGiaNhap::ChapNhanDoanSo(std::int32_t i,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t cachbuff) {
    const auto game = m_game();
    auto* character = game.Character(i);
    if (character == nullptr) {
        return;
    }
    auto& f = character->Fun2();
    // The range is reset even for an unknown cachbuff, which then returns without choosing
    // anything.
    f.NumThanhHoaMin = kRangeLow;
    f.NumThanhHoaMax = kRangeHigh;
    std::string_view third;
    if (cachbuff == 1) {
        third = "Hãy bắt đầu đi"_vn;
    } else if (cachbuff == 0) {
        third = "Nhận phần thưởng lần trước"_vn;
    } else {
        return;
    }
    if (!kPacingPasses) {
        return;
    }
    // The || stops at the first menu text chosen. The third text depends on cachbuff. When none
    // matches, the nearest event NPC within 300 is clicked to open its dialog.
    const bool chosen = gameaccess::ChonMenuTheoChu(game, Hwnd, "Thánh Hỏa Đàn"_vn, hpro) ||
                        gameaccess::ChonMenuTheoChu(game, Hwnd, "nhận Ngọn Lửa Lam"_vn, hpro) ||
                        gameaccess::ChonMenuTheoChu(game, Hwnd, third, hpro);
    if (!chosen) {
        gameaccess::ClickDoiTuongGanNhat(game, i, Hwnd, hpro, EventNpc(game), kClickPeriod, kClickDistance,
                                         0);
    }
}

void AutoGiaNhap::AutoCheckSo(std::int32_t i, platform::WindowId /*Hwnd*/, platform::ProcessHandle hpro) {
    const auto game = m_game();
    auto* character = game.Character(i);
    if (character == nullptr) {
        return;
    }
    auto& f = character->Fun2();
    const auto client = game.Client(hpro);
    // Example: last guess 50 answered "too large" gives the range 1..50; "too small" gives
    // 50..100.
    if (gameaccess::KiemTraChuoiDoiThoai("quá lớn rồi"_vn, client, 1)) {
        f.NumThanhHoaMax = f.NumThanhHoaChoice;
    } else if (gameaccess::KiemTraChuoiDoiThoai("á nhỏ rồi"_vn, client, 1)) {
        f.NumThanhHoaMin = f.NumThanhHoaChoice;
    }
}

void AutoGiaNhap::Doansobuoc1(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    auto* character = game.Character(i);
    if (character == nullptr) {
        return;
    }
    auto& f = character->Fun2();
    // Only values above 100 are clamped. AutoCheckSo runs after the clamp, so the new answer
    // narrows the clamped range.
    if (f.NumThanhHoaMax > kRangeHigh) {
        f.NumThanhHoaMax = kRangeHigh;
    }
    if (f.NumThanhHoaMin > kRangeHigh) {
        f.NumThanhHoaMin = kRangeHigh;
    }
    AutoCheckSo(i, Hwnd, hpro);
    if (!kPacingPasses) {
        return;
    }
    const double r = m_random ? m_random().Rnd() : 0.0;
    // Example: minimum 1, maximum 50 and r 0.5 give span 50 and RoundHalfEven(25 + 1) = 26.
    // Without a random source r is 0 and the guess is the minimum.
    const double span = static_cast<double>(f.NumThanhHoaMax) - f.NumThanhHoaMin + 1;
    // Both bounds are 16-bit, so the guess always fits.
    f.NumThanhHoaChoice = static_cast<std::int16_t>(core::RoundHalfEven(span * r + f.NumThanhHoaMin));
    // The digits go out as characters first and Enter after them, which submits the guess.
    SendText(Hwnd, std::to_string(f.NumThanhHoaChoice));
    game.windows.PostMessage(Hwnd, platform::msg::kKeyDown, kEnter, kKeyLParam);
}

void AutoGiaNhap::SendText(platform::WindowId VLHandle, std::string_view Text) {
    const auto game = m_game();
    // Casting to unsigned char keeps bytes above 127 from turning into negative message values.
    for (const char c : Text) {
        game.windows.PostMessage(VLHandle, platform::msg::kChar, static_cast<unsigned char>(c), 0);
    }
}

}  // namespace automation::quests
