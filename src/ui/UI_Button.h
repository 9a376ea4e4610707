#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/IPointerDownHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "tween/CallbackList.h"

namespace quillmere {

// The base of every touchable control. A press released quickly and in place
// is a short tap; a press held for holdDuration is a long tap, fired while
// the finger is still down, whether or not it has moved. Lifting one finger
// of a multi-touch cancels the press, so a pinch never taps.
class UI_Button : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float holdDuration = 0.125f;
    // A release this far (in pixels) or further from the press is no tap.
    static constexpr float kTapSlop = 10.0f;

    bool playButtonSound = true;
    // Run on a short tap and on a long tap; either may be empty.
    CallbackList OnClick;
    CallbackList OnLongClick;

    bool Interactable() const { return m_Interactable; }
    void SetInteractability(bool interactable);
    // The authored image, else the one on the button's own object.
    engine::Image* Image();
    void SetImage(engine::Image* image) { m_Image = image; }

    // The tap step, after every per-frame update so this frame's presses are seen.
    void LateUpdate() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    // Pressed without a pointer (a key or a game controller's button): a
    // short tap, or a long tap for a button that only answers those.
    virtual void Activate();

    bool Holding() const { return holding; }
    float HoldTime() const { return holdTime; }

protected:
    void SetInteractable(bool interactable) { SetInteractability(interactable); }
    virtual void OnInteractabilitySet() {}
    virtual void ShortTap();
    virtual void LongTap();
    // The number of touches on the screen in this frame.
    static int TouchCount();

    float holdTime = 0.0f;
    bool holding = false;
    glm::vec2 onTapStartPosition{0.0f};
    int previousTouchCount = 0;

private:
    bool m_Interactable = true;
    engine::Ref<engine::Image> m_Image;
};

} // namespace quillmere
