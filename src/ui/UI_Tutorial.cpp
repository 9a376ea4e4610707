/*
 * Steps through the level's hints in order. Start either builds them all hidden and shows the
 * first, or puts the component to sleep. The handlers for player actions feed OnTutorialEvent,
 * which hides the current hint and advances when the action is the awaited one; EndTest then shows
 * the hint now due, or goes to sleep after the last. The placement events work apart from this and
 * only move the cards. currentTutorialIndex indexes both tutorials and tutorialObject, so the two
 * lists must stay in step.
 */
#include "ui/UI_Tutorial.h"

#include <array>

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "tiles/CameraManager.h"

namespace quillmere {

namespace {

// The order must follow the values of TutorialEventType, because both lookups use the position as
// the value: 3 is "PLACEMENT".
constexpr std::array<std::string_view, 6> kTypeNames{"QUEST", "TILE", "ROTATION", "PLACEMENT", "UNDO", "TOUCH"};

void AllowCameraRotation(bool allowed) {
    if (CameraManager* camera = CameraManager::Instance()) camera->SetRotationState(allowed);
}

bool InTutorialLevel() {
    const GameManager* game = GameManager::Instance();
    const LevelData* level = game ? game->CurrentLevel() : nullptr;
    return level && level->Mode() == GameModes::Tutorial;
}

} // namespace

std::string_view UI_Tutorial::NameOf(TutorialEventType type) {
    // A negative value becomes a huge index in the cast, so the one bound check covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view{};
}

// The match is exact and case-sensitive: "UNDO" gives a type, "undo" gives nothing.
std::optional<UI_Tutorial::TutorialEventType> UI_Tutorial::TypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (kTypeNames[i] == name) return static_cast<TutorialEventType>(i);
    return std::nullopt;
}

// Added once, when created, and removed for good when disabled: a tutorial
// that has gone to sleep never hears another action.
void UI_Tutorial::Awake() {
    EventsManager::QuestTooltipUpdate.Add(this, &UI_Tutorial::OnQuestTooltipUpdate);
    EventsManager::TileSelected.Add(this, &UI_Tutorial::OnTileSelected);
    EventsManager::RotateTileInput.Add(this, &UI_Tutorial::OnRotateTileInput);
    EventsManager::TilePlaced.Add(this, &UI_Tutorial::OnTilePlaced);
    EventsManager::Undo.Add(this, &UI_Tutorial::OnUndo);
    EventsManager::TouchInputUp.Add(this, &UI_Tutorial::OnTouchInputUp);
    EventsManager::BeginPlacement.Add(this, &UI_Tutorial::OnBeginPlacement);
    EventsManager::EndPlacement.Add(this, &UI_Tutorial::OnEndPlacement);
    m_Listening = true;
}

void UI_Tutorial::OnDisable() {
    RemoveHandlers();
}

void UI_Tutorial::RemoveHandlers() {
    // Makes a repeated disable harmless, since the handlers are removed once.
    if (!m_Listening) return;
    EventsManager::QuestTooltipUpdate.Remove(this, &UI_Tutorial::OnQuestTooltipUpdate);
    EventsManager::TileSelected.Remove(this, &UI_Tutorial::OnTileSelected);
    EventsManager::RotateTileInput.Remove(this, &UI_Tutorial::OnRotateTileInput);
    EventsManager::TilePlaced.Remove(this, &UI_Tutorial::OnTilePlaced);
    EventsManager::Undo.Remove(this, &UI_Tutorial::OnUndo);
    EventsManager::TouchInputUp.Remove(this, &UI_Tutorial::OnTouchInputUp);
    EventsManager::BeginPlacement.Remove(this, &UI_Tutorial::OnBeginPlacement);
    EventsManager::EndPlacement.Remove(this, &UI_Tutorial::OnEndPlacement);
    m_Listening = false;
}

void UI_Tutorial::Start() {
    if (InTutorialLevel() && !tutorials.empty())
        Begin();
    else
        Sleep();
}

void UI_Tutorial::Begin() {
    engine::Runtime& runtime = engine::Runtime::Current();
    tutorialObject.clear();
    m_Cards.clear();
    for (const TutorialEvent& hint : tutorials) {
        engine::GameObject& made = runtime.Instantiate(hint.tutorial, &GetGameObject().GetTransform());
        made.SetActive(false);
        // Stored before the card is looked up, so a hint without a card still keeps its place in
        // the list. m_Cards may therefore be shorter and must not be indexed by hint.
        tutorialObject.emplace_back(&made);
        engine::RectTransform* card = nullptr;
        for (engine::RectTransform* part : made.GetComponentsInChildren<engine::RectTransform>(true))
            if (part->GetGameObject().Name() == kCardName) card = part;
        if (!card) {
            engine::Log::Error("Tutorial hint \"" + hint.tutorial.name + "\" has no " + kCardName);
            continue;
        }
        // One anchor point is kept and later given back as both minimum and maximum, so a card is
        // expected to have the two equal.
        m_Cards.push_back({card, card->AnchorMin(), card->AnchoredPosition()});
    }
    enabledTutorial = true;
    AllowCameraRotation(false);
    currentTutorialIndex = 0;
    ShowHint(0, true);
}

// With hints waiting for TILE and then PLACEMENT, a placement at index 0 matches nothing and the
// first hint stays. Selecting a tile moves the index to 1 and shows the second; a placement then
// makes it 2, past the end, and the tutorial sleeps. Actions before Begin are ignored.
void UI_Tutorial::OnTutorialEvent(TutorialEventType type) {
    if (!enabledTutorial) return;
    const auto index = static_cast<std::size_t>(currentTutorialIndex);
    if (index < tutorials.size() && tutorials[index].type == type) {
        ShowHint(index, false);
        ++currentTutorialIndex;
    }
    EndTest();
}

// Runs after every action, matching or not, so a tray tile's tap that freed
// the camera is overruled while a hint is up.
void UI_Tutorial::EndTest() {
    const auto index = static_cast<std::size_t>(currentTutorialIndex);
    if (index >= tutorials.size()) {
        Sleep();
        return;
    }
    AllowCameraRotation(false);
    ShowHint(index, true);
}

// Also reached from Start with no hints built, when the loop does nothing. The camera is released
// on this path too, so no level is left with rotation locked.
void UI_Tutorial::Sleep() {
    for (std::size_t i = 0; i < tutorialObject.size(); ++i) ShowHint(i, false);
    enabledTutorial = false;
    SetEnabled(false);
    AllowCameraRotation(true);
}

void UI_Tutorial::ShowHint(std::size_t index, bool shown) const {
    if (index < tutorialObject.size() && tutorialObject[index]) tutorialObject[index]->SetActive(shown);
}

engine::GameObject* UI_Tutorial::CurrentHint() const {
    if (!enabledTutorial) return nullptr;
    const auto index = static_cast<std::size_t>(currentTutorialIndex);
    return index < tutorialObject.size() ? tutorialObject[index].Get() : nullptr;
}

// Opening and closing the quest tooltip both count as the action.
void UI_Tutorial::OnQuestTooltipUpdate(bool) {
    OnTutorialEvent(TutorialEventType::QUEST);
}

void UI_Tutorial::OnTileSelected(const Tile&) {
    OnTutorialEvent(TutorialEventType::TILE);
}

void UI_Tutorial::OnRotateTileInput(std::int32_t) {
    OnTutorialEvent(TutorialEventType::ROTATION);
}

void UI_Tutorial::OnTilePlaced(const std::vector<GridSlot*>&) {
    OnTutorialEvent(TutorialEventType::PLACEMENT);
}

void UI_Tutorial::OnUndo() {
    OnTutorialEvent(TutorialEventType::UNDO);
}

void UI_Tutorial::OnTouchInputUp() {
    OnTutorialEvent(TutorialEventType::TOUCH);
}

void UI_Tutorial::OnBeginPlacement() {
    MoveCardsAside(true);
}

// The cards return whether the tile was placed or the placement was cancelled.
void UI_Tutorial::OnEndPlacement(bool) {
    MoveCardsAside(false);
}

// Hidden cards move too, so a hint that comes up while a tile is carried is already out of the
// way. The anchors are set before the position because the position is measured from them.
void UI_Tutorial::MoveCardsAside(bool aside) {
    const glm::vec2 foot{0.5f, 0.0f};
    for (const CardHome& home : m_Cards) {
        engine::RectTransform* card = home.card.Get();
        if (!card) continue;
        card->SetAnchors(aside ? foot : home.anchor, aside ? foot : home.anchor);
        card->SetAnchoredPosition(aside ? carriedCardPosition : home.position);
    }
}

} // namespace quillmere
