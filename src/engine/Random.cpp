/*
 * Produces repeatable random numbers: SetSeed spreads one seed over four state words, NextUInt
 * advances them, and Value and both Range forms draw through it, so the order of calls decides the
 * results.
 */
#include "engine/Random.h"

namespace engine {

namespace {

// k must be 1 to 31, as shifting by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

} // namespace

void Random::SetSeed(std::uint32_t seed) {
    m_Seed = seed;
    std::uint64_t state = seed;
    for (auto& word : m_State) word = SplitMix(state);
    // An all-zero state would produce zeros for ever.
    if ((m_State[0] | m_State[1] | m_State[2] | m_State[3]) == 0) m_State[0] = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t result = Rotl(m_State[1] * 5, 7) * 9;
    std::uint32_t t = m_State[1] << 9;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = Rotl(m_State[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened because max - min can exceed an int. With a span of 6 the limit is 4294967292, so
    // the top 4 draws are retried.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t draw;
    do {
        draw = NextUInt();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

// Keeps the top 24 bits, which a float holds exactly; 0 and 1 are both possible results.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace engine
