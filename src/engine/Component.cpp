/*
 * Keeps a component's enabled state in step with its object and passes routines and delayed calls
 * on to the current Runtime. State changes go through RefreshEnabledState, which compares what
 * should hold with what was last announced and calls OnEnable or OnDisable only on a difference.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return m_GameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    Runtime::LifecycleCall call(Runtime::Current());
    RefreshEnabledState();
}

bool Component::IsActiveAndEnabled() const {
    // The announced state, not the component's own switch: an enabled component on an inactive
    // object gives false.
    return m_EnableCalled;
}

void Component::RefreshEnabledState() {
    bool shouldBeEnabled = m_Enabled && m_Awoken && !m_Destroyed && m_GameObject && m_GameObject->IsLive() &&
                           m_GameObject->ActiveInHierarchy();
    if (shouldBeEnabled && !m_EnableCalled) {
        // Set before the callback, so that an OnEnable which calls SetEnabled(false) finds the
        // flag on and gets its OnDisable at once.
        m_EnableCalled = true;
        OnEnable();
    } else if (!shouldBeEnabled && m_EnableCalled) {
        m_EnableCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!m_GameObject || !m_GameObject->ActiveInHierarchy() || m_Destroyed) {
        Log::Warning("A routine could not be started because its object \"" + m_GameObject->Name() + "\" is inactive");
        return {};
    }
    Runtime& runtime = Runtime::Current();
    return runtime.Routines().Start(*this, std::move(routine), runtime.GetClock());
}

void Component::StopCoroutine(RoutineHandle handle) {
    Runtime::Current().Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Runtime::Current().Routines().StopAll(*this);
}

void Component::Invoke(std::function<void()> call, float delaySeconds) {
    Runtime& runtime = Runtime::Current();
    // Handed over as a due time: a delay of 2.5 at clock time 10 is due at 12.5.
    runtime.Routines().Invoke(*this, std::move(call), runtime.GetClock().time + delaySeconds);
}

void Component::CancelInvoke() {
    Runtime::Current().Routines().CancelInvokes(*this);
}

} // namespace engine
