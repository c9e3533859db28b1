// The simulated shell services of the program: hotkeys the test presses, a tray icon the test
// clicks, message boxes that close at once, a font folder and the program's end, each recorded in
// the call log. Texts are logged as the bytes given.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/hotkeys.h"
#include "platform/program_exit.h"
#include "platform/sim/sim_call_log.h"
#include "platform/tray.h"

namespace platform::sim {

class SimHotkeys final : public Hotkeys {
  public:
    explicit SimHotkeys(SimCallLog* log = nullptr) : m_log(log) {}

    bool Register(int id, std::uint32_t modifiers, std::uint32_t virtualKey) override;
    void Unregister(int id) override;
    void SetHandler(std::function<void(int id)> handler) override { m_handler = std::move(handler); }

    // Another program holds the combination: registering it fails.
    void HoldElsewhere(std::uint32_t modifiers, std::uint32_t virtualKey) {
        m_held.insert({modifiers, virtualKey});
    }
    // The user presses the combination; false when no hotkey of this program has it.
    bool Press(std::uint32_t modifiers, std::uint32_t virtualKey);
    // The id registered for the combination, if any.
    std::optional<int> IdOf(std::uint32_t modifiers, std::uint32_t virtualKey) const;
    bool IsRegistered(int id) const { return m_registered.contains(id); }

  private:
    SimCallLog* m_log;
    std::map<int, std::pair<std::uint32_t, std::uint32_t>> m_registered;
    std::set<std::pair<std::uint32_t, std::uint32_t>> m_held;
    std::function<void(int)> m_handler;
};

class SimTray final : public Tray {
  public:
    explicit SimTray(SimCallLog* log = nullptr) : m_log(log) {}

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

    bool Present() const { return m_present; }
    // The last image shown through ShowImage while the icon was there; empty before.
    const TrayIconImage& Image() const { return m_image; }
    const std::string& Tip() const { return m_tip; }
    // The user acts on the icon (a notification code); nothing happens while it is not there.
    void Notify(std::uint32_t code);

  private:
    SimCallLog* m_log;
    bool m_present = false;
    std::string m_tip;
    TrayIconImage m_image;
    std::function<void(std::uint32_t)> m_handler;
};

struct ShownMessage {
    std::string text;
    std::string caption;
};

class SimDialogs final : public Dialogs {
  public:
    explicit SimDialogs(SimCallLog* log = nullptr) : m_log(log) {}
    void ShowMessage(std::string_view text, std::string_view caption) override;
    const std::vector<ShownMessage>& Shown() const { return m_shown; }

  private:
    SimCallLog* m_log;
    std::vector<ShownMessage> m_shown;
};

// A fonts folder that the test can make unknown, unwritable or refusing.
class SimFontInstaller final : public FontInstaller {
  public:
    explicit SimFontInstaller(SimCallLog* log = nullptr) : m_log(log) {}

    std::string SpecialFolderPath(int folder) override;
    bool CopyFontFile(std::string_view from, std::string_view to) override;
    int AddFontFile(std::string_view path) override;
    void AnnounceFontChange() override;

    void SetFontsFolder(std::string path) { m_fontsFolder = std::move(path); }
    void SetCopySucceeds(bool succeeds) { m_copySucceeds = succeeds; }
    void SetFontsAdded(int count) { m_fontsAdded = count; }
    const std::set<std::string>& Copied() const { return m_copied; }

  private:
    SimCallLog* m_log;
    std::string m_fontsFolder = "C:\\Windows\\Fonts";
    bool m_copySucceeds = true;
    int m_fontsAdded = 1;
    std::set<std::string> m_copied;
};

class SimProgramExit final : public ProgramExit {
  public:
    explicit SimProgramExit(SimCallLog* log = nullptr) : m_log(log) {}
    void EndProgram() override;
    int Count() const { return m_count; }

  private:
    SimCallLog* m_log;
    int m_count = 0;
};

}  // namespace platform::sim
