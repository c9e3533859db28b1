// The program as both the Windows programs and the Linux demo run it: the address table filled
// first, then the global settings, the context, the main window, the roster and the automations,
// and Start() runs the main window's start-up. The services come in as one bundle.
#pragma once

#include "automation/automations.h"
#include "automation/combat/dot_phao_clss.h"
#include "builds/edition.h"
#include "gameaccess/read_cache.h"
#include "platform/platform.h"
#include "roster/so2game_list.h"
#include "settings/global_tables.h"
#include "ui/dialogs/cau_hinh_auto.h"
#include "ui/dialogs/dialog_context.h"
#include "ui/dialogs/pknew.h"
#include "ui/dialogs/tray_balloon.h"
#include "ui/forms/form.h"
#include "ui/main/dravik.h"
#include "ui/main/main_shell.h"

namespace app {

class Program {
  public:
    // `services.files` and `services.secrets` may be null: then no Save tree and no account files.
    // A realiser attached to `host` before this is built shows every form as it is made.
    Program(const platform::Platform& services,
            const builds::EditionConfig& edition,
            ui::forms::FormHost& host);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window's start-up (Form_Load); it ends by enabling the roster. Runs once.
    void Start() { window.Form_Load(); }

    builds::BangDiaChiGame table;
    settings::GlobalSettings globals;
    // Each tick reads every page of game memory once (a read is a server round trip under Wine).
    gameaccess::ReadCache readCache;
    roster::RosterContext context;
    ui::main::Dravik window;
    roster::So2gameList roster;
    // The roster's tick routines, and over them the one composite of every automation class with
    // both dispatchers and the schedule's routines (built and wired, started by no tick).
    automation::combat::CombatAutomations combat;
    automation::Automations automations;
    // The shell's handlers, the menus and the option windows they switch.
    ui::main::MainShell shell;
    // The two configuration dialogs, switched by the menus through the shell's window host.
    ui::dialogs::TrayBalloon balloon;
    ui::dialogs::DialogContext dialogContext;
    ui::dialogs::CauHinhAuto cauHinhAuto;
    ui::dialogs::PKNEW pknew;
};

}  // namespace app
