// The Win32 realiser of the forms model: one native Unicode control per model control, kept in
// step both ways. This header stays free of <windows.h>; native windows are named by WindowId.
#pragma once

#include <memory>

#include "platform/types.h"
#include "ui/forms/form.h"

namespace ui::forms::win32 {

// Realises every form of the host, those there now and those created later, on the calling thread
// (the one UI thread). Changes made from code reach the native controls; user actions on them
// reach the model's User* side and its events. Texts are decoded from TCVN3 for display, typed text
// is encoded back, and characters TCVN3 lacks are refused at the edit. It must go before its host.
class Realiser final : public FormObserver {
  public:
    explicit Realiser(FormHost& host);
    ~Realiser() override;
    Realiser(const Realiser&) = delete;
    Realiser& operator=(const Realiser&) = delete;

    // Makes the form's native window from the model's present state (again after Unrealise).
    void Realise(Form& form);
    // Destroys the native window; the model and its state stay.
    void Unrealise(Form& form);

    // The form's top-level window, and the native control the user works for a control (the edit,
    // the list view, ...); 0 when not realised or the kind has none (timer, image list, menu).
    platform::WindowId Window(const Form& form) const;
    platform::WindowId Native(const Control& control) const;
    // The WM_COMMAND id of a menu item in its form's menu bar and popups.
    int MenuCommand(const MenuItem& item) const;

    void FormCreated(Form& form) override;
    void FormChanged(Form& form, What what) override;
    void ControlChanged(Control& control, const Change& change) override;
    void PopupRequested(Form& form,
                        MenuItem& menu,
                        std::optional<std::pair<int, int>> at,
                        const Form& anchor) override;

    struct Impl;

  private:
    FormHost& m_host;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace ui::forms::win32
