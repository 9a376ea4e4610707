/*
 * Turns board angles into points: Corner goes through Polar and Polar through Direction, so the
 * angle convention is set in one place.
 */
#include "art/HexMetrics.h"

#include <cmath>

namespace quillmere::art {

glm::vec3 HexMetrics::Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

glm::vec3 HexMetrics::Polar(float degrees, float distance, float y) {
    glm::vec3 point = Direction(degrees) * distance;
    point.y = y;
    return point;
}

// Corner 1 lies at 60 degrees, or at 90, on +x, when flat-topped.
glm::vec3 HexMetrics::Corner(int i, float radius, float y, bool flatTopped) {
    return Polar(60.0f * static_cast<float>(i) + (flatTopped ? 30.0f : 0.0f), radius, y);
}

} // namespace quillmere::art
