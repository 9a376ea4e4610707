#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace quillmere {

// One star slot of the end page. Revealed stars pop in one after another:
// each starts the next one when its own pop ends, and the last one tells the
// page that all stars are shown.
class UI_GameOverStar : public engine::Component {
public:
    // Carries the scale tweener of the pop.
    engine::Ref<engine::GameObject> star;

    void Awake() override;
    void Init(std::int32_t starIndex, std::vector<engine::Ref<UI_GameOverStar>> queued);
};

} // namespace quillmere
