// The places of the three-faction region that several routines share: the maps, the crossings
// between Thất Lạc Nhai and the faction capitals, the scripture spots and the quest NPCs' points.
#pragma once

#include <array>
#include <cstdint>

namespace automation::events::places {

inline constexpr std::int32_t kDaiLy = 6000;
inline constexpr std::int32_t kQuynhKet = 6100;
inline constexpr std::int32_t kHungKhanh = 6200;
inline constexpr std::int32_t kThatLacNhai = 6300;

struct Place {
    std::int32_t map, x, y;
};

// A crossing: once within kCrossingBox of P on both axes, the character walks to Q just beyond
// it, and the game carries it to the other map.
struct Crossing {
    Place P;
    Place Q;
};
inline constexpr std::int32_t kCrossingBox = 300;

// Out of each capital toward Thất Lạc Nhai.
inline constexpr Crossing kExitDaiLy{{kDaiLy, 42640, 82592}, {kDaiLy, 42440, 82592}};
inline constexpr Crossing kExitQuynhKet{{kQuynhKet, 60948, 104318}, {kQuynhKet, 61248, 104318}};
inline constexpr Crossing kExitHungKhanh{{kHungKhanh, 44668, 101583}, {kHungKhanh, 44668, 101783}};

// From Thất Lạc Nhai into a capital. Into Đại Lý the scripture task and the map exits use
// different crossings; each keeps its own.
inline constexpr Crossing kIntoQuynhKet{{kThatLacNhai, 40149, 112700}, {kThatLacNhai, 40149, 113170}};
inline constexpr Crossing kIntoHungKhanh{{kThatLacNhai, 44931, 91782}, {kThatLacNhai, 44999, 91682}};
inline constexpr Crossing kIntoDaiLyTask{{kThatLacNhai, 51246, 103571}, {kThatLacNhai, 51446, 103571}};
inline constexpr Crossing kIntoDaiLyExit{{kThatLacNhai, 49169, 110402}, {kThatLacNhai, 49369, 110402}};

// The nine scripture spots of a capital, in the order they are visited (step 1 first).
struct ScriptureCircuit {
    std::int32_t map;
    std::array<Place, 9> spots;
};
inline constexpr std::array<ScriptureCircuit, 3> kScriptureCircuits{{
    {kDaiLy,
     {{{kDaiLy, 48560, 87586},
       {kDaiLy, 47793, 83515},
       {kDaiLy, 44924, 85440},
       {kDaiLy, 44077, 80001},
       {kDaiLy, 46477, 81201},
       {kDaiLy, 49855, 80636},
       {kDaiLy, 42021, 89600},
       {kDaiLy, 44450, 94086},
       {kDaiLy, 48585, 93791}}}},
    {kQuynhKet,
     {{{kQuynhKet, 60867, 106242},
       {kQuynhKet, 56896, 105241},
       {kQuynhKet, 50224, 103813},
       {kQuynhKet, 51264, 112042},
       {kQuynhKet, 55088, 110860},
       {kQuynhKet, 60773, 114336},
       {kQuynhKet, 60496, 124098},
       {kQuynhKet, 56373, 118909},
       {kQuynhKet, 53198, 121435}}}},
    {kHungKhanh,
     {{{kHungKhanh, 45656, 100710},
       {kHungKhanh, 43116, 100470},
       {kHungKhanh, 37784, 100376},
       {kHungKhanh, 39506, 93346},
       {kHungKhanh, 43429, 93267},
       {kHungKhanh, 49790, 93262},
       {kHungKhanh, 48843, 87608},
       {kHungKhanh, 43549, 87344},
       {kHungKhanh, 37421, 85421}}}},
}};

// The capital of the faction chosen in cb3phe: 1 Đại Lý, 2 Hưng Khánh, 3 Quỳnh Kết; 0 for none.
constexpr std::int32_t OwnCapitalMap(std::uint8_t cb3phe) {
    switch (cb3phe) {
        case 1:
            return kDaiLy;
        case 2:
            return kHungKhanh;
        case 3:
            return kQuynhKet;
        default:
            return 0;
    }
}

constexpr bool IsCapitalMap(std::int32_t map) {
    return map == kDaiLy || map == kQuynhKet || map == kHungKhanh;
}

}  // namespace automation::events::places
