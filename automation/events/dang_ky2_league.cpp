// The league hall and the An Oan arena: the road from the chosen city to the hall's receptionist,
// the An Oan registration with its optional shop run, the camps' front lines, and the rewards of
// the An Oan arena and of the league from the official in the league cities.
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/event_steps.h"
#include "automation/events/league_places.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;

// Moves a character, one pass per call, toward the league hall, through the An Oan arena, along
// the camps' front lines and to the reward official in the league cities. Each routine reads the
// current map and the open dialog, then sends throttled moves, talks and menu answers, so it has
// to be called again and again before anything is finished. The return city in BangCauHinh (10,
// 19) feeds CityOfReturnCity directly. It also feeds the saved switch cbnhanthuonganoan, which
// SwitchFromReturnCity rewrites on the character's Function record before CityOfSwitch looks it
// up. Every NPC name comes from BangTenNPC column 7.
constexpr std::int16_t kFindMode = 0;
constexpr std::int32_t kFindDistance = 300;  // no effect in mode 0
// The NhanVatTrangThai value that AnOanHallAndArena treats as dead in the arena; only in that
// state does it send the return command and wander.
constexpr std::int32_t kStateDead = 5;
// The period TravelTo hands to Due with the character index before it sends a long move.
constexpr std::int32_t kTravelPeriod = 5000;

// BangCauHinh: the return city, the shop-first switch and its free-cell threshold.
constexpr int kSettingsColumn = 10;
// Rows of column 10. Row 19 holds the return city, where 1, 2 or 3 picks a city. Row 11 must equal
// 1 for the shop-first run. Row 12 is the number of free bag cells below which the shop run is
// forced.
constexpr int kReturnCityRow = 19, kShopFirstRow = 11, kFreeCellsRow = 12;
// BangTenNPC column 7: the receptionist, the An Oan registrar and the reward official.
constexpr int kLeagueColumn = 7;
// Rows of BangTenNPC column 7 read through NpcName each time a talk is made, so a changed table
// takes effect on the next pass.
constexpr int kReceptionistRow = 3, kRegistrarRow = 4, kOfficialRow = 6;

// The road to the receptionist.
constexpr std::int32_t kReceptionistTalkPeriod = 4000;
constexpr std::int32_t kReceptionistClickPeriod = 100;
constexpr std::int32_t kReceptionistClickDistance = 1000;

// The An Oan registration.
constexpr std::int32_t kRegistrarTalkPeriod = 3500;
constexpr std::int32_t kRegistrarClickPeriod = 500;
constexpr std::int32_t kRegistrarClickDistance = 0;
// The bag place passed to SoOTrong when the free cells are counted before the An Oan registration.
constexpr std::int16_t kBagPlace = 2;
constexpr std::int32_t kRevivePeriod = 8000;
// The range handed to AutoMoveRandomAP around the live position while the character lies dead in
// the arena.
constexpr std::int32_t kRandomRange = 5;

// The front lines.
constexpr std::int32_t kPKTong = 2;
// The camp values DocPK returns; each FrontLine row is worked on only when the read value equals
// its camp.
constexpr std::int32_t kPKLieu = 3;
constexpr std::int32_t kFrontTalkPeriod = 1500;
constexpr std::int32_t kFrontClickPeriod = 300;
constexpr std::int32_t kFrontClickDistance = 400;
// One camp's front: the PK value that selects it, the officer talked to when seen, and the point
// walked to while the state reads 0.
struct FrontLine {
    std::int32_t camp;
    std::string_view officer;
    std::int32_t x, y;
};

// The rewards.
constexpr std::int32_t kOfficialTalkPeriod = 4000;
constexpr std::int32_t kOfficialClickPeriod = 100;
constexpr std::int32_t kOfficialClickDistance = 1000;
// Between PK switch attempts in NhanThuongAnOan kinds 4 and 5, so the script is not resent before
// the client can show the new value.
constexpr std::int32_t kPkSwitchPeriod = 5000;

// Outside these three maps the reward routines only travel; inside any of them they run the dialog
// steps.
bool IsLeagueCity(std::int32_t map) {
    return map == places::kDuongChau || map == places::kTuongDuong || map == places::kThanhDo;
}

std::int32_t ReturnCity(const roster::RosterContext& ctx) {
    return ctx.globals.BangCauHinh.Get(kSettingsColumn, kReturnCityRow);
}

// The reward city of the return city: 1 Dương Châu, 3 Thành Đô, any other Tương Dương.
const places::Place& CityOfReturnCity(std::int32_t returnCity) {
    // Example: a return city of 2, 0 or any value above 3 gives the Tương Dương reward point.
    return returnCity == 1   ? places::kLeagueDuongChau
           : returnCity == 3 ? places::kLeagueThanhDo
                             : places::kLeagueTuongDuong;
}

// The city of the switch; none for a value past the table.
const places::Place* CityOfSwitch(std::uint8_t cityswitch) {
    // Example: return city 3 sets the switch to 2, which picks the third table entry when the
    // table has one; otherwise the callers skip both travel and talk.
    return cityswitch < places::kLeagueCityBySwitch.size() ? &places::kLeagueCityBySwitch[cityswitch]
                                                           : nullptr;
}

// The city switch from the return city: 1 → 1, 2 → 0, 3 → 2; any other value leaves it.
void SwitchFromReturnCity(settings::FunctionCls& f, std::int32_t returnCity) {
    // Writes into the character's Function record, so the switch stays set for later passes and
    // for the reward kind AutoDangKy3 derives from it.
    if (returnCity == 1) {
        f.cbnhanthuonganoan = 1;
    } else if (returnCity == 2) {
        f.cbnhanthuonganoan = 0;
    } else if (returnCity == 3) {
        f.cbnhanthuonganoan = 2;
    }
}

void TravelTo(const gameaccess::GameAccess& game,
              std::int32_t index,
              platform::WindowId Hwnd,
              const places::Place& p) {
    // Only when Due reports the period as come is the long move sent; on other calls TravelTo does
    // nothing.
    if (Due(game, index, kTravelPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, p.x, p.y, p.map);
    }
}

// The first option of the list that is chosen; the rest are not tried.
bool ChooseFromList(const gameaccess::GameAccess& game,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::initializer_list<std::string_view> options) {
    // Order matters: the earliest text that can be chosen wins. A false result means none was
    // chosen, which the callers take as the cue to talk to the official.
    for (const auto option : options) {
        if (gameaccess::ChonMenuTheoChu(game, Hwnd, option, hpro)) {
            return true;
        }
    }
    return false;
}

void TalkToOfficial(const gameaccess::GameAccess& game,
                    std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro) {
    if (Due(game, index, kOfficialTalkPeriod)) {
        // The official's name is read from BangTenNPC (7, 6) on every due talk.
        TalkStep(game, index, Hwnd, hpro, NpcName(game, kLeagueColumn, kOfficialRow), kOfficialClickPeriod,
                 kOfficialClickDistance);
    }
}

bool ChooseAnOanReward(const gameaccess::GameAccess& game,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro) {
    return ChooseFromList(game, Hwnd, hpro,
                          {"Chiến Trường Ân Oán"_vn, "Lập tức nhận thưởng"_vn, "Nhận phần thưởng"_vn});
}

bool ChooseLeagueReward(const gameaccess::GameAccess& game,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro) {
    return ChooseFromList(game, Hwnd, hpro,
                          {"Chiến trường liên đấu"_vn, "Nhận phần thưởng lần trước"_vn, "Nhận thưởng "_vn});
}

}  // namespace

void AutoDangKy2::AutoDenLienSv(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    // Answers the readiness option if a dialog shows, then resets the switch from the return city.
    // When the switch names a table city, it travels there and talks to the receptionist.
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    if (FirstOptionShown(game, Hwnd, hpro)) {
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Ta đã chuẩn bị xong"_vn, hpro);
    }
    auto& f = character->Function();
    SwitchFromReturnCity(f, ReturnCity(m_ctx));
    // A return city outside 1 to 3 leaves the switch at its old value; a switch past the table
    // skips both travel and talk.
    if (const auto* city = CityOfSwitch(f.cbnhanthuonganoan)) {
        TravelTo(game, index, Hwnd, *city);
        if (Due(game, index, kReceptionistTalkPeriod)) {
            TalkStep(game, index, Hwnd, hpro, NpcName(game, kLeagueColumn, kReceptionistRow),
                     kReceptionistClickPeriod, kReceptionistClickDistance);
        }
    }
    // Runs on every pass, whether or not a city was found.
    RoiKhoiBanDo(index, Hwnd, hpro, 0, places::kLeagueWaiting, places::kLeagueHall, places::kTuongDuong, 1);
}

void AutoDangKy2::AutoDangKyAnOan(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t /*kind*/) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // The single registration option is answered first whenever a dialog is up, before the map is
    // even checked.
    if (FirstOptionShown(game, Hwnd, hpro)) {
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Báo danh đơn"_vn, hpro);
    }
    const std::int32_t map = character->NhanVatMapHT();
    // Outside the hall and the arena the character is sent either shopping or to the receptionist;
    // inside them AnOanHallAndArena takes over.
    if (map != places::kLeagueHall && map != places::kAnOanArena) {
        const auto& table = m_ctx.globals.BangCauHinh;
        // Any value but 1 skips the bag count and the shop altogether.
        if (table.Get(kSettingsColumn, kShopFirstRow) != 1) {
            AutoDenLienSv(index, Hwnd, hpro);
            return;
        }
        auto& fun2 = character->Fun2();
        // Example: with a threshold of 10 and 4 free cells, chkshopanoan becomes 1. This routine
        // never clears it, so later passes keep going to the shop even after cells free up.
        if (gameaccess::SoOTrong(game, index, Hwnd, hpro, kBagPlace) <
            table.Get(kSettingsColumn, kFreeCellsRow)) {
            fun2.chkshopanoan = 1;
        }
        if (fun2.chkshopanoan == 1) {
            // With no shop visit set, the pass ends with neither shopping nor travel.
            if (m_shopVisit != nullptr) {
                gameaccess::MuaDoShop(game, *m_shopVisit, index, Hwnd, hpro, 1, 1);
            }
        } else {
            AutoDenLienSv(index, Hwnd, hpro);
        }
        return;
    }
    AnOanHallAndArena(index, Hwnd, hpro);
}

void AutoDangKy2::AnOanHallAndArena(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    const std::int32_t map = character->NhanVatMapHT();
    // In the hall the registrar is talked to on its own period. While the registrar is not found,
    // the character walks by the kTowardAnOanRegistrar boxes.
    if (map == places::kLeagueHall) {
        const core::GameText registrar = NpcName(game, kLeagueColumn, kRegistrarRow);
        if (Due(game, index, kRegistrarTalkPeriod)) {
            TalkStep(game, index, Hwnd, hpro, registrar, kRegistrarClickPeriod, kRegistrarClickDistance);
        }
        if (!gameaccess::TimDoiTuong(game, Hwnd, hpro, registrar, kFindDistance, kFindMode)) {
            for (const auto& r : places::kTowardAnOanRegistrar) {
                // Every entry whose box holds the character's hall position sends a move to its
                // point. All entries are checked, so overlapping boxes send more than one move in
                // one pass.
                if (SoSanhVitriMap(index, Hwnd, hpro, r.lowColumn, r.highColumn, r.lowRow, r.highRow,
                                   places::kLeagueHall, 0) == 1) {
                    gameaccess::HookDiChuyen(game, Hwnd, r.x, r.y, hpro);
                }
            }
        }
        return;
    }
    // Nothing is done in the arena while alive, or on any other map.
    if (map != places::kAnOanArena || character->NhanVatTrangThai() != kStateDead) {
        return;
    }
    // The return command is throttled, but the random move around the live position runs on every
    // pass while dead.
    if (Due(game, index, kRevivePeriod)) {
        gameaccess::HookVeThanh(game, Hwnd, hpro);
    }
    AutoMoveRandomAP(index, Hwnd, hpro, LiveX(game, hpro), LiveY(game, hpro), kRandomRange, true);
}

void AutoDangKy2::AutoBotLsv(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::uint8_t /*thanh*/) {
    const auto game = Game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // Liêu is listed first, but only the row whose camp equals the PK read is worked on.
    const std::array<FrontLine, 2> fronts{{
        {kPKLieu, "Tiền tuyến quân Liêu"_vn, 59810, 106488},
        {kPKTong, "Tiền tuyến quân Tống"_vn, 51810, 119566},
    }};
    for (const auto& front : fronts) {
        const auto client = game.Client(hpro);
        // With camp values 2 and 3, at most one row matches unless the PK value changes between
        // the two reads.
        if (gameaccess::DocPK(client, gameaccess::DocBlockNVVabo(client)) != front.camp) {
            continue;  // the camp is read afresh for each front line
        }
        // The officer is talked to only when found on screen and its period is due.
        if (gameaccess::TimDoiTuong(game, Hwnd, hpro, front.officer, kFindDistance, kFindMode) &&
            Due(game, index, kFrontTalkPeriod)) {
            TalkStep(game, index, Hwnd, hpro, front.officer, kFrontClickPeriod, kFrontClickDistance);
        }
        auto* character = game.Character(index);
        // The character is read again here, and the walk to the front is sent only while its state
        // reads 0.
        if (character != nullptr && character->NhanVatTrangThai() == 0) {
            gameaccess::HookDiChuyen(game, Hwnd, front.x, front.y, hpro);
        }
    }
}

void AutoDangKy2::NhanThuongLSV(std::int16_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::uint8_t kieunhan) {
    // The current map is left first on every call. Kieunhan 0 is the An Oan reward by the return
    // city, 1 is the league reward by the return city, and other values do nothing more.
    RoiKhoiBanDo(index, Hwnd, hpro, 0, 0, 0, places::kTuyenChau, 1);
    if (kieunhan == 0) {
        AnOanReward(index, Hwnd, hpro, false);
    } else if (kieunhan == 1) {
        LeagueReward(index, Hwnd, hpro, 1);
    }
}

void AutoDangKy2::NhanThuongAnOan(std::int16_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t kieunhan) {
    // Kinds 0 and 1 are the An Oan reward by the return city or by the switch; kinds 2 and 3 are
    // the league reward at Tương Dương or Dương Châu.
    RoiKhoiBanDo(index, Hwnd, hpro, 0, 0, 0, places::kTuyenChau, 1);
    switch (kieunhan) {
        case 0:
        case 1:
            AnOanReward(index, Hwnd, hpro, kieunhan == 1);
            break;
        case 2:
        case 3:
            LeagueReward(index, Hwnd, hpro, kieunhan);
            break;
        case 4:
        case 5: {
            // PK mode off (kind 4) or on (kind 5), resent until the class is the one asked for.
            const auto game = Game();
            if (game.Character(index) == nullptr || !Due(game, index, kPkSwitchPeriod)) {
                return;
            }
            // Example: kind 4 wants 0. If DocPK reads 1, the script switching PK to 0 runs, and
            // the value is checked again on the next due pass.
            const std::int32_t wanted = kieunhan == 4 ? 0 : 1;
            const auto client = game.Client(hpro);
            if (gameaccess::DocPK(client, gameaccess::DocBlockNVVabo(client)) != wanted) {
                gameaccess::HookChayScript(game, Hwnd,
                                           wanted == 0 ? "Switch([[pk]],[[0]])" : "Switch([[pk]],[[1]])");
            }
            break;
        }
        default:
            break;
    }
}

void AutoDangKy2::AnOanReward(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              bool bySwitch) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    auto& f = character->Function();
    // By the return city it goes straight to CityOfReturnCity. By the switch it first rewrites the
    // switch and then skips the travel when the switch names no table city.
    const auto travel = [&] {
        if (!bySwitch) {
            TravelTo(game, index, Hwnd, CityOfReturnCity(ReturnCity(m_ctx)));
            return;
        }
        SwitchFromReturnCity(f, ReturnCity(m_ctx));
        if (const auto* city = CityOfSwitch(f.cbnhanthuonganoan)) {
            TravelTo(game, index, Hwnd, *city);
        }
    };
    // Off the three league cities only the travel runs.
    if (!IsLeagueCity(character->NhanVatMapHT())) {
        travel();
        return;
    }
    // By the return city the travel comes before the closing answer, by the switch after it.
    if (!bySwitch) {
        travel();
    }
    // This answer is tried on every pass inside a league city, before the reward options.
    gameaccess::ChonMenuTheoChu(game, Hwnd, "Hiện tại chưa thể nhận thưởng"_vn, hpro);
    if (bySwitch) {
        travel();
    }
    // When none of the three reward options could be chosen, the official is talked to on its own
    // period so a dialog is open for a later pass.
    if (!ChooseAnOanReward(game, Hwnd, hpro)) {
        TalkToOfficial(game, index, Hwnd, hpro);
    }
}

void AutoDangKy2::LeagueReward(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::uint8_t kind) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // Kind 1 goes by the return city, kind 2 to Tương Dương, kind 3 to Dương Châu.
    const places::Place& city = kind == 1   ? CityOfReturnCity(ReturnCity(m_ctx))
                                : kind == 2 ? places::kLeagueTuongDuong
                                            : places::kLeagueDuongChau;
    // Any kind other than 1 or 2 takes the Dương Châu point. Off the league cities only the travel
    // runs.
    if (!IsLeagueCity(character->NhanVatMapHT())) {
        TravelTo(game, index, Hwnd, city);
        return;
    }
    // Kind 3 travels to Dương Châu and talks to the official straight away. Kinds 1 and 2 head for
    // Tương Dương and answer the back option by row 1; kind 1 then also heads for its return
    // city's point.
    if (kind == 3) {
        TravelTo(game, index, Hwnd, city);
        TalkToOfficial(game, index, Hwnd, hpro);
    } else {
        TravelTo(game, index, Hwnd, places::kLeagueTuongDuong);
        gameaccess::ChonMenuDongSo(game, Hwnd, "Quay lại"_vn, hpro, 1);
        if (kind == 1) {
            TravelTo(game, index, Hwnd, city);
        }
    }
    // The same fallback as in the An Oan reward: talk to the official when no reward option was
    // chosen.
    if (!ChooseLeagueReward(game, Hwnd, hpro)) {
        TalkToOfficial(game, index, Hwnd, hpro);
    }
}

}  // namespace automation::events
