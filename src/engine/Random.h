#pragma once

#include <cstdint>

namespace engine {

// The game's one seeded generator (xoshiro128**): the same seed reproduces a
// whole game. Integer ranges are [min, max), float ranges [min, max].
class Random {
public:
    explicit Random(std::uint32_t seed = 1) { SetSeed(seed); }

    void SetSeed(std::uint32_t seed);
    std::uint32_t Seed() const { return m_Seed; }

    // An integer in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // A float in [min, max], both ends included.
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();
    std::uint32_t NextUInt();

    friend bool operator==(const Random&, const Random&) = default;

private:
    std::uint32_t m_Seed = 1;
    std::uint32_t m_State[4] = {};
};

} // namespace engine
