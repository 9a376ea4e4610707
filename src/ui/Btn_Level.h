#pragma once

#include <cstdint>
#include <string>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "tween/ScaleTweener.h"
#include "ui/UI_Button.h"
#include "ui/UI_LevelIcon.h"

namespace quillmere {

class LevelData;

// A level's button on the world map: open or locked, with the level's icon
// on its rank panel (a crowned panel for a level finished with the crown).
// A tap on an open level asks for that level to start.
class Btn_Level : public UI_Button {
public:
    // Carries the tap's scale tween.
    engine::Ref<engine::Image> levelBase;
    // Holds the level icon.
    engine::Ref<engine::Image> rankPanel;
    std::string lockedLevelSprite;
    std::string unlockedLevelSprite;
    std::string normalRankPanelSprite;
    std::string platinumRankPanelSprite;
    const LevelData* levelData = nullptr;

    std::int32_t LevelIndex() const { return levelIndex; }

    // Reads the level's saved result from the world's file.
    void Init(std::int32_t worldIndex, const LevelData* level, std::int32_t index);

    // The icon among the rank panel's children; the pop-in tween on the button's parents.
    UI_LevelIcon* LevelIcon();
    ScaleTweener* PopTweener();

protected:
    void OnInteractabilitySet() override;
    void ShortTap() override;

private:
    std::int32_t levelIndex = 0;
    engine::Ref<UI_LevelIcon> m_LevelIcon;
    engine::Ref<ScaleTweener> scaleTweener;
};

} // namespace quillmere
