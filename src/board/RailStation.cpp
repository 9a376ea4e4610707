/*
 * Checks a rail station's cart each frame: it switches the waiting spawner on once the station's
 * rail has a link, and later sends off a standing cart whose own rail has one.
 */
#include "board/RailStation.h"

#include "board/Cart.h"
#include "board/HexRail.h"
#include "board/Hexagon.h"
#include "engine/GameObject.h"

namespace quillmere {

namespace {

bool HasLink(const HexRail* rail) {
    if (!rail) return false;
    for (const auto& link : rail->LinkedRails())
        if (link) return true;
    return false;
}

} // namespace

void RailStation::LateUpdate() {
    engine::GameObject* waiting = spawner.Get();
    if (!waiting) return;
    if (!waiting->ActiveSelf()) {
        Hexagon* hex = GetGameObject().GetComponentInParent<Hexagon>();
        if (!HasLink(hex ? hex->Rail() : nullptr)) return;
        waiting->SetActive(true);
        // Returning here leaves any setting off to a later frame.
        m_Cart = waiting->GetComponentInChildren<Cart>();
        return;
    }
    Cart* cart = m_Cart.Get();
    if (cart && !cart->IsMoving() && HasLink(cart->StartRail())) cart->SetOff();
}

} // namespace quillmere
