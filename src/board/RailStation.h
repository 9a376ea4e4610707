#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace quillmere {

class Cart;

// The first rail of a track, where a cart waits: its cart spawner stays
// switched off until the station's rail has its first link, so the cart's
// first ride has somewhere to go. From then on it looks after the cart: a
// cart left standing (a ride of its own cell alone, after an undo took the
// track away) sets off again once the rail it stands on has a link.
class RailStation : public engine::Component {
public:
    // Authored: the object of the cart spawner, inactive in the template.
    engine::Ref<engine::GameObject> spawner;

    Cart* SpawnedCart() const { return m_Cart.Get(); }

    void LateUpdate() override;

private:
    engine::Ref<Cart> m_Cart;
};

} // namespace quillmere
