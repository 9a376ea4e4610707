/*
 * Dresses a level's badge from its stored result. Init counts the visible quests first, since that
 * count picks the star panel, and ShowPanel then collects the images that the sprites go on.
 */
#include "ui/UI_LevelIcon.h"

#include "core/LevelData.h"
#include "core/LevelSaveData.h"
#include "level/GameManager.h"
#include "ui/ObjectSwitch.h"

namespace quillmere {

void UI_LevelIcon::Init(std::int32_t globalLevelIndex, std::int32_t storedRank, bool platinum,
                        std::int32_t levelIndex) {
    const std::int32_t rank = LevelSaveData::ClampRank(storedRank);
    if (levelNameText) levelNameText->text = std::to_string(globalLevelIndex + 1);
    activeQuestCount = CountActiveQuests(levelIndex);
    ShowPanel(activeQuestCount);
    ObjectSwitch::SetActive(crown, platinum);
    for (std::size_t i = 0; i < rankImages.size(); ++i) {
        if (!rankImages[i]) continue;
        const auto star = static_cast<std::int32_t>(i);
        std::string sprite;
        // With hidden quests, the rank must exceed their number before a star lights: 2 visible
        // quests and rank 2 give 2 + 2 - 3 = 1, so star 0 is scored and star 1 is not.
        if (activeQuestCount == 0)
            sprite = rank == 3 ? passedSprite : notPassedSprite;
        else
            // The rank counts the hidden quests too; only the visible ones' stars show.
            sprite =
                star < activeQuestCount && star < activeQuestCount + rank - 3 ? rankScoredSprite : rankUnscoredSprite;
        rankImages[i]->SetSprite(sprite);
    }
}

void UI_LevelIcon::SetLevelNameVisibility(bool visible) {
    ObjectSwitch::SetActive(levelNameText, visible);
}

// Falls back to 3, as if no quest were hidden, when there is no game manager, the index is out of
// range or the level entry is null.
std::int32_t UI_LevelIcon::CountActiveQuests(std::int32_t levelIndex) const {
    std::int32_t count = 3;
    const GameManager* game = GameManager::Instance();
    if (!game || levelIndex < 0) return count;
    const auto& levels = game->WorldLevels();
    if (static_cast<std::size_t>(levelIndex) >= levels.size() || !levels[static_cast<std::size_t>(levelIndex)])
        return count;
    return count - GameManager::HiddenQuestCount(*levels[static_cast<std::size_t>(levelIndex)]);
}

void UI_LevelIcon::ShowPanel(std::int32_t visibleQuests) {
    // Emptied first, so a repeated Init does not keep the images of the panel chosen before.
    rankImages.clear();
    for (std::size_t k = 0; k < panelStars.size(); ++k) {
        const bool chosen = static_cast<std::int32_t>(k) == visibleQuests;
        ObjectSwitch::SetActive(panelStars[k], chosen);
        if (!chosen || !panelStars[k]) continue;
        for (engine::Image* image : panelStars[k]->GetComponentsInChildren<engine::Image>(true))
            rankImages.emplace_back(image);
    }
}

} // namespace quillmere
