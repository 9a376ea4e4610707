#pragma once

#include "core/TemplateRef.h"

namespace engine {
class GameObject;
class TemplateRegistry;
} // namespace engine

namespace quillmere {

class HexagonData;

// Which hex type's pieces carry a rail: whether it is the first rail of a
// track (a station, where the cart template waits until the track has begun),
// and the type sent to a joint handler to take a rail joint away (one that no
// rail joins with).
struct HexRailSetting {
    const HexagonData* hex = nullptr;
    bool start = false;
    const HexagonData* unjoined = nullptr;
    TemplateRef cart;

    // Puts the rail (and a station's waiting cart) on an object of a cap template.
    void AddTo(engine::GameObject& cap) const;
    // Gives every registered cap template of the type its rail, after its own
    // build, and the cart template its ride.
    void Dress(engine::TemplateRegistry& templates) const;
};

} // namespace quillmere
