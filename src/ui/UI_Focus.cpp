/*
 * Lets the interface be used with keys or a game controller, by moving a focus between the buttons
 * that can be reached and pressing the focused one. Each LateUpdate reads the input, then either
 * gives way to a pointer, carries a picked tile over the board or moves the focus, and last places
 * the ring and the hint strip to match. m_Shown tells whether the focus is visible, and m_Carrying
 * whether the keys steer a tile instead. Both buttons and board cells are compared as screen
 * points, so one direction search serves for both.
 */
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
#include "engine/Time.h"
#include "tiles/TilePlacement.h"
#include "ui/Btn_Tile.h"
#include "ui/InterfaceBuilder.h"
#include "ui/UI_Button.h"
#include "ui/UI_Game.h"
#include "ui/UI_LevelSelection.h"
#include "ui/UI_MainMenu.h"
#include "ui/UI_Screenshot.h"

namespace quillmere {

namespace {

using engine::KeyCode;

// Canvas units the ring stands out around the focused button.
constexpr float kRingMargin = 14.0f;
// Canvas units the ring keeps inside the screen's edges.
constexpr float kRingInset = 8.0f;

bool AnyDown(const engine::Input& input, std::initializer_list<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](KeyCode key) { return input.GetKeyDown(key); });
}

bool Confirmed(const engine::Input& input) {
    return AnyDown(input, {KeyCode::Enter, KeyCode::Space, KeyCode::PadA});
}

// The nearest point ahead in the direction, a sideways step counting double;
// -1 when nothing lies ahead.
int Nearest(const std::vector<glm::vec2>& points, glm::vec2 from, glm::vec2 direction) {
    // With direction (1, 0), a point at offset (100, 0) scores 100, and one at (60, 30) scores 60
    // + 2 * 30 = 120, so the one straight ahead wins though it is further off.
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 offset = points[i] - from;
        const float ahead = glm::dot(offset, direction);
        // Also leaves out the starting point itself, which is among the points with an offset of
        // zero.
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

// The button a tap at its centre would reach: on the screen, shown, not
// covered. A panel slid off the screen keeps its buttons out of reach.
bool Reachable(const UI_Button& button) {
    const auto* rect = button.GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect || !button.Interactable()) return false;
    const engine::Rect area = rect->ScreenRect();
    if (area.width < 1.0f || area.height < 1.0f) return false;
    const engine::Screen& screen = engine::Screen::Current();
    const glm::vec2 centre = area.Center();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > static_cast<float>(screen.Width()) ||
        centre.y > static_cast<float>(screen.Height()))
        return false;
    // The hit may be a picture or label inside the button, so the search climbs through the
    // parents. Meeting another button first means that one would take the tap, and reaching the
    // top without a button means something else covers it.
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
    // A strip along the foot of the screen; taps go through it, and the ring
    // (made after it) is drawn over it.
    engine::Image& strip =
        B::Picture(canvas, "pnl_Hints", {{0.5f, 0.0f}, {0.0f, 40.0f}, {1080.0f, 80.0f}}, B::kInk.WithAlpha(0.78f));
    strip.raycastTarget = false;
    engine::Text& words = B::Label(strip.GetGameObject(), "txt_Hints", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1040.0f, 72.0f}},
                                   "", 34.0f, engine::Alignment::MiddleCenter, B::kPanelSolid);
    words.raycastTarget = false;
    strip.GetGameObject().SetActive(false);
    // The empty placement does not matter, since PlaceRing sets anchors and offsets before the
    // ring is drawn around a button.
    engine::GameObject& element = B::Element(canvas, "img_Focus", {});
    engine::Image& image = B::Picture(element, B::kAccent, "UI_Focus");
    image.raycastTarget = false;
    element.SetActive(false);
    // The component sits on the canvas and not on the strip or the ring, because it switches those
    // two on and off itself.
    UI_Focus& focus = canvas.AddComponent<UI_Focus>();
    focus.ring = &image;
    focus.pnl_Hints = &strip.GetGameObject();
    focus.txt_Hints = &words;
    return focus;
}

bool UI_Focus::PointerUsed(const engine::Input& input) {
    const glm::vec2 mouse = input.MousePosition();
    // The first reading has nothing to be compared with, so it does not count as a movement.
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
    // Uses unscaled time, so the focus moves at the same pace whatever the game's time scale.
    const std::vector<glm::vec2> moves = m_Moves.Read(input, engine::Time::UnscaledDeltaTime());
    // NoteDevice stands first because it also records the kind of device; after a non-empty moves
    // the short circuit would skip it.
    const bool acted = NoteDevice(input) || !moves.empty();
    // A pointer takes precedence over keys in the same frame. m_Focused is kept, so the next key
    // brings the ring back to the same button if it can still be reached.
    if (PointerUsed(input)) {
        m_Shown = false;
        m_Carrying = false;
    } else if (acted && Typing()) {
        // The keys are the message's.
    } else if (m_Carrying) {
        Carry(input, moves);
    } else {
        MoveFocus(input, moves);
    }
    // Both calls follow the input step, so the ring and the words show this frame's focus and not
    // the last one's.
    PlaceRing();
    ShowHints(acted);
}

// Which kind of keys the player uses: the last key pressed tells.
bool UI_Focus::NoteDevice(const engine::Input& input) {
    for (int code = static_cast<int>(KeyCode::None) + 1; code < static_cast<int>(KeyCode::Count); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (!input.GetKeyDown(key)) continue;
        // Relies on the order of KeyCode, with the controller's buttons from PadA onward and the
        // keyboard's keys before it. If several keys go down in one frame, the lowest code
        // decides.
        m_Controller = key >= KeyCode::PadA;
        return true;
    }
    // The stick changes which kind of hints are shown but does not count as a key press, so the
    // result stays false.
    if (input.RightStick() != glm::vec2(0.0f)) m_Controller = true;
    return false;
}

bool UI_Focus::Typing() const {
    for (UI_Screenshot* postcard : engine::Runtime::Current().FindObjectsOfType<UI_Screenshot>())
        if (postcard->Typing()) return true;
    return false;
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
    // The first tile met replaces any other button, and after that only a tile further left does.
    // With no candidates the result is null.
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

void UI_Focus::MoveFocus(const engine::Input& input, const std::vector<glm::vec2>& moves) {
    const bool tab = input.GetKeyDown(KeyCode::Tab);
    const bool confirm = Confirmed(input);
    if (moves.empty() && !tab && !confirm) return;
    // Gathered anew for each key, since buttons come, go and get covered between presses. The
    // early return above spares this search in frames without a key.
    const std::vector<UI_Button*> candidates = Candidates();
    const auto current = std::find(candidates.begin(), candidates.end(), m_Focused.Get());
    // The focused button may have vanished or been covered since the last key, and then the focus
    // starts over from the default.
    if (current == candidates.end()) m_Focused = Default(candidates);
    // The first key only shows where the focus is.
    if (!m_Shown || current == candidates.end()) {
        // Stays hidden when there is nothing to focus. Returning here also guarantees that current
        // points at a real entry in the steps below.
        m_Shown = m_Focused != nullptr;
        return;
    }
    if (confirm) {
        Press();
    } else if (tab) {
        const bool back = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
        const auto count = static_cast<std::ptrdiff_t>(candidates.size());
        // Adding count - 1 steps back without going negative. With 5 buttons, back from 0 gives 4
        // % 5 = 4, and forward from 4 gives 5 % 5 = 0.
        const std::ptrdiff_t at = (current - candidates.begin() + (back ? count - 1 : 1)) % count;
        m_Focused = candidates[static_cast<std::size_t>(at)];
    } else {
        std::vector<glm::vec2> points;
        for (UI_Button* button : candidates) points.push_back(Centre(*button));
        // Each move starts from the button the one before it reached, so two moves in a frame can
        // go two buttons on. With nothing ahead the focus stays.
        for (glm::vec2 direction : moves)
            if (const int next = Nearest(points, Centre(*m_Focused), direction); next >= 0)
                m_Focused = candidates[static_cast<std::size_t>(next)];
    }
}

// Needs a focused button; MoveFocus calls it only when the focus was found among the candidates.
void UI_Focus::Press() {
    UI_Button* button = m_Focused.Get();
    TilePlacement* placement = TilePlacement::Instance();
    // Settled before Activate, whose listeners may change what is on the screen.
    const bool tile = dynamic_cast<Btn_Tile*>(button) != nullptr;
    button->Activate();
    // Only a tile whose press really began a placement is carried; otherwise the keys go on moving
    // the focus.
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
    // m_Cell outlives a single carry, so the next tile starts where the last one was steered.
    if (m_Cell) return m_Cell.Get();
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera all cells measure the same distance, and the first one found is taken. The
    // result is null only on a board without cells.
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

void UI_Focus::Carry(const engine::Input& input, const std::vector<glm::vec2>& moves) {
    TilePlacement* placement = TilePlacement::Instance();
    // The placement can also end by other means than these keys, so its state is checked before
    // each step.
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
        // A tile that does not fit stays in hand, and the player can steer it on or cancel.
        if (placement->PlaceIfFits()) m_Carrying = false;
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (moves.empty() || !camera || !m_Cell) return;
    const engine::Screen& screen = engine::Screen::Current();
    const glm::vec2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    // The two lists run in parallel: the index Nearest finds in points picks the cell.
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
        // Measured again for each move, because m_Cell may have changed in the one before.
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
    // The ring gives way while a tile is carried, and also goes when the focused button is
    // switched off.
    const bool shown = m_Shown && !m_Carrying && button && button->IsActiveAndEnabled();
    engine::GameObject& element = image->GetGameObject();
    if (element.ActiveSelf() != shown) element.SetActive(shown);
    if (!shown) return;
    const auto* target = button->GetGameObject().GetComponent<engine::RectTransform>();
    auto* rect = element.GetComponent<engine::RectTransform>();
    if (!target || !rect) return;
    const engine::Screen& screen = engine::Screen::Current();
    // Kept at 1 or more so the divisions below never divide by zero.
    const glm::vec2 size = glm::max(glm::vec2(screen.Width(), screen.Height()), glm::vec2(1.0f));
    const engine::Rect area = target->ScreenRect();
    // The anchors are fractions of the screen and the offsets canvas units, so the margin needs no
    // conversion. On a screen 1000 pixels wide, a button from 100 to 300 gets anchors 0.1 and 0.3,
    // and the ring stands 14 units out on either side.
    glm::vec2 low = area.Min() / size, high = area.Max() / size;
    glm::vec2 lowOffset(-kRingMargin), highOffset(kRingMargin);
    // Never past the screen's edges, so a button as large as the screen (the
    // title's) shows its ring too, just inside them.
    for (int axis = 0; axis < 2; ++axis) {
        // An edge at or beyond the screen's border turns its offset inward, so a button starting
        // at 0 gets its ring at 8 units and not at -14. Each axis and each side is settled
        // separately.
        if (low[axis] <= 0.0f) {
            low[axis] = 0.0f;
            lowOffset[axis] = kRingInset;
        }
        if (high[axis] >= 1.0f) {
            high[axis] = 1.0f;
            highOffset[axis] = -kRingInset;
        }
    }
    rect->SetAnchors(low, high);
    rect->SetOffsets(lowOffset, highOffset);
}

// What the screen offers is looked at again after a key acted, and now and
// then while the hints show: pages change after their animations.
void UI_Focus::ShowHints(bool acted) {
    engine::GameObject* strip = pnl_Hints.Get();
    if (!strip) return;
    // While a tile is carried the strip shows even if the button it came from is gone.
    const bool shown = m_Shown && (m_Carrying || m_Focused);
    if (strip->ActiveSelf() != shown) strip->SetActive(shown);
    if (!shown) return;
    engine::Text* words = txt_Hints.Get();
    m_HintsAge += engine::Time::UnscaledDeltaTime();
    // New words are looked up when a key acted, when the refresh time has passed, or when the
    // strip has none yet. This spares the object searches in HintContext in the other frames.
    if (!words || (!acted && m_HintsAge < kHintsRefresh && !words->text.empty())) return;
    m_HintsAge = 0.0f;
    words->text = FocusHints::Words(HintContext(), m_Controller);
}

FocusHints::Context UI_Focus::HintContext() const {
    using Context = FocusHints::Context;
    // The order of the tests decides when several apply: a carried tile comes first, then the
    // postcard, the game page, the map and the main menu.
    if (m_Carrying) return Context::Carrying;
    engine::Runtime& runtime = engine::Runtime::Current();
    if (UI_Screenshot* postcard = runtime.FindObjectOfType<UI_Screenshot>())
        return postcard->Typing() ? Context::Typing : Context::Buttons;
    if (UI_Game* game = runtime.FindObjectOfType<UI_Game>()) {
        // Tested before the menu, so an ended level gives the root hints even if its menu is open.
        if (game->LevelEnded()) return Context::Root;
        if (game->MenuOpened()) return Context::Buttons;
        return dynamic_cast<Btn_Tile*>(m_Focused.Get()) ? Context::Tray : Context::Level;
    }
    // A map that does not take input is passed over, and the search falls through to the main
    // menu.
    for (UI_LevelSelection* map : runtime.FindObjectsOfType<UI_LevelSelection>())
        if (map->InputEnabled()) return Context::Map;
    if (UI_MainMenu* menu = runtime.FindObjectOfType<UI_MainMenu>(); menu && !menu->activePage) return Context::Root;
    return Context::Buttons;
}

} // namespace quillmere
