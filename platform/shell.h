// Shell services: opening a web page in the user's browser.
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
};

}  // namespace platform
