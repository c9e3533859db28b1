// A random source for tests: the fractions it was handed, in order, and a count of the reseeds.
#pragma once

#include <cstdint>
#include <vector>

#include "core/random.h"

namespace testrandom {

// Gives the fractions it was handed, in order (0 once they run out), and counts the reseeds.
class ScriptedRandom final : public core::Random {
  public:
    void Randomize(std::uint64_t seed) override {
        ++reseeds;
        lastSeed = seed;
    }
    double Rnd() override { return next < fractions.size() ? fractions[next++] : 0.0; }

    std::vector<double> fractions;
    std::size_t next = 0;
    int reseeds = 0;
    std::uint64_t lastSeed = 0;
};

}  // namespace testrandom
