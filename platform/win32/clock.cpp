// The local wall clock through kernel32.
#include "platform/win32/win32_platform.h"
#include "platform/win32/windows_min.h"

namespace platform::win32 {

LocalTime Win32Clock::Now() {
    SYSTEMTIME st;
    GetLocalTime(&st);  // cannot fail
    return LocalTime{st.wYear, st.wMonth, st.wDay, st.wDayOfWeek, st.wHour, st.wMinute, st.wSecond};
}

}  // namespace platform::win32
