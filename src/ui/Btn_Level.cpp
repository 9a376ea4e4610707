/*
 * Fills a level button from the saved world and passes taps on as an event. Init reads the save
 * entry, then sets the interactability, the icon and the panel sprite; OnInteractabilitySet
 * applies the look of an open or locked button. The icon and the pop tween are looked up when
 * first asked for and then kept.
 */
#include "ui/Btn_Level.h"

#include "core/EventsManager.h"
#include "level/GameManager.h"
#include "ui/ObjectSwitch.h"

namespace quillmere {

void Btn_Level::Init(std::int32_t worldIndex, const LevelData* level, std::int32_t index) {
    levelData = level;
    levelIndex = index;
    GameManager* game = GameManager::Instance();
    std::optional<LevelSaveData> saved;
    if (game) {
        // A missing world or an index outside its saved levels leaves saved empty, and a default
        // LevelSaveData is used below.
        if (auto world = game->LoadWorld(worldIndex);
            world && index >= 0 && static_cast<std::size_t>(index) < world->levelSaveData.size())
            saved = world->levelSaveData[static_cast<std::size_t>(index)];
    }
    const LevelSaveData entry = saved.value_or(LevelSaveData{});
    SetInteractability(entry.isUnlocked);
    if (UI_LevelIcon* icon = LevelIcon())
        icon->Init(game ? game->GetGlobalLevelIndex(worldIndex, index) : index, entry.rank, entry.platinum, index);
    if (rankPanel) rankPanel->SetSprite(entry.platinum ? platinumRankPanelSprite : normalRankPanelSprite);
}

UI_LevelIcon* Btn_Level::LevelIcon() {
    if (!m_LevelIcon && rankPanel) m_LevelIcon = rankPanel->GetGameObject().GetComponentInChildren<UI_LevelIcon>(true);
    return m_LevelIcon.Get();
}

ScaleTweener* Btn_Level::PopTweener() {
    if (!scaleTweener) scaleTweener = GetGameObject().GetComponentInParent<ScaleTweener>();
    return scaleTweener.Get();
}

void Btn_Level::OnInteractabilitySet() {
    UI_Button::OnInteractabilitySet();
    if (UI_LevelIcon* icon = LevelIcon()) icon->SetLevelNameVisibility(Interactable());
    ObjectSwitch::SetActive(rankPanel, Interactable());
    if (levelBase) levelBase->SetSprite(Interactable() ? unlockedLevelSprite : lockedLevelSprite);
}

void Btn_Level::ShortTap() {
    UI_Button::ShortTap();
    // A locked button still gets the base class's tap handling, but raises no event and plays no
    // tween.
    if (!Interactable()) return;
    if (EventsManager::LevelButtonClick) EventsManager::LevelButtonClick.Raise(levelIndex);
    if (levelBase)
        if (auto* tap = levelBase->GetGameObject().GetComponent<ScaleTweener>()) tap->Play();
}

} // namespace quillmere
