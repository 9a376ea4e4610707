/*
 * Colours the button's images by its interactability, searching for them at the first call only,
 * so images added later keep their own colour.
 */
#include "ui/Btn_ConfirmPlacement.h"

#include "engine/GameObject.h"

namespace quillmere {

void Btn_ConfirmPlacement::OnInteractabilitySet() {
    if (!m_ImagesFound) {
        for (engine::Image* image : GetGameObject().GetComponentsInChildren<engine::Image>(true))
            m_Images.emplace_back(image);
        m_ImagesFound = true;
    }
    const engine::Color color = Interactable() ? engine::Color::White() : uninteractableColor;
    for (const auto& image : m_Images)
        if (image) image->color = color;
}

} // namespace quillmere
