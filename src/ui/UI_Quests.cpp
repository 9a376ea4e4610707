/*
 * Fills the quest panel and runs its tooltip and the two-tap end of a level. Events registered in
 * Awake drive it: the grid setup makes the buttons, a button's click fills, places and opens the
 * tooltip, and the weather tooltip closes it. tooltipActiveButton remembers whose tooltip is open,
 * which lets a second click on the same button close it. The complete-level question is separate
 * state, a deadline that a click sets and Update or a second click clears.
 */
#include "ui/UI_Quests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/PlayerSaveData.h"
#include "core/Quest.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "level/GameManager.h"
#include "tween/ColorTweener.h"
#include "ui/Btn_Quest.h"
#include "ui/ObjectSwitch.h"
#include "ui/UI_QuestTooltip_HexLegend.h"

namespace quillmere {

namespace {

// Null both without a game manager and without a current level, so callers need a single test.
const LevelData* CurrentLevel() {
    GameManager* game = GameManager::Instance();
    return game ? game->CurrentLevel() : nullptr;
}

// The first quest's tooltip leans right, the third's left, the second's sits centred.
float TooltipSide(const Quest& quest) {
    // Quests are compared by address, so the argument has to be the level's own element; a copy
    // would count as centred. With two quests the results are 1 and 0.
    const LevelData* level = CurrentLevel();
    if (!level) return 0.0f;
    const auto& quests = level->Quests();
    if (quests.size() > 0 && &quests[0] == &quest) return 1.0f;
    if (quests.size() > 2 && &quests[2] == &quest) return -1.0f;
    return 0.0f;
}

// Words for a list of legend lines: the last one's, and "/" between the others.
std::string LegendWord(std::size_t index, std::size_t count, const std::string& last) {
    // With three entries and "x5" as the last word, the lines read "/", "/" and "x5".
    return index + 1 == count ? last : "/";
}

// A path quest's ends carry flags on the board; the tooltip says which is which.
std::string PathMarkersNote(const Quest& quest) {
    const QuestData_Pathfinder* path = quest.PathfinderQuestData();
    // Other kinds of quest add nothing, so their description stays as it is.
    if (!path) return {};
    return "\nThe red flag marks " + path->StartName() + ", the gold flag " + path->EndName() + ".";
}

} // namespace

void UI_Quests::Awake() {
    // Each handler added here is removed in OnDestroy; keep the two lists matched, or an event
    // could reach a destroyed panel.
    EventsManager::QuestButtonClick.Add(this, &UI_Quests::OnQuestButtonClick);
    EventsManager::GridSetup.Add(this, &UI_Quests::OnGridSetup);
    EventsManager::WeatherTooltipUpdate.Add(this, &UI_Quests::OnWeatherTooltipUpdate);
    // Clears whatever the grid already holds, so that only the buttons made in OnGridSetup stand
    // in it.
    DestroyChildren(questButtonsGrid.Get());
    ObjectSwitch::SetActive(cancelTooltipButton, false);
    ObjectSwitch::SetActive(completeLevelQuestion, false);
    if (tooltipTweener) tooltipTweener->ResetTween(true);
    if (questCompletedTextFeedback)
        if (auto* fade = questCompletedTextFeedback->GetGameObject().GetComponent<ColorTweener>())
            fade->ResetTween(true);
}

void UI_Quests::OnDestroy() {
    EventsManager::QuestButtonClick.Remove(this, &UI_Quests::OnQuestButtonClick);
    EventsManager::GridSetup.Remove(this, &UI_Quests::OnGridSetup);
    EventsManager::WeatherTooltipUpdate.Remove(this, &UI_Quests::OnWeatherTooltipUpdate);
}

void UI_Quests::DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    // Outside a frame a destroy happens at once, so the children are listed first.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (const auto& child : parent->Children()) children.emplace_back(child.get());
    engine::Runtime& runtime = engine::Runtime::Current();
    for (const auto& child : children)
        if (child) runtime.Destroy(*child);
}

// A player without a save has met no quest yet. The level flow knows also
// what was met this run but could not be stored.
void UI_Quests::OnGridSetup() {
    const LevelData* level = CurrentLevel();
    if (!level || !questButtonsGrid) return;
    // The manager needs no test here: CurrentLevel gives a level only when the manager exists.
    const PlayerSaveData player = GameManager::Instance()->LoadPlayer();
    engine::Runtime& runtime = engine::Runtime::Current();
    for (const Quest& quest : level->Quests()) {
        if (quest.IsHidden()) continue;
        engine::GameObject& made = runtime.Instantiate(questButtonPrefab, &questButtonsGrid->GetTransform());
        Btn_Quest* button = made.GetComponentInChildren<Btn_Quest>(true);
        if (!button) continue;
        // The last argument is true for a quest whose name is not among those the player has met.
        button->Init(quest, questCompletedTextFeedback.Get(), !player.encounteredQuest.Contains(quest.QuestName()));
        questButtons.emplace_back(button);
    }
}

// Fills and opens the tooltip before checking which button was clicked. For the button already
// active, OnRemoveTooltipClicked then reverses the tween, shows the tiles again and clears the
// active button. For a different button the tooltip stays open, moves over and is announced again.
void UI_Quests::OnQuestButtonClick(Btn_Quest& button, const Quest& quest) {
    if (tooltipTweener) tooltipTweener->Play();
    ObjectSwitch::SetActive(tilesGrid, false);
    if (questTitle) questTitle->text = quest.QuestName();
    if (questDescription) questDescription->text = quest.QuestDescription() + PathMarkersNote(quest);
    if (questTutorialIcon) questTutorialIcon->SetSprite(quest.QuestTutorialIcon());
    FillLegends(quest);
    SetTooltipPosition(button, quest);
    if (tooltipActiveButton.Get() == &button) {
        OnRemoveTooltipClicked();
    } else {
        tooltipActiveButton = &button;
        if (EventsManager::QuestTooltipUpdate) EventsManager::QuestTooltipUpdate.Raise(true);
    }
    // Read after the branch above, so the cancel button shows only if a tooltip is still open.
    ObjectSwitch::SetActive(cancelTooltipButton, static_cast<bool>(tooltipActiveButton));
}

void UI_Quests::FillLegends(const Quest& quest) {
    // The lines of the quest shown before go first; a quest that is neither a terraformer nor a
    // placement leaves all three panels empty.
    for (const auto& panel :
         {hexLegendPanel_ContiguousOnly, hexLegendPanel_Contiguous, hexLegendPanel_SurroundedAndAdjacent})
        DestroyChildren(panel.Get());
    const std::string size = "x" + std::to_string(quest.Size());
    if (const QuestData_Terraformer* terraformer = quest.TerraformerQuestData()) {
        const auto& group = terraformer->ContiguousRequired();
        const auto& surrounded = terraformer->SurroundedRequired();
        const auto& adjacent = terraformer->AdjacentsRequired();
        // A group with no surrounded or adjacent hexes has a panel of its own. A group of two with
        // size 4 reads "/" and "x4" there.
        engine::GameObject* groupPanel = surrounded.empty() && adjacent.empty() ? hexLegendPanel_ContiguousOnly.Get()
                                                                                : hexLegendPanel_Contiguous.Get();
        for (std::size_t i = 0; i < group.size(); ++i)
            AddLegend(groupPanel, group[i], LegendWord(i, group.size(), size));
        // Each list ends in its own "any": two surrounded hexes and one adjacent give "/", "any",
        // "any".
        for (const auto* list : {&surrounded, &adjacent})
            for (std::size_t i = 0; i < list->size(); ++i)
                AddLegend(hexLegendPanel_SurroundedAndAdjacent.Get(), (*list)[i], LegendWord(i, list->size(), "any"));
    } else if (const QuestData_Placement* placement = quest.PlacementQuestData()) {
        AddLegend(hexLegendPanel_ContiguousOnly.Get(), placement->HexType(), size);
    }
}

void UI_Quests::AddLegend(engine::GameObject* panel, const HexagonData* hex, const std::string& text) {
    if (!panel || !hex) return;
    engine::GameObject& line = engine::Runtime::Current().Instantiate(hexLegendPrefab, &panel->GetTransform());
    if (auto* legend = line.GetComponent<UI_QuestTooltip_HexLegend>()) legend->Init(*hex, text);
}

void UI_Quests::SetTooltipPosition(const Btn_Quest& button, const Quest& quest) {
    if (!tooltipPanel) return;
    engine::Transform& tooltip = tooltipPanel->GetTransform();
    const engine::Transform& tapped = button.GetTransform();
    // The shift is authored in canvas units; world units are screen pixels.
    const engine::Transform* parent = tooltip.Parent();
    // Turns canvas units into screen pixels. At scale 2 an offset of 200 moves the first quest's
    // tooltip 400 pixels to the right of its button.
    const float scale = parent ? parent->LossyScale().x : 1.0f;
    float x = tapped.Position().x + offsetTooltipPanel * scale * TooltipSide(quest);
    // Leaning toward its side, it still never leaves the safe area.
    const engine::Rect safe = engine::Screen::Current().SafeArea();
    const float half = tooltipPanel->Width() * scale * 0.5f;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // In a safe area from 0 to 1000, a half width of 600 makes both bounds 600, so a panel that is
    // too wide lines up with the left edge.
    x = std::clamp(x, safe.x + half, std::max(safe.x + half, safe.Max().x - half));
    tooltip.SetPosition({x, tooltip.Position().y, 0.0f});
    if (!tooltipOrigin || tooltipOrigin->TweenDatas().empty()) return;
    TransformTweenData& pointer = tooltipOrigin->GetPosition(0);
    // Measured after SetPosition, so the pointer aims at the button even when the clamp has moved
    // the panel.
    const float towardButton = button.GetTransform().LocalPosition().x - tooltipPanel->LocalPosition().x;
    // Origin and target get the same x, and the same z below, so the tween can move the pointer
    // only vertically.
    pointer.origin.x = towardButton;
    pointer.target.x = towardButton;
    pointer.target.z = pointer.origin.z;
}

void UI_Quests::OnRemoveTooltipClicked() {
    // With no tooltip open nothing is played or raised, so the weather handler can call this
    // without checking.
    if (!tooltipActiveButton) return;
    ObjectSwitch::SetActive(cancelTooltipButton, false);
    ObjectSwitch::SetActive(tilesGrid, true);
    if (tooltipTweener) tooltipTweener->PlayReversed();
    // Cleared before the event, so a listener that asks for the active button already finds none.
    tooltipActiveButton = nullptr;
    if (EventsManager::QuestTooltipUpdate) EventsManager::QuestTooltipUpdate.Raise(false);
}

void UI_Quests::OnWeatherTooltipUpdate(bool shown) {
    // Hiding the weather tooltip does not bring a quest's tooltip back.
    if (shown) OnRemoveTooltipClicked();
}

void UI_Quests::Update() {
    // Unscaled time keeps the deadline running when game time is slowed or paused. A question
    // asked at 100.0 with 3 seconds to wait is withdrawn in the first update at or after 103.0.
    if (!CompleteLevelAsked() || engine::Time::UnscaledNow() < m_CompleteLevelAskedUntil) return;
    m_CompleteLevelAskedUntil = 0.0;
    ObjectSwitch::SetActive(completeLevelQuestion, false);
}

void UI_Quests::OnCompleteLevelClicked() {
    if (!CompleteLevelAsked()) {
        m_CompleteLevelAskedUntil = engine::Time::UnscaledNow() + completeLevelConfirmSeconds;
        ObjectSwitch::SetActive(completeLevelQuestion, true);
        return;
    }
    // The question is reset before the level ends, so a further click would ask again instead of
    // raising the event twice.
    m_CompleteLevelAskedUntil = 0.0;
    ObjectSwitch::SetActive(completeLevelQuestion, false);
    if (EventsManager::LevelCompleted) EventsManager::LevelCompleted.Raise();
}

} // namespace quillmere
