#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tween/PositionTweener.h"
#include "ui/UI_Button.h"
#include "ui/UI_GameOverStar.h"
#include "ui/UI_Page.h"

namespace quillmere {

// The end page of a level: the result caption, the stars earned popping in
// one after another, the crown filling in when the board was completed with
// full marks, and then the restart, menu and next-level buttons.
class UI_GameOver : public UI_Page {
public:
    static constexpr float kFirstWait = 0.3f;
    static constexpr float kWaitPerStar = 0.5f;

    engine::Ref<UI_Button> restartButton;
    engine::Ref<UI_Button> nextLevelButton;
    engine::Ref<UI_Button> menuButton;
    engine::Ref<PositionTweener> screenShotButton;
    // Absent on a page without a caption.
    engine::Ref<engine::Image> img_LevelResultText;
    std::string img_LevelFailed;
    // The words of a caption drawn as a text over its image; empty for a caption that is all picture.
    std::string levelFailedCaption;
    engine::Ref<engine::GameObject> crown;
    engine::Ref<engine::Image> crownReinforcementLeft;
    engine::Ref<engine::Image> crownReinforcementRight;
    float reinforcementCompletionTime = 0.8f;
    // Panel k holds k + 1 star slots.
    std::vector<engine::Ref<engine::GameObject>> pnl_Stars;
    std::vector<engine::Ref<UI_GameOverStar>> Stars;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnLevelCompleted();
    void OnGameOverStarsDisplayed();
    void ActivateButtons(bool isActive, std::int32_t rank);

    std::int32_t CurrentHiddenQuest() const { return currentHiddenQuest; }

private:
    // Chooses the star panel for the hidden quests and returns the rank to show.
    std::int32_t PrepareResult();
    void ShowFailedCaption();
    engine::Routine EndSequence(std::int32_t rank);
    void StartStars(std::int32_t rank);
    void ShowCrown();
    engine::Routine FillCrown();

    std::int32_t currentHiddenQuest = 0;
    // The rank to show once the page is shown, when the level ended while it was hidden.
    std::optional<std::int32_t> m_PendingRank;
};

} // namespace quillmere
