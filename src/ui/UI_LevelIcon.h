#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace quillmere {

// A level's badge on the world map: its number, one star per visible quest
// (gained or empty) and the crown. A level whose quests are all hidden shows
// a single passed or not-passed mark instead of stars.
class UI_LevelIcon : public engine::Component {
public:
    // May be absent.
    engine::Ref<engine::Text> levelNameText;
    // Entry k holds k star images; entry 0 holds the one passed mark.
    std::vector<engine::Ref<engine::GameObject>> panelStars;
    engine::Ref<engine::GameObject> crown;
    std::vector<engine::Ref<engine::Image>> rankImages;
    std::string rankUnscoredSprite;
    std::string rankScoredSprite;
    std::string passedSprite;
    std::string notPassedSprite;
    std::int32_t activeQuestCount = 3;

    // The hidden quests are counted on the current world's level at that index.
    // The rank is the stored one, taken as 0 to 3 whatever the file holds.
    void Init(std::int32_t globalLevelIndex, std::int32_t storedRank, bool platinum, std::int32_t levelIndex);
    void SetLevelNameVisibility(bool visible);

private:
    std::int32_t CountActiveQuests(std::int32_t levelIndex) const;
    void ShowPanel(std::int32_t visibleQuests);
};

} // namespace quillmere
