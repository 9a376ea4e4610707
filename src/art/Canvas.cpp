/*
 * Turns a shape's distance into pixel coverage and blends paint into the image by it; the plain
 * fills and the soft fill all end in Cover and differ only in the spread and paint they hand over.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace quillmere::art {

void Canvas::Fill(const Shape& shape, engine::Color color) {
    Fill(shape, [color](glm::vec2) { return color; });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    Cover(shape, 0.5f, paint);
}

void Canvas::Soft(const Shape& shape, engine::Color color, float blur) {
    // The floor of 0.5 keeps a zero or negative blur from reaching Cover's division by the spread.
    Cover(shape, std::max(blur, 0.5f), [color](glm::vec2) { return color; });
}

void Canvas::Cover(const Shape& shape, float spread, const Paint& paint) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.Min().x - spread - 1.0f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.Min().y - spread - 1.0f)));
    const int x1 = std::min(m_Image.Width() - 1, static_cast<int>(std::ceil(shape.Max().x + spread + 1.0f)));
    const int y1 = std::min(m_Image.Height() - 1, static_cast<int>(std::ceil(shape.Max().y + spread + 1.0f)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = shape(centre);
            // With spread 0.5, d = 0.25 gives a coverage of 0.25; from d = 0.5 outwards it would
            // be zero, so the paint isn't called.
            if (d >= spread) continue;
            // Linear across a pixel-wide edge; a smooth ramp for soft fills.
            float coverage = std::clamp(0.5f - d / (2.0f * spread), 0.0f, 1.0f);
            if (spread > 0.5f) coverage = coverage * coverage * (3.0f - 2.0f * coverage);
            m_Image.Blend(x, y, paint(centre), coverage);
        }
}

Canvas::Paint Canvas::LinearGradient(glm::vec2 from, glm::vec2 to, engine::Color start, engine::Color end) {
    return [=](glm::vec2 p) {
        const glm::vec2 axis = to - from;
        const float length = glm::dot(axis, axis);
        // Dividing by the squared length gives the fraction along the axis; coinciding points give
        // 0, the start colour.
        const float t = length > 0.0f ? glm::dot(p - from, axis) / length : 0.0f;
        return engine::Color::Lerp(start, end, t);
    };
}

} // namespace quillmere::art
