// The notification-area icon (clsSysTray) and the hidden tray window frmSysTray with its menu.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "ui/forms/form.h"

namespace ui::main {

// Field sizes of the shell's icon record; a text is cut to its field less one, so it always ends.
inline constexpr std::size_t kTipField = 128;
inline constexpr std::size_t kInfoField = 256;
inline constexpr std::size_t kInfoTitleField = 64;

// The convention of every notification outside the tray window itself.
inline constexpr std::string_view kThongBaoTitle = "Dravik Zelkor Thong Bao";
inline constexpr std::uint32_t kBalloonMs = 30000;
// The caption of the program's message boxes.
inline constexpr std::string_view kProgramTitle = "Quorlin";

// The icon of one window. Destroying it removes the icon.
class clsSysTray {
  public:
    struct Events {
        std::function<void()> LeftClick;
        std::function<void()> RightClick;
        std::function<void()> DoubleClick;
        std::function<void()> BalloonHide;
        std::function<void()> BalloonTimeOut;
        std::function<void()> BalloonClicked;
    };

    explicit clsSysTray(platform::Tray& tray) : m_tray(tray) {}
    ~clsSysTray();
    clsSysTray(const clsSysTray&) = delete;
    clsSysTray& operator=(const clsSysTray&) = delete;

    // Adds the icon, gives it the window's picture, then the tooltip. Its result is never set, as
    // in the original: always false.
    bool Init(std::string_view tooltip);
    void SetIcon();
    // The picture box's picture as the icon. With a colour of 0 or more (0x00BBGGRR), a 32 x 32
    // mask makes the picture's pixels of that colour transparent; otherwise the mask is blank and
    // of the picture's size. An empty picture shows nothing.
    void DrawIcon(const forms::Picture& picture, std::int32_t transparentColour = kNoTransparentColour);
    static constexpr std::int32_t kNoTransparentColour = -1;
    const std::string& TooltipText() const { return m_tip; }
    void SetTooltipText(std::string_view text);
    void ShowBalloonTip(std::string_view message,
                        std::uint32_t icon,
                        std::string_view title,
                        std::uint32_t timeoutMs);
    // Raises the event of a notification code; other codes raise nothing.
    void MouseMove(std::uint32_t code);

    Events events;

  private:
    platform::Tray& m_tray;
    std::string m_tip;
};

// The hidden tray window: its load adds the icon, its menu shows, hides and ends the program.
class frmSysTray {
  public:
    // `main` is the main window's form. The services come from `services`: tray, dialogs, shell, exit.
    frmSysTray(forms::FormHost& host, forms::Form& main, const platform::Platform& services);
    ~frmSysTray();
    frmSysTray(const frmSysTray&) = delete;
    frmSysTray& operator=(const frmSysTray&) = delete;

    forms::Form& Form() { return m_form; }
    clsSysTray* SysTray() { return m_sysTray.get(); }

    // The menu's click: acts by the item's caption.
    void mnuPopup_Click(std::string_view item);
    // The unload: removes the icon, unloads the main window, ends the program.
    void Unload();

  private:
    void Attach();

    forms::Form& m_form;
    forms::Form& m_main;
    platform::Platform m_services;
    std::unique_ptr<clsSysTray> m_sysTray;
};

}  // namespace ui::main
