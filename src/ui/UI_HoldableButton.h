#pragma once

#include <vector>

#include "engine/IPointerExitHandler.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "tween/CallbackList.h"
#include "ui/UI_Button.h"

namespace quillmere {

// A button that acts only when pressed and held for its own hold duration,
// filling its feedback images as the hold goes on. It never taps: lifting the
// finger or sliding off the button cancels the hold and empties the fills.
class UI_HoldableButton : public UI_Button, public engine::IPointerExitHandler {
public:
    std::vector<engine::Ref<engine::Image>> holdFeedbackImages;
    float holdDuration = 1.0f;
    CallbackList onHoldComplete;

    void Start() override;
    void Update() override;
    // The tap step of the base button does not apply to a hold.
    void LateUpdate() override {}
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;
    // The focus's press (Enter, Space or a controller's A) starts the hold,
    // which lasts while that key is held, as a finger's does while it rests.
    void Activate() override;

private:
    bool PressKeyHeld() const;
    void CancelHold();
    void SetFills(float amount);

    bool m_HeldByKey = false;
};

} // namespace quillmere
