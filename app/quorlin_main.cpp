// Entry point of the Windows programs Quorlin2020 and Quorlin2023: the machine's services, the
// forms shown through the Win32 realiser, the program's start-up, then the message loop. The
// program ends through its tray menu (or the toolbar), which removes the icon and ends the process.
#include "app/program.h"
#include "builds/edition.h"
#include "platform/win32/win32_platform.h"
#include "ui/forms/win32/realiser.h"

int main() {
    platform::win32::Win32Platform services;
    ui::forms::FormHost host(&services.timers);
    ui::forms::win32::Realiser realiser(host);  // every form is shown natively as it is made
    app::Program program(services.AsPlatform(), builds::ThisEdition(), host);
    program.Start();
    return platform::win32::RunMessageLoop();
}
