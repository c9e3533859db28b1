// The program's one pseudo-random source: fractions in [0, 1), reseeded where a routine asks for
// it. Held by the roster's context; tests put a scripted source in its place.
#pragma once

#include <cstdint>

namespace core {

class Random {
  public:
    virtual ~Random() = default;
    // Starts a new sequence from `seed`.
    virtual void Randomize(std::uint64_t seed) = 0;
    // The next fraction of the sequence, 0 included, 1 never reached.
    virtual double Rnd() = 0;
};

// A small generator (splitmix64); the routines need spread, not a particular sequence.
class SplitMixRandom final : public Random {
  public:
    void Randomize(std::uint64_t seed) override { m_state = seed; }
    double Rnd() override {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits as a fraction: exactly representable, below 1.
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }

  private:
    std::uint64_t m_state = 0x853C49E6748FEA9Bull;
};

}  // namespace core
