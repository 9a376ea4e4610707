/*
 * Runs one world's page on the map: binding it to a world, hiding it, and playing its opening.
 * Init stores the world and index, makes the marker and hands each level to its button. A
 * WorldSelected event then makes the page hide its levels, and only if the chosen world is its own
 * does it start the popup routine, which pops the buttons in order and calls UpdateMarker at the
 * last unlocked one. The page keeps just a pointer to the WorldData, which must therefore outlive
 * it.
 */
#include "ui/UI_WorldLayout.h"

#include "core/EventsManager.h"
#include "core/WorldData.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "tween/ColorTweener.h"
#include "tween/PositionTweener.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

namespace {

engine::Image* MarkerImage(engine::GameObject& marker) {
    return marker.GetComponentInChildren<engine::Image>(true);
}

} // namespace

void UI_WorldLayout::Awake() {
    EventsManager::ProgressReset.Add(this, &UI_WorldLayout::OnProgressReset);
    EventsManager::WorldSelected.Add(this, &UI_WorldLayout::OnWorldSelected);
}

void UI_WorldLayout::OnDestroy() {
    EventsManager::ProgressReset.Remove(this, &UI_WorldLayout::OnProgressReset);
    EventsManager::WorldSelected.Remove(this, &UI_WorldLayout::OnWorldSelected);
}

void UI_WorldLayout::Init(const WorldData& world, std::int32_t index) {
    data = &world;
    worldIndex = index;
    // Init runs again after a progress reset, so the earlier marker goes first; otherwise each
    // reset would leave another one on the page.
    if (localMarker) engine::Runtime::Current().Destroy(*localMarker);
    localMarker = nullptr;
    if (marker) {
        engine::GameObject& instance = engine::Runtime::Current().Instantiate(marker, &GetGameObject().GetTransform());
        instance.SetActive(false);
        localMarker = &instance;
    }
    if (backgroundImage) backgroundImage->SetSprite(world.WorldImageBackground());
    levelButtons.clear();
    for (Btn_Level* button : GetGameObject().GetComponentsInChildren<Btn_Level>(true))
        levelButtons.emplace_back(button);
    InitLevels();
}

void UI_WorldLayout::InitLevels() {
    if (!data) return;
    const auto& levels = data->Levels();
    // Stops at the shorter list: with seven buttons and five levels, buttons 5 and 6 are not
    // initialised here.
    for (std::size_t i = 0; i < levels.size() && i < levelButtons.size(); ++i)
        if (levelButtons[i]) levelButtons[i]->Init(worldIndex, levels[i], static_cast<std::int32_t>(i));
}

void UI_WorldLayout::HideLevels() {
    if (localMarker) localMarker->SetActive(false);
    if (pathImage)
        if (auto* fade = pathImage->GetGameObject().GetComponent<ColorTweener>()) fade->ResetTween(true);
    for (const auto& button : levelButtons)
        if (button)
            if (ScaleTweener* pop = button->PopTweener()) pop->ResetTween(true);
}

void UI_WorldLayout::OnWorldSelected(const WorldData& world, std::int32_t index) {
    // Hiding comes before the check so that pages of other worlds are cleared too.
    HideLevels();
    if (&world != data || index != worldIndex) return;
    StartCoroutine(ExecuteLevelsPopupAnimation());
    InitLevels();
}

void UI_WorldLayout::OnProgressReset() {
    if (data) Init(*data, worldIndex);
}

engine::Routine UI_WorldLayout::ExecuteLevelsPopupAnimation() {
    HideLevels();
    const GameManager* game = GameManager::Instance();
    // Without a game, -1 matches no button and the marker is never asked for.
    const std::int32_t last = game ? game->LastUnlockedLevel() : -1;
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        if (levelButtons[i])
            if (ScaleTweener* pop = levelButtons[i]->PopTweener()) pop->Play();
        // The index alone does not say which world it belongs to; UpdateMarker checks that.
        if (static_cast<std::int32_t>(i) == last) UpdateMarker();
        co_await engine::WaitForSeconds{kPopInterval};
    }
    if (pathImage)
        if (auto* fade = pathImage->GetGameObject().GetComponent<ColorTweener>()) fade->Play();
}

void UI_WorldLayout::UpdateMarker() {
    if (!localMarker) return;
    const GameManager* game = GameManager::Instance();
    engine::GameObject& shown = *localMarker;
    auto* grow = shown.GetComponent<ScaleTweener>();
    if (!game || game->LastUnlockedWorld() != worldIndex) {
        if (!shown.ActiveSelf()) return;
        if (!grow) {
            shown.SetActive(false);
            return;
        }
        // The marker is switched off only in the callback, so that the tween can still be seen.
        // The Ref is tested there because Init may have destroyed the marker meanwhile.
        const engine::Ref<engine::GameObject> hide = &shown;
        grow->Play(
            [hide] {
                if (hide) hide->SetActive(false);
            },
            true);
        return;
    }
    const std::int32_t level = game->LastUnlockedLevel();
    if (level < 0 || static_cast<std::size_t>(level) >= levelButtons.size() ||
        !levelButtons[static_cast<std::size_t>(level)])
        return;
    auto* place = shown.GetComponent<engine::RectTransform>();
    auto* over = levelButtons[static_cast<std::size_t>(level)]->GetGameObject().GetComponent<engine::RectTransform>();
    if (!place || !over) return;
    // Starting again from the button's place keeps the offsets from adding up over repeated calls.
    // With the button at (0, 0), XOffset (0, 130.2) and YOffset (0, 14), top is (0, 144.2) and
    // bottom (0, 116.2).
    place->SetAnchoredPosition(over->AnchoredPosition());
    engine::Image* image = MarkerImage(shown);
    // The picture stays off until start enables it, from the tween's callback or directly if there
    // is no tween.
    if (image) image->SetEnabled(false);
    shown.SetActive(true);
    const glm::vec2 p = place->AnchoredPosition();
    const glm::vec2 top = p + XOffset + YOffset;
    const glm::vec2 bottom = p + XOffset - YOffset;
    place->SetAnchoredPosition(top);
    const engine::Ref<engine::GameObject> bob = &shown;
    auto start = [bob, top, bottom] {
        if (!bob) return;
        if (engine::Image* picture = MarkerImage(*bob)) picture->SetEnabled(true);
        if (auto* move = bob->GetComponent<PositionTweener>()) {
            move->SetPositions(glm::vec3(top, 0.0f), glm::vec3(bottom, 0.0f));
            move->Play(nullptr, false, move->LoopType());
        }
    };
    if (grow)
        grow->Play(start);
    else
        start();
}

} // namespace quillmere
