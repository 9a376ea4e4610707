#include "board/RailStation.h"

#include "board/HexRail.h"
#include "board/Hexagon.h"
#include "engine/GameObject.h"

namespace quillmere {

void RailStation::LateUpdate() {
    Hexagon* hex = GetGameObject().GetComponentInParent<Hexagon>();
    HexRail* rail = hex ? hex->Rail() : nullptr;
    if (!rail || rail->LinkedRails().empty()) return;
    if (engine::GameObject* cart = spawner.Get()) cart->SetActive(true);
    SetEnabled(false);
}

} // namespace quillmere
