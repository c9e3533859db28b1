// The menus of the realiser: a form's menu bar, popups at a point or at the cursor (on the form
// itself or on another that lends its place), and the commands they give.
#include "ui/forms/win32/realiser_impl.h"

namespace ui::forms::win32 {

HMENU Realiser::Impl::BuildMenu(FormWindow& fw, const Control& menu) {
    HMENU popup = CreatePopupMenu();
    for (Control* child : fw.form->Children(menu.Name())) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item == nullptr || !item->Visible()) {
            continue;
        }
        if (item->IsSeparator()) {
            AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT flags = (item->Checked() ? MF_CHECKED : 0) | (item->Enabled() ? 0 : MF_GRAYED);
        const auto caption = Wide(item->Caption());
        if (HasMenuChildren(fw, *item)) {
            AppendMenuW(popup, MF_POPUP | flags, reinterpret_cast<UINT_PTR>(BuildMenu(fw, *item)),
                        W(caption));
        } else {
            AppendMenuW(popup, MF_STRING | flags,
                        static_cast<UINT_PTR>(kMenuIdBase + IndexOf(*fw.form, *item)), W(caption));
        }
    }
    return popup;
}

bool Realiser::Impl::HasMenuChildren(FormWindow& fw, const MenuItem& item) {
    for (Control* child : fw.form->Children(item.Name())) {
        if (child->GetKind() == Kind::Menu) {
            return true;
        }
    }
    return false;
}

void Realiser::Impl::RebuildMenuBar(FormWindow& fw) {
    HMENU bar = nullptr;
    for (Control* c : fw.form->Children("")) {
        auto* menu = dynamic_cast<MenuItem*>(c);
        if (menu == nullptr || !menu->Visible()) {
            continue;
        }
        if (bar == nullptr) {
            bar = CreateMenu();
        }
        const UINT flags = menu->Enabled() ? 0 : MF_GRAYED;
        AppendMenuW(bar, MF_POPUP | flags, reinterpret_cast<UINT_PTR>(BuildMenu(fw, *menu)),
                    W(Wide(menu->Caption())));
    }
    HMENU old = GetMenu(fw.hwnd);
    SetMenu(fw.hwnd, bar);
    if (old != nullptr) {
        DestroyMenu(old);
    }
    DrawMenuBar(fw.hwnd);
}

void Realiser::Impl::Popup(Form& form,
                           MenuItem& menu,
                           std::optional<std::pair<int, int>> at,
                           const Form& anchor) {
    FormWindow* fw = WindowOf(form);
    if (fw == nullptr) {
        return;
    }
    FormWindow* place = WindowOf(anchor);
    POINT pt{};
    if (at) {
        pt = {PxX(at->first), PxY(at->second)};
        ClientToScreen(place != nullptr ? place->hwnd : fw->hwnd, &pt);
    } else {
        GetCursorPos(&pt);
    }
    HMENU popup = BuildMenu(*fw, menu);
    // Without the foreground the popup does not close when the user clicks elsewhere; the
    // WM_NULL afterwards lets the menu's own loop end cleanly.
    SetForegroundWindow(fw->hwnd);
    const int id = static_cast<int>(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                   pt.x, pt.y, 0, fw->hwnd, nullptr));
    DestroyMenu(popup);
    menuSincePress = true;
    PostMessageW(fw->hwnd, WM_NULL, 0, 0);
    if (id != 0) {
        OnMenu(fw->hwnd, id);
    }
}

void Realiser::Impl::OnMenu(HWND hwnd, int id) {
    const auto it = byForm.find(hwnd);
    if (it == byForm.end()) {
        return;
    }
    const auto& controls = it->second->form->Controls();
    const int index = id - kMenuIdBase;
    if (index >= 0 && index < static_cast<int>(controls.size())) {
        if (auto* item = dynamic_cast<MenuItem*>(controls[static_cast<std::size_t>(index)].get())) {
            item->UserClick();
        }
    }
}

}  // namespace ui::forms::win32
