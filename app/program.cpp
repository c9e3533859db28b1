/*
 * Builds the program's parts in member order and then links the ones that need each other. The
 * address table is filled from the edition before any other member, and the context is built over
 * the platform the read cache serves. The shell's window host learns how to switch and find the
 * two option dialogs. After that, the context learns the read cache, the main window and the
 * combat automations, and the main window learns the roster, the combat dot object and a selection
 * follower.
 */
#include "app/program.h"

#include "settings/account_file.h"
#include "ui/main/option_windows.h"

namespace app {

Program::Program(const platform::Platform& services,
                 const builds::EditionConfig& edition,
                 ui::forms::FormHost& host)
    : table([&] {
          builds::BangDiaChiGame t;
          builds::CapNhatDiaChiGame(edition, t);  // first, before anything of the program exists
          return t;
      }()),
      context{readCache.Serve(services), edition, table, globals},
      window(host, context),
      roster(context),
      combat(context, roster),
      automations(context, combat),
      shell(window, roster, context),
      balloon([this]() -> ui::main::clsSysTray* {
          // Yields null when the main window has no tray window, or that window has no tray.
          auto* tray = window.SysTrayWindow();
          return tray != nullptr ? tray->SysTray() : nullptr;
      }),
      dialogContext{context, roster, host, window.Form(), &balloon},
      cauHinhAuto(dialogContext),
      pknew(dialogContext) {
    shell.Windows().RegisterSwitch(
        ui::main::kCauHinhAuto, [this] { cauHinhAuto.Switch(); }, [this] { return cauHinhAuto.Form(); });
    shell.Windows().RegisterSwitch(
        ui::main::kPKNEW, [this] { pknew.Switch(); }, [this] { return pknew.Form(); });
    context.readCache = &readCache;
    window.SetRoster(&roster);
    context.mainWindow = &window;
    context.automations = &combat;
    window.SetDotPhao(&combat.ObjDotPhaoClss());
    // The fight dialog writes into the selected character: while it is shown it shows that one.
    window.SetSelectionFollower([this](int row) {
        const auto character = roster.Item(row);
        pknew.HienThiCaiDatPK(row, character ? character->Hwnd : platform::WindowId{},
                              character ? character->hpro : platform::ProcessHandle{});
    });
    context.loadDangNhap = [this](int row, std::string_view name) {
        const auto& p = context.platform;
        // Without a file store or secret protector no account file can be read, so the call does
        // nothing.
        if (p.files == nullptr || p.secrets == nullptr) {
            return;
        }
        // A row outside the roster gives no item and leaves every account untouched.
        if (auto c = roster.Item(row)) {
            settings::LoadDangNhap(*p.files, *p.secrets, c->Vabotaikhoan(), name);
        }
    };
}

}  // namespace app
