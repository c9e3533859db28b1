#include "automation/quests/auto_gia_nhap.h"

#include "core/pacing.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::quests {

namespace {

// The talk distance of the NPC visit: the NPC must stand nearer than this.
constexpr std::int32_t kKhoangCachNoiChuyen = 200;

}  // namespace

void AutoGiaNhap::DoiThoaiNPC(std::int32_t index,
                              platform::WindowId hwnd,
                              platform::ProcessHandle hpro,
                              std::string_view S,
                              std::int32_t x,
                              std::int32_t y,
                              std::int32_t map,
                              std::int32_t& /*counter*/) {
    auto* character = m_game.Character(index);
    if (character == nullptr || character->NhanVatTrangThai() != 0) {
        return;
    }
    const std::int32_t timeAuto = character->Function().TimeAuto;
    const auto period = [&](int row) {
        return m_game.globals != nullptr ? m_game.globals->BangCauHinh.Get(10, row) : 0;
    };
    if (character->NhanVatMapHT() == map && gameaccess::TimDoiTuong(m_game, hwnd, hpro, S, 0, 0)) {
        if (core::TimeAutoDue(timeAuto, period(23))) {
            gameaccess::ClickDoiTuongGanNhat(m_game, index, hwnd, hpro, S, 1, kKhoangCachNoiChuyen, 0);
        }
        return;
    }
    if (core::TimeAutoDue(timeAuto, period(22))) {
        gameaccess::HookLongMove(m_game, hwnd, x, y, map);
    }
}

void AutoGiaNhap::AutoDiChuyenZK(std::int32_t /*index*/,
                                 platform::WindowId /*hwnd*/,
                                 platform::ProcessHandle /*hpro*/,
                                 std::uint8_t /*kieutheosau*/) {
    // The travel round is filled in with the rest of the quest routines.
}

}  // namespace automation::quests
