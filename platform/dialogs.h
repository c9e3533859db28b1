// Modal message boxes shown to the user.
#pragma once

#include <string_view>

namespace platform {

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Shows `text` under `caption` (game texts, shown decoded) with an OK button and waits until
    // the user closes it; timers and window events go on meanwhile. Nothing is reported when the
    // box cannot be shown.
    virtual void ShowMessage(std::string_view text, std::string_view caption) = 0;
};

}  // namespace platform
