#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Component;
struct Clock;

// Runs the routines and delayed calls of all components. Each frame, after
// the updates, every routine whose wait is over resumes once; routines started
// during that pass wait for the next frame. A routine ends with its owner.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, const Clock& clock);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);

    void Invoke(Component& owner, std::function<void()> call, double dueTime);
    void CancelInvokes(const Component& owner);

    // Resumes due routines and runs due delayed calls, in start order.
    void Step(const Clock& clock);
    void Clear();

    std::size_t RoutineCount() const;
    std::size_t PendingInvokeCount() const { return m_Invokes.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    struct DelayedCall {
        Ref<Component> owner;
        std::function<void()> call;
        double due;
        std::uint64_t order;
        bool cancelled = false;
    };

    // Resumes the innermost running routine of a chain when its wait is over;
    // returns true when the whole chain has finished.
    static bool Advance(Routine::Handle handle, const Clock& clock);
    static bool Ready(const RoutineWait& wait, const Clock& clock);
    static void DestroyChain(Routine::Handle handle);
    void Compact();

    std::vector<Entry> m_Entries;
    std::vector<DelayedCall> m_Invokes;
    std::uint64_t m_NextId = 1;
    std::uint64_t m_NextInvoke = 1;
    bool m_Stepping = false;
};

} // namespace engine
