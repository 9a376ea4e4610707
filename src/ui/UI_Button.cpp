/*
 * Sorts presses into short and long taps from two sides: the pointer handlers record where a press
 * began and judge its release, while LateUpdate counts how long it is held. They share holding and
 * holdTime. Subclasses can replace the taps themselves through ShortTap and LongTap.
 */
#include "ui/UI_Button.h"

#include "core/EventsManager.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace quillmere {

void UI_Button::SetInteractability(bool interactable) {
    m_Interactable = interactable;
    OnInteractabilitySet();
}

engine::Image* UI_Button::Image() {
    // Looked up on first use and then kept; a later call searches again if nothing was found.
    if (!m_Image) m_Image = GetGameObject().GetComponent<engine::Image>();
    return m_Image.Get();
}

int UI_Button::TouchCount() {
    return engine::EventSystem::Current().TouchCount();
}

void UI_Button::LateUpdate() {
    const int touchCount = TouchCount();
    if (holding) {
        if (previousTouchCount >= 2 && touchCount < previousTouchCount) {
            holdTime = 0.0f;
            holding = false;
            return;
        }
        holdTime += engine::Time::DeltaTime();
        if (holdTime >= holdDuration) {
            LongTap();
            // Ends the counting so a held press gives one long tap. holdTime stays at or above
            // holdDuration, which keeps the release from also counting as a short tap.
            holding = false;
        }
    }
    previousTouchCount = touchCount;
}

void UI_Button::OnPointerDown(const engine::PointerEventData& eventData) {
    if (!m_Interactable) return;
    holding = true;
    holdTime = 0.0f;
    onTapStartPosition = eventData.position;
}

void UI_Button::OnPointerUp(const engine::PointerEventData& eventData) {
    if (m_Interactable && glm::distance(eventData.position, onTapStartPosition) < kTapSlop && holdTime < holdDuration)
        ShortTap();
    holding = false;
}

void UI_Button::Activate() {
    if (!m_Interactable) return;
    // A button with neither list filled still takes the short tap, and so can play its click
    // sound.
    if (OnClick.Empty() && !OnLongClick.Empty())
        LongTap();
    else
        ShortTap();
}

void UI_Button::ShortTap() {
    OnClick.Invoke();
    if (playButtonSound && EventsManager::SFX_ButtonClick) EventsManager::SFX_ButtonClick.Raise();
}

void UI_Button::LongTap() {
    OnLongClick.Invoke();
}

} // namespace quillmere
