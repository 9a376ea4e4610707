/*
 * Compares vectors by the angle between them, so length matters only for ruling out vectors too
 * short to have a direction.
 */
#include "tween/CollectionUtils.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

namespace {
constexpr float kSameDirectionDegrees = 1.0f;

// Tests the squared length, so the cutoff is a length of about 1e-15.
bool HasLength(glm::dvec3 v) {
    return glm::dot(v, v) > 1e-30;
}
} // namespace

float CollectionUtils::Angle(glm::vec3 from, glm::vec3 to) {
    const glm::dvec3 a(from);
    const glm::dvec3 b(to);
    if (!HasLength(a) || !HasLength(b)) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const double cosine = std::clamp(glm::dot(a, b) / std::sqrt(glm::dot(a, a) * glm::dot(b, b)), -1.0, 1.0);
    return static_cast<float>(glm::degrees(std::acos(cosine)));
}

bool CollectionUtils::RemoveFromList(std::vector<glm::vec3>& list, glm::vec3 direction) {
    if (!HasLength(glm::dvec3(direction))) return false;
    const auto found = std::find_if(list.begin(), list.end(), [direction](glm::vec3 element) {
        return HasLength(glm::dvec3(element)) && Angle(element, direction) < kSameDirectionDegrees;
    });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

} // namespace quillmere
