/*
 * Reveals the end page's stars as a chain: each slot pops, then hands the rest of the queue to its
 * first entry with an index one higher, until an empty queue raises GameOverStarsDisplayed.
 */
#include "ui/UI_GameOverStar.h"

#include "core/EventsManager.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

// Slots that are never revealed stay empty.
void UI_GameOverStar::Awake() {
    if (star) star->SetActive(false);
}

void UI_GameOverStar::Init(std::int32_t starIndex, std::vector<engine::Ref<UI_GameOverStar>> queued) {
    if (!star) return;
    star->SetActive(true);
    auto next = [starIndex, queued = std::move(queued)] {
        if (queued.empty()) {
            if (EventsManager::GameOverStarsDisplayed) EventsManager::GameOverStarsDisplayed.Raise();
            return;
        }
        if (UI_GameOverStar* following = queued.front().Get())
            following->Init(starIndex + 1, std::vector<engine::Ref<UI_GameOverStar>>(queued.begin() + 1, queued.end()));
    };
    // With no tweener on the star, the chain goes on at once, within this call.
    if (auto* pop = star->GetComponent<ScaleTweener>())
        pop->Play(next, false, TweenLoopTypes::None);
    else
        next();
    if (EventsManager::SFX_StarGained) EventsManager::SFX_StarGained.Raise(starIndex);
}

} // namespace quillmere
