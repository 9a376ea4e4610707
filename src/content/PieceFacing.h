#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace quillmere {

// Turns a hex piece's body to the board's lattice on its first frame: the
// pieces are built pointy-topped, so on a flat-topped board they turn by 30
// degrees about the up axis.
class PieceFacing : public engine::Component {
public:
    // Authored: the object holding the piece's meshes.
    engine::Ref<engine::GameObject> body;

    void Start() override;
};

} // namespace quillmere
