/*
 * Plays one clip at a time and runs the bound handlers as playback passes its events. SetTrigger
 * leads through Play to Switch, which restarts the clock and raises m_Generation. Update feeds
 * scaled frame time to Advance, which cuts the step at the clip's end and calls FireEvents for
 * each stretch. Handlers run inside that loop and may start another clip, so a changed generation
 * makes both methods stop.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {

// More whole passes than this in one step are skipped without their events,
// so a tiny looping clip cannot stall a long frame.
constexpr float MaxPassesPerStep = 100.0f;

} // namespace

void Animator::AddClip(AnimationClip clip) {
    // FireEvents walks the events in this order; those at the same time keep their authored order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    auto stored = std::make_shared<const AnimationClip>(std::move(clip));
    // Replacing the playing clip keeps the current time and generation, so playback continues in
    // the new one without a restart.
    if (m_Current && m_Current->name == stored->name) m_Current = stored;
    m_Clips[stored->name] = std::move(stored);
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
    auto found = m_Clips.find(name);
    return found == m_Clips.end() ? nullptr : found->second.get();
}

void Animator::MapTrigger(std::string trigger, std::string clipName) {
    // The clip need not exist yet; Play looks it up when the trigger is set.
    m_Triggers[std::move(trigger)] = std::move(clipName);
}

void Animator::SetTrigger(const std::string& trigger) {
    auto found = m_Triggers.find(trigger);
    if (found == m_Triggers.end()) {
        Log::Warning("Animator on \"" + GetGameObject().Name() + "\" has no trigger \"" + trigger + "\".");
        return;
    }
    Play(found->second);
}

void Animator::Play(const std::string& clipName) {
    if (!m_Clips.count(clipName)) {
        Log::Warning("Animator on \"" + GetGameObject().Name() + "\" has no clip \"" + clipName + "\".");
        return;
    }
    Switch(clipName);
}

void Animator::BindEvent(std::string functionName, EventHandler handler) {
    m_Handlers[std::move(functionName)].push_back(std::move(handler));
}

const AnimationClip* Animator::CurrentClip() const {
    // Until a clip has started, the default one is reported, so its length can already be read.
    return m_Current ? m_Current.get() : FindClip(m_DefaultClip);
}

float Animator::CurrentClipLength() const {
    const AnimationClip* clip = CurrentClip();
    return clip ? clip->length : 0.0f;
}

float Animator::NormalizedTime() const {
    float length = CurrentClipLength();
    if (length <= 0.0f) return m_Begun ? 1.0f : 0.0f;
    // Whole passes count too: two passes of a 2 second clip plus 1 second give 2.5.
    return (static_cast<float>(m_Passes) * length + m_Time) / length;
}

bool Animator::IsFinished() const {
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->loop) return false;
    return clip->length <= 0.0f ? m_Begun : m_Time >= clip->length;
}

void Animator::OnEnable() {
    // Enabling restarts the default clip, whatever was playing before.
    if (m_Clips.count(m_DefaultClip))
        Switch(m_DefaultClip);
    else
        m_Current.reset();
}

void Animator::Update() {
    Advance(Time::DeltaTime() * speed);
}

void Animator::Switch(const std::string& clipName) {
    // Callers check that the name exists, as at() throws for an unknown one.
    m_Current = m_Clips.at(clipName);
    m_Time = 0.0f;
    m_Passes = 0;
    m_Begun = false;
    // Raised even when the same clip restarts, so a running FireEvents notices.
    ++m_Generation;
}

void Animator::Advance(float seconds) {
    // Covers a default clip that was added after OnEnable.
    if (!m_Current && m_Clips.count(m_DefaultClip)) Switch(m_DefaultClip);
    // The negated comparison turns away NaN as well as negative time, so a negative speed holds
    // the clip still.
    if (!m_Current || !(seconds >= 0.0f) || IsFinished()) return;
    // Held here so a handler that replaces the clip cannot free it mid-pass.
    std::shared_ptr<const AnimationClip> clip = m_Current;
    float length = clip->length;
    if (length <= 0.0f) {
        // A clip without length runs its events at time 0 once, even when it loops.
        if (!m_Begun) FireEvents(*clip, 0.0f, 0.0f);
        return;
    }
    float target = m_Time + seconds;
    if (clip->loop && target / length > MaxPassesPerStep) {
        // One whole pass is kept so its events still run. With length 1 and target 150.5, 149
        // passes are skipped and 1.5 seconds remain to play.
        float skipped = std::floor(target / length) - 1.0f;
        m_Passes += static_cast<int>(skipped);
        target -= skipped * length;
    }
    while (true) {
        float stop = std::min(target, length);
        // On false, Switch has already reset the time and passes for the new clip, so nothing may
        // be written here; the rest of the step is dropped.
        if (!FireEvents(*clip, m_Time, stop)) return;
        // A looping step that lands exactly on the end goes round once more, running the next
        // pass's events at time 0.
        if (target < length || !clip->loop) {
            m_Time = stop;
            return;
        }
        target -= length;
        m_Time = 0.0f;
        m_Begun = false;
        ++m_Passes;
    }
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    // Only the first stretch of a pass includes its start. After stretches 0 to 0.5 and 0.5 to 1,
    // an event at 0.5 has run once, in the first.
    bool includeFrom = !m_Begun;
    m_Begun = true;
    int generation = m_Generation;
    for (const AnimationEvent& event : clip.events) {
        bool after = includeFrom ? event.time >= from : event.time > from;
        if (!after || event.time > to) continue;
        auto handlers = m_Handlers.find(event.functionName);
        if (handlers == m_Handlers.end() || handlers->second.empty()) {
            // The set limits the warning to one per function name, across all clips of this
            // animator.
            if (m_ReportedUnbound.insert(event.functionName).second)
                Log::Warning("Animation event \"" + event.functionName + "\" of clip \"" + clip.name + "\" on \"" +
                             GetGameObject().Name() + "\" has no handler.");
            continue;
        }
        // Handlers may bind or unbind others while they run.
        auto toRun = handlers->second;
        for (auto& handler : toRun) {
            handler(event);
            // Once the clip was switched, the remaining handlers and events of the old one are
            // skipped.
            if (m_Generation != generation) return false;
        }
    }
    return true;
}

} // namespace engine
