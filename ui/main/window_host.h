// The option windows and dialogs that the main window's menus switch, by name: each is made on its
// first use and stays loaded; a switch shows a hidden window and hides a shown one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/forms/form.h"

namespace ui::main {

class WindowHost {
  public:
    explicit WindowHost(forms::FormHost& host) : m_host(host) {}
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // A window built from its description table on first use; `load` runs once, right after.
    void RegisterForm(std::string_view name,
                      const forms::FormDesc& desc,
                      std::function<void(forms::Form&)> load = {});
    // A window that switches itself (a dialog with its own switch): `switcher` makes it on first
    // use and flips it, `form` gives it once made (null before).
    void RegisterSwitch(std::string_view name,
                        std::function<void()> switcher,
                        std::function<forms::Form*()> form);

    // Flips the window of that name; true when it is shown afterwards. False for an unknown name.
    bool Switch(std::string_view name);
    // The window once made; null before its first use or for an unknown name.
    forms::Form* Find(std::string_view name) const;
    // The window made now if it was not yet.
    forms::Form* Ensure(std::string_view name);
    bool IsShown(std::string_view name) const;
    bool Known(std::string_view name) const { return m_windows.contains(name); }

  private:
    struct Entry {
        const forms::FormDesc* desc = nullptr;
        std::function<void(forms::Form&)> load;
        forms::Form* made = nullptr;
        std::function<void()> switcher;
        std::function<forms::Form*()> form;
    };

    forms::FormHost& m_host;
    std::map<std::string, Entry, std::less<>> m_windows;
};

}  // namespace ui::main
