/*
 * Keeps a name-keyed table of windows the main window's menus switch: those built from a
 * description table are created on first use and kept, while self-switching dialogs are reached
 * through their own callbacks. Switch flips visibility, Find and IsShown only look, Ensure
 * creates.
 */
#include "ui/main/window_host.h"

namespace ui::main {

void WindowHost::RegisterForm(std::string_view name,
                              const forms::FormDesc& desc,
                              std::function<void(forms::Form&)> load) {
    Entry entry;
    entry.desc = &desc;
    entry.load = std::move(load);
    // Registering a name again replaces its entry, forgetting any form already made, so the next
    // Ensure creates a new one.
    m_windows.insert_or_assign(std::string(name), std::move(entry));
}

void WindowHost::RegisterSwitch(std::string_view name,
                                std::function<void()> switcher,
                                std::function<forms::Form*()> form) {
    Entry entry;
    entry.switcher = std::move(switcher);
    entry.form = std::move(form);
    m_windows.insert_or_assign(std::string(name), std::move(entry));
}

forms::Form* WindowHost::Ensure(std::string_view name) {
    const auto it = m_windows.find(name);
    if (it == m_windows.end()) {
        return nullptr;
    }
    Entry& e = it->second;
    // A switch entry is never created here; its form callback gives the form, or null before its
    // first use.
    if (e.desc == nullptr) {
        return e.form ? e.form() : nullptr;
    }
    // A form is created once and load runs only at that moment, not on later calls.
    if (e.made == nullptr) {
        e.made = &m_host.CreateForm(*e.desc);
        if (e.load) {
            e.load(*e.made);
        }
    }
    return e.made;
}

bool WindowHost::Switch(std::string_view name) {
    const auto it = m_windows.find(name);
    if (it == m_windows.end()) {
        return false;
    }
    // A switcher takes precedence, and the result is read back through the entry's form callback
    // via IsShown.
    if (it->second.switcher) {
        it->second.switcher();
        return IsShown(name);
    }
    forms::Form* form = Ensure(name);
    if (form == nullptr) {
        return false;
    }
    if (form->Visible()) {
        form->Hide();
    } else {
        form->Show();
    }
    return form->Visible();
}

forms::Form* WindowHost::Find(std::string_view name) const {
    const auto it = m_windows.find(name);
    if (it == m_windows.end()) {
        return nullptr;
    }
    // Unlike Ensure, this never creates a form: a description entry gives null until it is made.
    return it->second.desc != nullptr ? it->second.made : (it->second.form ? it->second.form() : nullptr);
}

bool WindowHost::IsShown(std::string_view name) const {
    const forms::Form* form = Find(name);
    return form != nullptr && form->Visible();
}

}  // namespace ui::main
