// The maker's web pages that the tray menu, the toolbar and the help menu open: settings of this
// implementation, all of them plain https addresses.
#pragma once

#include <string_view>

namespace ui::main::links {

inline constexpr std::string_view kHomePage = "https://quorlin.example.org/";
inline constexpr std::string_view kNewsPage = "https://quorlin.example.org/news/";

}  // namespace ui::main::links
