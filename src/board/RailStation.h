#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace quillmere {

// The first rail of a track, where a cart waits: its cart spawner stays
// switched off until the station's rail has its first link, so the cart's
// first ride has somewhere to go.
class RailStation : public engine::Component {
public:
    // Authored: the object of the cart spawner, inactive in the template.
    engine::Ref<engine::GameObject> spawner;

    void LateUpdate() override;
};

} // namespace quillmere
