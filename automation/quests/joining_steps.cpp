/*
 * Helpers for a character's joining steps, each doing one action per call and mostly spaced out by
 * events::Due timers keyed by the character index. Talk, TalkEvery and GoThenTalk send NPC dialogs
 * through AutoGiaNhap::DoiThoaiNPC, and GoThenTalk first long-moves to a spot and talks only when
 * near it. AnswerDialog makes sure a menu is open and has a first option before it picks options
 * by text. Hunt moves to a hunting ground and fights a named, living animal once it is in sight.
 * The remaining helpers read client values, post status lines or click the window.
 */
#include "automation/quests/joining_steps.h"

#include "automation/events/event_steps.h"
#include "core/checked.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/login_utils.h"
#include "gameaccess/object_search.h"

namespace automation::quests::joining {

namespace {

using namespace core::literals;

constexpr std::int16_t kOptionLength = 20;  // what the joining tick reads of option 1
constexpr std::uint64_t kEnter = 13;
constexpr std::int32_t kFlagClickPeriod = 400;
constexpr std::int16_t kFlagX = 164, kFlagY = 429;
// Button argument ClickChuot receives for the flag click.
constexpr std::int32_t kLeftButton = 1;
constexpr std::int32_t kStatusPeriod = 8000;
constexpr std::int32_t kGoPeriod = 3000, kTalkPeriod = 3000;
// Radius handed to Zelsosanhtoado for GoThenTalk's nearness check.
constexpr std::int32_t kNearSpot = 200;
constexpr std::int32_t kHuntMovePeriod = 7000, kFightPeriod = 1000;
constexpr std::int16_t kLiveNamed = 4;  // the search mode: alive, name beginning with the text
// Passed where TimDoiTuong takes it, alongside kLiveNamed.
constexpr std::int32_t kSightUnused = 3000;
// The fight's own arguments for a hunted animal.
constexpr std::int32_t kFightSixth = 1;
constexpr std::int16_t kFightLimit = 100;

// Period 0 means every call, and Due is then not consulted.
bool DueOrEvery(const gameaccess::GameAccess& game, std::int32_t index, std::int32_t period) {
    return period == 0 || events::Due(game, index, period);
}

}  // namespace

// Issues HookLenh37 with 0 once the read value reaches the client's limit; for example, limit 5
// and value 5 sends it, value 4 does not.
void ThresholdCommand(const gameaccess::GameAccess& game,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro) {
    const auto c = game.Client(hpro);
    const std::int32_t limit = gameaccess::DocGiaTri52C0(c);
    // A value or limit below 1 means there is nothing to compare.
    if (gameaccess::DocDoiTuong3680(c, gameaccess::DocBlockNVVabo(c)) < 1 || limit < 1) {
        return;
    }
    // The block is read afresh: the game may have moved it meanwhile.
    if (gameaccess::DocDoiTuong3680(c, gameaccess::DocBlockNVVabo(c)) >= limit) {
        gameaccess::HookLenh37(game, Hwnd, 0);
    }
}

// The counter is local, so whatever DoiThoaiNPC does with it is dropped.
void Talk(AutoGiaNhap& quests,
          std::int32_t index,
          platform::WindowId Hwnd,
          platform::ProcessHandle hpro,
          const Npc& npc) {
    std::int32_t counter = 0;  // DoiThoaiNPC leaves it as it is
    quests.DoiThoaiNPC(index, Hwnd, hpro, npc.name, npc.x, npc.y, npc.map, counter);
}

void AnswerDialog(const gameaccess::GameAccess& game,
                  std::int32_t index,
                  platform::WindowId Hwnd,
                  platform::ProcessHandle hpro,
                  const DialogAnswers& answers) {
    // Nothing is answered while no menu is open.
    if (!gameaccess::MenuDangMo(game, Hwnd, hpro)) {
        return;
    }
    // An empty first option gets one Enter, and the option is then read again.
    if (gameaccess::DocDongMenu(game, hpro, 1, kOptionLength).empty()) {
        gameaccess::PostKeyDown(game, Hwnd, kEnter);
    }
    if (gameaccess::DocDongMenu(game, hpro, 1, kOptionLength).empty()) {
        return;
    }
    // A lone option is clicked only when the caller asked for it.
    if (answers.clickSingleOption && gameaccess::SoDongMenu(game, hpro) == 1) {
        gameaccess::ClickDongMenu(game, Hwnd, 1, hpro);
    }
    // Each text is tried in order, each behind its own DueOrEvery check.
    for (const auto text : answers.texts) {
        if (DueOrEvery(game, index, answers.period)) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, text, hpro);
        }
    }
}

void FlagClick(const gameaccess::GameAccess& game,
               platform::DesktopInput* input,
               std::int32_t index,
               platform::WindowId Hwnd,
               platform::ProcessHandle hpro) {
    // Due is consulted before the null check on input, so its timer is checked even without an
    // input device.
    if (gameaccess::CoMonPhai2(game.Client(hpro)) != 0 && events::Due(game, index, kFlagClickPeriod) &&
        input != nullptr) {
        gameaccess::ClickChuot(game.windows, *input, Hwnd, kFlagX, kFlagY, kLeftButton);
    }
}

void StatusLine(const gameaccess::GameAccess& game,
                std::int32_t index,
                platform::WindowId Hwnd,
                std::string_view line) {
    if (events::Due(game, index, kStatusPeriod)) {
        events::Status(game, Hwnd, line);
    }
}

void AlreadyInSchoolLine(const gameaccess::GameAccess& game, std::int32_t index, platform::WindowId Hwnd) {
    StatusLine(game, index, Hwnd,
               "  <bclr=Yellow> ZK  : <bclr=blue> VOZ chưa mở Song Tu Cho Volam2, Bạn đã vào Phái rồi"_vn);
}

// True means the character already has a school and the status line was offered, so the caller
// should skip joining.
bool AlreadyInSchool(const gameaccess::GameAccess& game,
                     std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro) {
    if (gameaccess::CoMonPhai(game.Client(hpro)) == 0) {
        return false;
    }
    AlreadyInSchoolLine(game, index, Hwnd);
    return true;
}

// Packs the skill's high and low reads into one word, giving 0 when Pack16 yields nothing.
std::int32_t FirstSkillWord(const gameaccess::GameAccess& game,
                            std::int32_t index,
                            platform::ProcessHandle hpro) {
    const auto c = game.Client(hpro);
    return core::Pack16(gameaccess::DocKyNang1Cao(index, c), gameaccess::DocKyNang1Thap(index, c))
        .value_or(0);
}

void TalkEvery(AutoGiaNhap& quests,
               const gameaccess::GameAccess& game,
               std::int32_t index,
               platform::WindowId Hwnd,
               platform::ProcessHandle hpro,
               std::int32_t period,
               const Npc& npc) {
    if (events::Due(game, index, period)) {
        Talk(quests, index, Hwnd, hpro, npc);
    }
}

// spot is where to go and npc whom to talk to; the talk waits until the character is within
// kNearSpot of the spot.
void GoThenTalk(AutoGiaNhap& quests,
                const gameaccess::GameAccess& game,
                std::int32_t index,
                platform::WindowId Hwnd,
                platform::ProcessHandle hpro,
                const Npc& spot,
                const Npc& npc) {
    if (events::Due(game, index, kGoPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, spot.x, spot.y, spot.map);
    }
    if (quests.Zelsosanhtoado(index, hpro, spot.x, spot.y, spot.map, kNearSpot) != 0 &&
        events::Due(game, index, kTalkPeriod)) {
        Talk(quests, index, Hwnd, hpro, npc);
    }
}

// The move repeats every kHuntMovePeriod whether or not the animal is in sight.
void Hunt(const gameaccess::GameAccess& game,
          events::FightRoutines* fight,
          std::int32_t index,
          platform::WindowId Hwnd,
          platform::ProcessHandle hpro,
          const Npc& ground,
          std::string_view animal,
          std::int32_t skill) {
    if (events::Due(game, index, kHuntMovePeriod)) {
        gameaccess::HookLongMove(game, Hwnd, ground.x, ground.y, ground.map);
    }
    // Fights only with fight routines present, a living animal whose name starts with the text in
    // sight, and kFightPeriod due.
    if (fight != nullptr && gameaccess::TimDoiTuong(game, Hwnd, hpro, animal, kSightUnused, kLiveNamed) &&
        events::Due(game, index, kFightPeriod)) {
        // Mode and hit are locals, so what FightNPCZK leaves in them is discarded.
        std::int16_t mode = 0;
        std::int16_t hit = 0;
        fight->FightNPCZK(index, Hwnd, hpro, animal, skill, kFightSixth, kFightLimit, mode, hit);
    }
}

}  // namespace automation::quests::joining
