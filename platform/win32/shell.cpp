// Web pages through the shell; utilities of the system folder through CreateProcess.
#include "platform/win32/desktop_services.h"
#include "platform/win32/system_text.h"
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

std::wstring SystemFolder() {
    wchar_t buffer[MAX_PATH];
    // Returns the length without the NUL, 0 on failure, or the size needed when it does not fit.
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    std::wstring folder(buffer, length);
    if (folder.back() != L'\\') {
        folder += L'\\';
    }
    return folder;
}

bool Win32Shell::StartUtility(std::string_view program, std::string_view arguments, int showCommand) {
    // By full path only: a bare name would be searched for in the current folder first.
    const std::wstring folder = SystemFolder();
    if (!IsBareFileName(program) || folder.empty()) {
        return false;
    }
    // The wide call: the arguments name files of the program's folder, which may hold any letter.
    const std::wstring path = folder + FromUtf8(program);
    std::wstring commandLine = L"\"" + path + L"\" " + FromUtf8(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION info{};
    // FALSE when the file is missing or cannot run; the handles are ours to close either way.
    if (CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info) == FALSE) {
        return false;
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}

}  // namespace platform::win32
