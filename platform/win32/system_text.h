// Our byte strings and the system's UTF-16 names: names of files and folders of any letters cross
// the wide calls, and leave this layer as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// Bytes of a code page (CP_ACP, CP_UTF8) in UTF-16, as the system converts them: the ANSI calls
// turn their names into UTF-16 by the ANSI code page in just this way. "" for no bytes or a code
// page the system does not know.
std::wstring Widen(std::string_view bytes, unsigned codePage);

// UTF-16 to UTF-8 and back; an unpaired surrogate or a malformed sequence becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

}  // namespace platform::win32
