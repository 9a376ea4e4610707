/*
 * Puts a world's pictures on whichever images are set and instantiates its effect under the sky; a
 * null effect or an unset sky adds none.
 */
#include "ui/UI_WorldTransiction.h"

#include "engine/Runtime.h"
#include "engine/Template.h"

namespace quillmere {

void UI_WorldTransiction::Init(const std::string& balloonSprite, const std::string& skySprite,
                               const std::string& terrainTexture, const engine::Template* effect) {
    if (img_Sky) img_Sky->SetSprite(skySprite);
    if (img_Balloon) img_Balloon->SetSprite(balloonSprite);
    if (img_Terrain) img_Terrain->SetTexture(terrainTexture);
    if (effect && img_Sky) engine::Runtime::Current().Instantiate(*effect, &img_Sky->GetGameObject().GetTransform());
}

} // namespace quillmere
