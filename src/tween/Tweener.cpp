/*
 * Drives a list of timed segments one frame at a time and decides what follows the last one.
 * LateUpdate hands the frame time to Advance, which shows the current segment and calls
 * FinishSegment at its end; FinishSegment steps the index and, once it leaves the list, calls
 * FinishSequence. Callbacks run in the middle of that chain and may replay, rewind or destroy the
 * tweener. m_Moves counts the replays and rewinds, and a step compares it before and after a
 * callback to know whether it may still touch the state.
 */
#include "tween/Tweener.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace quillmere {

template <class TData>
void Tweener<TData>::SetTweenDatas(std::vector<TData> tweenDatas) {
    m_TweenDatas = std::move(tweenDatas);
    m_TweenDataIndex = 0;
    m_TweenTime = 0.0f;
    // A sequence end callback that swaps the list is noticed by this count, so FinishSequence
    // leaves the rewound state alone.
    ++m_Moves;
}

template <class TData>
void Tweener<TData>::Play(Callback onTweenEndAction, bool reversed, TweenLoopTypes loopType, float duration) {
    ++m_Moves;
    m_IsPlaying = true;
    m_LoopType = loopType;
    m_Reversed = reversed;
    if (!reversed)
        ResetTween(true);
    else
        m_TweenDataIndex = static_cast<int>(m_TweenDatas.size()) - 1;
    // Stored after ResetTween, which empties the slot and would otherwise drop the new callback.
    m_OnTweenEndAction = std::move(onTweenEndAction);
    // A total of 3 over four segments gives each 0.75, and the new durations stay in the segments
    // for later plays.
    if (duration != -1.0f && !m_TweenDatas.empty()) {
        const float share = duration / static_cast<float>(m_TweenDatas.size());
        for (TData& tween : m_TweenDatas) tween.duration = share;
    }
    if (m_TweenDatas.empty()) engine::Log::Warning("Tweener without segments played on " + GetGameObject().Name());
}

template <class TData>
void Tweener<TData>::Play() {
    ResetTween(true);
    Play(nullptr, false, m_LoopType, -1.0f);
}

template <class TData>
void Tweener<TData>::PlayReversed() {
    Play(nullptr, true, m_LoopType, -1.0f);
}

template <class TData>
void Tweener<TData>::Stop() {
    ResetTween(true);
    m_IsPlaying = false;
    m_Reversed = false;
}

template <class TData>
void Tweener<TData>::ResetTween(bool resetInterpolation) {
    ++m_Moves;
    m_OnTweenEndAction = nullptr;
    m_TweenDataIndex = 0;
    m_TweenTime = 0.0f;
    if (resetInterpolation && !m_TweenDatas.empty()) InterpolateTween(m_TweenDatas.front(), 0.0f);
}

template <class TData>
void Tweener<TData>::InterpolateToTarget() {
    ++m_Moves;
    if (!m_TweenDatas.empty()) InterpolateTween(m_TweenDatas.back(), 1.0f);
    m_IsPlaying = false;
}

template <class TData>
void Tweener<TData>::SetDuration(float duration) {
    if (!m_TweenDatas.empty()) m_TweenDatas.front().duration = duration;
}

template <class TData>
void Tweener<TData>::SetFirstTween(decltype(TData::origin) origin, decltype(TData::target) target) {
    if (m_TweenDatas.empty()) return;
    m_TweenDatas.front().origin = origin;
    m_TweenDatas.front().target = target;
}

template <class TData>
const TData* Tweener<TData>::CurrentTween() const {
    return IsInside(m_TweenDataIndex) ? &m_TweenDatas[m_TweenDataIndex] : nullptr;
}

template <class TData>
void Tweener<TData>::OnEnable() {
    if (m_PlayType == TweenPlayTypes::PlayOnEnable) PlayAsAuthored();
}

template <class TData>
void Tweener<TData>::Start() {
    if (m_PlayType == TweenPlayTypes::PlayOnStart) PlayAsAuthored();
}

// Passing m_Reversed back in keeps the set direction. A reversed start shows nothing until the
// next LateUpdate.
template <class TData>
void Tweener<TData>::PlayAsAuthored() {
    Play(nullptr, m_Reversed, m_LoopType, -1.0f);
}

template <class TData>
void Tweener<TData>::LateUpdate() {
    if (!m_IsPlaying) return;
    Advance(m_Unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
}

template <class TData>
void Tweener<TData>::Advance(float deltaTime) {
    if (!IsInside(m_TweenDataIndex)) {
        // Only a tweener without segments gets here: its sequence is over at once.
        m_IsPlaying = false;
        RunSequenceEndAction();
        return;
    }
    m_TweenTime += deltaTime;
    const TData& tween = m_TweenDatas[static_cast<std::size_t>(m_TweenDataIndex)];
    const float progress = tween.GetProgress(m_TweenTime);
    // Reversed play mirrors the value, not the time: a curve result of 0.2 is shown as 0.8, so the
    // easing still runs from the curve's beginning.
    InterpolateTween(tween, m_Reversed ? 1.0f - progress : progress);
    if (m_TweenTime < tween.duration) return;
    FinishSegment(tween);
}

template <class TData>
void Tweener<TData>::FinishSegment(const TData& tween) {
    const unsigned moves = m_Moves;
    if (!tween.onTweenEndAction.Empty()) {
        // Run from a copy: a callback may replace or extend the segment list,
        // which would free the list it is running from.
        const CallbackList callbacks = tween.onTweenEndAction;
        callbacks.Invoke();
    }
    // The index moves only after the callbacks, so CurrentTween still gives the finished segment
    // while they run.
    if (Interrupted(moves)) return;
    // Time beyond the segment's end is dropped: the next one starts from 0 next frame.
    m_TweenDataIndex += m_Reversed ? -1 : 1;
    m_TweenTime = 0.0f;
    if (IsInside(m_TweenDataIndex)) return;
    FinishSequence();
}

template <class TData>
void Tweener<TData>::FinishSequence() {
    const unsigned moves = m_Moves;
    RunSequenceEndAction();
    // A callback that only pauses leaves m_Moves unchanged, so the playing flag is tested too;
    // otherwise PingPong would set the tweener playing again.
    if (Interrupted(moves) || !m_IsPlaying) return;
    switch (m_LoopType) {
    case TweenLoopTypes::None:
        m_IsPlaying = false;
        break;
    case TweenLoopTypes::Looping:
        ResetTween(true);
        break;
    case TweenLoopTypes::PingPong:
        // Each pass goes the other way from the one that just ended.
        Play(nullptr, !m_Reversed, TweenLoopTypes::PingPong, -1.0f);
        break;
    }
}

template <class TData>
void Tweener<TData>::RunSequenceEndAction() {
    if (!m_OnTweenEndAction) return;
    // Taken out of the slot first, so a play started by the callback keeps its own callback.
    Callback action = std::move(m_OnTweenEndAction);
    // A moved-from std::function holds an unspecified value, so the slot is emptied explicitly
    // before the callback can look at it.
    m_OnTweenEndAction = nullptr;
    action();
}

// The member definitions live here, so a new segment type needs a line here and its extern
// declaration in the header.
template class Tweener<TransformTweenData>;
template class Tweener<ColorTweenData>;
template class Tweener<FloatTweenData>;

} // namespace quillmere
