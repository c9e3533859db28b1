// The skinned shell of the main window, built on our forms: the title strip that stands for the
// skinned frame, the pull-down strip, the icon toolbar, the hidden channel bar and the status line.
// This file sets them up; the handlers of their events attach by control name.
#pragma once

#include <array>
#include <string_view>

#include "ui/forms/form.h"

namespace ui::main {

inline constexpr std::string_view kFrameTitle = "Pellmor Zelkor VOZ Version 10.1.0.2";
inline constexpr int kToolbarButtons = 9;
inline constexpr int kStripItems = 4;

struct ToolbarButton {
    std::string_view tooltip;
    std::string_view statusHelp;  // shown in the status line while the mouse is over the button
};
const std::array<ToolbarButton, kToolbarButtons>& ToolbarButtons();

// Control names of the shell's pieces: strip item k (1-based) and toolbar button i (0-based).
std::string_view StripItemName(int item);
std::string_view ToolbarButtonName(int index);

// The shell of one main window. Its state lives in the form's controls.
class ShellKit {
  public:
    explicit ShellKit(forms::Form& dravik) : m_form(dravik) {}

    // The skinned frame's title (the strip at the top), not the window's caption.
    void LoadSkin(std::string_view title);
    // The strip's next item; false when all its places are taken.
    bool PullDownAddItem(std::string_view text);
    // The toolbar's next button with picture `picture` (1-based) of iml_Toolbar; false when full.
    bool ToolbarAddButton(int picture);
    bool ToolbarAddTooltipText(int index, std::string_view text);
    void ChannelBarAddItem(std::string_view text);
    // Takes every button off the toolbar (hidden, no picture, no tooltip); they are added again.
    void ToolbarUnloadButtons();

  private:
    forms::Form& m_form;
    int m_stripItems = 0;
    int m_buttons = 0;
};

// KhoiTaoGiaoDien: the frame title, the strip's four items, the nine toolbar buttons with their
// tooltips, the channel bar's five items, then the frame's caption. Run once per start.
void KhoiTaoGiaoDien(forms::Form& dravik);

// The nine toolbar pictures and four tab pictures of the main window, drawn here (no files).
forms::Image ToolbarPicture(int index);
forms::Image TabPicture(int tab);
// The 52 x 31 picture of a button that hides its dialog, and the 16 x 16 close mark of a title band.
forms::Image HidePicture();
forms::Image CloseMarkPicture();

}  // namespace ui::main
