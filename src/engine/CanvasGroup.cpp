/*
 * Answers questions about an object by folding the enabled CanvasGroups from the object itself up
 * to its root. EffectiveAlpha visits them all and multiplies their alphas, while the two yes-or-no
 * queries stop the walk at the first group that says no. Without any group the answers are 1 and
 * true.
 */
#include "engine/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups on the object and its ancestors until the visitor says stop.
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
    for (const GameObject* node = &object; node; node = node->Parent())
        for (const auto& component : node->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->IsAlive() && group->Enabled() && !visit(*group)) return;
        }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // std::clamp would hand NaN through, and one NaN would spoil every product below this group.
    m_Alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) {
        // Groups of 0.5 and 0.5 on an object and its parent give 0.25.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allows = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { return allows = group.blocksRaycasts; });
    return allows;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { return interactable = group.interactable; });
    return interactable;
}

} // namespace engine
