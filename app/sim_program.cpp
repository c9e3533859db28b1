/*
 * Gathers the services the program runs on. They start as the desktop's own bundle, get this
 * object's simulated shell services, and take the given file store and secret protector, either of
 * which may be null. Members are built in declaration order, so every service exists before the
 * program is built over them. Only after that do the desktop and the input record into the call
 * log.
 */
#include "app/sim_program.h"

namespace app {

platform::Platform SimProgram::Services(platform::sim::SimDesktop& desk,
                                        platform::FileStore* files,
                                        platform::SecretProtector* secrets) {
    auto p = desk.AsPlatform();
    p.privileges = &privileges;
    p.valueWriter = &valueWriter;
    p.input = &input;
    p.shell = &shell;
    p.hotkeys = &hotkeys;
    p.tray = &tray;
    p.dialogs = &dialogs;
    p.fonts = &fonts;
    p.exit = &exit;
    p.files = files;
    p.secrets = secrets;
    return p;
}

SimProgram::SimProgram(platform::sim::SimDesktop& desk,
                       const builds::EditionConfig& edition,
                       platform::FileStore* files,
                       platform::SecretProtector* secrets)
    : valueWriter(desk),
      input(desk),
      host(&desk),
      program(Services(desk, files, secrets), edition, host),
      window(program.window),
      roster(program.roster),
      context(program.context),
      table(program.table),
      readCache(program.readCache) {
    desk.SetCallLog(&calls);
    input.SetCallLog(&calls);
}

}  // namespace app
