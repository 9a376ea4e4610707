/*
 * Adds a tweener with its steps already set to an object and returns it, so the caller can change
 * its play type or keep it. No method here calls Play, so the start is left to the play type or to
 * the holder of the tweener.
 */
#include "ui/InterfaceMotion.h"

namespace quillmere {

engine::AnimationCurve InterfaceMotion::EaseOut() {
    return engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

// The curve peaks at 1.08 when 70% of the time has passed, which is 0.175 s into a pop of 0.25 s,
// then settles at 1.
engine::AnimationCurve InterfaceMotion::Overshoot() {
    return engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 3.0f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

ScaleTweener& InterfaceMotion::Pop(engine::GameObject& object, float duration) {
    auto& pop = object.AddComponent<ScaleTweener>();
    pop.SetTweenDatas({TransformTweenData(duration, Overshoot(), glm::vec3(0.0f), glm::vec3(1.0f))});
    return pop;
}

PositionTweener& InterfaceMotion::Slide(engine::GameObject& object, glm::vec3 from, glm::vec3 to, float duration) {
    auto& slide = object.AddComponent<PositionTweener>();
    slide.SetTweenDatas({TransformTweenData(duration, EaseOut(), from, to)});
    return slide;
}

ColorTweener& InterfaceMotion::Fade(engine::GameObject& object, engine::Color from, engine::Color to, float duration) {
    auto& fade = object.AddComponent<ColorTweener>();
    fade.SetTweenDatas({ColorTweenData(duration, EaseOut(), from, to)});
    return fade;
}

RotationTweener& InterfaceMotion::Wobble(engine::GameObject& object, float degrees, float duration) {
    auto& wobble = object.AddComponent<RotationTweener>();
    const auto ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    wobble.SetTweenDatas(
        {TransformTweenData(duration, ease, glm::vec3(0.0f, 0.0f, -degrees), glm::vec3(0.0f, 0.0f, degrees))});
    // Each pass swings from one side to the other, so with the defaults it covers 24 degrees in
    // 0.6 s and returns in another 0.6 s.
    wobble.SetLoopType(TweenLoopTypes::PingPong);
    return wobble;
}

} // namespace quillmere
