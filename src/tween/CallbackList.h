#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace quillmere {

// An authored list of callbacks without arguments, run in the order they were
// added. Copies share the callables, so a copy compares equal to its source
// (two lists are equal when they hold the same callables in the same order).
// A callback may change the list it was invoked from: the callables stay
// alive while they run, and ones added during a run wait for the next one.
class CallbackList {
public:
    using Callback = std::function<void()>;

    CallbackList() = default;
    CallbackList(std::initializer_list<Callback> callbacks);
    explicit CallbackList(std::vector<Callback> callbacks);

    void AddListener(Callback callback);
    void RemoveAllListeners() { m_Calls.clear(); }
    int Count() const { return static_cast<int>(m_Calls.size()); }
    bool Empty() const { return m_Calls.empty(); }

    // Runs every callback; allocates nothing.
    void Invoke() const;

    friend bool operator==(const CallbackList&, const CallbackList&) = default;

private:
    std::vector<std::shared_ptr<const Callback>> m_Calls;
};

} // namespace quillmere
