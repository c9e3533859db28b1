// The program against the simulated desktop: the simulated shell services, every call recorded in
// one call log, and the shared program with its start-up. The Linux demo, the benchmark and the
// start-up tests run it.
#pragma once

#include "app/program.h"
#include "platform/sim/sim_call_log.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_desktop_input.h"
#include "platform/sim/sim_privileges.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_shell_services.h"
#include "platform/sim/sim_value_writer.h"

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

    // The start-up, as the real programs run it.
    void Start() { program.Start(); }

    platform::sim::SimCallLog calls;
    platform::sim::SimPrivileges privileges;
    platform::sim::SimValueWriter valueWriter;
    platform::sim::SimDesktopInput input;
    platform::sim::SimShell shell{&calls};
    platform::sim::SimHotkeys hotkeys{&calls};
    platform::sim::SimTray tray{&calls};
    platform::sim::SimDialogs dialogs{&calls};
    platform::sim::SimFontInstaller fonts{&calls};
    platform::sim::SimProgramExit exit{&calls};
    ui::forms::FormHost host;
    Program program;
    // Short names for what the demo and the tests reach most.
    ui::main::Dravik& window;
    roster::So2gameList& roster;
    roster::RosterContext& context;
    const builds::BangDiaChiGame& table;
    gameaccess::ReadCache& readCache;  // on; the benchmark and the trace test also run it off

  private:
    platform::Platform Services(platform::sim::SimDesktop& desk,
                                platform::FileStore* files,
                                platform::SecretProtector* secrets);
};

}  // namespace app
