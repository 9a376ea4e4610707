#include "ui/UI_HoldableButton.h"

#include "engine/Time.h"

namespace quillmere {

void UI_HoldableButton::Start() {
    SetFills(0.0f);
}

void UI_HoldableButton::Update() {
    if (!holding) return;
    holdTime += engine::Time::DeltaTime();
    SetFills(holdTime / holdDuration);
    if (holdTime < holdDuration) return;
    SetFills(0.0f);
    onHoldComplete.Invoke();
    holding = false;
}

// Interactability does not gate a hold.
void UI_HoldableButton::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    holding = true;
    holdTime = 0.0f;
}

void UI_HoldableButton::Activate() {
    holding = true;
    holdTime = 0.0f;
}

void UI_HoldableButton::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    CancelHold();
}

void UI_HoldableButton::OnPointerExit(const engine::PointerEventData& /*eventData*/) {
    CancelHold();
}

void UI_HoldableButton::CancelHold() {
    holding = false;
    SetFills(0.0f);
}

void UI_HoldableButton::SetFills(float amount) {
    for (const auto& image : holdFeedbackImages)
        if (image) image->SetFillAmount(amount);
}

} // namespace quillmere
