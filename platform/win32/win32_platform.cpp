// The bundle of this machine's services.
#include "platform/win32/win32_platform.h"

#include "platform/files.h"
#include "platform/secrets.h"

namespace platform::win32 {

Win32Platform::Win32Platform()
    : files(CreateFileStore(ProgramFolder())), secrets(CreateUserSecretProtector()) {}

Win32Platform::~Win32Platform() = default;

Platform Win32Platform::AsPlatform() {
    Platform p;
    p.windows = &windows;
    p.memory = &memory;
    p.timers = &timers;
    p.clock = &clock;
    p.files = files.get();
    p.secrets = secrets.get();
    p.shell = &shell;
    p.input = &input;
    p.valueWriter = &valueWriter;
    p.privileges = &privileges;
    p.hotkeys = &hotkeys;
    p.tray = &tray;
    p.dialogs = &dialogs;
    p.fonts = &fonts;
    p.exit = &exit;
    return p;
}

}  // namespace platform::win32
