// The dialogs' balloon on the program's tray icon; nothing shows while the icon does not exist.
#pragma once

#include <functional>
#include <utility>

#include "ui/dialogs/dialog_context.h"
#include "ui/main/sys_tray.h"

namespace ui::dialogs {

class TrayBalloon final : public Balloon {
  public:
    // `tray` gives the icon of the moment (the tray window comes with the start-up).
    explicit TrayBalloon(std::function<main::clsSysTray*()> tray) : m_tray(std::move(tray)) {}
    void ShowBalloonTip(std::string_view message,
                        std::uint32_t icon,
                        std::string_view title,
                        std::uint32_t timeoutMs) override {
        if (main::clsSysTray* tray = m_tray ? m_tray() : nullptr) {
            tray->ShowBalloonTip(message, icon, title, timeoutMs);
        }
    }

  private:
    std::function<main::clsSysTray*()> m_tray;
};

}  // namespace ui::dialogs
