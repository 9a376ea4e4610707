#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tween/ColorTweener.h"
#include "tween/ImageFillInterpolation.h"
#include "tween/RotationTweener.h"
#include "tween/ScaleTweener.h"
#include "ui/UI_Button.h"

namespace quillmere {

class Quest;

// One quest of the quest panel: its icon and size, a fill in two halves that
// eases with the quest's progress, a mark for a quest never met before, and a
// short celebration when the quest completes. A tap asks for its tooltip.
class Btn_Quest : public UI_Button {
public:
    // The fill stops short of full, so a complete quest reads as a nearly closed ring.
    static constexpr float kFullFill = 0.9f;

    engine::Ref<engine::Image> questIcon;
    engine::Ref<ImageFillInterpolation> questCompletionFillerLeft;
    engine::Ref<ImageFillInterpolation> questCompletionFillerRight;
    engine::Ref<ColorTweener> questCompletionGlowTweener;
    engine::Ref<RotationTweener> newQuestsTweener;
    engine::Ref<engine::Image> img_NewQuest;
    engine::Ref<engine::Text> questSizeText;
    engine::Ref<ScaleTweener> completionFeedbackTweener;

    void Init(const Quest& questData, engine::Text* questCompletedText, bool isNewQuest);

    const quillmere::Quest* Quest() const { return m_Quest; }
    bool QuestCompleted() const { return questCompleted; }

    void Awake() override;
    void OnDestroy() override;
    void OnQuestProgressUpdate(const quillmere::Quest& quest, float progress);

protected:
    void ShortTap() override;

private:
    void Celebrate();
    void StraightenMark();

    const quillmere::Quest* m_Quest = nullptr;
    // The panel's shared completion message.
    engine::Ref<engine::Text> questCompletedTextFeedback;
    bool questCompleted = false;
};

} // namespace quillmere
