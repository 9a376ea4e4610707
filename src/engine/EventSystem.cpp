/*
 * Turns pointer samples into down, up, click and exit calls on interface objects. BeforeUpdate
 * gathers the touches, and Process lays out the canvases once, then runs each pointer through
 * Handle, which finds the object under it and chooses Press, Move or Release. Between frames
 * m_Pointers remembers which object took each press and which one awaits an exit. The hit object
 * need not handle an event itself: the nearest handler at or above it is used.
 */
#include "engine/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerDownHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/Input.h"
#include "engine/PointerEventData.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

// Maps a canvas's local space to screen pixels.
struct CanvasSpace {
    // The canvas-space point that falls on pixel (0, 0), subtracted before scaling: with origin
    // (-400, -300) and scale 2, the point (-300, -300) lands on pixel (200, 0).
    glm::vec2 origin;
    float scale;
};

// True when an enabled group on this very node has blocksRaycasts off, so the node lets pointers
// through. Ancestors need no look here, because HitTree comes down from the root and has already
// stopped at such a group.
bool BlocksOwnRaycasts(const GameObject& node) {
    for (const auto& component : node.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group && group->IsAlive() && group->Enabled() && !group->blocksRaycasts) return true;
    }
    return false;
}

bool IsRaycastTarget(const GameObject& node) {
    for (const auto& component : node.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsAlive() && graphic->Enabled() && graphic->raycastTarget) return true;
    }
    return false;
}

bool Contains(const Rect& rect, const glm::mat4& toCanvas, const CanvasSpace& space, glm::vec2 pixel) {
    // The corners go round the rectangle in order, so they still outline a quad after rotation or
    // scaling.
    const glm::vec2 local[4] = {rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
    std::array<glm::vec2, 4> screen{};
    for (std::size_t i = 0; i < screen.size(); ++i)
        screen[i] = (glm::vec2(toCanvas * glm::vec4(local[i], 0.0f, 1.0f)) - space.origin) * space.scale;
    return RectTransform::QuadContains(screen, pixel);
}

// Reverse drawing order: later children (and their children) first, then the node itself.
GameObject* HitTree(GameObject& node, const Rect* parentRect, const glm::mat4& toCanvas, const CanvasSpace& space,
                    glm::vec2 pixel) {
    // Drops the whole subtree, so a group further down cannot turn pointers back on.
    if (BlocksOwnRaycasts(node)) return nullptr;
    const RectTransform* rect = node.GetComponent<RectTransform>();
    Rect own{};
    if (rect) own = parentRect ? rect->LayoutIn(*parentRect) : rect->Refresh();
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Skips everything below an inactive child as well.
        if (!(*child)->ActiveSelf()) continue;
        const glm::mat4 childToCanvas = toCanvas * (*child)->GetTransform().LocalMatrix();
        // Children are tried wherever they lie, even outside this node's rectangle. Below a node
        // without a rectangle they get no parent rectangle to be laid out in.
        if (GameObject* hit = HitTree(**child, rect ? &own : nullptr, childToCanvas, space, pixel)) return hit;
    }
    if (rect && IsRaycastTarget(node) && Contains(own, toCanvas, space, pixel)) return &node;
    return nullptr;
}

// Whether the element is the object itself or lies below it.
bool IsWithin(const GameObject* element, const GameObject& object) {
    for (const GameObject* node = element; node; node = node->Parent())
        if (node == &object) return true;
    return false;
}

template <class Handler>
bool HasHandler(const GameObject& node) {
    for (const auto& component : node.Components())
        if (component->IsAlive() && component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            return true;
    return false;
}

// The element itself or the nearest object above it that handles the event.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
    for (GameObject* node = from; node; node = node->Parent())
        if (HasHandler<Handler>(*node)) return node;
    return nullptr;
}

// Calls every enabled handler on the object; a handler may destroy or disable
// the others, which then hear nothing.
template <class Handler, class Call>
void Send(GameObject* target, Call call) {
    if (!target) return;
    // Gathered before the first call, since a handler may change the component list while it would
    // still be walked.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->Components())
        if (component->IsAlive() && component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers)
        if (Component* component = receiver.Get(); component && component->IsActiveAndEnabled())
            call(*dynamic_cast<Handler*>(component));
}

} // namespace

EventSystem& EventSystem::Current() {
    return Runtime::Current().Get<EventSystem>();
}

void EventSystem::BeforeUpdate(Runtime& runtime) {
    // With readsInput off nothing is sampled here, and pointers move only through direct calls to
    // Process.
    if (!readsInput || !runtime.Has<Input>()) return;
    const Input& input = runtime.Get<Input>();
    std::vector<PointerSample> samples;
    samples.reserve(static_cast<std::size_t>(input.TouchCount()));
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        // A cancelled touch counts as lifted too, so its pointer is released rather than left
        // pressed.
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        samples.push_back({touch.fingerId, touch.position, !lifted});
    }
    Process(samples, input.TouchCount());
}

void EventSystem::AfterLateUpdate(Runtime& /*runtime*/) {
    Canvas::ForceUpdateCanvases();
}

void EventSystem::Process(bool pointerDown, glm::vec2 position, int touchCount) {
    // The single pointer has id 0 and shares its state with a touch of the same id.
    const PointerSample sample{0, position, pointerDown};
    Process(std::span<const PointerSample>(&sample, 1), touchCount);
}

void EventSystem::Process(std::span<const PointerSample> pointers, int touchCount) {
    // Released pointers go at the start of the next call, not on release, so until then queries
    // can still tell what they were over. An id that is used again starts from a fresh state.
    std::erase_if(m_Pointers, [](const auto& entry) { return !entry.second.down; });
    m_TouchCount = touchCount;
    // No pointer to follow: nothing is hit, so the interface need not be laid out for it.
    if (pointers.empty() && m_Pointers.empty()) return;
    Canvas::ForceUpdateCanvases();
    std::vector<int> seen;
    for (const PointerSample& sample : pointers) {
        seen.push_back(sample.pointerId);
        auto found = m_Pointers.find(sample.pointerId);
        if (found == m_Pointers.end()) {
            // A lift from a pointer that was never seen down has nothing to release.
            if (!sample.down) continue;
            found = m_Pointers.emplace(sample.pointerId, PointerState{}).first;
        }
        Handle(sample.pointerId, found->second, sample.position, sample.down);
    }
    // A pointer that is down but missing from the samples is released where it was last seen;
    // otherwise its press would never end.
    for (auto& [pointerId, state] : m_Pointers)
        if (state.down && std::find(seen.begin(), seen.end(), pointerId) == seen.end())
            Handle(pointerId, state, state.position, false);
}

// Lays out first, as it may be called at any time. Process does so once for all its pointers and
// then uses RaycastLaidOut directly.
GameObject* EventSystem::Raycast(glm::vec2 pixel) const {
    Canvas::ForceUpdateCanvases();
    return RaycastLaidOut(pixel);
}

// Knows only pointers that have been pressed, so one that merely hovers is not reported.
bool EventSystem::IsPointerOverGameObject() const {
    return std::any_of(m_Pointers.begin(), m_Pointers.end(),
                       [](const auto& entry) { return entry.second.current.Get() != nullptr; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto found = m_Pointers.find(pointerId);
    return found != m_Pointers.end() && found->second.current.Get() != nullptr;
}

// Null once the pointer is released, because Release clears the press.
GameObject* EventSystem::PressedObject(int pointerId) const {
    auto found = m_Pointers.find(pointerId);
    return found != m_Pointers.end() ? found->second.press.Get() : nullptr;
}

void EventSystem::AddCanvas(Canvas& canvas) {
    // Removing first keeps a canvas from being listed twice and moves it to the end; it also
    // sweeps out entries whose canvas is gone.
    RemoveCanvas(canvas);
    m_Canvases.emplace_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(m_Canvases, [&](const Ref<Canvas>& listed) { return !listed || listed.Get() == &canvas; });
}

void EventSystem::Handle(int pointerId, PointerState& state, glm::vec2 position, bool down) {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    // The first sample of a press has no earlier position to measure from, so its delta is zero.
    data.delta = state.down ? position - state.position : glm::vec2(0.0f);
    data.pointerCurrent = RaycastLaidOut(position);
    // Stored before any handler runs, so handlers that query this system see the present hit.
    state.current = data.pointerCurrent;
    state.position = position;
    if (down && !state.down)
        Press(state, data);
    else if (down)
        Move(state, data);
    else
        Release(state, data);
}

void EventSystem::Press(PointerState& state, PointerEventData& data) {
    state.down = true;
    state.pressPosition = data.position;
    GameObject* hit = data.pointerCurrent.Get();
    // The press goes to the nearest down handler, else the nearest click handler, else the nearest
    // up handler. A down handler further up therefore wins over a click handler on the hit object
    // itself.
    GameObject* press = FindHandlerObject<IPointerDownHandler>(hit);
    if (!press) press = FindHandlerObject<IPointerClickHandler>(hit);
    if (!press) press = FindHandlerObject<IPointerUpHandler>(hit);
    state.press = press;
    // Chosen apart from the press, so the object told of the exit may be a different one.
    state.enter = FindHandlerObject<IPointerExitHandler>(hit);
    data.pressPosition = state.pressPosition;
    data.pointerPress = state.press;
    data.pointerEnter = state.enter;
    Send<IPointerDownHandler>(state.press.Get(), [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::Move(PointerState& state, PointerEventData& data) {
    data.pressPosition = state.pressPosition;
    data.pointerPress = state.press;
    data.pointerEnter = state.enter;
    // Moving onto a child of the entered object is not leaving it.
    if (!state.enter || IsWithin(data.pointerCurrent.Get(), *state.enter)) return;
    const Ref<GameObject> left = state.enter;
    // Cleared before the call and set again only by Press, so one press yields at most one exit,
    // even if the pointer returns and leaves again.
    state.enter = nullptr;
    Send<IPointerExitHandler>(left.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
}

void EventSystem::Release(PointerState& state, PointerEventData& data) {
    // Up comes first, then a possible click, then a possible exit. All three share the hit found
    // before any of them ran.
    state.down = false;
    data.pressPosition = state.pressPosition;
    data.pointerPress = state.press;
    data.pointerEnter = state.enter;
    Send<IPointerUpHandler>(state.press.Get(), [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    GameObject* click = FindHandlerObject<IPointerClickHandler>(data.pointerCurrent.Get());
    // The click needs press and release to lead to the same object. If a child took the press as
    // down handler and only its parent handles clicks, the two differ and no click is sent.
    if (click && click == state.press.Get())
        Send<IPointerClickHandler>(click, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    // Forgets both objects even when no exit is due, so nothing carries over into a later press.
    const Ref<GameObject> left = state.enter;
    state.enter = nullptr;
    state.press = nullptr;
    if (left && !IsWithin(data.pointerCurrent.Get(), *left))
        Send<IPointerExitHandler>(left.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
}

GameObject* EventSystem::RaycastLaidOut(glm::vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInOrder();
    // Walked backwards, so a canvas later in the order wins where two overlap.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const RectTransform* rect = (*canvas)->GetRectTransform();
        if (!rect) continue;
        const CanvasSpace space{rect->GetRect().Min(), (*canvas)->ScaleFactor()};
        // Starts from the identity because hits are worked out in the canvas's own space; the
        // canvas object's transform is left out.
        if (GameObject* hit = HitTree((*canvas)->GetGameObject(), nullptr, glm::mat4(1.0f), space, pixel)) return hit;
    }
    return nullptr;
}

} // namespace engine
