// Web pages through the shell; utilities of the system folder through CreateProcess.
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

std::string SystemFolder() {
    char buffer[MAX_PATH];
    // Returns the length without the NUL, 0 on failure, or the size needed when it does not fit.
    const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    std::string folder(buffer, length);
    if (folder.back() != '\\') {
        folder += '\\';
    }
    return folder;
}

bool Win32Shell::StartUtility(std::string_view program, std::string_view arguments, int showCommand) {
    // By full path only: a bare name would be searched for in the current folder first.
    const std::string folder = SystemFolder();
    if (!IsBareFileName(program) || folder.empty()) {
        return false;
    }
    const std::string path = folder + std::string(program);
    std::string commandLine = "\"" + path + "\" " + std::string(arguments);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION info{};
    // FALSE when the file is missing or cannot run; the handles are ours to close either way.
    if (CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info) == FALSE) {
        return false;
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}

}  // namespace platform::win32
