// Native pieces the skinned shell of a form needs beyond its controls: tool tips, pictures on tabs
// and dragging a frameless form by its title. Kept apart from the realiser's control families;
// every call here takes native handles, so it includes <windows.h> through its callers only.
#pragma once

#include <string>
#include <vector>

#include "ui/forms/controls.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace ui::forms::win32 {

// The tool tips of one form window: one tip window that shows the text of each control it knows.
class ToolTips {
  public:
    ToolTips() = default;
    ~ToolTips();
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    // Sets (or with an empty text removes) the tip of `control`, a child of `form`. The tip window
    // is made on first use; nothing happens when it cannot be made.
    void Set(HWND form, HWND control, const std::u16string& text);

  private:
    HWND m_window = nullptr;
    std::vector<HWND> m_tools;
};

// Puts the pictures on the tabs of a tab strip (an empty picture: none). The strip keeps the image
// list it is given; the one it had before comes back so the caller can destroy it.
HIMAGELIST SetTabPictures(HWND tabStrip, const std::vector<const Image*>& pictures);

// The hit-test answer of a form window at a screen point: the title area when the point lies on a
// control that drags its form, otherwise `fallback`.
LRESULT DragHitTest(HWND form, POINT screen, const std::vector<HWND>& dragControls, LRESULT fallback);

}  // namespace ui::forms::win32
