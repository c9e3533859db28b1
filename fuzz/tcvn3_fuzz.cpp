// The TCVN3 codec: any bytes decode; UTF-8 that encodes to TCVN3 decodes back to the same UTF-8
// (so only the shortest forms of real characters are taken); TCVN3 bytes survive both round trips.
#include <cstdint>

#include "core/tcvn3.h"
#include "fuzz/fuzz_support.h"

namespace tcvn3 = core::tcvn3;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzing::AsText(data, size);

    // As UTF-8 typed by a user or written in a scenario.
    if (const auto bytes = tcvn3::FromUtf8(input)) {
        FUZZ_CHECK(bytes->size() <= input.size());
        FUZZ_CHECK(tcvn3::ToUtf8(*bytes) == input);
    }

    // As game bytes: every assigned byte comes back from UTF-8 and from UTF-16.
    bool assigned = true;
    for (const char c : input) {
        const auto byte = static_cast<std::uint8_t>(c);
        assigned = assigned && (byte == 0 || tcvn3::DecodeByte(byte) != 0xFFFD);
    }
    const std::string utf8 = tcvn3::ToUtf8(input);
    const std::u16string utf16 = tcvn3::ToUtf16(input);
    FUZZ_CHECK(utf16.size() == input.size());
    if (assigned) {
        FUZZ_CHECK(tcvn3::FromUtf8(utf8) == std::string(input));
        FUZZ_CHECK(tcvn3::FromUtf16(utf16) == std::string(input));
    } else {
        FUZZ_CHECK(!tcvn3::FromUtf8(utf8).has_value());
        FUZZ_CHECK(!tcvn3::FromUtf16(utf16).has_value());
    }
    return 0;
}
