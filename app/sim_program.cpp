#include "app/sim_program.h"

#include "settings/save_paths.h"

namespace app {

platform::Platform SimProgram::Services(platform::sim::SimDesktop& desk,
                                        SimProgram& self,
                                        platform::FileStore* files,
                                        platform::SecretProtector* secrets) {
    auto p = desk.AsPlatform();
    p.privileges = &self.privileges;
    p.valueWriter = &self.valueWriter;
    p.input = &self.input;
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
      table([&] {
          builds::BangDiaChiGame t;
          builds::CapNhatDiaChiGame(edition, t);  // first, before anything reads the game
          return t;
      }()),
      globals([] {
          settings::GlobalSettings g;
          settings::LoadCauHinhMacDinh(g);
          return g;
      }()),
      context{readCache.Serve(Services(desk, *this, files, secrets)), edition, table, globals},
      host(&desk),
      window(host, context),
      roster(context),
      automations(context, roster) {
    if (files != nullptr) {
        settings::CreateSaveFolders(*files);
    }
    context.readCache = &readCache;
    window.SetRoster(&roster);
    context.mainWindow = &window;
    context.automations = &automations;
}

}  // namespace app
