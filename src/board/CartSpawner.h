#pragma once

#include "core/TemplateRef.h"
#include "engine/Component.h"

namespace quillmere {

// Puts a cart on the track: each time it is enabled it instances the cart
// template below itself.
class CartSpawner : public engine::Component {
public:
    // Authored.
    TemplateRef cartPrefab;

    void OnEnable() override;
};

} // namespace quillmere
