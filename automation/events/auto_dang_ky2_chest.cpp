// AutoDangKy2's guild treasure-chest activity: AutoVuotAiTromNgoc.
#include <array>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/event_steps.h"
#include "core/tcvn3.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_search.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;

// Map of the activity envoy. From any map other than the activity area, the character long-moves
// to (kEnvoyX, kEnvoyY) on this map.
constexpr std::int32_t kEnvoyMap = 150;
constexpr std::int32_t kEnvoyX = 52898, kEnvoyY = 101382;
// Periods passed to Due. On the envoy map the entry option is tried more often than the envoy is
// talked to.
constexpr std::int32_t kOptionPeriod = 500;
constexpr std::int32_t kEnvoyPeriod = 2000;
constexpr std::int32_t kEnvoyClickPeriod = 300, kEnvoyDistance = 400;

// The activity area. Only here are the chest search and the corner patrol run.
constexpr std::int32_t kAreaMap = 8900;
// Passed as TimDoiTuong's last argument in the chest search.
constexpr std::int16_t kFindAndStore = 27;
constexpr std::int32_t kChestPeriod = 500;
constexpr std::int32_t kChestClickPeriod = 1000, kChestDistance = 300;

constexpr std::int32_t kPatrolPeriod = 4000;
// The corners of a rectangle from x 55808 to 56832 and y 109568 to 111616, walked in this order
// while no chest position is known.
constexpr std::array<WorldPoint, 4> kCorners = {
    {{55808, 109568}, {56832, 109568}, {56832, 111616}, {55808, 111616}}};

}  // namespace

// One step per call, chosen by the current map: on the envoy map it walks, picks the entry option
// and talks to the envoy; on the area map it opens chests and then heads for the found chest or
// walks the corners; on any other map it only walks back to the envoy.
void AutoDangKy2::AutoVuotAiTromNgoc(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    const std::int32_t map = character->NhanVatMapHT();
    if (map == kEnvoyMap) {
        if (m_quests != nullptr) {
            // The long move is issued on the envoy map too, alongside the option and the talk
            // below.
            m_quests->ShowLongMove(index, Hwnd, hpro, kEnvoyX, kEnvoyY, kEnvoyMap);
        }
        if (Due(game, index, kOptionPeriod)) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, "Ta muốn vào khu vực hoạt động"_vn, hpro);
        }
        if (Due(game, index, kEnvoyPeriod)) {
            TalkStep(game, index, Hwnd, hpro, "Sứ Giả Hoạt Động Bang"_vn, kEnvoyClickPeriod, kEnvoyDistance);
        }
        return;
    }
    if (map != kAreaMap) {
        if (m_quests != nullptr) {
            m_quests->ShowLongMove(index, Hwnd, hpro, kEnvoyX, kEnvoyY, kEnvoyMap);
        }
        return;
    }
    // Walk commands go out only while the state reads 0, so a running action is not cut off by a
    // new move.
    const auto idle = [&] { return character->NhanVatTrangThai() == 0; };
    // Short-circuit order: Due is consulted only once a chest is found, and idle only after Due.
    if (gameaccess::TimDoiTuong(game, Hwnd, hpro, "Rương Tàng Bảo Đồ"_vn, 0, kFindAndStore) &&
        Due(game, index, kChestPeriod) && idle()) {
        TalkStep(game, index, Hwnd, hpro, "Rương"_vn, kChestClickPeriod, kChestDistance);
    }
    // The last chest any character found stays the goal of every character for the whole run.
    if (game.state != nullptr && game.state->ToaDoXTimThay != 0 && game.state->ToaDoYTimThay != 0) {
        if (idle()) {
            gameaccess::HookDiChuyen(game, Hwnd, game.state->ToaDoXTimThay, game.state->ToaDoYTimThay, hpro);
        }
        return;
    }
    // A reference into the character's Fun2 record, so the corner index carries over from call to
    // call.
    auto& step = character->Fun2().buocnhanvattromngoc;
    // An out-of-range index is reset to 0, and that call issues no move; the next call walks to
    // corner 0.
    if (step >= kCorners.size()) {
        step = 0;
        return;
    }
    if (idle()) {
        gameaccess::HookDiChuyen(game, Hwnd, kCorners[step].x, kCorners[step].y, hpro);
    }
    // The same corner is re-sent on every idle call until this period comes due. From step 3 the
    // next is (3 + 1) % 4 = 0.
    if (Due(game, index, kPatrolPeriod)) {
        step = static_cast<std::uint8_t>((step + 1) % kCorners.size());
    }
}

}  // namespace automation::events
