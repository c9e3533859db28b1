// The real hotkeys, tray icon, message boxes, font installer and program end. Free of <windows.h>,
// like win32_platform.h. Each service that receives messages owns a hidden window of its own on the
// UI thread that creates it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/hotkeys.h"
#include "platform/program_exit.h"
#include "platform/tray.h"
#include "platform/types.h"

namespace platform::win32 {

// The class of the tray icon's hidden window and the private message the shell sends it with the
// notification code in the low word of lParam (a test stands in for the shell with them).
inline constexpr char16_t kTrayWindowClass[] = u"QuorlinTray";
inline constexpr std::uint32_t kTrayCallbackMessage = 0x8000 + 1;  // WM_APP + 1

class Win32Hotkeys final : public Hotkeys {
  public:
    Win32Hotkeys();
    ~Win32Hotkeys() override;  // gives every id up
    Win32Hotkeys(const Win32Hotkeys&) = delete;
    Win32Hotkeys& operator=(const Win32Hotkeys&) = delete;

    bool Register(int id, std::uint32_t modifiers, std::uint32_t virtualKey) override;
    void Unregister(int id) override;
    void SetHandler(std::function<void(int id)> handler) override { m_handler = std::move(handler); }

    void Deliver(int id);

  private:
    void* m_window = nullptr;  // HWND
    std::function<void(int)> m_handler;
};

// The window that receives the icon's notifications has the class "QuorlinTray", so a test can
// find it; it is a hidden top-level window, not a message-only one, because only top-level windows
// hear that the task bar was created anew (then the icon is added again).
class Win32Tray final : public Tray {
  public:
    Win32Tray();
    ~Win32Tray() override;  // removes the icon
    Win32Tray(const Win32Tray&) = delete;
    Win32Tray& operator=(const Win32Tray&) = delete;

    bool Add() override;
    bool SetTip(std::string_view tip) override;
    bool SetIcon() override;
    bool ShowImage(const TrayIconImage& image) override;
    bool ShowBalloon(std::string_view message,
                     std::uint32_t iconFlags,
                     std::string_view title,
                     std::uint32_t timeoutMs) override;
    void Remove() override;
    void SetHandler(std::function<void(std::uint32_t)> handler) override { m_handler = std::move(handler); }

    WindowId CallbackWindow() const;
    void Deliver(std::uint32_t code);
    void Readd();

  private:
    void* m_window = nullptr;  // HWND
    void* m_icon = nullptr;    // HICON
    bool m_added = false;
    std::u16string m_tip;
    std::function<void(std::uint32_t)> m_handler;
};

class Win32Dialogs final : public Dialogs {
  public:
    void ShowMessage(std::string_view text, std::string_view caption) override;
};

class Win32FontInstaller final : public FontInstaller {
  public:
    std::string SpecialFolderPath(int folder) override;
    bool CopyFontFile(std::string_view from, std::string_view to) override;
    int AddFontFile(std::string_view path) override;
    void AnnounceFontChange() override;
};

// Removes the tray icon it is given first (no icon is left behind in the task bar), then ends the
// process at once.
class Win32ProgramExit final : public ProgramExit {
  public:
    explicit Win32ProgramExit(Tray* tray = nullptr) : m_tray(tray) {}
    void EndProgram() override;

  private:
    Tray* m_tray;
};

}  // namespace platform::win32
