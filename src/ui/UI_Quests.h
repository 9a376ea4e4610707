#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "tween/PositionTweener.h"
#include "tween/ScaleTweener.h"
#include "ui/UI_Page.h"

namespace quillmere {

class Btn_Quest;
class HexagonData;
class Quest;

// The quest panel: one button per visible quest of the level, the shared
// completion message, and the tooltip that explains a quest. At most one
// tooltip is open; a second tap on its button, a tap outside or the weather
// tooltip closes it. While it is open the tile tray is hidden.
//
// The complete-level button asks first: its first tap shows "Finish level?"
// beside it, and only a second tap within a few seconds ends the level, so a
// misclick never throws a level away.
class UI_Quests : public UI_Page {
public:
    engine::Ref<engine::GameObject> questButtonsGrid;
    engine::Template questButtonPrefab;
    engine::Ref<engine::Text> questCompletedTextFeedback;
    std::vector<engine::Ref<Btn_Quest>> questButtons;
    engine::Ref<engine::GameObject> cancelTooltipButton;
    engine::Ref<engine::RectTransform> tooltipPanel;
    // The tooltip's pointer toward the tapped button.
    engine::Ref<PositionTweener> tooltipOrigin;
    // Sideways shift of the tooltip for the first and third quests, in canvas units.
    float offsetTooltipPanel = 200.0f;
    engine::Ref<ScaleTweener> tooltipTweener;
    engine::Ref<engine::Text> questTitle;
    engine::Ref<engine::Text> questDescription;
    engine::Ref<engine::Image> questTutorialIcon;
    engine::Template hexLegendPrefab;
    engine::Ref<engine::GameObject> hexLegendPanel_ContiguousOnly;
    engine::Ref<engine::GameObject> hexLegendPanel_Contiguous;
    engine::Ref<engine::GameObject> hexLegendPanel_SurroundedAndAdjacent;
    engine::Ref<engine::GameObject> tilesGrid;
    // The question shown beside the complete-level button after its first tap.
    engine::Ref<engine::GameObject> completeLevelQuestion;
    // How long the question waits for the second tap.
    float completeLevelConfirmSeconds = 3.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Bound to the cancel button; also closes the tooltip for the panel itself.
    void OnRemoveTooltipClicked();
    // Bound to the complete-level button: the first tap asks, a second one
    // while the question shows ends the level.
    void OnCompleteLevelClicked();
    bool CompleteLevelAsked() const { return m_CompleteLevelAskedUntil > 0.0; }

    void OnGridSetup();
    void OnQuestButtonClick(Btn_Quest& button, const Quest& quest);
    void OnWeatherTooltipUpdate(bool shown);

    Btn_Quest* TooltipActiveButton() const { return tooltipActiveButton.Get(); }

private:
    void FillLegends(const Quest& quest);
    void AddLegend(engine::GameObject* panel, const HexagonData* hex, const std::string& text);
    void SetTooltipPosition(const Btn_Quest& button, const Quest& quest);
    static void DestroyChildren(engine::GameObject* parent);

    engine::Ref<Btn_Quest> tooltipActiveButton;
    // Unscaled time until which a second tap ends the level; 0 when not asked.
    double m_CompleteLevelAskedUntil = 0.0;
};

} // namespace quillmere
