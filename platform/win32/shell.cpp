// Web pages through the shell.
#include "platform/win32/desktop_services.h"
#include "platform/win32/windows_min.h"

// After <windows.h>: WIN32_LEAN_AND_MEAN leaves the shell API out.
#include <shellapi.h>

namespace platform::win32 {

bool Win32Shell::OpenWebPage(std::string_view url, int showCommand) {
    // Only web addresses reach ShellExecute: a file or program name would be run.
    if (!IsWebAddress(url)) {
        return false;
    }
    const std::string address(url);
    // ShellExecuteA returns a value above 32 on success, an error code at or below 32 otherwise.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(GetActiveWindow(), nullptr, address.c_str(), nullptr, nullptr, showCommand));
    return result > 32;
}

}  // namespace platform::win32
