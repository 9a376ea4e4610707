/*
 * Polls the first touch each frame and passes it on as events: its position, its start and end,
 * and, while it is held, its movement in viewport units. The current and previous positions are
 * kept between frames to form that movement.
 */
#include "tiles/InputManager.h"

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/LevelFlowSeams.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace quillmere {

void InputManager::Awake() {
    cam = engine::Camera::Main();
}

void InputManager::Start() {
    if (const LevelData* level = LevelFlowSeams::Current().CurrentLevel())
        rotationDisabled = level->IsRotationDisabled();
}

void InputManager::Update() {
    const engine::Input& input = engine::Input::Current();
    if (input.TouchCount() > 0) {
        firstTouch = input.GetTouch(0);
        inputPosition = firstTouch.position;
        EventsManager::TouchInputPosition.Raise(inputPosition);
        // A touch that has just begun is not held yet, so the jump from the last finger position
        // to the new one raises no drag.
        holdingInput =
            firstTouch.phase == engine::TouchPhase::Moved || firstTouch.phase == engine::TouchPhase::Stationary;
        if (firstTouch.phase == engine::TouchPhase::Ended)
            EventsManager::TouchInputUp.Raise();
        else if (firstTouch.phase == engine::TouchPhase::Began)
            EventsManager::TouchInputDown.Raise(inputPosition);
    }
    if (!cam) cam = engine::Camera::Main();
    if (const engine::Camera* camera = cam.Get()) {
        dragInputPosition = glm::vec2(camera->ScreenToViewportPoint({inputPosition, 0.0f}));
    } else {
        const engine::Screen& screen = engine::Screen::Current();
        dragInputPosition =
            inputPosition / glm::vec2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    }
    if (holdingInput) EventsManager::DragInput.Raise(dragInputPosition - prevDragInputPosition);
    prevInputPosition = inputPosition;
    // Updated on frames without a drag too: a touch beginning at 0.40 and moving to 0.45 raises
    // 0.05.
    prevDragInputPosition = dragInputPosition;
}

} // namespace quillmere
