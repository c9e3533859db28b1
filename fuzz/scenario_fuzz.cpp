// The scenario parser: any text gives a scenario or an error naming its line, never both, never
// an exception; a parsed scenario lays out in a simulated client.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/sim/sim_desktop.h"
#include "sim/scenario.h"
#include "sim/sim_client_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = sim::ParseScenario(fuzzing::AsText(data, size));
    FUZZ_CHECK(parsed.scenario.has_value() != !parsed.error.empty());
    if (!parsed.scenario) {
        FUZZ_CHECK(parsed.error.starts_with("line "));
        return 0;
    }
    for (const auto& o : parsed.scenario->objects) {
        FUZZ_CHECK(o.slot >= 4 && o.slot <= 2048 && o.slot % 4 == 0);
    }
    if (size < 4096) {
        platform::sim::SimDesktop desk;
        sim::SimClientProcess client(desk, *parsed.scenario);
        desk.AdvanceTime(std::chrono::milliseconds(300));
    }
    return 0;
}
