// The game actions as the automations reach them: the roster's context and its rows, handed to
// every hook sender and game action of gameaccess.
#pragma once

#include "gameaccess/game_access.h"
#include "roster/roster_access.h"
#include "roster/roster_context.h"
#include "roster/so2game_list.h"

namespace roster {

class GameActionAccess {
  public:
    GameActionAccess(RosterContext& context, So2gameList& list) : m_ctx(context), m_roster(list) {}
    GameActionAccess(const GameActionAccess&) = delete;
    GameActionAccess& operator=(const GameActionAccess&) = delete;

    // Built afresh on each call (a handful of references), so it never keeps a stale copy of the
    // context's services. The program-wide action state is the context's.
    gameaccess::GameAccess Game() {
        auto& p = m_ctx.platform;
        return gameaccess::GameAccess{*p.windows,         *p.memory,     m_ctx.edition,
                                      m_ctx.table,        &m_roster,     &m_ctx.globals,
                                      &m_ctx.actionState, p.valueWriter, p.clock};
    }

  private:
    RosterContext& m_ctx;
    RosterAccess m_roster;
};

}  // namespace roster
