// AutoChucNangChinh: the main-function dispatcher and the main functions' own routines: tree
// planting, the certificate hand-in, resource gathering and worm breeding. Each routine runs
// once a tick of one character, keeps nothing of its own and reacts to what the game shows.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "automation/quests/main_function_routines.h"
#include "gameaccess/game_access.h"
#include "platform/types.h"
#include "roster/so2game_list.h"

namespace automation::quests {

class AutoChucNangChinh {
  public:
    // `game` gives what the game actions take, built afresh on each call.
    explicit AutoChucNangChinh(std::function<gameaccess::GameAccess()> game) : m_game(std::move(game)) {}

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

    // The Cây Tứ Linh: tends the character's own tree, or plants one from the bag, and answers
    // the tree's dialog with its first option.
    void AutoTrongCayTuLinh(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The large Bát Nhã tree: sets the pick-up options, tends or plants, answers the dialog.
    // Nothing while the character is dead.
    void AutoTrongBatNhaTo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The seed trees and the small Bát Nhã trees by the chktrongcay switches, with the lucky
    // star and the certificate hand-in. The process handle comes second.
    void AutoTrongCay(std::int32_t index, platform::ProcessHandle hpro, platform::WindowId Hwnd);
    // The shuttle between maps 200 and 203 that plants on each; cachDychuyencay is its heading.
    void AutoTrongCayTuLinh2(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    // Hands certificates to the envoy and takes or rewards its help-planting task; travels to the
    // envoy when it is not in sight.
    void AutoNopBNCT(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Interacts with the nearest of the four kinds of resource object.
    void AutoTaiNguyen(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Works the worm breeding: the key while the counter is out of range, the breeding command,
    // and the skill or the ice while the item's value is low.
    void AutoCheSau(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

  private:
    std::function<gameaccess::GameAccess()> m_game;
    roster::So2gameList* m_roster = nullptr;
    MainFunctionRoutines* m_routines = nullptr;
};

}  // namespace automation::quests
