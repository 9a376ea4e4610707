#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "tween/ColorTweenData.h"
#include "tween/FloatTweenData.h"
#include "tween/TransformTweenData.h"
#include "tween/TweenTypes.h"

namespace quillmere {

// Animates one value of its object through an ordered list of segments. Each
// frame, after all updates, the current segment turns its elapsed time into a
// progress that the kind (InterpolateTween) shows on its target. A segment
// finishes on the frame its time reaches its duration: its own callback list
// runs, the next segment starts from 0 on the next frame (at most one segment
// per frame), and after the last one the one-shot sequence end callback runs
// and the loop type decides what follows.
//
// Authoring: set the play type, unscaled flag, loop type, direction and the
// segments (SetTweenDatas) from a template's builder, before the object lives.
template <class TData>
class Tweener : public engine::Component {
public:
    using Callback = std::function<void()>;
    using Segment = TData;

    TweenPlayTypes PlayType() const { return m_PlayType; }
    void SetPlayType(TweenPlayTypes playType) { m_PlayType = playType; }
    bool Unscaled() const { return m_Unscaled; }
    // Unscaled tweeners advance in real time, whatever the time scale.
    void SetUnscaled(bool unscaled) { m_Unscaled = unscaled; }
    TweenLoopTypes LoopType() const { return m_LoopType; }
    void SetLoopType(TweenLoopTypes loopType) { m_LoopType = loopType; }
    bool Reversed() const { return m_Reversed; }
    void SetReversed(bool reversed) { m_Reversed = reversed; }

    const std::vector<TData>& TweenDatas() const { return m_TweenDatas; }
    // Replaces the segments and rewinds to the first one without showing it.
    // Not to be called from this tweener's own segment callbacks.
    void SetTweenDatas(std::vector<TData> tweenDatas);
    void AddTweenData(TData tweenData) { m_TweenDatas.push_back(std::move(tweenData)); }

    // Starts the sequence: forward from the first segment (shown at progress 0
    // at once), or reversed from the last segment keeping the current time.
    // The callback replaces any pending one, which then never runs. A duration
    // other than -1 is shared equally among the segments.
    void Play(Callback onTweenEndAction, bool reversed = false, TweenLoopTypes loopType = TweenLoopTypes::None,
              float duration = -1.0f);
    // Forward from the start with the current loop type and no callback.
    void Play();
    // Reversed with the current loop type and no callback; keeps the time.
    void PlayReversed();
    // Stops where it is; the position and the pending callback stay.
    void Pause() { m_IsPlaying = false; }
    // Rewinds to the first segment at progress 0, drops the callback, clears the direction.
    void Stop();
    // Drops the pending callback and rewinds; shows the first segment at 0 when asked.
    void ResetTween(bool resetInterpolation);
    // Shows the last segment's target and stops; runs no callback.
    void InterpolateToTarget();
    // Sets the first segment's duration.
    void SetDuration(float duration);

    bool IsPlaying() const { return m_IsPlaying; }
    int TweenDataIndex() const { return m_TweenDataIndex; }
    float TweenTime() const { return m_TweenTime; }
    bool HasPendingEndAction() const { return static_cast<bool>(m_OnTweenEndAction); }
    // The segment at the current index; null while the index is outside the list.
    const TData* CurrentTween() const;

    void OnEnable() override;
    void Start() override;
    // The per-frame step.
    void LateUpdate() override;

protected:
    // Shows the value of a segment at a progress (0 its origin, 1 its target).
    virtual void InterpolateTween(const TData& /*tween*/, float /*progress*/) {}

    std::vector<TData>& MutableTweenDatas() { return m_TweenDatas; }
    // The kinds' setters: the first segment's ends (nothing without segments).
    void SetFirstTween(decltype(TData::origin) origin, decltype(TData::target) target);

private:
    void PlayAsAuthored();
    void Advance(float deltaTime);
    void FinishSegment(const TData& tween);
    void FinishSequence();
    void RunSequenceEndAction();
    bool IsInside(int index) const { return index >= 0 && index < static_cast<int>(m_TweenDatas.size()); }
    // True when a callback destroyed the tweener or restarted, rewound or
    // finished it; the step then leaves the new state alone.
    bool Interrupted(unsigned movesBefore) const { return !IsAlive() || movesBefore != m_Moves; }

    TweenPlayTypes m_PlayType = TweenPlayTypes::None;
    bool m_Unscaled = false;
    TweenLoopTypes m_LoopType = TweenLoopTypes::None;
    bool m_Reversed = false;
    std::vector<TData> m_TweenDatas;
    int m_TweenDataIndex = 0;
    float m_TweenTime = 0.0f;
    bool m_IsPlaying = false;
    Callback m_OnTweenEndAction;
    unsigned m_Moves = 0;
};

extern template class Tweener<TransformTweenData>;
extern template class Tweener<ColorTweenData>;
extern template class Tweener<FloatTweenData>;

} // namespace quillmere
