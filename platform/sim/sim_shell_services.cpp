/*
 * Implements the simulated hotkeys, tray icon, message boxes, font installer and program end,
 * keeping their state so that a test can inspect it or drive the callbacks. Most calls also write
 * a line to the shared call log through LogCall, which takes the log pointer as given, including
 * null. Hotkeys refuse a combination that another program holds or that another id has registered,
 * and Press finds the id and calls the handler. The tray keeps its icon state between Add and
 * Remove. The font installer reports added fonts only for paths it copied.
 */
#include "platform/sim/sim_shell_services.h"

namespace platform::sim {

namespace {

std::string Combination(std::uint32_t modifiers, std::uint32_t virtualKey) {
    return "mods=" + std::to_string(modifiers) + " key=" + std::to_string(virtualKey);
}

}  // namespace

bool SimHotkeys::Register(int id, std::uint32_t modifiers, std::uint32_t virtualKey) {
    // The combination counts as taken when it is held elsewhere or when a different id has it.
    // Registering an id again with a new combination replaces the old one.
    const bool taken = m_held.contains({modifiers, virtualKey}) || [&] {
        for (const auto& [other, combination] : m_registered) {
            if (other != id && combination == std::pair{modifiers, virtualKey}) {
                return true;
            }
        }
        return false;
    }();
    // The attempt is logged even when refused, with " refused" appended to the line.
    LogCall(m_log, "hotkey register id=" + std::to_string(id) + " " + Combination(modifiers, virtualKey) +
                       (taken ? " refused" : ""));
    if (taken) {
        return false;
    }
    m_registered[id] = {modifiers, virtualKey};
    return true;
}

void SimHotkeys::Unregister(int id) {
    // erase returns how many entries it removed, so an unknown id logs nothing.
    if (m_registered.erase(id) > 0) {
        LogCall(m_log, "hotkey unregister id=" + std::to_string(id));
    }
}

std::optional<int> SimHotkeys::IdOf(std::uint32_t modifiers, std::uint32_t virtualKey) const {
    for (const auto& [id, combination] : m_registered) {
        if (combination == std::pair{modifiers, virtualKey}) {
            return id;
        }
    }
    return std::nullopt;
}

bool SimHotkeys::Press(std::uint32_t modifiers, std::uint32_t virtualKey) {
    const auto id = IdOf(modifiers, virtualKey);
    if (!id) {
        return false;
    }
    // A press of a registered combination reports true even when no handler is set.
    if (m_handler) {
        m_handler(*id);
    }
    return true;
}

bool SimTray::Add() {
    LogCall(m_log, "tray add");
    // Add always succeeds, and calling it again changes nothing beyond another log line.
    m_present = true;
    return true;
}

bool SimTray::SetTip(std::string_view tip) {
    LogCall(m_log, "tray tip " + std::string(tip));
    // The tip is kept even while no icon is present, but the call then reports false.
    m_tip = tip;
    return m_present;
}

bool SimTray::SetIcon() {
    LogCall(m_log, "tray icon");
    return m_present;
}

bool SimTray::ShowImage(const TrayIconImage& image) {
    LogCall(m_log, "tray image " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                       " mask " + std::to_string(image.maskWidth) + "x" + std::to_string(image.maskHeight));
    // The call is logged either way, but the image is kept only when the icon is present and the
    // image is Whole.
    if (!m_present || !image.Whole()) {
        return false;
    }
    m_image = image;
    return true;
}

bool SimTray::ShowBalloon(std::string_view message,
                          std::uint32_t iconFlags,
                          std::string_view title,
                          std::uint32_t timeoutMs) {
    LogCall(m_log, "tray balloon \"" + std::string(message) + "\" icon=" + std::to_string(iconFlags) +
                       " title=\"" + std::string(title) + "\" ms=" + std::to_string(timeoutMs));
    return m_present;
}

void SimTray::Remove() {
    if (m_present) {
        LogCall(m_log, "tray remove");
    }
    // Remove logs only when the icon was there; the flag is cleared in both cases.
    m_present = false;
}

void SimTray::Notify(std::uint32_t code) {
    if (m_present && m_handler) {
        m_handler(code);
    }
}

void SimDialogs::ShowMessage(std::string_view text, std::string_view caption) {
    LogCall(m_log, "message \"" + std::string(text) + "\" caption=\"" + std::string(caption) + "\"");
    m_shown.push_back({std::string(text), std::string(caption)});
}

std::string SimFontInstaller::SpecialFolderPath(int folder) {
    // Any folder number other than kFontsFolder gives an empty path.
    return folder == kFontsFolder ? m_fontsFolder : std::string();
}

bool SimFontInstaller::CopyFontFile(std::string_view from, std::string_view to) {
    LogCall(m_log,
            "font copy " + std::string(from) + " -> " + std::string(to) + (m_copySucceeds ? "" : " failed"));
    if (!m_copySucceeds) {
        return false;
    }
    m_copied.insert(std::string(to));
    return true;
}

int SimFontInstaller::AddFontFile(std::string_view path) {
    LogCall(m_log, "font add " + std::string(path));
    // The path must equal a copy destination exactly, case included, to return m_fontsAdded;
    // otherwise the result is 0.
    return m_copied.contains(std::string(path)) ? m_fontsAdded : 0;
}

void SimFontInstaller::AnnounceFontChange() {
    LogCall(m_log, "font announce");
}

void SimProgramExit::EndProgram() {
    LogCall(m_log, "program end");
    ++m_count;
}

}  // namespace platform::sim
