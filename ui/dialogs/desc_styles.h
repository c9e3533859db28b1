// Styles the dialogs' description tables use, so each row says only what differs.
#pragma once

#include "ui/forms/types.h"

namespace ui::dialogs {

// On a page of the parent tab control.
constexpr forms::Style OnTab(int tab) {
    forms::Style s;
    s.tab = tab;
    return s;
}
// A drop-down list that takes no typing.
constexpr forms::Style ListOnly() {
    forms::Style s;
    s.combo = forms::ComboStyle::DropDownList;
    return s;
}
// A title that moves its frameless form when dragged.
constexpr forms::Style Dragging() {
    forms::Style s;
    s.dragsForm = true;
    return s;
}

}  // namespace ui::dialogs
