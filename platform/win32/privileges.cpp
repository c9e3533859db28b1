// The debug privilege of the program's own token through advapi32.
#include "platform/win32/desktop_services.h"
#include "platform/win32/windows_min.h"

namespace platform::win32 {

bool Win32Privileges::EnableDebugPrivilege() {
    HANDLE token = nullptr;
    // Fails when the token cannot be opened for adjusting; nothing changes then.
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token) == FALSE) {
        return false;
    }
    TOKEN_PRIVILEGES tp{};
    bool ok = false;
    if (LookupPrivilegeValueA(nullptr, "SeDebugPrivilege", &tp.Privileges[0].Luid) != FALSE) {
        tp.PrivilegeCount = 1;
        tp.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        // Succeeds even when the user lacks the right; GetLastError then says ERROR_NOT_ALL_ASSIGNED.
        ok = AdjustTokenPrivileges(token, FALSE, &tp, sizeof(tp), nullptr, nullptr) != FALSE &&
             GetLastError() != ERROR_NOT_ALL_ASSIGNED;
    }
    CloseHandle(token);
    return ok;
}

}  // namespace platform::win32
