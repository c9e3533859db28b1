#include "automation/quests/auto_gia_nhap.h"

#include "automation/events/event_steps.h"
#include "core/pacing.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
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
constexpr std::int32_t kToTuyenChau = 2;
constexpr std::int32_t kLongMovePeriod = 5000;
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
    const auto period = [&](int row) {
        return game.globals != nullptr ? game.globals->BangCauHinh.Get(10, row) : 0;
    };
    // The sighting test comes first, as the game is searched before the map is compared.
    const bool inSight = gameaccess::TimDoiTuong(game, hwnd, hpro, S, kSightUnused, 0);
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
    if (character == nullptr || character->NhanVatMapHT() != MapID) {
        return 0;
    }
    // Each comparison reads the block and its coordinate afresh, as the game moves on.
    const std::int64_t d = khoangcach;
    const std::int64_t x1 = events::LiveX(game, hpro);
    const std::int64_t x2 = events::LiveX(game, hpro);
    const std::int64_t y1 = events::LiveY(game, hpro);
    const std::int64_t y2 = events::LiveY(game, hpro);
    const bool inside = x1 >= toadoX - d && x2 <= toadoX + d && y1 <= toadoy + d && y2 >= toadoy - d;
    return inside ? 1 : 0;
}

void AutoGiaNhap::ShowLongMove(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t toadoX,
                               std::int32_t toadoy,
                               std::int32_t MapID) {
    if (m_dangKy2 != nullptr) {
        m_dangKy2->RoiKhoiBanDo(index, Hwnd, hpro, 0, 0, 0, kStartingCity, 1);
    }
    const auto game = m_game();
    const std::int32_t map = gameaccess::DocMapHienTai(game.Client(hpro));
    for (const auto m : kFactionMaps) {
        if (m == map) {
            if (m_zk3phe != nullptr) {
                m_zk3phe->AutoDangKy3Phe1(index, Hwnd, hpro, kToTuyenChau);
            }
            return;
        }
    }
    if (events::Due(game, index, kLongMovePeriod)) {
        gameaccess::HookLongMove(game, Hwnd, toadoX, toadoy, MapID);
    }
}

}  // namespace automation::quests
