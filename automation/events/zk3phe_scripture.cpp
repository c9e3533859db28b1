// The scripture activity of the faction capitals: the nine-spot circuit with its dwell time and
// step counter, and the task that is taken from the own capital's quest NPC, carried out at the
// spots of the capital the game names, and handed back once three scriptures are in the bag.
#include <string_view>

#include "automation/events/auto_zk3phe.h"
#include "automation/events/event_steps.h"
#include "automation/events/three_faction_places.h"
#include "core/checked.h"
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
using places::Crossing;
using places::Place;

// SpotStep writes these into the globals when they are 0, so every character shares them from then
// on.
constexpr std::int32_t kDwellDefault = 9000;       // ThoiGianThuThapKinhThu
constexpr std::int32_t kSpotTravelDefault = 5000;  // ThoiGianDiLaiKinhThu
// Half-size of the box around each circuit spot, passed to Zelsosanhtoado.
constexpr std::int32_t kSpotBox = 300;
constexpr std::int32_t kSpotTalkPeriod = 500;
constexpr std::int32_t kSpotClickPeriod = 300;
constexpr std::int32_t kSpotClickDistance = 300;
// Clicked at each spot by TienHanhTTNV3pheKinhThu; AutoKinhThuThapVoLam clicks nothing.
constexpr std::string_view kTruyenDao = "Truyền Đạo"_vn;

constexpr std::int32_t kToOwnCapital = 3;    // AutoDangKy3Phe1 Kieuden
constexpr std::int32_t kToThatLacNhai = 5;   // AutoDangKy3Phe1 Kieuden
constexpr std::uint8_t kPassedCachbuff = 1;  // what the task's members pass one another

constexpr std::int32_t kQuestMovePeriod = 5000;
constexpr std::int32_t kQuestAnswerPeriod = 2500;
constexpr std::int32_t kQuestClickPeriod = 300;
constexpr std::int32_t kQuestClickDistance = 400;
constexpr std::int32_t kApproachPeriod = 5000;
// Period of the reset of timthay3kimcang in ThuThapNV3pheKinhThu.
constexpr std::int32_t kFlagResetPeriod = 300000;
constexpr std::string_view kTake = "Nhận nhiệm vụ"_vn;
constexpr std::string_view kHandIn = "Hoàn thành nhiệm vụ"_vn;
constexpr std::string_view kTaskOption = "Trí đoạt kinh thư"_vn;
constexpr std::string_view kScripture = "Kim Cang Kinh"_vn;
// The bag count must equal this number for AutoKinhThu3phe to hand the task in.
constexpr std::int16_t kScripturesNeeded = 3;

constexpr int kNpcColumn = 9;  // BangTenNPC column of the quest NPCs

// Each capital's side of the task: its quest NPC (BangTenNPC (9, row)) with the point walked to,
// the way out of it toward Thất Lạc Nhai, and the task's way into it from there.
struct TaskCapital {
    // Matched against the current map, the own capital of cb3phe or the task's capital.
    std::int32_t map;
    int npcRow;
    Place npcPoint;
    // References to crossings in places; they bind to objects with static storage, as a constexpr
    // table needs.
    const Crossing& exit;
    const Crossing& into;
};
// One entry per capital; lookups take the first entry whose map matches.
constexpr TaskCapital kTaskCapitals[] = {
    {places::kDaiLy, 51, {places::kDaiLy, 50399, 87646}, places::kExitDaiLy, places::kIntoDaiLyTask},
    {places::kQuynhKet, 50, {places::kQuynhKet, 51196, 117063}, places::kExitQuynhKet, places::kIntoQuynhKet},
    {places::kHungKhanh,
     52,
     {places::kHungKhanh, 46857, 82802},
     places::kExitHungKhanh,
     places::kIntoHungKhanh},
};

// First circuit on the map, or null when the map has none; callers then do nothing.
const places::ScriptureCircuit* CircuitOn(std::int32_t map) {
    for (const auto& c : places::kScriptureCircuits) {
        if (c.map == map) {
            return &c;
        }
    }
    return nullptr;
}

// Same lookup over kTaskCapitals; a null result means the map is no task capital.
const TaskCapital* TaskCapitalOn(std::int32_t map) {
    for (const auto& t : kTaskCapitals) {
        if (t.map == map) {
            return &t;
        }
    }
    return nullptr;
}

// The task's capital as the game holds it; 0 while no task is held.
std::int32_t TaskCapitalMap(const gameaccess::GameAccess& game, platform::ProcessHandle hpro) {
    const auto client = game.Client(hpro);
    // Read from the client at OffKinhThu3Phe; AutoKinhThu3phe takes the value 0 to mean no task is
    // held.
    return gameaccess::DocTheoKieu(client, game.table.OffKinhThu3Phe, 0);
}

}  // namespace

// --- the spots ---

void AutoZK3phe::SpotStep(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t toadoX,
                          std::int32_t toadoy,
                          std::int16_t MapID,
                          std::int32_t khoangcach,
                          std::string_view NPCclick,
                          bool talk) {
    // Defaults written into the shared globals in place, so later calls see them too.
    auto& g = m_ctx.globals;
    if (g.ThoiGianThuThapKinhThu == 0) {
        g.ThoiGianThuThapKinhThu = kDwellDefault;
    }
    if (g.ThoiGianDiLaiKinhThu == 0) {
        g.ThoiGianDiLaiKinhThu = kSpotTravelDefault;
    }
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // Outside the box the dwell clock goes back to 0 and the long move to the spot is resent on
    // ThoiGianDiLaiKinhThu.
    const bool inside = m_quests.Zelsosanhtoado(index, hpro, toadoX, toadoy, MapID, khoangcach) == 1;
    if (!inside) {
        character->Function().timethuthapkinhthu2 = 0;
        if (Due(game, index, g.ThoiGianDiLaiKinhThu)) {
            gameaccess::HookLongMove(game, Hwnd, toadoX, toadoy, MapID);
        }
        return;
    }
    auto& dwell = character->Function().timethuthapkinhthu2;
    // A clock that would overflow keeps its value (it has long passed any dwell time).
    dwell = core::Add32(dwell, character->TimerInterval()).value_or(dwell);
    // Only the variant called with talk set clicks the NPC, on kSpotTalkPeriod.
    if (talk && Due(game, index, kSpotTalkPeriod)) {
        TalkStep(game, index, Hwnd, hpro, NPCclick, kSpotClickPeriod, kSpotClickDistance);
    }
    // Looked up again after TalkStep and checked for null.
    auto* after = game.Character(index);
    if (after == nullptr) {
        return;
    }
    auto& f = after->Function();
    // The step grows on every call made inside the box once the dwell clock reaches the dwell
    // time, and stops at 255. For example, with a dwell time of 9000 and an interval of 1000, the
    // ninth call inside the box moves the step on.
    if (f.timethuthapkinhthu2 >= g.ThoiGianThuThapKinhThu && f.BuocThuThapKinhThu1 < 255) {
        ++f.BuocThuThapKinhThu1;  // the dwell clock restarts outside the next spot's box
    }
}

// Spot step with the NPC click; always returns 1, and buocdichuyen is unused.
std::uint8_t AutoZK3phe::ToiThuThapNV3pheKinhThu(std::int32_t index,
                                                 platform::WindowId Hwnd,
                                                 platform::ProcessHandle hpro,
                                                 std::int32_t toadoX,
                                                 std::int32_t toadoy,
                                                 std::int16_t MapID,
                                                 std::int32_t khoangcach,
                                                 std::string_view NPCclick,
                                                 std::uint8_t /*buocdichuyen*/) {
    SpotStep(index, Hwnd, hpro, toadoX, toadoy, MapID, khoangcach, NPCclick, true);
    return 1;
}

// Spot step without the click; always returns 1.
std::uint8_t AutoZK3phe::ToiThuThapNV3pheKinhThu2(std::int32_t index,
                                                  platform::WindowId Hwnd,
                                                  platform::ProcessHandle hpro,
                                                  std::int32_t toadoX,
                                                  std::int32_t toadoy,
                                                  std::int16_t MapID,
                                                  std::int32_t khoangcach,
                                                  std::string_view NPCclick,
                                                  std::uint8_t /*buocdichuyen*/) {
    SpotStep(index, Hwnd, hpro, toadoX, toadoy, MapID, khoangcach, NPCclick, false);
    return 1;
}

// Circuit on the current map, not on MapID, which is unused. A step outside 1 to the number of
// spots is set back to 1 and the call ends. For example, after the last of nine spots the step is
// 10, so the next call restarts the circuit at spot 1.
void AutoZK3phe::TienHanhTTNV3pheKinhThu(std::int32_t index,
                                         platform::WindowId Hwnd,
                                         platform::ProcessHandle hpro,
                                         std::int16_t /*MapID*/,
                                         std::uint8_t /*cachbuff*/) {
    auto* character = Game().Character(index);
    if (character == nullptr) {
        return;
    }
    const places::ScriptureCircuit* circuit = CircuitOn(character->NhanVatMapHT());
    if (circuit == nullptr) {
        return;
    }
    auto& f = character->Function();
    const std::uint8_t B = f.BuocThuThapKinhThu1;
    if (B < 1 || B > circuit->spots.size()) {
        f.BuocThuThapKinhThu1 = 1;  // the spot step follows on the next call
        return;
    }
    const Place& spot = circuit->spots[B - 1U];
    // The spot's map id is cast to the 16-bit argument.
    ToiThuThapNV3pheKinhThu(index, Hwnd, hpro, spot.x, spot.y, static_cast<std::int16_t>(spot.map), kSpotBox,
                            kTruyenDao, B);
}

// Runs only for cachbuff 0. It walks to the own capital of cb3phe if away, then steps through its
// circuit as TienHanhTTNV3pheKinhThu does, without clicking anyone; a capital with no circuit does
// nothing.
void AutoZK3phe::AutoKinhThuThapVoLam(std::int32_t index,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro,
                                      std::uint8_t cachbuff) {
    if (cachbuff != 0) {
        return;
    }
    auto* character = Game().Character(index);
    if (character == nullptr) {
        return;
    }
    const std::int32_t C = places::OwnCapitalMap(character->Function().cb3phe);
    const places::ScriptureCircuit* circuit = CircuitOn(C);
    if (circuit == nullptr) {
        return;
    }
    if (character->NhanVatMapHT() != C) {
        AutoDangKy3Phe1(index, Hwnd, hpro, kToOwnCapital);
        return;
    }
    auto& f = character->Function();
    const std::uint8_t B = f.BuocThuThapKinhThu1;
    if (B < 1 || B > circuit->spots.size()) {
        f.BuocThuThapKinhThu1 = 1;
        return;
    }
    const Place& spot = circuit->spots[B - 1U];
    ToiThuThapNV3pheKinhThu2(index, Hwnd, hpro, spot.x, spot.y, static_cast<std::int16_t>(spot.map), kSpotBox,
                             "", B);
}

// --- the task ---

void AutoZK3phe::AutoKinhThu3phe(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t /*cachbuff*/) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // The capital is read again below rather than kept from here.
    if (TaskCapitalMap(game, hpro) == 0) {
        NhanNV3pheKinhThu(index, Hwnd, hpro, kPassedCachbuff);
        if (auto* after = game.Character(index)) {
            after->Function().timthay3kimcang = 0;
        }
        return;
    }
    const bool three = gameaccess::DemSoLuongItem(game, hpro, kScripture) == kScripturesNeeded;
    if (three || character->Function().timthay3kimcang == 1) {
        TraNV3pheKinhThu(index, Hwnd, hpro, kPassedCachbuff);
        return;
    }
    // A capital id that does not fit the member's 16-bit argument is no capital: nothing to do.
    if (const auto Q = core::Narrow<std::int16_t>(TaskCapitalMap(game, hpro))) {
        ThuThapNV3pheKinhThu(index, Hwnd, hpro, *Q, kPassedCachbuff);
    }
}

// Takes the task by offering kTake first at the own capital's quest NPC.
void AutoZK3phe::NhanNV3pheKinhThu(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::uint8_t /*cachbuff*/) {
    QuestNpcStep(index, Hwnd, hpro, kTake);
}

// Hands the task in the same way, with kHandIn as the first option.
void AutoZK3phe::TraNV3pheKinhThu(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t /*cachbuff*/) {
    QuestNpcStep(index, Hwnd, hpro, kHandIn);
}

// Shared walk to the own capital's quest NPC. At the own capital it resends the walk and, on
// kQuestAnswerPeriod, tries firstOption, then kTaskOption, and clicks the NPC only when neither is
// chosen. On another task capital it leaves by that capital's exit; anywhere else it travels to
// the own capital.
void AutoZK3phe::QuestNpcStep(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::string_view firstOption) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // An unknown cb3phe, or a capital missing from kTaskCapitals, ends the call.
    const TaskCapital* own = TaskCapitalOn(places::OwnCapitalMap(character->Function().cb3phe));
    if (own == nullptr) {
        return;
    }
    const std::int32_t M = character->NhanVatMapHT();
    if (M == own->map) {
        // The walk to the NPC is resent on its period even while its dialog is being answered.
        if (Due(game, index, kQuestMovePeriod)) {
            gameaccess::HookLongMove(game, Hwnd, own->npcPoint.x, own->npcPoint.y, own->npcPoint.map);
        }
        // Short-circuit order: kTaskOption is tried only when firstOption was not chosen, and the
        // click only when neither was.
        if (Due(game, index, kQuestAnswerPeriod) &&
            !gameaccess::ChonMenuTheoChu(game, Hwnd, firstOption, hpro) &&
            !gameaccess::ChonMenuTheoChu(game, Hwnd, kTaskOption, hpro)) {
            // Without globals the NPC name is empty and TalkStep is still called with it.
            const core::GameText name = game.globals != nullptr
                                            ? game.globals->BangTenNPC.Get(kNpcColumn, own->npcRow)
                                            : core::GameText{};
            TalkStep(game, index, Hwnd, hpro, name, kQuestClickPeriod, kQuestClickDistance);
        }
    } else if (const TaskCapital* foreign = TaskCapitalOn(M)) {
        const Crossing& exit = foreign->exit;
        Approach(index, Hwnd, hpro, exit.P.x, exit.P.y, exit.Q.x, exit.Q.y, M);
    } else {
        AutoDangKy3Phe1(index, Hwnd, hpro, kToOwnCapital);
    }
}

// Collection step: clears timthay3kimcang on kFlagResetPeriod, travels to MapID while away, and
// runs the circuit there.
void AutoZK3phe::ThuThapNV3pheKinhThu(std::int32_t index,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro,
                                      std::int16_t MapID,
                                      std::uint8_t cachbuff) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    if (Due(game, index, kFlagResetPeriod)) {
        character->Function().timthay3kimcang = 0;
    }
    // The game text "3 Kim Cang Kinh" would set timthay3kimcang to 1 here, but no address of it
    // is known: the hand-in rests on the scripture count alone.
    if (character->NhanVatMapHT() != MapID) {
        // The task's capital is read again from the client here, not taken from MapID.
        ToiBanDoNV3pheKinhThu(index, Hwnd, hpro, TaskCapitalMap(game, hpro), kPassedCachbuff);
    } else {
        TienHanhTTNV3pheKinhThu(index, Hwnd, hpro, MapID, cachbuff);
    }
}

// Entry into the task's capital: an unknown MapID does nothing. On Thất Lạc Nhai it approaches
// that capital's crossing in; on any other map it first travels to Thất Lạc Nhai.
void AutoZK3phe::ToiBanDoNV3pheKinhThu(std::int32_t index,
                                       platform::WindowId Hwnd,
                                       platform::ProcessHandle hpro,
                                       std::int32_t MapID,
                                       std::uint8_t /*cachbuff*/) {
    const TaskCapital* task = TaskCapitalOn(MapID);
    if (task == nullptr) {
        return;
    }
    const Crossing& crossing = task->into;
    auto* character = Game().Character(index);
    if (character == nullptr) {
        return;
    }
    if (character->NhanVatMapHT() == places::kThatLacNhai) {
        Approach(index, Hwnd, hpro, crossing.P.x, crossing.P.y, crossing.Q.x, crossing.Q.y,
                 places::kThatLacNhai);
    } else {
        AutoDangKy3Phe1(index, Hwnd, hpro, kToThatLacNhai);
    }
}

// Within kCrossingBox of P the short move to Q goes out on every call; farther away the long move
// to P is resent on kApproachPeriod.
void AutoZK3phe::Approach(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t px,
                          std::int32_t py,
                          std::int32_t qx,
                          std::int32_t qy,
                          std::int32_t map) {
    const auto game = Game();
    if (m_quests.Zelsosanhtoado(index, hpro, px, py, map, places::kCrossingBox) == 1) {
        gameaccess::HookDiChuyen(game, Hwnd, qx, qy, hpro);
    } else if (Due(game, index, kApproachPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, px, py, map);
    }
}

}  // namespace automation::events
