// Shell services: opening a web page in the user's browser, starting a utility of the system.
#pragma once

#include <string_view>

namespace platform {

// True for an address this system may hand to the browser: http or https only, so no file,
// program or other protocol is opened from a text that reaches it.
inline bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view prefix) {
        if (url.size() <= prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            const char ch = url[i] >= 'A' && url[i] <= 'Z' ? static_cast<char>(url[i] - 'A' + 'a') : url[i];
            if (ch != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

class Shell {
  public:
    virtual ~Shell() = default;

    // Opens the page with the system's handler for web addresses; `showCommand` is the window
    // show state (1 normal). False when the address is no web address or the system refused.
    virtual bool OpenWebPage(std::string_view url, int showCommand) = 0;

    // Starts `program`, the bare file name of a utility in the system's own folder ("taskkill.exe"),
    // by its full path there, with `arguments` (UTF-8, so a path of the file store's PresentFilePath
    // passes whole) and the window show state; it does not wait for it.
    // False when the name holds a path or the program could not be started.
    // A shell that starts nothing (a test's stand-in) refuses.
    virtual bool StartUtility(std::string_view /*program*/,
                              std::string_view /*arguments*/,
                              int /*showCommand*/) {
        return false;
    }
};

// True for a bare file name: no folder, drive or quote in it.
inline bool IsBareFileName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\:\"") == std::string_view::npos && name != "." &&
           name != "..";
}

}  // namespace platform
