/*
 * Builds scenario text for a character "Hero<k>" on map 100, with hit points and x coordinate
 * 1000+k and a waiting message, followed by `objects` objects, then parses it with ParseScenario.
 * BusyMap returns the parsed scenario and throws logic_error when parsing fails.
 */
#include "sim/busy_map.h"

#include <stdexcept>

namespace sim {

std::string BusyMapText(int k, int objects) {
    const std::string n = std::to_string(k);
    std::string text = "edition 2020\n";
    text += "character name=\"Hero" + n + "\" server=1 servername=\"Server\" hp=" + std::to_string(1000 + k) +
            " maxhp=2000 mp=500 maxmp=500 map=100 x=" + std::to_string(1000 + k) +
            " y=2000 anchorx=" + std::to_string(1000 + k) + " anchory=2000\n";
    text += "message value=1\n";
    for (int i = 1; i <= objects; ++i) {
        const std::string slot = std::to_string(8 * i);
        // With i % 10 == 5, objects 5, 15, 25 and so on are townsfolk (kind 5, class 6); the rest
        // are monsters.
        const bool townsfolk = i % 10 == 5;
        // Scattered within a few hundred steps.
        const std::string x = std::to_string(1000 + (i * 37) % 400 - 200);
        const std::string y = std::to_string(2000 + (i * 53) % 300 - 150);
        text += "object slot=" + slot + " name=\"" + (townsfolk ? "Npc" : "Monster") + slot +
                "\" id=" + std::to_string(100 + i) + (townsfolk ? " kind=5 class=6" : " kind=0 class=0") +
                " x=" + x + " y=" + y + " x1=" + x + " y1=" + y + "\n";
    }
    return text;
}

Scenario BusyMap(int k, int objects) {
    auto parsed = ParseScenario(BusyMapText(k, objects));
    if (!parsed.scenario) {
        throw std::logic_error("busy map: " + parsed.error);  // a fault of the text above
    }
    return *parsed.scenario;
}

}  // namespace sim
