/*
 * Counts the shown number from one target to the next, a step per LateUpdate. Setting a target
 * restarts the clock and makes the old target the start; the steps then rewrite the text until the
 * duration is used up.
 */
#include "tween/IntegerTextInterpolator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tween/CurveProgress.h"

namespace quillmere {

void IntegerTextInterpolator::SetInterpolationTarget(std::int32_t target) {
    m_ScoreInterpolationTime = 0.0f;
    m_InterpolatingScore = true;
    m_PrevScore = m_CurrentScore;
    m_CurrentScore = target;
}

// The suffix stays in place for later calls that pass only a target.
void IntegerTextInterpolator::SetInterpolationTarget(std::int32_t target, const std::vector<std::string>& append) {
    m_AppendedString.clear();
    for (const std::string& part : append) m_AppendedString += part;
    SetInterpolationTarget(target);
}

void IntegerTextInterpolator::LateUpdate() {
    if (!m_InterpolatingScore) return;
    m_ScoreInterpolationTime += engine::Time::DeltaTime();
    const double progress =
        CurveProgress::Clamped(m_ScoreInterpolationCurve, m_ScoreInterpolationTime, m_ScoreInterpolationDuration);
    // Doubles hold 32-bit integers exactly, and this difference cannot overflow as an int32
    // subtraction could.
    const double span = static_cast<double>(m_CurrentScore) - static_cast<double>(m_PrevScore);
    // Cuts toward zero: from 0 to 10 at progress 0.375, 3.75 shows as 3.
    const auto shown = static_cast<std::int64_t>(std::trunc(m_PrevScore + span * progress));
    if (!m_Text) m_Text = GetGameObject().GetComponent<engine::Text>();
    if (engine::Text* text = m_Text.Get()) text->text = std::to_string(shown) + m_AppendedString;
    // Tested after the text is written, so the last step is still shown.
    if (m_ScoreInterpolationTime >= m_ScoreInterpolationDuration) m_InterpolatingScore = false;
}

} // namespace quillmere
