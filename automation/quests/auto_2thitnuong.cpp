// Auto2thitnuong's routines. The state byte and the map are read live from the game, not from
// the character's refreshed record.
#include "automation/quests/auto_2thitnuong.h"

#include <iterator>
#include <string_view>

#include "automation/events/event_steps.h"
#include "core/pacing.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/records.h"

namespace automation::quests {

namespace {

using core::literals::operator""_vn;

// The live state value that counts as dead; on it the character is sent to town before the step
// runs.
constexpr std::uint8_t kDead = 5;
// Periods in milliseconds, each tested through events::Due against the character's index: the
// status chat, the long moves and the meat click.
constexpr std::int32_t kStatusPeriod = 25000;
constexpr std::int32_t kMovePeriod = 4000;
constexpr std::int32_t kMeatPeriod = 1200;
// The period handed to ClickDoiTuongGanNhat itself, apart from the kMeatPeriod gate that decides
// whether the call is made at all.
constexpr std::int32_t kClickPeriod = 3000;
// The random walk about the weekday's spot strays at most this many cells, drawn through
// RandomPoint.
constexpr std::int32_t kSpotRange = 10;
// The option tried after the step's own option, so a menu that shows only the quest's name is
// still answered.
constexpr std::string_view kQuestOption = "Nhiệm vụ thu thập Thịt Nướng"_vn;

// Reads the state of the object at the character's block as the game holds it now, so it does not
// wait for the roster record to refresh.
std::uint8_t LiveState(const gameaccess::GameClient& c) {
    return gameaccess::DocTrangThaiDoiTuong(c, gameaccess::DocBlockNVVabo(c));
}

// One city's NPC: the three map ids whose presence selects the row, and the x, y and map the long
// move goes to.
struct NpcPoint {
    std::int32_t maps[3];
    std::int32_t x, y, map;
};
// Bạch Tiên Sinh in each city, by the maps that lead to it; elsewhere the last row.
constexpr NpcPoint kNpcPoints[] = {
    {{100, 407, 100}, 46080, 95232, 100}, {{150, 209, 150}, 54016, 100864, 150},
    {{200, 204, 219}, 43776, 91136, 200}, {{300, 303, 305}, 55040, 112640, 300},
    {{400, 400, 400}, 48896, 94720, 400}, {{500, 500, 500}, 55552, 100352, 500},
};
// Never matched by map: it is only the fallback when no row of kNpcPoints lists the current map,
// so its zeroed maps are never compared.
constexpr NpcPoint kNpcElsewhere = {{0, 0, 0}, 45568, 95232, 350};

// Indexed by the clock's weekday, 0 for Sunday, so the table must keep exactly seven rows in that
// order.
struct MeatSpot {
    std::int32_t map, x, y;
};
// The collecting spot by weekday, Sunday first.
constexpr MeatSpot kMeatSpots[] = {
    {204, 48896, 103936}, {303, 50944, 102912}, {305, 48896, 93184},  {209, 48640, 103936},
    {312, 55552, 110080}, {407, 49664, 104960}, {219, 51456, 103936},
};

}  // namespace

// The quest step byte is read live from the game: 0 takes the quest, 1 collects, 2 hands it in,
// and any other value does nothing this tick.
void Auto2thitnuong::AutoThitNuong(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro) {
    const auto game = m_actions.Game();
    auto* character = game.Character(index);
    // An index with no roster character stops the tick before anything is read from the game.
    if (character == nullptr) {
        return;
    }
    const auto client = game.Client(hpro);
    // Sending a dead character to town does not end the tick: both move helpers return while the
    // state is not 0, so only the chat, click and menu parts can act on this tick.
    if (LiveState(client) == kDead) {
        gameaccess::HookVeThanh(game, Hwnd, hpro);  // and the step goes on all the same
    }
    switch (gameaccess::DocBuocThitNuong(client)) {
        case 0:
            TalkToBachTienSinh(index, Hwnd, hpro,
                               "<bclr=yellow>ZK: <bclr=blue>Tỡm Bạch Tiên Sinh : Nhan nhiệm vụ nào"_vn,
                               "Nhận nhiệm vụ thu thập Thịt Nướng"_vn);
            break;
        case 1:
            if (events::Due(game, index, kStatusPeriod)) {
                gameaccess::ChatGan(game, Hwnd,
                                    "<bclr=yellow>ZK: <bclr=blue>Tỡm Bạch Tiên Sinh : Di Thu Thap nào"_vn);
            }
            // Every 1200 ms the nearest object named Thịt Nướng is clicked, with a click period of
            // 3000 and a reach of 1000.
            if (events::Due(game, index, kMeatPeriod)) {
                gameaccess::ClickDoiTuongGanNhat(game, index, Hwnd, hpro, "Thịt Nướng"_vn, kClickPeriod, 1000,
                                                 0);
            }
            // Called on every tick; the walk itself is gated inside by kMovePeriod and by the live
            // state being 0.
            MoveToThitNuong(index, Hwnd, hpro);
            break;
        case 2:
            TalkToBachTienSinh(index, Hwnd, hpro,
                               "<bclr=yellow>ZK: <bclr=blue>Tỡm Bạch Tiên Sinh : Trả nhiệm vụ nào"_vn,
                               "Hoàn thành nhiệm vụ thu thập Thịt Nướng"_vn);
            break;
        default:
            break;
    }
}

// The status chat is posted every 25000 ms; a menu choice then wins over clicking or walking, so
// the character stops moving while a dialog with either option is open.
void Auto2thitnuong::TalkToBachTienSinh(std::int32_t index,
                                        platform::WindowId Hwnd,
                                        platform::ProcessHandle hpro,
                                        std::string_view status,
                                        std::string_view firstOption) {
    const auto game = m_actions.Game();
    if (events::Due(game, index, kStatusPeriod)) {
        gameaccess::ChatGan(game, Hwnd, status);
    }
    // Short-circuit: kQuestOption is tried only when the step's own option is not on the menu.
    if (gameaccess::ChonMenuTheoChu(game, Hwnd, firstOption, hpro) ||
        gameaccess::ChonMenuTheoChu(game, Hwnd, kQuestOption, hpro)) {
        return;
    }
    // The talk is true only on its period: on the other ticks the character walks on.
    if (!gameaccess::ClickDoiTuongGanNhat(game, index, Hwnd, hpro, "Bạch Tiên Sinh"_vn, kClickPeriod, 3000,
                                          0)) {
        MoveToBachTienSinh(index, Hwnd, hpro);
    }
}

// The city is chosen by the map the game reports now: for example map 209 matches the second row,
// so the long move goes to (54016, 100864) on map 150, while map 350 matches no row and takes
// kNpcElsewhere, (45568, 95232) on map 350.
void Auto2thitnuong::MoveToBachTienSinh(std::int32_t index,
                                        platform::WindowId Hwnd,
                                        platform::ProcessHandle hpro) {
    const auto game = m_actions.Game();
    const auto client = game.Client(hpro);
    // The walk runs only while the live state is exactly 0, so a dead character is not moved.
    if (game.Character(index) == nullptr || LiveState(client) != 0) {
        return;
    }
    const auto current = gameaccess::DocMapHienTai(client);
    const NpcPoint* point = &kNpcElsewhere;
    // The first row that lists the map wins; the table gives each map a single row, so the order
    // does not matter for now.
    for (const auto& p : kNpcPoints) {
        if (p.maps[0] == current || p.maps[1] == current || p.maps[2] == current) {
            point = &p;
            break;
        }
    }
    if (events::Due(game, index, kMovePeriod)) {
        gameaccess::HookLongMove(game, Hwnd, point->x, point->y, point->map);
    }
}

// A missing clock stops the walk, because the weekday decides the spot.
void Auto2thitnuong::MoveToThitNuong(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro) {
    const auto game = m_actions.Game();
    if (game.Character(index) == nullptr || LiveState(game.Client(hpro)) != 0 ||
        m_ctx.platform.clock == nullptr) {
        return;
    }
    const auto weekday = m_ctx.platform.clock->Now().weekday;
    // A weekday outside 0 to 6 stops the walk, so kMeatSpots is never read out of range; weekday 0
    // selects map 204 at (48896, 103936).
    if (weekday < 0 || weekday >= static_cast<int>(std::size(kMeatSpots))) {
        return;
    }
    const auto& spot = kMeatSpots[weekday];
    if (events::Due(game, index, kMovePeriod)) {
        // kiemtra is true, so AutoMoveRandom checks the live state once more right before it
        // moves.
        AutoMoveRandom(index, Hwnd, hpro, spot.x, spot.y, spot.map, kSpotRange, true);
    }
}

std::optional<events::WorldPoint> Auto2thitnuong::RandomPoint(const gameaccess::RosterCharacter& character,
                                                              std::int32_t x,
                                                              std::int32_t y,
                                                              std::int32_t phamvi) {
    // The draws a, b, c, d make the step (a - c, b - d).
    const auto d = events::FourDraws(m_ctx.Random(), m_ctx.ClockSeed(), phamvi);
    // Each axis falls back on its own: for example x 0 and y 5000 use the character's x with y
    // 5000. Draws 7, 2, 3 and 9 give the offset (4, -7) cells.
    return events::CellsFrom(x != 0 ? x : character.NhanVatToadoX(), y != 0 ? y : character.NhanVatToaDoY(),
                             d[0] - d[2], d[1] - d[3]);
}

void Auto2thitnuong::AutoMoveRandom(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t x,
                                    std::int32_t y,
                                    std::int32_t map,
                                    std::int32_t phamvi,
                                    bool kiemtra) {
    const auto game = m_actions.Game();
    auto* character = game.Character(index);
    // A missing character returns before the draws, so the generator is left untouched.
    if (character == nullptr) {
        return;
    }
    // The point is drawn before the state check, so a move skipped because of the state still
    // consumes the draws.
    const auto point = RandomPoint(*character, x, y, phamvi);
    const auto client = game.Client(hpro);
    if (!point || (kiemtra && LiveState(client) != 0)) {
        return;
    }
    // A map of 0 is replaced by the map the game reports now.
    gameaccess::HookLongMove(game, Hwnd, point->x, point->y,
                             map != 0 ? map : gameaccess::DocMapHienTai(client));
}

// Takes the same random point as AutoMoveRandom, but makes a walk on the current map instead of a
// long move, and skips the state check.
void Auto2thitnuong::AutoMoveRandomAP(std::int32_t index,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro,
                                      std::int32_t x,
                                      std::int32_t y,
                                      std::int32_t phamvi,
                                      std::int32_t /*unused*/) {
    const auto game = m_actions.Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    if (const auto point = RandomPoint(*character, x, y, phamvi)) {
        gameaccess::HookDiChuyen(game, Hwnd, point->x, point->y, hpro);
    }
}

}  // namespace automation::quests
