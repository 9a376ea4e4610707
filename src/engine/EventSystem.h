#pragma once

#include <map>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/RuntimeSystem.h"

namespace engine {

class Canvas;
class GameObject;
struct PointerEventData;

// Delivers pointer events to interface elements (Runtime::Get<EventSystem>(),
// created by the first canvas). Every frame, before the per-frame updates
// (after all input has been read, whatever order the services were created
// in), it takes the touches of the runtime's Input, hit-tests each and calls
// the handlers that components implement:
//   - down goes to the nearest object, from the element hit upwards, with an
//     enabled IPointerDownHandler; that object is the press;
//   - up goes to the press, wherever the pointer is lifted;
//   - click goes to the press when it is lifted over the same handler;
//   - exit goes once to the nearest IPointerExitHandler object above the
//     element pressed: when the pointer moves off it (onto something outside
//     it, or onto nothing), or when it is lifted off it.
// Without an Input service (tests, tools), feed the pointers with Process.
// Touches are the only pointers; a desktop backend feeds the mouse as a touch.
//
// Hit testing runs topmost first: root canvases by sort order, later siblings
// above earlier ones, children above their parents. Only active objects,
// enabled Graphics with raycastTarget, and elements whose canvas groups all
// block raycasts are hit. The event system also lays the canvases out before
// hit testing and again after the late updates, so drawing sees the frame's
// final rectangles.
class EventSystem : public RuntimeSystem {
public:
    struct PointerSample {
        int pointerId = 0;
        glm::vec2 position{0.0f};
        bool down = false;
    };

    static EventSystem& Current();

    // Off stops reading the Input service (pointers then come only from Process).
    bool readsInput = true;

    void BeforeUpdate(Runtime& runtime) override;
    void AfterLateUpdate(Runtime& runtime) override;

    // One frame of pointers: each is down or lifted at a position. A pointer
    // that was down and is missing is lifted where it was last seen.
    void Process(std::span<const PointerSample> pointers, int touchCount);
    // One frame of a single pointer (id 0).
    void Process(bool pointerDown, glm::vec2 position, int touchCount);

    // The number of touches on the screen in the current frame.
    int TouchCount() const { return m_TouchCount; }
    // The topmost element under a screen point, or null.
    GameObject* Raycast(glm::vec2 pixel) const;
    // Whether a pointer of this frame (down, or lifted this frame) is over an element.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // The element that took a pointer's press, or null.
    GameObject* PressedObject(int pointerId) const;

    // The enabled canvases, in the order they were enabled; kept by the canvases themselves.
    const std::vector<Ref<Canvas>>& Canvases() const { return m_Canvases; }
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    struct PointerState {
        bool down = false;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Ref<GameObject> current;
        Ref<GameObject> press;
        Ref<GameObject> enter;
    };

    void Handle(int pointerId, PointerState& state, glm::vec2 position, bool down);
    void Press(PointerState& state, PointerEventData& data);
    void Move(PointerState& state, PointerEventData& data);
    void Release(PointerState& state, PointerEventData& data);
    static GameObject* RaycastLaidOut(glm::vec2 pixel);

    std::vector<Ref<Canvas>> m_Canvases;
    std::map<int, PointerState> m_Pointers;
    int m_TouchCount = 0;
};

} // namespace engine
