/*
 * Sets the body's local rotation outright, replacing any earlier one; without a grid or body it
 * does nothing.
 */
#include "content/PieceFacing.h"

#include "board/GridManager.h"
#include "engine/GameObject.h"

namespace quillmere {

void PieceFacing::Start() {
    const GridManager* grid = GridManager::Instance();
    engine::GameObject* turned = body.Get();
    if (!grid || !grid->flatCoords || !turned) return;
    turned->GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
}

} // namespace quillmere
