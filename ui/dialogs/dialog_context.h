// What the configuration dialogs work with: the roster, the main window's form (its list decides
// the selected character and its width the dialogs' place), the form host and the tray balloon.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "roster/roster_context.h"
#include "roster/so2game.h"
#include "roster/so2game_list.h"
#include "ui/forms/form.h"
#include "ui/main/sys_tray.h"

namespace ui::dialogs {

// The tray icon's balloon as the dialogs report through it.
class Balloon {
  public:
    virtual ~Balloon() = default;
    virtual void ShowBalloonTip(std::string_view message,
                                std::uint32_t icon,
                                std::string_view title,
                                std::uint32_t timeoutMs) = 0;
};

// The notification convention: icon, title and time-out of every dialog's balloon.
inline constexpr std::uint32_t kBalloonInfo = 1;
inline constexpr std::uint32_t kBalloonError = 3;
inline constexpr std::string_view kThongBaoTitle = main::kThongBaoTitle;
inline constexpr std::uint32_t kBalloonTimeoutMs = main::kBalloonMs;

struct DialogContext {
    roster::RosterContext& roster;
    roster::So2gameList& list;
    forms::FormHost& host;
    forms::Form& dravik;         // the main window; its ListView1 holds the characters' rows
    Balloon* balloon = nullptr;  // null: no notifications
};

// The main list's row count and selected row (0 for none).
int MainListRows(const DialogContext& ctx);
int MainListSelectedRow(const DialogContext& ctx);

// The character of the main list's selected row; null when the list is empty, no row is selected
// or the roster has no character there.
std::shared_ptr<roster::So2game> SelectedCharacter(const DialogContext& ctx);

// A dialog's left edge: directly left of the main window, never off the screen's left edge.
int LeftOfMainWindow(const DialogContext& ctx, int dialogWidth);

}  // namespace ui::dialogs
