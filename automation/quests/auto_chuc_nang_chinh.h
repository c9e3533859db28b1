// AutoChucNangChinh: the main-function dispatcher with planting, hand-in and gathering. The
// dispatcher runs one tick of the routine of the character's main function cbchucnangchinh.
#pragma once

#include <cstdint>

#include "automation/quests/main_function_routines.h"
#include "platform/types.h"
#include "roster/so2game_list.h"

namespace automation::quests {

class AutoChucNangChinh {
  public:
    // The roster the dispatcher reads the main function from, and the routines it calls. Until
    // wired it does nothing.
    void Wire(roster::So2gameList& roster, MainFunctionRoutines& routines) {
        m_roster = &roster;
        m_routines = &routines;
    }

    // The dispatcher AutoChucNangChinh (a member may not carry its class's name in C++): one
    // tick of the main function; nothing while enable is 0, for codes below 2 or above 44 and for
    // the entries without a routine. Hwnd, hpro and enable are only read.
    void AutoChucNangChinhDispatch(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::uint8_t enable);

  private:
    roster::So2gameList* m_roster = nullptr;
    MainFunctionRoutines* m_routines = nullptr;
};

}  // namespace automation::quests
