/*
 * Runs a hold as a small timer: a pointer press or Activate starts it from zero, Update adds the
 * frame time and fills the images, and reaching the duration invokes onHoldComplete once.
 */
#include "ui/UI_HoldableButton.h"

#include "engine/Input.h"
#include "engine/Time.h"

namespace quillmere {

void UI_HoldableButton::Start() {
    SetFills(0.0f);
}

void UI_HoldableButton::Update() {
    if (!holding) return;
    // A pointer hold ends through its up and exit events, but a key hold is polled: without this
    // test it would run on after the key is let go.
    if (m_HeldByKey && !PressKeyHeld()) {
        CancelHold();
        return;
    }
    holdTime += engine::Time::DeltaTime();
    SetFills(holdTime / holdDuration);
    if (holdTime < holdDuration) return;
    // The state is cleared before the callbacks run, so one of them may begin a new hold without
    // having it wiped here.
    SetFills(0.0f);
    holding = false;
    m_HeldByKey = false;
    onHoldComplete.Invoke();
}

bool UI_HoldableButton::PressKeyHeld() const {
    const engine::Input& input = engine::Input::Current();
    return input.GetKey(engine::KeyCode::Enter) || input.GetKey(engine::KeyCode::Space) ||
           input.GetKey(engine::KeyCode::PadA);
}

// Interactability does not gate a hold.
void UI_HoldableButton::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    holding = true;
    holdTime = 0.0f;
    m_HeldByKey = false;
}

void UI_HoldableButton::Activate() {
    holding = true;
    holdTime = 0.0f;
    m_HeldByKey = true;
}

void UI_HoldableButton::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    CancelHold();
}

void UI_HoldableButton::OnPointerExit(const engine::PointerEventData& /*eventData*/) {
    CancelHold();
}

void UI_HoldableButton::CancelHold() {
    holding = false;
    m_HeldByKey = false;
    SetFills(0.0f);
}

void UI_HoldableButton::SetFills(float amount) {
    for (const auto& image : holdFeedbackImages)
        if (image) image->SetFillAmount(amount);
}

} // namespace quillmere
