/*
 * Shows one quest and follows its progress through an event that reaches the button from Awake
 * until OnDestroy. Init binds the quest and puts the visuals at their starting state; each
 * progress update then moves the two fill halves, and the first one at 1 or above starts the
 * celebration.
 */
#include "ui/Btn_Quest.h"

#include <algorithm>
#include <string>

#include "board/GridManager.h"
#include "core/EventsManager.h"
#include "core/Quest.h"
#include "core/QuestData_Placement.h"
#include "engine/GameObject.h"

namespace quillmere {

namespace {

// A placement quest that fills the board asks for every cell of it.
std::int32_t ShownSize(const Quest& quest) {
    // Without a grid manager even a board-filling quest falls back to its own size.
    const QuestData_Placement* placement = quest.PlacementQuestData();
    if (placement && placement->FillAll())
        if (GridManager* grid = GridManager::Instance()) return grid->GridSize();
    return quest.Size();
}

} // namespace

void Btn_Quest::Awake() {
    EventsManager::QuestProgressUpdate.Add(this, &Btn_Quest::OnQuestProgressUpdate);
}

void Btn_Quest::OnDestroy() {
    EventsManager::QuestProgressUpdate.Remove(this, &Btn_Quest::OnQuestProgressUpdate);
}

void Btn_Quest::Init(const quillmere::Quest& questData, engine::Text* questCompletedText, bool isNewQuest) {
    if (isNewQuest && newQuestsTweener) newQuestsTweener->Play();
    // Only the address is kept, so the quest must outlive its use by this button.
    m_Quest = &questData;
    if (img_NewQuest) img_NewQuest->GetGameObject().SetActive(isNewQuest);
    questCompletedTextFeedback = questCompletedText;
    if (questSizeText) questSizeText->text = std::to_string(ShownSize(questData));
    if (questIcon) questIcon->SetSprite(questData.QuestIcon());
    for (const auto& half : {questCompletionFillerLeft, questCompletionFillerRight})
        if (half) half->SetRange(0.0f);
    if (completionFeedbackTweener) completionFeedbackTweener->ResetTween(true);
    if (questCompletionGlowTweener) questCompletionGlowTweener->ResetTween(true);
}

void Btn_Quest::OnQuestProgressUpdate(const quillmere::Quest& quest, float progress) {
    // The event carries progress for other quests too. They are told apart by address, so a copy
    // of the quest would not match.
    if (&quest != m_Quest) return;
    // Progress 0.5 fills to 0.45, and anything from 1 up stays at 0.9.
    const float fill = kFullFill * std::clamp(progress, 0.0f, 1.0f);
    for (const auto& half : {questCompletionFillerLeft, questCompletionFillerRight})
        if (half) half->InterpolateRange(fill);
    if (progress >= 1.0f && !questCompleted) Celebrate();
}

void Btn_Quest::Celebrate() {
    if (img_NewQuest && img_NewQuest->GetGameObject().ActiveSelf()) {
        img_NewQuest->GetGameObject().SetActive(false);
        if (newQuestsTweener) newQuestsTweener->Stop();
        // Done after Stop, because Stop itself shows the tween's first segment at progress 0.
        StraightenMark();
    }
    // Set before the event below is raised, so a progress update arriving during it cannot
    // celebrate twice.
    questCompleted = true;
    if (engine::Text* message = questCompletedTextFeedback.Get()) {
        // m_Quest is not null here: the only caller has just matched it against a live quest.
        message->text = m_Quest->QuestName() + " Completed";
        if (auto* fade = message->GetGameObject().GetComponent<ColorTweener>()) fade->Play();
    }
    if (completionFeedbackTweener) completionFeedbackTweener->Play();
    if (questCompletionGlowTweener) questCompletionGlowTweener->Play();
    if (EventsManager::SFX_QuestCompleted) EventsManager::SFX_QuestCompleted.Raise();
}

void Btn_Quest::ShortTap() {
    UI_Button::ShortTap();
    if (m_Quest && EventsManager::QuestButtonClick) EventsManager::QuestButtonClick.Raise(*this, *m_Quest);
    StraightenMark();
}

void Btn_Quest::StraightenMark() {
    if (img_NewQuest) img_NewQuest->GetGameObject().GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
}

} // namespace quillmere
