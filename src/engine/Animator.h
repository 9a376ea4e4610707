#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"

namespace engine {

// Plays named clips in game time from a simple state table: a default clip,
// started whenever the animator is enabled, and one clip per trigger name.
// SetTrigger switches to the trigger's clip at once and plays it from its
// start; Play does the same by clip name. A looping clip wraps; any other
// holds at its end until the next switch.
//
// Events fire as playback passes their time (an event at 0 fires on the
// clip's first step, one at the clip's length on the step that reaches it),
// each running the handlers bound to its function name, in binding order.
class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    // Adds or replaces a clip by its name.
    void AddClip(AnimationClip clip);
    const AnimationClip* FindClip(const std::string& name) const;
    void SetDefaultClip(std::string clipName) { m_DefaultClip = std::move(clipName); }
    void MapTrigger(std::string trigger, std::string clipName);

    // Unknown triggers and clips are reported in the log and change nothing.
    void SetTrigger(const std::string& trigger);
    void Play(const std::string& clipName);

    void BindEvent(std::string functionName, EventHandler handler);
    void UnbindEvent(const std::string& functionName) { m_Handlers.erase(functionName); }

    // The clip now playing: the default one until a switch; null without clips.
    const AnimationClip* CurrentClip() const;
    // 0 without a clip.
    float CurrentClipLength() const;
    float CurrentTime() const { return m_Time; }
    // Seconds played over the clip's length; past 1 only for looping clips' passes.
    float NormalizedTime() const;
    // A non-looping clip that has reached its end.
    bool IsFinished() const;

    void OnEnable() override;
    void Update() override;
    // Advances playback by seconds of clip time, firing the events passed.
    void Advance(float seconds);

    float speed = 1.0f;

private:
    void Switch(const std::string& clipName);
    // Fires the events in [from, to] (or (from, to] once the clip has begun);
    // false when a handler switched clips, which ends this pass.
    bool FireEvents(const AnimationClip& clip, float from, float to);

    std::map<std::string, std::shared_ptr<const AnimationClip>> m_Clips;
    std::map<std::string, std::string> m_Triggers;
    std::map<std::string, std::vector<EventHandler>> m_Handlers;
    std::set<std::string> m_ReportedUnbound;
    std::string m_DefaultClip;
    std::shared_ptr<const AnimationClip> m_Current;
    float m_Time = 0.0f;
    int m_Passes = 0;
    int m_Generation = 0;
    bool m_Begun = false;
};

} // namespace engine
