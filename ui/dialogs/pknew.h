// PKNEW, the fight dialog "Cau hinh Fight" (Quorlin2020 only): its layout, its load, the menu
// item's show-or-hide with the filler, "Save", and the fight-mode chooser. Every edit goes into the
// character selected in the main list at that moment.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "ui/dialogs/dialog_context.h"
#include "ui/forms/form.h"

namespace ui::dialogs {

// The description table of the window: every control in its container, in twips.
const forms::FormDesc& PKNEWDesc();

class PKNEW {
  public:
    explicit PKNEW(DialogContext& ctx) : m_ctx(ctx) {}
    PKNEW(const PKNEW&) = delete;
    PKNEW& operator=(const PKNEW&) = delete;

    // The window once loaded; null before the first opening.
    forms::Form* Form() const { return m_form; }

    // The menu item "Tuy Chon Fight": with at least one row in the main list, loads the window the
    // first time, shows it when hidden and hides it when shown, then fills it from the selected row.
    void Switch();

    // Shows the character at the 1-based roster position in the controls; only while the window
    // is shown, with every handler held off, so nothing is written back. Hwnd and hpro are unused.
    void HienThiCaiDatPK(std::int64_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    // "Save": both settings files of the selected character, then the balloon.
    void Command3_Click();
    void Image10_Click();
    // The fight-mode list's choice: stores it in the selected character, then shows the mode.
    void ComboTypePK_Click();
    // What choosing a mode shows: its description in Label2, the rear-camp panel shown or hidden.
    void ShowFightMode(int index);

  private:
    void Form_Load();

    DialogContext& m_ctx;
    forms::Form* m_form = nullptr;
};

}  // namespace ui::dialogs
