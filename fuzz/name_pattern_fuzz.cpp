// The name-pattern test: the same answer as a plainly written reference on short inputs, and an
// answer at all (no deep recursion, no endless time) on long ones.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "gameaccess/object_readers.h"
#include "tests/gameaccess/pattern_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte splits the input into the name and the pattern.
    if (size == 0) {
        return 0;
    }
    const std::string_view rest = fuzzing::AsText(data + 1, size - 1);
    const std::size_t split = rest.empty() ? 0 : data[0] % (rest.size() + 1);
    const std::string_view text = rest.substr(0, split);
    const std::string_view pattern = rest.substr(split);
    const bool matches = gameaccess::KhopMau(text, pattern);
    if (text.size() * pattern.size() <= 64 * 1024) {
        FUZZ_CHECK(matches == testing_support::ReferenceKhopMau(text, pattern));
    }
    // A pattern matches itself when it holds nothing but literal bytes.
    if (pattern.find_first_of("*?#[") == std::string_view::npos) {
        FUZZ_CHECK(gameaccess::KhopMau(pattern, pattern));
    }
    return 0;
}
