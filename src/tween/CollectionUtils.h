#pragma once

#include <ranges>
#include <vector>

#include <glm/glm.hpp>

namespace quillmere {

class CollectionUtils {
public:
    // A new list with the elements in order.
    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> ToList(const Range& array) {
        return {std::ranges::begin(array), std::ranges::end(array)};
    }

    // Removes the first element that points the same way as the direction
    // (less than 1 degree apart); whether one was removed. Vectors without
    // length point nowhere and match nothing.
    static bool RemoveFromList(std::vector<glm::vec3>& list, glm::vec3 direction);

    // The angle between two directions in degrees; 0 when either has no length.
    static float Angle(glm::vec3 from, glm::vec3 to);
};

} // namespace quillmere
