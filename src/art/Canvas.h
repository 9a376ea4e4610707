#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "art/Image.h"
#include "art/Shape.h"
#include "engine/Color.h"

namespace quillmere::art {

// Paints shapes into a picture with anti-aliased edges: a pixel's coverage is
// read from the shape's distance at its centre, a pixel wide.
class Canvas {
public:
    using Paint = std::function<engine::Color(glm::vec2)>;

    explicit Canvas(Image& image) : m_Image(image) {}

    void Fill(const Shape& shape, engine::Color color);
    void Fill(const Shape& shape, const Paint& paint);
    // A blurred fill, the edge spread over `blur` pixels each way: shadows and glows.
    void Soft(const Shape& shape, engine::Color color, float blur);

    // Colour running from one point to another, held at the ends.
    static Paint LinearGradient(glm::vec2 from, glm::vec2 to, engine::Color start, engine::Color end);

private:
    void Cover(const Shape& shape, float spread, const Paint& paint);

    Image& m_Image;
};

} // namespace quillmere::art
