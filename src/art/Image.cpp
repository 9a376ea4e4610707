/*
 * Stores a picture as one block of bytes, four to a pixel, and offers pixel access, blending,
 * copying, edge bleeding and row flipping on it. Colours pass through ToUnit and ToByte on their
 * way between bytes and floats. Pixel reads and writes outside the picture are harmless: reads
 * give clear and writes do nothing, so shapes may be drawn across the border. Bleeding belongs
 * after the drawing, since it works from the alpha found when it starts.
 */
#include "art/Image.h"

#include <algorithm>
#include <cmath>

namespace quillmere::art {

namespace {

// Clamping first keeps the cast within a byte, and rounding lets a byte survive the trip through
// ToUnit and back unchanged.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

float ToUnit(std::uint8_t value) {
    return static_cast<float>(value) / 255.0f;
}

} // namespace

// Negative sizes become 0. The pixel count relies on m_Width and m_Height being declared before
// m_Pixels, as members are initialised in that order.
Image::Image(int width, int height, engine::Color fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4) {
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) Set(x, y, fill);
}

Image Image::FromPixels(glm::ivec2 size, std::vector<std::uint8_t> rgba) {
    Image image;
    // The signs are tested before the casts, because a negative size would turn into a huge
    // unsigned one.
    if (size.x <= 0 || size.y <= 0 ||
        rgba.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4)
        return image;
    image.m_Width = size.x;
    image.m_Height = size.y;
    image.m_Pixels = std::move(rgba);
    return image;
}

engine::Color Image::Get(int x, int y) const {
    if (!Contains(x, y)) return engine::Color::Clear();
    const std::size_t i = Offset(x, y);
    return {ToUnit(m_Pixels[i]), ToUnit(m_Pixels[i + 1]), ToUnit(m_Pixels[i + 2]), ToUnit(m_Pixels[i + 3])};
}

void Image::Set(int x, int y, engine::Color color) {
    if (!Contains(x, y)) return;
    const std::size_t i = Offset(x, y);
    m_Pixels[i] = ToByte(color.r);
    m_Pixels[i + 1] = ToByte(color.g);
    m_Pixels[i + 2] = ToByte(color.b);
    m_Pixels[i + 3] = ToByte(color.a);
}

std::uint8_t Image::Alpha(int x, int y) const {
    return Contains(x, y) ? m_Pixels[Offset(x, y) + 3] : 0;
}

void Image::Blend(int x, int y, engine::Color color, float coverage) {
    if (!Contains(x, y)) return;
    const float sa = color.a * std::clamp(coverage, 0.0f, 1.0f);
    // Past this point outA is at least sa and so above zero, which keeps the division in mix
    // valid.
    if (sa <= 0.0f) return;
    const engine::Color under = Get(x, y);
    const float outA = sa + under.a * (1.0f - sa);
    // The colours are weighted by alpha and divided by the resulting alpha, as straight alpha
    // needs. Red at 0.5 over opaque blue gives half red, half blue at alpha 1; over a clear pixel
    // it stays full red at alpha 0.5.
    auto mix = [&](float s, float d) { return (s * sa + d * under.a * (1.0f - sa)) / outA; };
    Set(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
}

void Image::Blit(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx)
            if (Contains(x + sx, y + sy)) {
                // Alpha is copied too, so clear source pixels erase what lay here.
                const std::size_t from = source.Offset(sx, sy), to = Offset(x + sx, y + sy);
                std::copy_n(source.m_Pixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                            m_Pixels.begin() + static_cast<std::ptrdiff_t>(to));
            }
}

void Image::BleedEdges(int passes) {
    // Pixels whose colour means something: visible ones, then those bled from them.
    std::vector<float> weight(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height));
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) weight[Offset(x, y) / 4] = ToUnit(Alpha(x, y));
    for (int pass = 0; pass < passes; ++pass) {
        // A pass reads the old pixels and writes to copies, so the colour grows by one pixel a
        // pass in all directions instead of smearing along the scan.
        std::vector<std::uint8_t> next = m_Pixels;
        std::vector<float> nextWeight = weight;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) {
                if (weight[Offset(x, y) / 4] > 0.0f) continue;
                float r = 0, g = 0, b = 0, total = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!Contains(x + dx, y + dy)) continue;
                        const std::size_t i = Offset(x + dx, y + dy);
                        const float w = weight[i / 4];
                        if (w <= 0.0f) continue;
                        r += ToUnit(m_Pixels[i]) * w;
                        g += ToUnit(m_Pixels[i + 1]) * w;
                        b += ToUnit(m_Pixels[i + 2]) * w;
                        total += w;
                    }
                // No coloured neighbour yet; a later pass may reach this pixel.
                if (total <= 0.0f) continue;
                const std::size_t i = Offset(x, y);
                // Only the colour changes and alpha stays 0. Reds of 1.0 at weight 1 and 0.4 at
                // weight 0.5 average to 1.2 / 1.5 = 0.8.
                next[i] = ToByte(r / total);
                next[i + 1] = ToByte(g / total);
                next[i + 2] = ToByte(b / total);
                // Makes the pixel a source for the next pass, at half the weight of an opaque one.
                nextWeight[i / 4] = 0.5f;
            }
        m_Pixels = std::move(next);
        weight = std::move(nextWeight);
    }
}

std::vector<std::uint8_t> Image::BottomUpPixels() const {
    std::vector<std::uint8_t> flipped(m_Pixels.size());
    const std::size_t row = static_cast<std::size_t>(m_Width) * 4;
    for (int y = 0; y < m_Height; ++y)
        std::copy_n(m_Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
                    static_cast<std::ptrdiff_t>(row),
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(m_Height - 1 - y) * row));
    return flipped;
}

std::vector<std::uint8_t> Image::TakeBottomUpPixels() && {
    const std::size_t row = static_cast<std::size_t>(m_Width) * 4;
    // Rows swap in pairs from the outside in; with an odd height the middle row stays where it is.
    for (int top = 0, bottom = m_Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(m_Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(top) * row),
                         m_Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(top + 1) * row),
                         m_Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(bottom) * row));
    m_Width = m_Height = 0;
    // The explicit move is needed because returning a member by name would copy it.
    return std::move(m_Pixels);
}

} // namespace quillmere::art
