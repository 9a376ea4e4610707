#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace quillmere {

// Fits the interface root into the screen's safe area once, when created,
// and shows two black bands: one over the top inset, and one of the same
// height at the bottom.
class SafeArea : public engine::Component {
public:
    void SetStripes(engine::Image* upperBlackStripe, engine::Image* bottomBlackStripe);
    // The fitted anchors, in fractions of the screen.
    glm::vec2 MinAnchor() const { return m_MinAnchor; }
    glm::vec2 MaxAnchor() const { return m_MaxAnchor; }

    void Awake() override;

private:
    static void PlaceStripe(engine::Image* stripe, glm::vec2 anchorMin, glm::vec2 anchorMax);

    engine::Ref<engine::Image> m_UpperBlackStripe;
    engine::Ref<engine::Image> m_BottomBlackStripe;
    glm::vec2 m_MinAnchor{0.0f};
    glm::vec2 m_MaxAnchor{1.0f};
};

} // namespace quillmere
