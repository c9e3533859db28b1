/*
 * Three AutoPKFight routines that work on one game client. AutoFightZK hands a fight to FightZK.
 * AutoTheoSau and AutoFightMogNear scan the client's object slots from 1 to the scan's count
 * through the game-access readers. On a match they write an object id into the game window through
 * the platform's value writer: the follow target, or the nearest matching monster as the target.
 * Both return 1 only when they wrote an id, and 0 otherwise.
 */
#include "automation/combat/auto_pk_fight.h"

#include "core/checked.h"
#include "gameaccess/nearest.h"
#include "gameaccess/object_readers.h"

namespace automation::combat {

namespace {

// The follow search scans the wide object range, and the nearest-monster search the near one.
constexpr gameaccess::ObjectScan kFollowScan = gameaccess::kScanWide;
constexpr gameaccess::ObjectScan kNearScan = gameaccess::kScanNear;

}  // namespace

void AutoPKFight::AutoFightZK(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::uint8_t enable) {
    // A zero enable does nothing. Otherwise FightZK gets an empty text, route 1 and search mode 1.
    if (enable != 0) {
        FightZK(index, Hwnd, hpro, "", 1, 1);
    }
}

std::uint8_t AutoPKFight::AutoTheoSau(std::int32_t /*index*/,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro,
                                      std::string_view Doituongtheosau) {
    const auto c = m_ctx.Client(hpro);
    // Slots are tried in order and the first name that contains the text wins, even if later ones
    // match too.
    for (std::int32_t i = 1; i <= kFollowScan.count; ++i) {
        const gameaccess::MaybeAddress object = gameaccess::DocDiaChiDoiTuong(c, kFollowScan.Offset(i));
        if (core::ContainsText(gameaccess::DocTenDoiTuong(c, object), Doituongtheosau)) {
            const auto id = gameaccess::DocIdDoiTuongSo(c, object);
            platform::ValueWriterOf(m_ctx.platform)
                .WriteMem(Hwnd, m_ctx.table.DiaChiMucTieuTheoSau, static_cast<std::uint32_t>(id));
            return 1;
        }
    }
    return 0;
}

std::uint8_t AutoPKFight::AutoFightMogNear(std::int32_t index,
                                           platform::WindowId Hwnd,
                                           platform::ProcessHandle hpro,
                                           std::int32_t enable,
                                           std::uint8_t mode) {
    // Modes 0 to 3 choose how names match, so a higher mode or a zero enable returns 0 at once.
    if (enable == 0 || mode > 3) {
        return 0;
    }
    // A row with no roster record returns 0 without reading the game.
    const auto record = m_roster.Item(index);
    if (!record) {
        return 0;
    }
    const auto c = m_ctx.Client(hpro);
    const std::string_view chosen = core::TrimBlanks(record->cbQuaichidinh);

    // Quorlin2023's table has no anchor address, so its anchor would read (0, 0) and the search
    // would measure from the map's corner: it measures from the character itself instead.
    const bool ownPosition = m_ctx.edition.anchorFromTable() && m_ctx.table.DiaChiToaDoX1 == 0;

    gameaccess::Nearest nearest;
    for (std::int32_t i = 1; i <= kNearScan.count; ++i) {
        const gameaccess::GameAddress object = gameaccess::DocDiaChiDoiTuong(c, kNearScan.Offset(i));
        const core::GameText name = gameaccess::DocTenDoiTuong(c, object);
        const std::int32_t x1 = gameaccess::DocToaDoX1DoiTuong(c, object);
        bool named = false;
        // Mode 0 takes any named object. Mode 1 takes the record's chosen name, trimmed of blanks.
        // Mode 2 takes a name found in the record's own list, and mode 3 a name in the shared list
        // from the global settings.
        switch (mode) {
            case 0:
                named = !name.empty();
                break;
            case 1:
                named = core::TrimBlanks(name) == chosen;
                break;
            case 2:
                named = core::ContainsText(record->DanhSachQuai, name);
                break;
            default:
                named = core::ContainsText(m_ctx.globals.DanhSachQuaiChung, name);
                break;
        }
        // Objects not named for this mode, and those with X below 1, are skipped before their kind
        // is read.
        if (!named || x1 < 1) {
            continue;
        }
        const auto kind = gameaccess::DocLoaiDoiTuong(c, object).AsByte();
        if (!kind) {
            return 0;  // a kind that does not fit a byte ends the search with nothing written
        }
        // Only objects of the monster kind are offered as candidates.
        if (*kind != gameaccess::kLoaiQuai.value) {
            continue;
        }
        const std::int32_t y1 = gameaccess::DocToaDoY1DoiTuong(c, object);
        // The distance is measured from the record's own position when ownPosition holds,
        // otherwise from its X1/Y1 anchor fields.
        const std::int64_t ax = ownPosition ? record->NhanVatToadoX : record->NhanVatToaDoX1;
        const std::int64_t ay = ownPosition ? record->NhanVatToaDoY : record->NhanVatToaDoY1;
        nearest.Offer(gameaccess::DistanceTo(x1, y1, ax, ay), object);
    }
    // No monster was offered, so nothing is written.
    if (!nearest.Found()) {
        return 0;
    }
    // The id is read from the chosen object and written to the target address as an unsigned
    // 32-bit value.
    const auto id = gameaccess::DocIdDoiTuongSo(c, nearest.object);
    platform::ValueWriterOf(m_ctx.platform)
        .WriteMem(Hwnd, m_ctx.table.DiaChiMucTieu, static_cast<std::uint32_t>(id));
    return 1;
}

}  // namespace automation::combat
