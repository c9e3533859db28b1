// The program as it runs against the simulated desktop: the start-up in its order (the address
// table, the global defaults, the Save folders, the main window, the roster), with the tick's
// routines wired in. The Linux demo and the benchmark run it.
#pragma once

#include "automation/combat/dot_phao_clss.h"
#include "builds/edition.h"
#include "gameaccess/read_cache.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_desktop_input.h"
#include "platform/sim/sim_privileges.h"
#include "platform/sim/sim_value_writer.h"
#include "roster/so2game_list.h"
#include "settings/global_tables.h"
#include "ui/forms/form.h"
#include "ui/main/dravik.h"

namespace app {

class SimProgram {
  public:
    // `files` and `secrets` may be null: then no Save tree and no account files.
    SimProgram(platform::sim::SimDesktop& desk,
               const builds::EditionConfig& edition,
               platform::FileStore* files = nullptr,
               platform::SecretProtector* secrets = nullptr);
    SimProgram(const SimProgram&) = delete;
    SimProgram& operator=(const SimProgram&) = delete;

    // The roster's `enable`, the last step of the start-up.
    void Start() { roster.Setenable(true); }

    platform::sim::SimPrivileges privileges;
    platform::sim::SimValueWriter valueWriter;
    platform::sim::SimDesktopInput input;
    builds::BangDiaChiGame table;
    settings::GlobalSettings globals;
    gameaccess::ReadCache readCache;  // on; the benchmark and the trace test also run it off
    roster::RosterContext context;
    ui::forms::FormHost host;
    ui::main::Dravik window;
    roster::So2gameList roster;
    automation::combat::CombatAutomations automations;

  private:
    static platform::Platform Services(platform::sim::SimDesktop& desk,
                                       SimProgram& self,
                                       platform::FileStore* files,
                                       platform::SecretProtector* secrets);
};

}  // namespace app
