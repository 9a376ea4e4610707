/*
 * Drives coroutines and delayed calls frame by frame. Start runs a body to its first wait and
 * keeps an entry if it is unfinished; Step resumes the entries that are due, then runs the delayed
 * calls. A routine awaiting another holds it as a child, and Advance works down that chain.
 * Stopping only marks an entry; Compact destroys it, at the end of the pass if one is running.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const Clock& clock) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    // The body runs at once up to its first wait.
    if (Advance(handle, clock)) {
        DestroyChain(handle);
        return {};
    }
    std::uint64_t id = m_NextId++;
    m_Entries.push_back({id, Ref<Component>(&owner), handle});
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : m_Entries)
        if (entry.id == handle.id) entry.stopped = true;
    // During a pass the caller may be the very coroutine being stopped, and erasing would shift
    // the indexes Step is using.
    if (!m_Stepping) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Compares the raw pointer, which still matches when the owner already reads as destroyed.
    for (auto& entry : m_Entries)
        if (entry.owner.Raw() == &owner) entry.stopped = true;
    if (!m_Stepping) Compact();
}

void RoutineScheduler::Invoke(Component& owner, std::function<void()> call, double dueTime) {
    m_Invokes.push_back({Ref<Component>(&owner), std::move(call), dueTime, m_NextInvoke++});
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    for (auto& delayed : m_Invokes)
        if (delayed.owner.Raw() == &owner) delayed.cancelled = true;
}

bool RoutineScheduler::Ready(const RoutineWait& wait, const Clock& clock) {
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameTime: return clock.time >= wait.until;
    case RoutineWait::Kind::RealTime: return clock.unscaledTime >= wait.until;
    case RoutineWait::Kind::Condition: return !wait.condition || wait.condition();
    case RoutineWait::Kind::Child: return false;
    }
    return true;
}

bool RoutineScheduler::Advance(Routine::Handle handle, const Clock& clock) {
    auto& promise = handle.promise();
    if (Routine::Handle child = promise.child) {
        // A child with a child of its own is entered whatever its wait, since only the innermost
        // wait counts.
        bool childReady = child.promise().child || Ready(child.promise().wait, clock);
        if (!(childReady ? Advance(child, clock) : child.done())) return false;
        DestroyChain(child);
        // Cleared before resuming, because the body may store its next child here.
        promise.child = {};
    }
    handle.resume();
    // A routine awaited by this one starts at once and runs up to its first wait.
    while (!handle.done() && promise.child) {
        Routine::Handle child = promise.child;
        if (!Advance(child, clock)) return false;
        DestroyChain(child);
        promise.child = {};
        handle.resume();
    }
    return handle.done();
}

void RoutineScheduler::DestroyChain(Routine::Handle handle) {
    if (!handle) return;
    // The awaiting routine took over the child's handle, so the child's frame has to be freed here
    // as well.
    DestroyChain(handle.promise().child);
    handle.promise().child = {};
    handle.destroy();
}

void RoutineScheduler::Step(const Clock& clock) {
    m_Stepping = true;
    // Fixed up front, so routines started during the pass are not resumed in it.
    std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_Entries[i];
        if (entry.stopped) continue;
        Component* owner = entry.owner.Get();
        // Deactivating the object ends its routines for good; it does not pause them.
        if (!owner || !owner->GetGameObject().ActiveInHierarchy()) {
            entry.stopped = true;
            continue;
        }
        Routine::Handle handle = entry.handle;
        auto& promise = handle.promise();
        bool waitingOnChild = static_cast<bool>(promise.child);
        // A routine with a child goes straight to Advance, as Ready never reports a Child wait as
        // over.
        if (!waitingOnChild && !Ready(promise.wait, clock)) continue;
        bool finished = Advance(handle, clock);
        // Advance may have started routines that grew the vector.
        if (finished) m_Entries[i].stopped = true;
    }
    m_Stepping = false;
    Compact();

    std::vector<DelayedCall> due;
    for (auto& delayed : m_Invokes)
        if (!delayed.cancelled && delayed.owner && clock.time >= delayed.due) {
            // Copied out and removed from m_Invokes before any call runs, so a call may safely add
            // new ones; those wait for the next Step.
            due.push_back(delayed);
            delayed.cancelled = true;
        }
    std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::erase_if(m_Invokes, [](const DelayedCall& delayed) { return delayed.cancelled || !delayed.owner; });
    // Checks the owner again, as an earlier call may have destroyed it.
    for (auto& delayed : due)
        if (delayed.owner) delayed.call();
}

void RoutineScheduler::Compact() {
    std::erase_if(m_Entries, [](Entry& entry) {
        if (!entry.stopped) return false;
        DestroyChain(entry.handle);
        return true;
    });
}

void RoutineScheduler::Clear() {
    for (auto& entry : m_Entries) DestroyChain(entry.handle);
    m_Entries.clear();
    m_Invokes.clear();
}

// Leaves out entries that are stopped but not yet compacted.
std::size_t RoutineScheduler::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.stopped; }));
}

} // namespace engine
