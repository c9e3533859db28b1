// Drives the headless forms model the way a user would: clicks, typing, choosing, rows, menus and
// time. Each action returns false and does nothing when the control is missing, of another kind,
// or out of the user's reach (hidden or disabled, itself or a container). For realised forms,
// drive the native controls instead: these calls do not reach the native side.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/sim/sim_desktop.h"
#include "ui/forms/form.h"

namespace ui::forms {

class TestDriver {
  public:
    explicit TestDriver(platform::sim::SimDesktop* desktop = nullptr) : m_desktop(desktop) {}

    bool Click(Form& form, std::string_view control);
    bool DblClick(Form& form, std::string_view control);
    // Text box or drop-down combo: the whole new text, as typed.
    bool Type(Form& form, std::string_view control, std::string_view text);
    // Combo box or list box: the item at a 0-based position, or the first item of that text.
    bool Choose(Form& form, std::string_view control, int index);
    bool Choose(Form& form, std::string_view control, std::string_view text);
    // List view: a click on a 1-based row; a tick or untick of its check box.
    bool SelectRow(Form& form, std::string_view control, int row);
    bool TickRow(Form& form, std::string_view control, int row, bool checked);
    // List view: the selection moved by the keys (arrows, Home, End) to a 1-based row, 0 for none.
    bool KeySelectRow(Form& form, std::string_view control, int row);
    // Button press and release with no click (the right button raises no Click).
    bool RightClick(Form& form, std::string_view control, int x = 0, int y = 0);
    bool Mouse(Form& form, std::string_view control, Event event, int button, int x, int y);
    bool Scroll(Form& form, std::string_view control, int value);
    bool SelectTab(Form& form, std::string_view control, int tab);
    bool OpenMenuItem(Form& form, std::string_view item);
    bool Close(Form& form);
    // Moves the simulated desktop's time on, firing the timers; false without a desktop.
    bool AdvanceTime(std::chrono::milliseconds duration);

  private:
    template <class T>
    T* Reach(Form& form, std::string_view control) {
        T* c = form.Find<T>(control);
        return c != nullptr && c->Reachable() ? c : nullptr;
    }

    // The list view when reachable and `row` lies in lowest..its row count.
    ListView* ReachRow(Form& form, std::string_view control, int row, int lowest);

    platform::sim::SimDesktop* m_desktop;
};

}  // namespace ui::forms
