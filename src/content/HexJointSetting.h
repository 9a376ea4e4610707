#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace quillmere {

class HexagonData;
class HexJointDatabase;
class HexJointHandler;

// Which joints the pieces of one hex type show: the piece sets to draw them
// from, the neighbour types they join with, and whether the board's joint
// update joins them on its own (rails link their joints themselves).
struct HexJointSetting {
    const HexagonData* hex = nullptr;
    std::vector<const HexJointDatabase*> databases;
    std::vector<const HexagonData*> jointables;
    bool automatic = false;

    // Adds a joint handler set up this way to an object of a piece template.
    HexJointHandler& AddTo(engine::GameObject& object) const;
};

} // namespace quillmere
