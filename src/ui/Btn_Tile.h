#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "ui/UI_Button.h"

namespace quillmere {

class Tile;

// One offered tile in the tray. It shows the tile's hexes turned as the tile
// would lie on the board seen from the camera, each hex's icon kept upright;
// a short tap turns every tray tile (and the next placement) by one step, a
// long tap picks the tile up.
class Btn_Tile : public UI_Button {
public:
    static constexpr float rotationDuration = 0.05f;
    static constexpr float kStepDegrees = 60.0f;

    // Its images (itself and below, in hierarchy order) show the tile's hexes.
    engine::Ref<engine::GameObject> hexesObj;
    // Turned to show the tile's orientation.
    engine::Ref<engine::GameObject> pivot;

    const quillmere::Tile* Tile() const { return m_Tile; }
    bool Rotating() const { return rotating; }

    void Init(const quillmere::Tile& tile);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    // Picks the tile, as a long tap does.
    void Activate() override;

    void OnEndPlacement(bool placed);
    void OnCameraRotation(float delta);
    void OnRotateTileInput(std::int32_t direction);

protected:
    void ShortTap() override;
    void LongTap() override;

private:
    void ResetOrientation();
    void KeepIconsUpright();
    const std::vector<engine::Ref<engine::Image>>& HexImages();
    static void AllowCameraRotation(bool allowed);

    const quillmere::Tile* m_Tile = nullptr;
    std::vector<engine::Ref<engine::Image>> m_HexImages;
    bool m_HexImagesFound = false;
    glm::quat originRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float rotationTime = 0.0f;
    bool rotating = false;
    bool rotationDisabled = false;
};

} // namespace quillmere
