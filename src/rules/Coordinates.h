#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace quillmere {

// Cube coordinates of a board cell; every derived cell has X + Y + Z = 0 and
// the board's first cell is (0, 0, 0).
struct Coordinates {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;

    Coordinates() = default;
    Coordinates(std::int32_t x, std::int32_t y, std::int32_t z) : X(x), Y(y), Z(z) {}

    // 0 when all three components are equal, -1 otherwise: equality only, no order.
    int CompareTo(const Coordinates& other) const { return *this == other ? 0 : -1; }
    // "(X, Y, Z)".
    std::string ToString() const;

    // The six neighbours, clockwise seen from above from the lower-left one.
    // Searches, joints, rails and quests rely on this order.
    std::array<Coordinates, 6> Neighbours() const;

    friend Coordinates operator+(const Coordinates& a, const Coordinates& b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend Coordinates operator-(const Coordinates& a, const Coordinates& b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }
    friend bool operator==(const Coordinates&, const Coordinates&) = default;
};

} // namespace quillmere

template <>
struct std::hash<quillmere::Coordinates> {
    std::size_t operator()(const quillmere::Coordinates& c) const noexcept {
        auto mix = [](std::size_t seed, std::int32_t v) {
            return seed ^ (std::hash<std::int32_t>()(v) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
        };
        return mix(mix(mix(0, c.X), c.Y), c.Z);
    }
};
