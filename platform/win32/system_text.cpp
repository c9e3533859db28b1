// Text conversions through kernel32's code page tables.
#include "platform/win32/system_text.h"

#include "platform/win32/windows_min.h"

namespace platform::win32 {

std::wstring Widen(std::string_view bytes, unsigned codePage) {
    if (bytes.empty() || bytes.size() > 0x7FFFFFFF) {
        return {};
    }
    const int length = static_cast<int>(bytes.size());
    // The number of UTF-16 units; 0 on failure (an unknown code page). Without MB_ERR_INVALID_CHARS
    // every byte is mapped, none refused, as the ANSI calls map their names.
    const int units = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (units <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), units);
    return wide;
}

std::string ToUtf8(std::wstring_view text) {
    if (text.empty() || text.size() > 0x7FFFFFFF) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    // The number of bytes; 0 on failure.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::wstring FromUtf8(std::string_view text) {
    return Widen(text, CP_UTF8);
}

}  // namespace platform::win32
