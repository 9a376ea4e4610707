#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Color.h"

namespace quillmere::art {

// An RGBA8 picture held on the CPU, rows from the top down, with straight
// (not premultiplied) alpha.
class Image {
public:
    Image() = default;
    Image(int width, int height, engine::Color fill = engine::Color::Clear());
    // Takes RGBA rows from the top down as they are; an empty image when the count does not match the size.
    static Image FromPixels(glm::ivec2 size, std::vector<std::uint8_t> rgba);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    glm::ivec2 Size() const { return {m_Width, m_Height}; }
    bool Empty() const { return m_Width == 0 || m_Height == 0; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }
    engine::Color Get(int x, int y) const;
    void Set(int x, int y, engine::Color color);
    std::uint8_t Alpha(int x, int y) const;
    // Lays the colour over the pixel with the given coverage (0 to 1).
    void Blend(int x, int y, engine::Color color, float coverage = 1.0f);

    // Copies the source in, unblended, with its top-left corner at (x, y).
    void Blit(const Image& source, int x, int y);
    // Gives fully transparent pixels the colour of their visible neighbours,
    // so filtering at a shape's edge never pulls in black.
    void BleedEdges(int passes = 2);
    // The pixels with the bottom row first, as textures are uploaded.
    std::vector<std::uint8_t> BottomUpPixels() const;
    // The same, turned over in place and handed out without a copy; the image is left empty.
    std::vector<std::uint8_t> TakeBottomUpPixels() &&;

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4;
    }

    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
};

} // namespace quillmere::art
