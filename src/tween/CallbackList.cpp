/*
 * Stores each callback behind a shared pointer, which Invoke holds during the call.
 */
#include "tween/CallbackList.h"

namespace quillmere {

CallbackList::CallbackList(std::initializer_list<Callback> callbacks) {
    for (const Callback& callback : callbacks) AddListener(callback);
}

CallbackList::CallbackList(std::vector<Callback> callbacks) {
    for (Callback& callback : callbacks) AddListener(std::move(callback));
}

void CallbackList::AddListener(Callback callback) {
    // Empty callbacks are dropped, since calling an empty std::function throws.
    if (callback) m_Calls.push_back(std::make_shared<const Callback>(std::move(callback)));
}

void CallbackList::Invoke() const {
    const std::size_t count = m_Calls.size();
    // The second test ends the run if a callback has cleared the list.
    for (std::size_t i = 0; i < count && i < m_Calls.size(); ++i) {
        std::shared_ptr<const Callback> call = m_Calls[i];
        (*call)();
    }
}

} // namespace quillmere
