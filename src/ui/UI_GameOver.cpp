/*
 * Plays the end-of-level sequence as coroutines timed in real seconds. OnLevelCompleted works out
 * the rank and star slots through PrepareResult, then either starts EndSequence or, if the page is
 * inactive, parks the rank in m_PendingRank for OnEnable to pick up. EndSequence starts the stars,
 * waits for them and brings in the buttons. The crown has its own path through ShowCrown and
 * FillCrown, normally set off by the GameOverStarsDisplayed event.
 */
#include "ui/UI_GameOver.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "level/GameManager.h"
#include "ui/ObjectSwitch.h"

namespace quillmere {

namespace {

void ShowReinforcement(const engine::Ref<engine::Image>& image, bool shown) {
    if (!image) return;
    image->GetGameObject().SetActive(shown);
    image->SetFillAmount(0.0f);
}

} // namespace

void UI_GameOver::Awake() {
    EventsManager::LevelCompleted.Add(this, &UI_GameOver::OnLevelCompleted);
    EventsManager::GameOverStarsDisplayed.Add(this, &UI_GameOver::OnGameOverStarsDisplayed);
}

void UI_GameOver::OnDestroy() {
    EventsManager::LevelCompleted.Remove(this, &UI_GameOver::OnLevelCompleted);
    EventsManager::GameOverStarsDisplayed.Remove(this, &UI_GameOver::OnGameOverStarsDisplayed);
}

void UI_GameOver::OnEnable() {
    ActivateButtons(false, 0);
    if (crown) crown->SetActive(false);
    ShowReinforcement(crownReinforcementLeft, false);
    ShowReinforcement(crownReinforcementRight, false);
    // The level's end was heard before the game screen showed this page.
    if (!m_PendingRank) return;
    // Taken out before the sequence starts, so enabling the page again does not replay an old
    // result.
    const std::int32_t rank = *m_PendingRank;
    m_PendingRank.reset();
    StartCoroutine(EndSequence(rank));
}

void UI_GameOver::ActivateButtons(bool isActive, std::int32_t rank) {
    ObjectSwitch::SetActive(menuButton, isActive);
    ObjectSwitch::SetActive(restartButton, isActive);
    if (isActive && screenShotButton) screenShotButton->Play();
    // A page without a caption image offers the next level whatever the rank. One with a caption
    // needs a rank above 0 and a level that is not the last.
    bool nextLevel = !img_LevelResultText;
    if (!nextLevel && rank > 0)
        if (GameManager* game = GameManager::Instance()) nextLevel = game->CurrentLevel() != game->LastLevel();
    ObjectSwitch::SetActive(nextLevelButton, isActive && nextLevel);
}

// Every end page hears the level's end; only the one the game screen shows
// goes on past the choice of its star panel, whether the screen heard of the
// end before or after this page.
void UI_GameOver::OnLevelCompleted() {
    const std::int32_t rank = PrepareResult();
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(EndSequence(rank));
    else
        m_PendingRank = rank;
}

std::int32_t UI_GameOver::PrepareResult() {
    GameManager* game = GameManager::Instance();
    currentHiddenQuest = game ? game->CurrentHiddenQuest() : 0;
    Stars.clear();
    // Hidden quests shrink the star row: none gives panel 2 with three slots, one gives panel 1
    // with two, two gives panel 0 with one. Three gives -1, which matches no panel, so all are
    // switched off and Stars stays empty.
    const int used = 2 - currentHiddenQuest;
    for (int k = 0; k < static_cast<int>(pnl_Stars.size()); ++k) {
        engine::GameObject* panel = pnl_Stars[static_cast<std::size_t>(k)].Get();
        if (!panel) continue;
        panel->SetActive(k == used);
        if (k != used) continue;
        for (UI_GameOverStar* slot : panel->GetComponentsInChildren<UI_GameOverStar>(true)) Stars.emplace_back(slot);
    }
    // Hidden quests are taken off the rank to match the shorter row: rank 3 with one hidden quest
    // fills 2 of 2 stars.
    const std::int32_t rank = (game ? game->CurrentRank() : 0) - currentHiddenQuest;
    if (rank == 0 && img_LevelResultText) ShowFailedCaption();
    return rank;
}

// The caller has already checked that the image exists. An empty caption leaves any text under the
// image as it was.
void UI_GameOver::ShowFailedCaption() {
    img_LevelResultText->SetSprite(img_LevelFailed);
    if (levelFailedCaption.empty()) return;
    if (auto* words = img_LevelResultText->GetGameObject().GetComponentInChildren<engine::Text>(true))
        words->text = levelFailedCaption;
}

engine::Routine UI_GameOver::EndSequence(std::int32_t rank) {
    co_await engine::WaitForSecondsRealtime{kFirstWait};
    StartStars(rank);
    // With three hidden quests there are no star slots to start, so the crown is asked for here
    // instead of waiting for the stars' event.
    if (currentHiddenQuest == 3) ShowCrown();
    // Rank 2 waits 2 * 0.5 = 1 s, so the buttons come about 1.3 s after the start. A rank of 0 or
    // less skips this wait.
    const float wait = kWaitPerStar * static_cast<float>(std::clamp(rank, 0, 3));
    if (wait > 0.0f) co_await engine::WaitForSecondsRealtime{wait};
    ActivateButtons(true, rank);
}

void UI_GameOver::StartStars(std::int32_t rank) {
    // The size test keeps the range below inside Stars. The first star receives the others to be
    // earned: rank 3 passes slots 1 and 2, rank 1 an empty list.
    if (rank < 1 || rank > 3 || Stars.size() < static_cast<std::size_t>(rank)) return;
    Stars.front()->Init(0, std::vector<engine::Ref<UI_GameOverStar>>(Stars.begin() + 1, Stars.begin() + rank));
}

// A page that is not on screen leaves the crown to the one that is.
void UI_GameOver::OnGameOverStarsDisplayed() {
    if (GetGameObject().ActiveInHierarchy()) ShowCrown();
}

void UI_GameOver::ShowCrown() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->IsPlatinum()) return;
    for (const auto& image : {crownReinforcementLeft, crownReinforcementRight})
        if (image) image->GetGameObject().SetActive(true);
    StartCoroutine(FillCrown());
}

engine::Routine UI_GameOver::FillCrown() {
    for (const auto& image : {crownReinforcementLeft, crownReinforcementRight})
        if (image) image->SetEnabled(true);
    float t = 0.0f;
    // At the default 0.8 s, the fill is 0.25 after 0.2 s. A completion time of 0 skips the loop,
    // and with it the division, and shows the crown at once.
    while (t < reinforcementCompletionTime) {
        const float fill = std::clamp(t / reinforcementCompletionTime, 0.0f, 1.0f);
        for (const auto& image : {crownReinforcementLeft, crownReinforcementRight})
            if (image) image->SetFillAmount(fill);
        t += engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    if (EventsManager::SFX_CrownObtained) EventsManager::SFX_CrownObtained.Raise();
    if (crown) crown->SetActive(true);
}

} // namespace quillmere
