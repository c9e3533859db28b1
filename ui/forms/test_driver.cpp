// The test driver of the headless forms model.
#include "ui/forms/test_driver.h"

#include <algorithm>

namespace ui::forms {

// Menu items are refused here, so a click on one only goes through OpenMenuItem.
bool TestDriver::Click(Form& form, std::string_view control) {
    auto* c = Reach<Control>(form, control);
    if (c == nullptr || c->GetKind() == Kind::Menu) {
        return false;
    }
    c->UserClick();
    return true;
}

bool TestDriver::DblClick(Form& form, std::string_view control) {
    auto* c = Reach<Control>(form, control);
    if (c == nullptr) {
        return false;
    }
    c->UserDblClick();
    return true;
}

// A text box is tried first. A combo takes typed text only in the DropDownCombo style, so a
// DropDownList combo returns false.
bool TestDriver::Type(Form& form, std::string_view control, std::string_view text) {
    if (auto* box = Reach<TextBox>(form, control)) {
        box->UserType(text);
        return true;
    }
    auto* combo = Reach<ComboBox>(form, control);
    if (combo == nullptr || combo->Style() != ComboStyle::DropDownCombo) {
        return false;
    }
    combo->UserType(text);
    return true;
}

// The index is 0-based and must lie below ListCount: with 3 items, index 3 returns false. A combo
// is tried before a list box, and a list box gets the choice as a click on that item.
bool TestDriver::Choose(Form& form, std::string_view control, int index) {
    if (auto* combo = Reach<ComboBox>(form, control)) {
        if (index < 0 || index >= combo->ListCount()) {
            return false;
        }
        combo->UserChoose(index);
        return true;
    }
    auto* list = Reach<ListBox>(form, control);
    if (list == nullptr || index < 0 || index >= list->ListCount()) {
        return false;
    }
    list->UserClickItem(index);
    return true;
}

// The lookup uses Find rather than Reach. The index overload it calls with the first matching
// position still checks reach and kind, and returns false if the form or the control is out of
// reach.
bool TestDriver::Choose(Form& form, std::string_view control, std::string_view text) {
    const ItemList* items = form.Find<ComboBox>(control);
    if (items == nullptr) {
        items = form.Find<ListBox>(control);
    }
    if (items == nullptr) {
        return false;
    }
    for (int i = 0; i < items->ListCount(); ++i) {
        if (items->List(i) == text) {
            return Choose(form, control, i);
        }
    }
    return false;
}

// Both bounds are inclusive. With 5 rows, lowest 1 accepts rows 1..5, and lowest 0 also accepts 0.
ListView* TestDriver::ReachRow(Form& form, std::string_view control, int row, int lowest) {
    auto* view = Reach<ListView>(form, control);
    return view != nullptr && row >= lowest && row <= view->ListItemsCount() ? view : nullptr;
}

// A mouse row click needs a real row, so 0 is rejected.
bool TestDriver::SelectRow(Form& form, std::string_view control, int row) {
    auto* view = ReachRow(form, control, row, 1);
    if (view == nullptr) {
        return false;
    }
    view->UserSelectRow(row);
    return true;
}

bool TestDriver::KeySelectRow(Form& form, std::string_view control, int row) {
    auto* view = ReachRow(form, control, row, 0);  // keys can also leave no row selected
    if (view == nullptr) {
        return false;
    }
    view->UserSelectionChanged(row);
    return true;
}

// A view without check boxes returns false even when the row exists.
bool TestDriver::TickRow(Form& form, std::string_view control, int row, bool checked) {
    auto* view = ReachRow(form, control, row, 1);
    if (view == nullptr || !view->CheckBoxes()) {
        return false;
    }
    view->UserCheckRow(row, checked);
    return true;
}

// Press then release with the right button and no shift, without calling UserClick.
bool TestDriver::RightClick(Form& form, std::string_view control, int x, int y) {
    auto* c = Reach<Control>(form, control);
    if (c == nullptr) {
        return false;
    }
    c->UserMouse(Event::MouseDown, kRightButton, 0, x, y);
    c->UserMouse(Event::MouseUp, kRightButton, 0, x, y);
    return true;
}

// Only MouseDown, MouseMove and MouseUp are accepted, and the shift state is always 0.
bool TestDriver::Mouse(Form& form, std::string_view control, Event event, int button, int x, int y) {
    auto* c = Reach<Control>(form, control);
    if (c == nullptr || (event != Event::MouseDown && event != Event::MouseMove && event != Event::MouseUp)) {
        return false;
    }
    c->UserMouse(event, button, 0, x, y);
    return true;
}

// The range is taken between the smaller and the larger of Min and Max, so a bar with Min 100 and
// Max 0 accepts 0..100.
bool TestDriver::Scroll(Form& form, std::string_view control, int value) {
    auto* bar = Reach<RangeControl>(form, control);
    if (bar == nullptr || value < std::min(bar->Min(), bar->Max()) ||
        value > std::max(bar->Min(), bar->Max())) {
        return false;
    }
    bar->UserScroll(value);
    return true;
}

bool TestDriver::SelectTab(Form& form, std::string_view control, int tab) {
    auto* tabs = Reach<TabControl>(form, control);
    if (tabs == nullptr || tab < 0 || tab >= tabs->Tabs()) {
        return false;
    }
    tabs->UserSelectTab(tab);
    return true;
}

bool TestDriver::OpenMenuItem(Form& form, std::string_view item) {
    auto* menu = form.Find<MenuItem>(item);
    if (menu == nullptr) {
        return false;
    }
    menu->UserClick();
    return true;
}

// Always true, whether UserClose ran a QueryUnload handler or hid the form.
bool TestDriver::Close(Form& form) {
    form.UserClose();
    return true;
}

bool TestDriver::AdvanceTime(std::chrono::milliseconds duration) {
    if (m_desktop == nullptr) {
        return false;
    }
    m_desktop->AdvanceTime(duration);
    return true;
}

}  // namespace ui::forms
