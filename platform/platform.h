// The services of the operating system that the system uses, passed in as one bundle.
// Each service is an interface; platform/win32 and platform/sim implement them.
#pragma once

#include "platform/clock.h"
#include "platform/desktop_input.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/hotkeys.h"
#include "platform/privileges.h"
#include "platform/process_memory.h"
#include "platform/program_exit.h"
#include "platform/secrets.h"
#include "platform/shell.h"
#include "platform/timers.h"
#include "platform/tray.h"
#include "platform/value_writer.h"
#include "platform/window_services.h"

namespace platform {

struct Platform {
    WindowServices* windows = nullptr;
    ProcessMemory* memory = nullptr;
    Timers* timers = nullptr;
    Clock* clock = nullptr;
    FileStore* files = nullptr;
    SecretProtector* secrets = nullptr;
    Shell* shell = nullptr;
    DesktopInput* input = nullptr;
    ValueWriter* valueWriter = nullptr;
    Privileges* privileges = nullptr;
    // The program's own shell services; null in tests of the game-facing layers.
    Hotkeys* hotkeys = nullptr;
    Tray* tray = nullptr;
    Dialogs* dialogs = nullptr;
    FontInstaller* fonts = nullptr;
    ProgramExit* exit = nullptr;
};

// The bundle's value writer, or one that writes nothing when the bundle has none: no caller ever
// calls through a missing writer.
inline ValueWriter& ValueWriterOf(const Platform& p) {
    static NoValueWriter none;
    return p.valueWriter != nullptr ? *p.valueWriter : none;
}

}  // namespace platform
