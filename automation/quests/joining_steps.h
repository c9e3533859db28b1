// The steps the newbie tour, the festival reward and the school-joining quests share: the
// threshold command, the talk to an NPC at its point, and the joining tick's dialog answer, flag
// click and status lines.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "automation/events/fight_routines.h"
#include "automation/quests/auto_gia_nhap.h"
#include "gameaccess/game_access.h"
#include "platform/desktop_input.h"

namespace automation::quests::joining {

// An NPC the routines talk to, and where to travel to find it.
struct Npc {
    std::string_view name;
    std::int32_t x = 0, y = 0, map = 0;
};

// When the value at 0x3680 of the second block and its limit are both at least 1, and the value
// (read again) is at least the limit: the hook command 37, on every call while it stays so.
void ThresholdCommand(const gameaccess::GameAccess& game,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro);

// One step of going to `npc` and talking to it (DoiThoaiNPC, with a counter of its own).
void Talk(AutoGiaNhap& quests,
          std::int32_t index,
          platform::WindowId Hwnd,
          platform::ProcessHandle hpro,
          const Npc& npc);

// --- the joining tick ---

// How a joining routine answers its dialog: whether a dialog of one option has that option
// chosen first, and the period each option text waits for (0: every call).
struct DialogAnswers {
    std::span<const std::string_view> texts;
    bool clickSingleOption = false;
    std::int32_t period = 0;
};

// With a dialog open: a key-down of Enter when option 1 is empty (it closes a message); then,
// when option 1 read again is not empty, the single option chosen where asked and each text's
// first option chosen, in order, on the same call.
void AnswerDialog(const gameaccess::GameAccess& game,
                  std::int32_t index,
                  platform::WindowId Hwnd,
                  platform::ProcessHandle hpro,
                  const DialogAnswers& answers);

// While the game's joining flag (CoMonPhai2) is set: every 400 ms a left click posted to the game
// window at its client point (164, 429). Nothing without a mouse.
void FlagClick(const gameaccess::GameAccess& game,
               platform::DesktopInput* input,
               std::int32_t index,
               platform::WindowId Hwnd,
               platform::ProcessHandle hpro);

// A status line in the nearby chat every 8000 ms.
void StatusLine(const gameaccess::GameAccess& game,
                std::int32_t index,
                platform::WindowId Hwnd,
                std::string_view line);
// The line for a character that already belongs to a school.
void AlreadyInSchoolLine(const gameaccess::GameAccess& game, std::int32_t index, platform::WindowId Hwnd);
// True when the character already belongs to a school (CoMonPhai); the line then goes out on its
// period.
bool AlreadyInSchool(const gameaccess::GameAccess& game,
                     std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro);

// The first skill as the fights take it: level × 65536 + id; 0 when that does not fit.
std::int32_t FirstSkillWord(const gameaccess::GameAccess& game,
                            std::int32_t index,
                            platform::ProcessHandle hpro);

// --- the quest steps ---

// Every `period` ms, one step of going to `npc` and talking to it.
void TalkEvery(AutoGiaNhap& quests,
               const gameaccess::GameAccess& game,
               std::int32_t index,
               platform::WindowId Hwnd,
               platform::ProcessHandle hpro,
               std::int32_t period,
               const Npc& npc);

// Every 3000 ms a long move to `spot`; then, once the character stands within 200 of it on its
// map, every 3000 ms a talk to `npc`.
void GoThenTalk(AutoGiaNhap& quests,
                const gameaccess::GameAccess& game,
                std::int32_t index,
                platform::WindowId Hwnd,
                platform::ProcessHandle hpro,
                const Npc& spot,
                const Npc& npc);

// Every 7000 ms a long move to `ground`; while a live animal whose name begins with `animal` is in
// sight, every 1000 ms a fight with it with the skill word. No fight without the fight routines.
void Hunt(const gameaccess::GameAccess& game,
          events::FightRoutines* fight,
          std::int32_t index,
          platform::WindowId Hwnd,
          platform::ProcessHandle hpro,
          const Npc& ground,
          std::string_view animal,
          std::int32_t skill);

// Côn Lôn's step actions 1 to 9 (others none). The quest itself always works step 3; the others
// wait for a rule that moves the step on.
void ConLonStep(AutoGiaNhap& quests,
                const gameaccess::GameAccess& game,
                events::FightRoutines* fight,
                std::int32_t index,
                platform::WindowId Hwnd,
                platform::ProcessHandle hpro,
                std::uint8_t step,
                std::int32_t skill);

}  // namespace automation::quests::joining
