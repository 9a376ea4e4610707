#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace quillmere {

// A short note at the top of the screen when progress could not be stored,
// with the reason. Each failure is told once, on whichever screen is up when
// it happens (or, for a file found unreadable at start, on the menu).
class UI_SaveNotice : public engine::Component {
public:
    static constexpr float kShowSeconds = 6.0f;
    static constexpr const char* Lead = "Progress not saved: ";

    // The notice, hidden, over everything else of the parent so far.
    static UI_SaveNotice& Build(engine::GameObject& parent);

    engine::Ref<engine::GameObject> pnl_Notice;
    engine::Ref<engine::Text> txt_Notice;

    void Update() override;

private:
    float m_Remaining = 0.0f;
};

} // namespace quillmere
