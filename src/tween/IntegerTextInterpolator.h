#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace quillmere {

// A number in the text on its own object that counts from its previous
// target to a new one along an authored curve, followed by a suffix.
class IntegerTextInterpolator : public engine::Component {
public:
    float ScoreInterpolationDuration() const { return m_ScoreInterpolationDuration; }
    void SetScoreInterpolationDuration(float duration) { m_ScoreInterpolationDuration = duration; }
    const engine::AnimationCurve& ScoreInterpolationCurve() const { return m_ScoreInterpolationCurve; }
    void SetScoreInterpolationCurve(engine::AnimationCurve curve) { m_ScoreInterpolationCurve = std::move(curve); }

    // Counts from the previous target; a target set while counting makes the
    // count jump to the previous target first.
    void SetInterpolationTarget(std::int32_t target);
    // The same, with the suffix made of the strings in order.
    void SetInterpolationTarget(std::int32_t target, const std::vector<std::string>& append);

    bool InterpolatingScore() const { return m_InterpolatingScore; }
    std::int32_t PrevScore() const { return m_PrevScore; }
    std::int32_t CurrentScore() const { return m_CurrentScore; }
    const std::string& AppendedString() const { return m_AppendedString; }

    void LateUpdate() override;

private:
    float m_ScoreInterpolationDuration = 1.0f;
    float m_ScoreInterpolationTime = 0.0f;
    bool m_InterpolatingScore = false;
    engine::AnimationCurve m_ScoreInterpolationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::string m_AppendedString;
    std::int32_t m_PrevScore = 0;
    std::int32_t m_CurrentScore = 0;
    engine::Ref<engine::Text> m_Text;
};

} // namespace quillmere
