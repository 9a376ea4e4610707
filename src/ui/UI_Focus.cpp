#include "ui/UI_Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/GridSlot.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "tiles/TilePlacement.h"
#include "ui/Btn_Tile.h"
#include "ui/InterfaceBuilder.h"
#include "ui/UI_Button.h"

namespace quillmere {

namespace {

using engine::KeyCode;

// Canvas units the ring stands out around the focused button.
constexpr float kRingMargin = 14.0f;

bool AnyDown(const engine::Input& input, std::initializer_list<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](KeyCode key) { return input.GetKeyDown(key); });
}

// The moves asked for this frame, in screen pixels (up positive). Keys that
// were pressed one after the other may show in the same frame when the game
// reads them late; each still moves, up or down before sideways.
std::vector<glm::vec2> Directions(const engine::Input& input) {
    std::vector<glm::vec2> moves;
    if (AnyDown(input, {KeyCode::UpArrow, KeyCode::PadUp, KeyCode::StickUp})) moves.emplace_back(0.0f, 1.0f);
    if (AnyDown(input, {KeyCode::DownArrow, KeyCode::PadDown, KeyCode::StickDown})) moves.emplace_back(0.0f, -1.0f);
    if (AnyDown(input, {KeyCode::LeftArrow, KeyCode::PadLeft, KeyCode::StickLeft})) moves.emplace_back(-1.0f, 0.0f);
    if (AnyDown(input, {KeyCode::RightArrow, KeyCode::PadRight, KeyCode::StickRight})) moves.emplace_back(1.0f, 0.0f);
    return moves;
}

bool Confirmed(const engine::Input& input) {
    return AnyDown(input, {KeyCode::Enter, KeyCode::Space, KeyCode::PadA});
}

// The nearest point ahead in the direction, a sideways step counting double;
// -1 when nothing lies ahead.
int Nearest(const std::vector<glm::vec2>& points, glm::vec2 from, glm::vec2 direction) {
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 offset = points[i] - from;
        const float ahead = glm::dot(offset, direction);
        if (ahead < 1.0f) continue;
        const float score = ahead + 2.0f * std::abs(offset.x * direction.y - offset.y * direction.x);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

glm::vec2 Centre(const UI_Button& button) {
    const auto* rect = button.GetGameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->ScreenRect().Center() : glm::vec2(0.0f);
}

glm::vec2 ScreenCentre() {
    const engine::Screen& screen = engine::Screen::Current();
    return {static_cast<float>(screen.Width()) * 0.5f, static_cast<float>(screen.Height()) * 0.5f};
}

// The button a tap at its centre would reach: shown, not covered.
bool Reachable(const UI_Button& button) {
    const auto* rect = button.GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect || !button.Interactable()) return false;
    const engine::Rect area = rect->ScreenRect();
    if (area.width < 1.0f || area.height < 1.0f) return false;
    for (engine::GameObject* hit = engine::EventSystem::Current().Raycast(area.Center()); hit;) {
        if (hit == &button.GetGameObject()) return true;
        if (hit->GetComponent<UI_Button>()) return false;
        engine::Transform* parent = hit->GetTransform().Parent();
        hit = parent ? &parent->GameObjectRef() : nullptr;
    }
    return false;
}

} // namespace

UI_Focus& UI_Focus::Build(engine::GameObject& canvas) {
    using B = InterfaceBuilder;
    engine::GameObject& element = B::Element(canvas, "img_Focus", {});
    engine::Image& image = B::Picture(element, B::kAccent, "UI_Focus");
    image.raycastTarget = false;
    element.SetActive(false);
    UI_Focus& focus = canvas.AddComponent<UI_Focus>();
    focus.ring = &image;
    return focus;
}

bool UI_Focus::PointerUsed(const engine::Input& input) {
    const glm::vec2 mouse = input.MousePosition();
    const bool moved = m_MouseSeen && mouse != m_Mouse;
    m_MouseSeen = true;
    m_Mouse = mouse;
    bool clicked = false;
    for (int button = 0; button < engine::Input::kMouseButtonCount; ++button)
        clicked = clicked || input.GetMouseButton(button);
    return moved || clicked || input.TouchCount() > 0;
}

void UI_Focus::LateUpdate() {
    const engine::Input& input = engine::Input::Current();
    if (PointerUsed(input)) {
        m_Shown = false;
        m_Carrying = false;
    } else if (m_Carrying) {
        Carry(input);
    } else {
        MoveFocus(input);
    }
    PlaceRing();
}

std::vector<UI_Button*> UI_Focus::Candidates() const {
    std::vector<UI_Button*> found;
    for (UI_Button* button : engine::Runtime::Current().FindObjectsOfType<UI_Button>())
        if (Reachable(*button)) found.push_back(button);
    // Reading order, so Tab walks the screen as it reads.
    std::sort(found.begin(), found.end(), [](UI_Button* a, UI_Button* b) {
        const glm::vec2 pa = Centre(*a), pb = Centre(*b);
        if (std::abs(pa.y - pb.y) > 20.0f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return found;
}

// The tray's first tile where there is a tray, else the button nearest the middle.
UI_Button* UI_Focus::Default(const std::vector<UI_Button*>& candidates) const {
    UI_Button* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (UI_Button* button : candidates) {
        if (dynamic_cast<Btn_Tile*>(button)) {
            const bool left = !dynamic_cast<Btn_Tile*>(best) || Centre(*button).x < Centre(*best).x;
            if (left) best = button;
            continue;
        }
        if (dynamic_cast<Btn_Tile*>(best)) continue;
        const float distance = glm::distance(Centre(*button), ScreenCentre());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = button;
        }
    }
    return best;
}

void UI_Focus::MoveFocus(const engine::Input& input) {
    const std::vector<glm::vec2> moves = Directions(input);
    const bool tab = input.GetKeyDown(KeyCode::Tab);
    const bool confirm = Confirmed(input);
    if (moves.empty() && !tab && !confirm) return;
    const std::vector<UI_Button*> candidates = Candidates();
    const auto current = std::find(candidates.begin(), candidates.end(), m_Focused.Get());
    if (current == candidates.end()) m_Focused = Default(candidates);
    // The first key only shows where the focus is.
    if (!m_Shown || current == candidates.end()) {
        m_Shown = m_Focused != nullptr;
        return;
    }
    if (confirm) {
        Press();
    } else if (tab) {
        const bool back = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
        const auto count = static_cast<std::ptrdiff_t>(candidates.size());
        const std::ptrdiff_t at = (current - candidates.begin() + (back ? count - 1 : 1)) % count;
        m_Focused = candidates[static_cast<std::size_t>(at)];
    } else {
        std::vector<glm::vec2> points;
        for (UI_Button* button : candidates) points.push_back(Centre(*button));
        for (glm::vec2 direction : moves)
            if (const int next = Nearest(points, Centre(*m_Focused), direction); next >= 0)
                m_Focused = candidates[static_cast<std::size_t>(next)];
    }
}

void UI_Focus::Press() {
    UI_Button* button = m_Focused.Get();
    TilePlacement* placement = TilePlacement::Instance();
    const bool tile = dynamic_cast<Btn_Tile*>(button) != nullptr;
    button->Activate();
    if (!tile || !placement || placement->PlacementState() != PlacementStates::Placing) return;
    m_Carrying = true;
    m_Cell = StartCell();
    if (m_Cell)
        placement->CarryTo(*m_Cell);
    else
        engine::Log::Error("A tile was picked with the keys on a board without cells");
}

// Where the last carried tile was, else the cell nearest the middle of the screen.
GridSlot* UI_Focus::StartCell() const {
    if (m_Cell) return m_Cell.Get();
    const engine::Camera* camera = engine::Camera::Main();
    GridSlot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GridSlot* cell : engine::Runtime::Current().FindObjectsOfType<GridSlot>()) {
        const glm::vec2 at =
            camera ? glm::vec2(camera->WorldToScreenPoint(cell->GetTransform().Position())) : glm::vec2(0.0f);
        const float distance = glm::distance(at, ScreenCentre());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = cell;
        }
    }
    return best;
}

void UI_Focus::Carry(const engine::Input& input) {
    TilePlacement* placement = TilePlacement::Instance();
    if (!placement || placement->PlacementState() != PlacementStates::Placing) {
        m_Carrying = false;
        return;
    }
    if (AnyDown(input, {KeyCode::Escape, KeyCode::PadB})) {
        placement->Cancel();
        m_Carrying = false;
        return;
    }
    if (Confirmed(input)) {
        if (placement->PlaceIfFits()) m_Carrying = false;
        return;
    }
    const std::vector<glm::vec2> moves = Directions(input);
    const engine::Camera* camera = engine::Camera::Main();
    if (moves.empty() || !camera || !m_Cell) return;
    const engine::Screen& screen = engine::Screen::Current();
    const glm::vec2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    std::vector<GridSlot*> cells;
    std::vector<glm::vec2> points;
    for (GridSlot* cell : engine::Runtime::Current().FindObjectsOfType<GridSlot>()) {
        const glm::vec2 at = camera->WorldToScreenPoint(cell->GetTransform().Position());
        // Only cells on the screen, where the tile is seen to go.
        if (at.x < 0.0f || at.y < 0.0f || at.x > size.x || at.y > size.y) continue;
        cells.push_back(cell);
        points.push_back(at);
    }
    for (glm::vec2 direction : moves) {
        const glm::vec2 from = camera->WorldToScreenPoint(m_Cell->GetTransform().Position());
        if (const int next = Nearest(points, from, direction); next >= 0)
            m_Cell = cells[static_cast<std::size_t>(next)];
    }
    placement->CarryTo(*m_Cell);
}

void UI_Focus::PlaceRing() {
    engine::Image* image = ring.Get();
    if (!image) return;
    UI_Button* button = m_Focused.Get();
    const bool shown = m_Shown && !m_Carrying && button && button->IsActiveAndEnabled();
    engine::GameObject& element = image->GetGameObject();
    if (element.ActiveSelf() != shown) element.SetActive(shown);
    if (!shown) return;
    const auto* target = button->GetGameObject().GetComponent<engine::RectTransform>();
    auto* rect = element.GetComponent<engine::RectTransform>();
    if (!target || !rect) return;
    const engine::Screen& screen = engine::Screen::Current();
    const glm::vec2 size = glm::max(glm::vec2(screen.Width(), screen.Height()), glm::vec2(1.0f));
    const engine::Rect area = target->ScreenRect();
    rect->SetAnchors(area.Min() / size, area.Max() / size);
    rect->SetOffsets(glm::vec2(-kRingMargin), glm::vec2(kRingMargin));
}

} // namespace quillmere
