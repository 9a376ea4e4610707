#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace quillmere::art {

// A flat shape for the picture rasteriser, given by its signed distance in
// pixels (negative inside) and a bounding box. Picture space has its origin
// at the top-left corner and y growing downward; angles are degrees from +x
// toward +y (clockwise as seen on screen).
class Shape {
public:
    using Distance = std::function<float(glm::vec2)>;

    Shape(Distance distance, glm::vec2 min, glm::vec2 max);

    float operator()(glm::vec2 point) const { return m_Distance(point); }
    glm::vec2 Min() const { return m_Min; }
    glm::vec2 Max() const { return m_Max; }

    static Shape Circle(glm::vec2 centre, float radius);
    static Shape RoundedRect(glm::vec2 min, glm::vec2 max, float radius);
    // Any simple polygon, convex or not, in either order.
    static Shape Polygon(std::vector<glm::vec2> points);
    static Shape RegularPolygon(glm::vec2 centre, float radius, int sides, float rotationDegrees);
    static Shape Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees);
    // A line of the given thickness with round ends.
    static Shape Capsule(glm::vec2 from, glm::vec2 to, float thickness);
    // A stroke along a circle from one angle to another (the short or long
    // way as given, growing angles clockwise), with round ends.
    static Shape Arc(glm::vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees);

    Shape Union(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    // Grown by the radius, which rounds every corner.
    Shape Rounded(float radius) const;
    // A band of the thickness along the outline.
    Shape Outline(float thickness) const;
    Shape Translated(glm::vec2 offset) const;

private:
    Distance m_Distance;
    glm::vec2 m_Min;
    glm::vec2 m_Max;
};

} // namespace quillmere::art
