#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "ui/Btn_Level.h"

namespace quillmere {

class WorldData;

// One world's map page on the level selection strip: its background, the
// path between its levels, a button per level and a marker bobbing over the
// furthest level the player has opened. Whenever its world is shown it reads
// the saved progress again and pops its buttons in one after the other.
class UI_WorldLayout : public engine::Component {
public:
    static constexpr float kPopInterval = 0.1f;

    engine::Template marker;
    // The marker bobs between plus and minus YOffset around its place.
    glm::vec2 YOffset{0.0f, 20.0f};
    glm::vec2 XOffset{0.0f, 0.0f};
    engine::Ref<engine::Image> backgroundImage;
    // Its colour tween fades it in.
    engine::Ref<engine::Image> pathImage;
    const WorldData* data = nullptr;
    std::int32_t worldIndex = 0;
    std::vector<engine::Ref<Btn_Level>> levelButtons;
    engine::Ref<engine::GameObject> localMarker;

    void Init(const WorldData& world, std::int32_t index);
    void HideLevels();
    engine::Routine ExecuteLevelsPopupAnimation();
    void UpdateMarker();

    void OnWorldSelected(const WorldData& world, std::int32_t index);
    void OnProgressReset();

    void Awake() override;
    void OnDestroy() override;

private:
    void InitLevels();
};

} // namespace quillmere
